/*
 * Checks what the screens share: the cover that opens on entry and closes on leaving, the music
 * that outlives a screen, sounds, the advert callback and the safe insets. The fixture registers
 * four plain screens whose builders record each load and point current at the newest one. Tests
 * then move time on by exact frame counts, so most checks depend on where a transition stands at
 * that frame. Two activity classes, one of them defined here, supply the inset values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/sound_names.h"
#include "ui/bgm.h"
#include "ui/player_activity.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// 0.35 s is 21 frames of 1/60 s.
constexpr int kTransitionFrames = 21;

class BaseSceneTest : public ShellTest {
 protected:
  BaseSceneTest() {
    for (const char* name : {"StartScene", "RecordScene", "HelpScene", "GameScene"}) {
      // The name is captured by value, since the builder runs long after the loop has ended; it
      // points at a string literal, which lives as long as the program.
      world().RegisterScene(name, [this, name](engine::World& w) {
        current = BuildPlainScene(w, name, screens);
        loads.push_back(name);
      });
    }
  }

  int Plays() {
    const auto& calls = host.GetMusic().Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "play"));
  }

  // Replaced on every load, so a test that needs the old screen during a transition must keep its
  // own pointer, and must drop it once the next screen has loaded.
  PlainScene* current = nullptr;
  std::vector<std::string> loads;
};

TEST_F(BaseSceneTest, EnteringOpensTheCoverInSineAndHandsOverWhenItEnds) {
  world().LoadScene("StartScene");
  // The first frame after a load only starts the opening. With 1 + 10 + 10 = 21 frames the cover
  // is still up, and the 22nd ends it, which is why other tests wait kTransitionFrames + 1.
  Frames(1);
  EXPECT_TRUE(current->maskPanel->ActiveSelf());
  Frames(kTransitionFrames / 2);
  // In-sine: at half time the window is well short of half open.
  const float halfway = current->maskImage->LocalScale().x;
  // An in-sine curve has covered 1 - cos(45°), about 0.29 of the way, at half time, so 0.35 is a
  // bound that linear motion would fail.
  EXPECT_GT(halfway, 0.5f);
  EXPECT_LT(halfway, BaseScene::kMaskOpenScale * 0.35f);
  Frames(kTransitionFrames - 1 - kTransitionFrames / 2);
  EXPECT_TRUE(current->maskPanel->ActiveSelf());
  EXPECT_EQ(current->sceneOuts, 0);
  EXPECT_FALSE(ads.onAdClose);
  Frames(1);
  EXPECT_FALSE(current->maskPanel->ActiveSelf());
  EXPECT_FLOAT_EQ(current->maskImage->LocalScale().x, BaseScene::kMaskOpenScale);
  EXPECT_EQ(current->sceneOuts, 1);
  EXPECT_TRUE(ads.onAdClose);
}

TEST_F(BaseSceneTest, LeavingLoadsTheNextScreenOnlyWhenTheCoverHasClosed) {
  world().LoadScene("StartScene");
  Frames(kTransitionFrames + 1);
  ASSERT_TRUE(ads.onAdClose);
  PlainScene* menu = current;
  // Leaving drops the advert callback at once, before the cover has moved, so an advert closing
  // during the transition finds none set.
  menu->SceneIn(BaseScene::GameScene);
  EXPECT_FALSE(ads.onAdClose);
  EXPECT_TRUE(menu->maskPanel->ActiveSelf());
  Frames(kTransitionFrames / 2);
  // Out-sine: past half closed at half time.
  EXPECT_LT(menu->maskImage->LocalScale().x, BaseScene::kMaskOpenScale / 2);
  // 10 + 10 = 20 frames pass before this check, and the 21st loads the next screen. No extra
  // starting frame is needed here, as the screen is already running.
  Frames(kTransitionFrames - 1 - kTransitionFrames / 2);
  EXPECT_EQ(loads, std::vector<std::string>{"StartScene"});
  Frames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{"StartScene", "GameScene"}));
  EXPECT_EQ(world().SceneName(), "GameScene");
}

TEST_F(BaseSceneTest, ALaterLeavingReplacesTheFirstSoOneScreenLoads) {
  world().LoadScene("StartScene");
  Frames(kTransitionFrames + 1);
  current->SceneIn(BaseScene::RecordScene);
  Frames(5);
  current->SceneIn(BaseScene::HelpScene);
  // Long enough for both transitions to have ended, so a surviving first request would show up in
  // loads.
  Frames(2 * kTransitionFrames);
  EXPECT_EQ(loads, (std::vector<std::string>{"StartScene", "HelpScene"}));
}

TEST_F(BaseSceneTest, MusicStartsOnceAndPlaysOnAcrossScreenLoads) {
  world().LoadScene("StartScene");
  Frames(2);
  EXPECT_EQ(host.GetMusic().Track(), art::kMenuTrack);
  EXPECT_EQ(Plays(), 1);
  engine::Node* player = world().FindWithTag(BGM::kTag);
  ASSERT_NE(player, nullptr);
  // The first change comes after only two frames, while the cover is still opening.
  for (int index : {BaseScene::HelpScene, BaseScene::StartScene, BaseScene::GameScene}) {
    current->SceneIn(index);
    Frames(3 * kTransitionFrames);
  }
  EXPECT_EQ(loads.size(), 4u);
  EXPECT_EQ(world().FindAllWithTag(BGM::kTag).size(), 1u);
  // The same pointer, not merely the same tag, shows that the player node was carried over rather
  // than rebuilt.
  EXPECT_EQ(world().FindWithTag(BGM::kTag), player);
  EXPECT_EQ(current->music, player);
  EXPECT_EQ(Plays(), 1);
  EXPECT_TRUE(host.GetMusic().IsPlaying());
}

TEST_F(BaseSceneTest, WithMusicOffNoScreenStartsIt) {
  // Stored before the first load, since entering a screen is what starts the music.
  Setting(host.GetStore()).Set(Setting::IsMusicOn, 0);
  world().LoadScene("StartScene");
  Frames(2);
  current->PlayBGM();
  current->SceneIn(BaseScene::RecordScene);
  Frames(3 * kTransitionFrames);
  current->onMyAdClose();
  current->SwitchBGMMode(BaseScene::BGMModeGame);
  EXPECT_EQ(Plays(), 0);
  EXPECT_FALSE(host.GetMusic().IsPlaying());
  // Switching the mode still changes the track while music is off; it just does not play it.
  EXPECT_EQ(host.GetMusic().Track(), art::kGameTrack);
}

TEST_F(BaseSceneTest, SoundsPlayUnderTheirFolderOnlyWhileSoundIsOn) {
  world().LoadScene("StartScene");
  Frames(1);
  current->PlaySound("btn");
  Setting(host.GetStore()).Set(Setting::IsSoundOn, 0);
  current->PlaySound("btn");
  current->PlaySound("dialog");
  EXPECT_EQ(host.GetAudio().Played(), std::vector<std::string>{"Sound/btn"});
}

TEST_F(BaseSceneTest, AnAdvertClosedResumesTheMusicAndRestartsTheInterval) {
  world().LoadScene("StartScene");
  Frames(kTransitionFrames + 1);
  current->PauseBGM();
  // Zeroed so that any new time stamp is visible as a value above 0.
  ads.lastTime = 0;
  ads.onAdClose();
  EXPECT_TRUE(host.GetMusic().IsPlaying());
  EXPECT_GT(ads.lastTime, 0);
  EXPECT_TRUE(host.Logged("MyScene ad close"));
}

TEST_F(BaseSceneTest, AnAdvertClosedAfterItsScreenWentReachesNoScreen) {
  world().LoadScene("StartScene");
  Frames(kTransitionFrames + 1);
  // This copy keeps the callback callable after the screen has cleared its own, as with an advert
  // that closes late.
  auto callback = ads.onAdClose;
  current->SceneIn(BaseScene::HelpScene);
  Frames(kTransitionFrames + 1);
  callback();  // the menu is gone: nothing to resume, nothing to crash
  EXPECT_FALSE(host.Logged("MyScene ad close"));
}

// Answers with fixed values and records each method asked for, so a test can check which questions
// were never put. Any integer method other than getSafeTop gets the bottom value.
class CountingActivity : public PlayerActivity {
 public:
  CountingActivity(bool notch, int top, int bottom) : notch_(notch), top_(top), bottom_(bottom) {}
  bool CallBool(const std::string& method) override {
    calls.push_back(method);
    return notch_;
  }
  int CallInt(const std::string& method) override {
    calls.push_back(method);
    return method == "getSafeTop" ? top_ : bottom_;
  }
  std::vector<std::string> calls;

 private:
  bool notch_;
  int top_, bottom_;
};

TEST_F(BaseSceneTest, InsetsComeFromTheActivityAndAreNotAskedWithoutANotch) {
  CountingActivity flat(false, 90, 60);
  const PlainScene& onFlat = *BuildPlainScene(world(), "flat", {nullptr, &flat});
  EXPECT_EQ(onFlat.GetSafeInsetTop(), 0);
  EXPECT_EQ(onFlat.GetSafeInsetBottom(), 0);
  // One notch question per inset, and no inset question, although the activity would have answered
  // 90 and 60.
  EXPECT_EQ(flat.calls, (std::vector<std::string>{"hasNotchScreen", "hasNotchScreen"}));

  CountingActivity notched(true, 90, 60);
  const PlainScene& onNotched = *BuildPlainScene(world(), "notched", {nullptr, &notched});
  EXPECT_EQ(onNotched.GetSafeInsetTop(), 90);
  EXPECT_EQ(onNotched.GetSafeInsetBottom(), 60);
  EXPECT_FALSE(BuildPlainScene(world(), "none")->HasNotchScreen()) << "handed no activity";
}

TEST(DesktopActivityTest, ANotchExactlyWhenAnInsetIsGiven) {
  // The arguments run top, bottom, left, right, and those left out count as 0: the last one has 90
  // on the right only.
  DesktopActivity none, top(40, 0), bottom(0, 30), side(0, 0, 0, 90);
  EXPECT_FALSE(none.CallBool("hasNotchScreen"));
  EXPECT_TRUE(top.CallBool("hasNotchScreen"));
  EXPECT_TRUE(bottom.CallBool("hasNotchScreen"));
  EXPECT_TRUE(side.CallBool("hasNotchScreen")) << "a phone on its side, its notch at one end";
  EXPECT_EQ(bottom.CallInt("getSafeBottom"), 30);
  EXPECT_EQ(bottom.CallInt("getSafeLeft"), 0);
  EXPECT_EQ(side.CallInt("getSafeRight"), 90);
  EXPECT_EQ(side.CallInt("getSafeLeft"), 0);
}

TEST_F(BaseSceneTest, TheRotatePanelShowsAndHides) {
  world().LoadScene("StartScene");
  EXPECT_FALSE(current->imageRotatePanel->ActiveSelf());
  current->ShowRotatePanel();
  EXPECT_TRUE(current->imageRotatePanel->ActiveSelf());
  current->HideRotatePanel();
  EXPECT_FALSE(current->imageRotatePanel->ActiveSelf());
}

}  // namespace
}  // namespace shell_test
