/*
 * Drives the menu and the help screen on the headless host with button presses, keys, touches and
 * counted frames. The fixture registers the shell screens with its own analytics, adverts and
 * in-memory saved game, and puts plain scenes in for the game and record screens, so that a screen
 * change ends somewhere a test can see. A test loads a screen, steps frames until its cover or
 * dialog has moved, acts, then checks the scene name, sounds or platform state. Changes finish
 * only as frames run, so the waits between steps matter as much as the presses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/sound_names.h"
#include "shell/contact_link.h"
#include "shell/help_scene.h"
#include "ui/player_activity.h"
#include "shell/shell_screens.h"
#include "shell/start_scene.h"
#include "table/kept_game.h"
#include "rect_edges.h"
#include "services_fixture.h"
#include "scripted_services.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kTransitionFrames = 21;

class StartSceneTest : public ShellTest {
 protected:
  StartSceneTest() {
    analytics.enabled = true;
    shell::ShellOptions options;
    options.analytics = &analytics;
    options.startServices = [this] { ++serviceStarts; };
    options.screenServices = screens;
    options.kept = &kept;
    shell::RegisterShellScreens(world(), options);
    // The builders capture `name` as a pointer, which stays valid because string literals live for
    // the whole program.
    for (const char* name : {"GameScene", "RecordScene"})
      world().RegisterScene(name, [this, name](engine::World& w) {
        BuildPlainScene(w, name);
        loads.push_back(name);
      });
  }
  ~StartSceneTest() override {
  }

  // Each load builds a new menu, so after a screen change call this or look the menu up again
  // instead of keeping an older reference.
  StartScene& Menu() {
    world().LoadScene("StartScene");
    Frames(1);
    return *world().Canvas().FindKind<StartScene>();
  }

  // The answer to "Continue your game?" on a menu that offers it.
  engine::Button& Answer(StartScene& menu, const char* name) {
    // 18 frames, 0.3 s, let the dialog come in before a test presses the button returned.
    Frames(18);
    EXPECT_TRUE(menu.continueDlg->IsDialogShow());
    auto* button = dynamic_cast<engine::Button*>(menu.continueDlg->content->FindDeep(name));
    EXPECT_NE(button, nullptr);
    return *button;
  }

  RecordingAnalytics analytics;
  std::vector<std::string> loads;
  int serviceStarts = 0;
  // Declared before `kept`, which holds its address: members are destroyed in reverse order, so
  // the store outlives its user.
  engine::MemoryStore gameStore;
  KeptGame kept{&gameStore};
};

TEST_F(StartSceneTest, TheRunsFirstMenuShowsAtOnceAndLaterOnesComeIn) {
  // Both start as the opposite of what the menu must leave behind, so the checks for 60 frames and
  // single touch cannot pass by default.
  host.GetPlatform().SetMultiTouch(true);
  host.GetPlatform().SetTargetFrameRate(30);
  StartScene& first = Menu();
  EXPECT_TRUE(first.isFirstIn);
  EXPECT_FALSE(first.maskPanel->ActiveSelf());
  EXPECT_FLOAT_EQ(first.maskImage->LocalScale().x, BaseScene::kMaskOpenScale);
  EXPECT_TRUE(ads.onAdClose);  // set at once, with no transition to wait for
  EXPECT_EQ(host.GetPlatform().TargetFrameRate(), 60);
  EXPECT_FALSE(host.GetPlatform().MultiTouch());
  EXPECT_TRUE(host.GetPlatform().FullScreen());
  EXPECT_NE(first.music, nullptr);
  EXPECT_EQ(serviceStarts, 1);

  // The change runs as a player's would: the old menu's cover closes, then a second menu is
  // loaded, which is no longer the run's first.
  first.SceneIn(BaseScene::StartScene);
  Frames(kTransitionFrames);
  StartScene& again = *world().Canvas().FindKind<StartScene>();
  EXPECT_FALSE(again.isFirstIn);
  Frames(1);
  EXPECT_TRUE(again.maskPanel->ActiveSelf());
  // The first menu's handler has to be gone by now, and the new one is set only once the cover has
  // opened.
  EXPECT_FALSE(ads.onAdClose);
  Frames(kTransitionFrames);
  EXPECT_FALSE(again.maskPanel->ActiveSelf());
  EXPECT_TRUE(ads.onAdClose);
  EXPECT_EQ(serviceStarts, 1) << "the services start once a run";
}

TEST_F(StartSceneTest, ADesktopWindowStaysAWindowWhenAsked) {
  shell::ShellOptions windowed;
  windowed.fullScreen = false;
  // Registering again replaces what the fixture's constructor registered, so the next load builds
  // the menu from these options.
  shell::RegisterShellScreens(world(), windowed);
  Menu();
  EXPECT_FALSE(host.GetPlatform().FullScreen());
}

TEST_F(StartSceneTest, TheInsetsTakeCanvasUnitsOffTheMenu) {
  host.GetPlatform().SetScreenSize(540, 1170);
  // Top 40 and bottom 45 pixels. At 1080 / 540 = 2 units a pixel they become 80 and 90, so the
  // gear moves from -110 to -190.
  DesktopActivity notched(40, 45);
  shell::ShellOptions options;
  options.screenServices = {&ads, &notched};
  shell::RegisterShellScreens(world(), options);
  StartScene& menu = Menu();
  // Half as many pixels as canvas units across: each inset counts double.
  EXPECT_FLOAT_EQ(menu.bottomSafe->Size().y, 90);
  EXPECT_FLOAT_EQ(menu.bottomSafe->Size().x, 1080);
  EXPECT_FLOAT_EQ(menu.btnSetting->AnchoredPosition().y, -110 - 80);
}

// A phone turned on its side has its notch at one end: the menu's gear in the top corner and the
// back control of the screens behind it keep out of it, whichever end it is at.
TEST_F(StartSceneTest, OnAPhoneOnItsSideTheCornerControlsKeepOutOfTheNotch) {
  host.GetPlatform().SetScreenSize(1170, 540);
  const float notch = 132, toCanvas = 1080.0f / 1170;
  const auto left = [](const engine::RectNode& n) { return n.TransformPoint({n.RectMin().x, 0, 0}).x; };
  const auto right = [](const engine::RectNode& n) {
    return n.TransformPoint({n.RectMin().x + n.Size().x, 0, 0}).x;
  };
  // Both outlive the screens handed them.
  DesktopActivity turnedLeft(0, 29, 132, 0), turnedRight(0, 29, 0, 132);
  for (const bool onTheLeft : {true, false}) {
    SCOPED_TRACE(onTheLeft ? "notch on the left" : "notch on the right");
    shell::ShellOptions options;
    options.screenServices = {&ads, onTheLeft ? &turnedLeft : &turnedRight};
    shell::RegisterShellScreens(world(), options);
    // The canvas is 1080 wide and centred on 0, so its sides are at -540 and 540. The notch takes
    // 132 * 1080 / 1170, about 121.8 units, which brings its side in to about 418.2 from the
    // middle.
    const float leftEdge = -540 + (onTheLeft ? notch * toCanvas : 0);
    const float rightEdge = 540 - (onTheLeft ? 0 : notch * toCanvas);
    const StartScene& menu = Menu();
    EXPECT_LE(right(*menu.btnSetting), rightEdge) << "the gear";
    world().LoadScene("HelpScene");
    Frames(1);
    const engine::RectNode& back = *world().Canvas().FindKind<HelpScene>()->btnBack;
    EXPECT_GE(left(back), leftEdge) << "help's back control";
    EXPECT_LE(right(back), rightEdge) << "help's back control";
  }
}

TEST_F(StartSceneTest, NothingOnTheMenuRunsIntoAnythingElseFromTabletToTallPhone) {
  struct Case {
    const char* name;
    int width, height;
    bool shrinks;
  };
  // At a canvas width of 1080 these screens are 2340, 1920 and 1440 units high. Only the last is
  // too short for the full layout, so only there may the logo leave its pinned place.
  const Case cases[] = {
      {"tall phone", 540, 1170, false},
      {"16:9 phone", 1080, 1920, false},
      {"tablet", 768, 1024, true},
  };
  using rect_edges::Bottom;
  using rect_edges::Top;
  for (const Case& c : cases) {
    host.GetPlatform().SetScreenSize(c.width, c.height);
    StartScene& menu = Menu();
    // The canvas origin is in the middle with y growing upwards, so `half` is the height of the
    // top edge.
    const float half = world().Canvas().Size().y / 2;
    const auto& logo = *dynamic_cast<engine::RectNode*>(world().Canvas().FindDeep("Logo"));
    const auto& contact = *dynamic_cast<engine::RectNode*>(world().Canvas().FindDeep("btnContact"));
    // The title's plate ends 50 above the foot of the 600 high logo picture.
    const float plateBottom = rect_edges::HeightAt(logo, 50.0f / 600);
    EXPECT_LT(Top(*menu.btnPlay), plateBottom) << c.name << ": Play runs over the title";
    EXPECT_GT(Bottom(*menu.btnHelp), Top(contact)) << c.name << ": the column reaches the foot";
    EXPECT_LT(Top(logo), half) << c.name;
    if (!c.shrinks) {
      EXPECT_FLOAT_EQ(logo.TransformPoint({0, 0, 0}).y, half - 520)
          << c.name << ": a phone keeps the logo pinned under the top edge";
    }
  }
}

TEST_F(StartSceneTest, EachMenuButtonStartsOneScreenChangeAndDisablesAllFour) {
  struct Row {
    const char* name;
    // A pointer to member, because the table is written before any menu exists and each row
    // presses the button of a menu built for it.
    engine::Button* StartScene::*button;
    const char* loaded;
  };
  const Row rows[] = {{"play", &StartScene::btnPlay, "GameScene"},
                      {"statistics", &StartScene::btnStats, "RecordScene"},
                      {"help", &StartScene::btnHelp, "HelpScene"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartScene& menu = Menu();
    // The first row's menu shows at once but later ones come in under a cover, which must be gone
    // before a press can reach the button.
    Frames(kTransitionFrames);
    host.GetAudio().Clear();
    host.Press(*(menu.*row.button));
    for (engine::Button* b : {menu.btnPlay, menu.btnSetting, menu.btnStats, menu.btnHelp})
      EXPECT_FALSE(b->Interactable());
    host.Press(*menu.btnPlay);  // the second quick tap
    host.Press(*(menu.*row.button));
    // One click for three presses: the two repeats met disabled buttons and did nothing.
    EXPECT_EQ(host.GetAudio().CountOf("Sound/btn"), 1);
    Frames(kTransitionFrames);
    EXPECT_EQ(world().SceneName(), row.loaded);
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"GameScene", "RecordScene"}));
}

TEST_F(StartSceneTest, ASavedGameIsOfferedFirstAndAtPlayAndEachAnswerDoesWhatItSays) {
  SavedGame game;
  game.order = model::FreshDeck();
  game.moves = {{model::ActionKind::PassOffer}};
  // The store is filled after `kept` was built on it, so the offer depends on the store being read
  // later than construction.
  WriteSavedGame(gameStore, game);

  // Offered at once; back only closes the question, and Play asks it again.
  StartScene& menu = Menu();
  // Called for its wait and its checks only; the button it returns is left unpressed.
  Answer(menu, "btnYes");
  host.PressKey(engine::Key::Escape);
  // 12 frames, 0.2 s, for the dialog to close.
  Frames(12);
  EXPECT_FALSE(menu.continueDlg->IsDialogShow());
  EXPECT_FALSE(menu.quitDlg->IsDialogShow());
  EXPECT_TRUE(kept.CanContinue());
  host.Press(*menu.btnPlay);
  host.Press(Answer(menu, "btnYes"));
  EXPECT_TRUE(kept.resumeNext);
  Frames(kTransitionFrames);
  EXPECT_EQ(world().SceneName(), "GameScene");

  // New game forgets it: it is offered no more, and the game screen deals afresh.
  kept.resumeNext = false;
  StartScene& again = Menu();
  Frames(kTransitionFrames);
  host.Press(*again.btnPlay);
  host.Press(Answer(again, "btnNo"));
  EXPECT_FALSE(kept.resumeNext);
  EXPECT_FALSE(kept.CanContinue());
  Frames(kTransitionFrames);
  EXPECT_EQ(world().SceneName(), "GameScene");
  StartScene& none = Menu();
  Frames(kTransitionFrames);
  host.Press(*none.btnPlay);
  // With nothing left to continue, Play asks no question and goes straight to the game.
  EXPECT_FALSE(none.continueDlg->IsDialogShow());
  Frames(kTransitionFrames);
  EXPECT_EQ(world().SceneName(), "GameScene");
}

TEST_F(StartSceneTest, TheBackKeyOpensTheQuitDialogOnceAndItsYesQuits) {
  StartScene& menu = Menu();
  host.PressKey(engine::Key::Escape);
  EXPECT_TRUE(menu.quitDlg->IsDialogShow());
  // Pressed again before a frame has run, while the dialog is still coming in: it must neither
  // open twice nor take this as an answer, so the sound counts once and Yes still works below.
  host.PressKey(engine::Key::Escape);
  EXPECT_EQ(host.GetAudio().CountOf("Sound/dialog"), 1);
  Frames(18);
  auto* yes = dynamic_cast<engine::Button*>(menu.quitDlg->content->FindDeep("btnYes"));
  ASSERT_NE(yes, nullptr);
  EXPECT_FALSE(host.GetPlatform().QuitRequested());
  host.Press(*yes);
  EXPECT_TRUE(host.GetPlatform().QuitRequested());
}

TEST_F(StartSceneTest, TheBackKeyClosesAnOpenDialogRatherThanStackingTheQuitDialog) {
  StartScene& menu = Menu();
  host.Press(*menu.btnSetting);
  Frames(18);
  host.PressKey(engine::Key::Escape);
  Frames(12);
  // The first back press is spent on the settings dialog alone; the quit dialog needs another
  // press once this one is closed.
  EXPECT_FALSE(menu.settingDlg->root->ActiveSelf());
  EXPECT_FALSE(menu.quitDlg->IsDialogShow());
  // The quit dialog, once open, is a question: back says No.
  host.PressKey(engine::Key::Escape);
  Frames(18);
  ASSERT_TRUE(menu.quitDlg->IsDialogShow());
  host.PressKey(engine::Key::Escape);
  Frames(12);
  EXPECT_FALSE(menu.quitDlg->root->ActiveSelf());
  EXPECT_FALSE(host.GetPlatform().QuitRequested());
}

TEST_F(StartSceneTest, BackFromTheGameTheMenuPlaysItsOwnTrack) {
  StartScene& menu = Menu();
  Frames(1);
  menu.SwitchBGMMode(BaseScene::BGMModeGame);  // as the game screen does
  // Unless the track has really changed first, the menu track found below would prove nothing.
  ASSERT_EQ(host.GetMusic().Track(), art::kGameTrack);
  Menu();
  EXPECT_EQ(host.GetMusic().Track(), art::kMenuTrack);
  EXPECT_TRUE(host.GetMusic().IsPlaying());
}

TEST_F(StartSceneTest, WhileAnAdvertHasTheScreenTheBackKeyIsNotTheMenus) {
  services_test::ScriptedMediation mediation;
  ads.Connect({&mediation, {}, {}, "", "0123456789abcdef"});
  StartScene& menu = Menu();
  ads.ShowAd();
  host.PressKey(engine::Key::Escape);
  Frames(18);
  EXPECT_FALSE(menu.quitDlg->IsDialogShow());
  // Calls the manager's own callback to report the advert closed, with the id it was connected
  // with. The very next key press belongs to the menu again, with no frame in between.
  ads.OnInterstitialHiddenEvent("0123456789abcdef", {});
  host.PressKey(engine::Key::Escape);
  EXPECT_TRUE(menu.quitDlg->IsDialogShow());
}

TEST_F(StartSceneTest, TheSettingsButtonOpensTheSettingsDialog) {
  StartScene& menu = Menu();
  host.Press(*menu.btnSetting);
  EXPECT_TRUE(menu.settingDlg->IsDialogShow());
  // A dialog is not a screen change, so the menu's buttons stay enabled behind it.
  EXPECT_TRUE(menu.btnPlay->Interactable());
}

TEST_F(StartSceneTest, ContactAndRateOpenTheirAddressesThenReport) {
  StartScene& menu = Menu();
  // Set after the menu is built, so the handlers must read the addresses at the moment they are
  // called.
  menu.links.contact = "help@example.org";
  menu.links.rate = "market://details?id=example.gin";
  menu.OnContactUs();
  menu.OnRate();
  EXPECT_EQ(host.GetPlatform().OpenedURLs(),
            (std::vector<std::string>{"mailto:help@example.org?subject=Gin%20Rummy",
                                      "market://details?id=example.gin"}));
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"contact_us", "rate_us"}));
}

TEST_F(StartSceneTest, AnEmptyAddressOpensAndReportsNothing) {
  // The fixture's options fill in no links, so both handlers find their address empty.
  StartScene& menu = Menu();
  menu.OnContactUs();
  menu.OnRate();
  EXPECT_TRUE(host.GetPlatform().OpenedURLs().empty());
  EXPECT_TRUE(analytics.events.empty());
}

TEST(ContactLinkTest, EachPartIsEncodedOnItsOwn) {
  struct Row {
    const char* address;
    const char* subject;
    const char* link;
  } rows[] = {
      {"a.b@example.org", "Gin Rummy", "mailto:a.b@example.org?subject=Gin%20Rummy"},
      // A subject cannot add a header, nor an address a subject of its own.
      {"x@y.z", "Hi&body=spam", "mailto:x@y.z?subject=Hi%26body%3Dspam"},
      {"x@y.z?cc=other@w", "s", "mailto:x@y.z%3Fcc%3Dother@w?subject=s"},
      {"x@y.z", "Gin 100%", "mailto:x@y.z?subject=Gin%20100%25"},
      {"x@y.z", "caf\xC3\xA9", "mailto:x@y.z?subject=caf%C3%A9"},
  };
  // In an address `?` and `=` become %3F and %3D while `@` stays. In a subject `%` becomes %25,
  // and the two UTF-8 bytes of an accented letter are escaped one by one, as %C3%A9.
  for (const Row& row : rows) EXPECT_EQ(shell::ContactLink(row.address, row.subject), row.link);
}

// ---- the help screen

TEST_F(StartSceneTest, HelpComesInScrollsUnderFingerAndWheelAndGoesBackOnce) {
  Menu();  // the run's first menu is behind us
  world().LoadScene("HelpScene");
  Frames(1);
  auto* help = world().Canvas().FindKind<HelpScene>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->maskPanel->ActiveSelf());
  Frames(kTransitionFrames);
  EXPECT_FALSE(help->maskPanel->ActiveSelf());

  // The rules are longer than a screen: a finger dragging up the page scrolls it.
  EXPECT_GT(help->page->MaxScrollOffset().y, 0);
  engine::Input& input = world().GetInput();
  const engine::Camera& camera = world().GetCamera();
  // The finger goes from -300 to 300 in 12 moves of 50, a frame after each so that the page sees a
  // drag, and the offset ends near 600. Input takes screen pixels, hence the camera's conversion
  // from canvas points.
  input.TouchBegan(0, camera.CanvasToScreenPoint({0, -300}));
  Frames(1);
  for (float y = -250; y <= 300; y += 50) {
    input.TouchMoved(0, camera.CanvasToScreenPoint({0, y}));
    Frames(1);
  }
  input.TouchEnded(0, camera.CanvasToScreenPoint({0, 300}));
  Frames(1);
  EXPECT_NEAR(help->page->ScrollOffset().y, 600, 1);
  // The mouse wheel over the page scrolls it as the finger does: a turn away from the reader
  // brings back what lies above.
  host.Wheel({0, 0}, 2);
  // Two notches take the offset from 600 back to 300, so one notch is worth 150 units.
  EXPECT_NEAR(help->page->ScrollOffset().y, 300, 1);

  host.GetAudio().Clear();
  host.Press(*help->btnBack);
  // The second press must find the button already spent: one click sound and one screen change.
  host.Press(*help->btnBack);
  EXPECT_EQ(host.GetAudio().CountOf("Sound/btn"), 1);
  Frames(kTransitionFrames);
  EXPECT_EQ(world().SceneName(), "StartScene");
}

TEST_F(StartSceneTest, TheBackKeyOnHelpGoesBackAsItsButtonDoes) {
  Menu();  // the run's first menu is behind us
  world().LoadScene("HelpScene");
  Frames(1);
  host.PressKey(engine::Key::Escape);  // still coming in: the cover takes it
  Frames(kTransitionFrames);
  // The early press was swallowed and not kept for later, or the menu would be loaded by now.
  EXPECT_EQ(world().SceneName(), "HelpScene");
  host.GetAudio().Clear();
  host.PressKey(engine::Key::Escape);
  host.PressKey(engine::Key::Escape);
  EXPECT_EQ(host.GetAudio().CountOf("Sound/btn"), 1);
  Frames(kTransitionFrames);
  EXPECT_EQ(world().SceneName(), "StartScene");
}

}  // namespace
}  // namespace shell_test
