// The statistics screen as the start menu opens it: the rows on entry, the back button, and the
// erase behind its confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_host.h"
#include "scoring/record_scene.h"
#include "scoring/record_scene_content.h"
#include "ui/player_activity.h"

namespace {

// Runs the real record screen on a headless host. A test writes its stored values first and then
// calls Enter, because the rows are filled from the store as the screen loads.
class RecordSceneTest : public ::testing::Test {
 protected:
  RecordSceneTest() {
    engine::World& world = host.GetWorld();
    RegisterRecordScreen(world, {});
    // Going back loads the scene of this name; here it only counts its loads, so a test can tell
    // one screen change from two.
    world.RegisterScene("StartScene", [this](engine::World&) { ++menuLoads; });
  }

  // Loads the screen and lets its entering transition end.
  void Enter() {
    host.GetWorld().LoadScene("RecordScene");
    scene = host.GetWorld().Canvas().FindKind<RecordScene>();
    // A failed assertion leaves only Enter, not the test that called it.
    ASSERT_NE(scene, nullptr);
    host.StepSeconds(0.5);
    // Drops the sounds of the entry, so Played holds only what the test itself sets off.
    host.GetAudio().Clear();
  }
  std::vector<std::string> Values() const {
    std::vector<std::string> texts;
    for (const engine::Label* cell : scene->listScore) texts.push_back(cell->Text());
    return texts;
  }
  engine::Button& Find(const char* name) {
    auto* button = dynamic_cast<engine::Button*>(host.GetWorld().Canvas().FindDeep(name));
    EXPECT_NE(button, nullptr) << name;
    return *button;
  }
  const std::vector<std::string>& Played() { return host.GetAudio().Played(); }

  engine::HeadlessHost host;
  RecordScene* scene = nullptr;
  int menuLoads = 0;
};

// In the order of the rows: high score, games played, won, their ratio, longest streak, hands
// played, won, their ratio, gins, big gins, undercuts. With nothing played the ratio reads 0%,
// with no division by zero.
const std::vector<std::string> kAllZero = {"0", "0", "0", "0%", "0", "0",
                                           "0", "0%", "0", "0", "0"};

TEST_F(RecordSceneTest, AFreshInstallShowsZeroInEveryRow) {
  Enter();
  EXPECT_EQ(Values(), kAllZero);
  EXPECT_FALSE(scene->maskPanel->ActiveSelf()) << "the cover has opened";
}

// Nine stored values fill eleven rows, the two ratios being worked out: 1 of 8 is 12.5 and shows
// as 12%, 1 of 3 shows as 33%.
TEST_F(RecordSceneTest, TheRowsShowTheRecordWithTheirRatios) {
  engine::Store& store = host.GetStore();
  store.SetInt("high_score", 318);
  store.SetInt("games_played", 8);
  store.SetInt("games_won", 1);
  store.SetInt("record_longest_win_streak", 1);
  store.SetInt("hands_played", 3);
  store.SetInt("hands_won", 1);
  store.SetInt("record_gins", 2);
  store.SetInt("record_big_gins", 1);
  store.SetInt("record_undercuts", 3);
  Enter();
  EXPECT_EQ(Values(), (std::vector<std::string>{"318", "8", "1", "12%", "1", "3", "1", "33%", "2",
                                                 "1", "3"}));
}

TEST_F(RecordSceneTest, BackStartsOneScreenChangeHoweverOftenItIsTapped) {
  Enter();
  host.Press(Find("btnBack"));
  host.Press(Find("btnBack"));
  // Calls the handler past the button, so it must itself ignore a repeat while `isBacking` is set
  // and not rely on the button to stop it.
  scene->OnBtnBack();
  EXPECT_EQ(Played(), std::vector<std::string>{"Sound/btn"});
  EXPECT_TRUE(scene->isBacking);
  host.StepSeconds(0.5);
  EXPECT_EQ(menuLoads, 1);
}

TEST_F(RecordSceneTest, TheBackKeySaysNoToTheEraseQuestionThenGoesBack) {
  host.GetStore().SetInt("games_played", 5);
  Enter();
  host.Press(Find("btnDelete"));
  // Gives the dialog time to open before the key is pressed.
  host.StepSeconds(0.4);
  // With the question open, the key closes the dialog and leaves the screen where it is; the count
  // of games and the menu's loads both stay unchanged.
  host.PressKey(engine::Key::Escape);
  host.StepSeconds(0.3);
  EXPECT_FALSE(scene->delDlg->root->ActiveSelf());
  EXPECT_EQ(host.GetStore().GetInt("games_played", -1), 5);
  EXPECT_EQ(menuLoads, 0);
  // With the dialog closed the same key goes back, and the second press adds neither a sound nor a
  // load.
  host.PressKey(engine::Key::Escape);
  host.PressKey(engine::Key::Escape);
  host.StepSeconds(0.5);
  EXPECT_EQ(menuLoads, 1);
  // Opening plays the dialog's sound before the button's click. Closing by the key plays the same
  // two sounds as the No button, and the last click belongs to going back.
  EXPECT_EQ(Played(), (std::vector<std::string>{"Sound/dialog", "Sound/btn", "Sound/dialogClose",
                                                "Sound/close", "Sound/btn"}));
}

TEST_F(RecordSceneTest, NoInTheDeleteDialogChangesNothing) {
  host.GetStore().SetInt("games_played", 5);
  // The streak flag defaults to 1, so a stored 0 would reveal an erase that took place despite the
  // No.
  host.GetStore().SetInt("record_is_streak_win", 0);
  Enter();
  const std::vector<std::string> before = Values();
  host.Press(Find("btnDelete"));
  EXPECT_TRUE(scene->delDlg->IsDialogShow());
  host.StepSeconds(0.4);  // open
  host.Press(Find("btnNo"));
  host.StepSeconds(0.3);  // closed
  EXPECT_FALSE(scene->delDlg->root->ActiveSelf());
  EXPECT_EQ(Values(), before);
  EXPECT_EQ(host.GetStore().GetInt("games_played", -1), 5);
  EXPECT_EQ(host.GetStore().GetInt("record_is_streak_win", -1), 0);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Sound/dialog", "Sound/btn", "Sound/dialogClose",
                                                "Sound/close"}));
}

TEST_F(RecordSceneTest, YesErasesTheRecordAndShowsItAtOnce) {
  // Every statistic gets a value other than its default, and the flag is then set to 0 because 4
  // is no proper value for it.
  for (const StoreKey& key : Setting::StatisticKeys) host.GetStore().SetInt(key.text, 4);
  host.GetStore().SetInt("record_is_streak_win", 0);
  Enter();
  host.Press(Find("btnDelete"));
  host.StepSeconds(0.4);
  host.Press(Find("btnYes"));
  // No frame runs after the press: the store, the rows and the dialog's state all change within
  // it.
  EXPECT_EQ(Values(), kAllZero);
  EXPECT_FALSE(scene->delDlg->IsDialogShow());
  for (const StoreKey& key : Setting::StatisticKeys)
    EXPECT_EQ(host.GetStore().GetInt(key.text, -1), key.defaultValue) << key.text;
  EXPECT_EQ(host.GetStore().GetInt("record_is_streak_win", -1), 1);
  EXPECT_EQ(Played().back(), "Sound/btn");
}

// The title and its back button keep below a notch, the inset in pixels turned to canvas units.
TEST_F(RecordSceneTest, TheTitleBarKeepsBelowANotch) {
  // Takes the host as an argument because the test compares the title on two of them, one without
  // an inset and one with 60 pixels at the top.
  const auto titleY = [](engine::HeadlessHost& on) {
    return on.GetWorld().Canvas().FindDeep("textTitle")->AsRectNode()->AnchoredPosition().y;
  };
  Enter();
  // Declared before the host that is given its address, so it is destroyed after that host.
  DesktopActivity notched(60, 0);
  engine::HeadlessHost phone;  // 1080 pixels across, so a pixel is a canvas unit
  RegisterRecordScreen(phone.GetWorld(), {nullptr, &notched});
  phone.GetWorld().LoadScene("RecordScene");
  // One frame is run before the title's place is read. Y grows upwards, so keeping below the notch
  // takes 60 off it.
  phone.Step();
  EXPECT_FLOAT_EQ(titleY(phone), titleY(host) - 60);
}

}  // namespace
