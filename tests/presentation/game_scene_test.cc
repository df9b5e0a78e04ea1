// The game screen's controller on the headless host: its first frame (camera, cover, hand-over
// to the table, safe-area frames), the relay to the turn indicator and the action controls, the
// banners' timeline and sounds, the rating answers, the developer keys and the exit.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/game_speed.h"
#include "art/picture_names.h"
#include "art/sound_names.h"
#include "game_scene_fixture.h"
#include "presentation/card_table.h"
#include "presentation/hammer.h"
#include "ui/dialog.h"

namespace {

using engine::Vec3;

TEST(GameSceneStart, TheTableIsTenPointEightUnitsWideWhateverTheScreensShape) {
  const struct {
    int width, height;
  } screens[] = {{1080, 2340}, {540, 1170}, {768, 1024}, {1080, 1920}};
  for (const auto& size : screens) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    GameSceneRig rig(size.width, size.height);
    rig.host.Step();
    const engine::Camera& camera = rig.host.GetWorld().GetCamera();
    // Points 5.4 units either side of the origin must land on the right and left edges of the
    // screen, which makes 10.8 units across. Half a pixel is allowed for rounding.
    EXPECT_NEAR(camera.WorldToScreenPoint({5.4f, 0, 0}).x, size.width, 0.5f);
    EXPECT_NEAR(camera.WorldToScreenPoint({-5.4f, 0, 0}).x, 0, 0.5f);
  }
}

TEST(GameSceneStart, StartsCoveredAndDealsOnceTheCoverHasOpened) {
  GameSceneRig rig;
  GameScene& scene = rig.Scene();
  rig.host.Step();
  EXPECT_TRUE(scene.maskPanel->ActiveInHierarchy());
  // One frame in, the panel is up and its image still has scale 0, so the opening has not visibly
  // begun.
  EXPECT_FLOAT_EQ(scene.maskImage->LocalScale().x, 0);
  rig.host.Step(19);  // 0.33 s: still opening, nothing dealt
  EXPECT_TRUE(scene.maskPanel->ActiveInHierarchy());
  EXPECT_EQ(rig.parts.desk->StockCount(), 52);
  rig.host.StepSeconds(1);
  EXPECT_FALSE(scene.maskPanel->ActiveInHierarchy());
  // Asks only for fewer than 52, so the check does not depend on how far the deal has got by about
  // 1.33 s.
  EXPECT_LT(rig.parts.desk->StockCount(), 52);
}

TEST(GameSceneStart, SafeAreaFramesTakeTheInsetsInCanvasUnits) {
  GameSceneRig rig(540, 1170, 120, 90);  // half a canvas unit per pixel
  rig.host.Step();
  // A pixel of inset comes to two canvas units on this 540-pixel-wide screen: 120 at the top give
  // 240, and 90 at the bottom give 180.
  EXPECT_FLOAT_EQ(rig.Scene().imageFrameTop->Size().y, 240);
  EXPECT_FLOAT_EQ(rig.Scene().imageFrameBottom->Size().y, 180);
  // With no insets passed to the rig the frame must collapse to zero height, not keep some default
  // size.
  GameSceneRig plain;
  plain.host.Step();
  EXPECT_FLOAT_EQ(plain.Scene().imageFrameTop->Size().y, 0);
}

// Tests here call the scene's own handlers, step the host, then read what the indicator, buttons,
// banners and dialogs show. googletest builds the fixture anew for each test, so HoldTable has run
// on a fresh rig before a test body starts.
class GameSceneRelay : public ::testing::Test {
 protected:
  GameSceneRelay() { rig.HoldTable(); }
  TurnButton& Indicator() { return *rig.Scene().turnBtn; }
  // 15 frames at 60 a second are 0.25 s, the length of one turn-over of the indicator.
  void Settle() { rig.host.Step(15); }
  // Not a plain yes or no: with three buttons live and one inert, both AllPressable(true) and
  // AllPressable(false) return false. A test for inert controls must therefore pass false, not
  // negate the call with true.
  bool AllPressable(bool pressable) {
    GameScene& s = rig.Scene();
    for (engine::Button* b : {s.btnPass, s.btnKnock, s.btnGin, s.btnBigGin})
      if (b->Interactable() != pressable) return false;
    return true;
  }
  // Reads the colour from the draw list, so it reports what a frame would really draw and not a
  // property of the button. A button absent from the list gives Clear.
  engine::Color KnockFaceColor() {
    const engine::CanvasItem* face =
        rig.host.GetWorld().BuildDrawList().FindCanvas(rig.Scene().btnKnock);
    return face ? face->color : engine::Color::Clear();
  }
  GameSceneRig rig;
};

TEST_F(GameSceneRelay, TheComputersPassShowsItsTurnNotThePassControl) {
  rig.Scene().OnActionPass(GameDesk::Opponent);
  Settle();
  EXPECT_EQ(Indicator().nowState, TurnButton::Enemy);
  // Both requests come with no frame between them. The turn flip is finished at once and the pass
  // flip then runs its full length, so one Settle is enough for both.
  rig.Scene().OnPlayerTurn(GameDesk::Myself);
  rig.Scene().OnActionPass(GameDesk::Myself);  // cuts the turn flip short
  Settle();
  EXPECT_EQ(Indicator().nowState, TurnButton::Pass);
  EXPECT_TRUE(rig.Scene().btnPass->ActiveInHierarchy());
}

TEST_F(GameSceneRelay, ADelayedTurnRunsWhenItsDelayEndsAndALaterOneDoesNotCancelIt) {
  rig.Scene().OnPlayerTurn(GameDesk::Myself);
  // Lets the first flip end, so that the delayed request below is made while the indicator rests
  // on Your.
  Settle();
  rig.Scene().OnPlayerTurn(GameDesk::Myself, 0.7f);
  rig.host.Step(6);
  rig.Scene().OnPlayerTurn(GameDesk::Opponent);
  // nowState changes with the request itself, before the flip has run a frame, so no Settle is
  // needed here.
  EXPECT_EQ(Indicator().nowState, TurnButton::Enemy);
  // The 0.7 s delay is 42 frames. These 35 and the 6 before make 41, one short of it; the two that
  // follow reach 43, which leaves a frame of slack for rounding.
  rig.host.Step(35);  // 0.68 s after the delayed request
  EXPECT_EQ(Indicator().nowState, TurnButton::Enemy);
  rig.host.Step(2);
  EXPECT_EQ(Indicator().nowState, TurnButton::Your);
}

TEST_F(GameSceneRelay, ControlsStayInertAfterDisableUntilTheNextActionFaceHasTurnedUp) {
  rig.Scene().OnActionKnock();
  Settle();
  EXPECT_TRUE(AllPressable(true));
  // Taken before the buttons are disabled, so that the comparison below would catch a disabled
  // tint or a button dropped from the draw list.
  const engine::Color drawn = KnockFaceColor();
  rig.Scene().DisableBtns();
  EXPECT_TRUE(AllPressable(false));
  EXPECT_EQ(KnockFaceColor(), drawn);  // still drawn, and drawn as it was
  // A turn-over onto a turn face does not bring the controls back, even once it has settled. Only
  // one onto an action face does, as the Gin request below shows.
  rig.Scene().TurnToEnemy();
  Settle();
  EXPECT_TRUE(AllPressable(false));
  rig.Scene().OnActionGin();
  // One frame short of the 15 a flip takes. The controls must come alive on the last frame, when
  // the face is fully up, and not when the request is made.
  rig.host.Step(14);
  EXPECT_TRUE(AllPressable(false));
  rig.host.Step(1);
  EXPECT_TRUE(AllPressable(true));
}

TEST_F(GameSceneRelay, EachBannerShowsItsTitleAndCaptionAndPlaysItsSound) {
  GameScene& s = rig.Scene();
  const struct {
    const char* name;
    void (GameScene::*show)();
    engine::Image* title;
    engine::Image* caption;
    const char* sound;
  } banners[] = {
      {"gin", &GameScene::ShowGinAnim, s.imageGin, s.imagePlus25, "gin"},
      {"undercut", &GameScene::ShowUndercutAnim, s.imageUndercut, s.imagePlus25, "undercut"},
      {"big gin", &GameScene::ShowBigGinAnim, s.imageBigGin, s.imagePlus31, "biggin"},
  };
  // The three run in one scene, one after another, so each round also shows that nothing is left
  // over from the banner before.
  for (const auto& banner : banners) {
    SCOPED_TRACE(banner.name);
    (s.*banner.show)();
    // No frame has run since the call, so the right pictures must be switched on and the others
    // off by the call itself. Gin and undercut share the caption imagePlus25.
    for (engine::Image* image :
         {s.imageGin, s.imageUndercut, s.imageBigGin, s.imagePlus25, s.imagePlus31})
      EXPECT_EQ(image->ActiveSelf(), image == banner.title || image == banner.caption);
    EXPECT_EQ(rig.SoundsOf(banner.sound), 1);
    // Outlasts the 2.7 s timeline, so the next banner starts from rest and does not interrupt this
    // one.
    rig.host.StepSeconds(2.8);
  }
}

TEST_F(GameSceneRelay, TheBannerRunsItsTimelineAndIsGoneAfterTwoPointSevenSeconds) {
  GameScene& s = rig.Scene();
  // Must be read before the banner is shown, because showing it moves the banner 40 units down at
  // once to start its rise.
  const Vec3 rest = s.finalBanner->LocalPosition();
  s.ShowGinAnim();
  // The medal starts at 0.8 of its resting scale of 0.9, which is 0.72, and peaks at 1.3 times
  // that scale, which is 1.17.
  EXPECT_FLOAT_EQ(s.finalMedal->LocalScale().x, 0.72f);
  EXPECT_FLOAT_EQ(s.finalBanner->LocalPosition().y, rest.y - 40);
  // The steps in this test add up at 60 frames a second: 9, 18, 54, 138 and 162 frames are 0.15,
  // 0.3, 0.9, 2.3 and 2.7 s. Changing one of them shifts the moments checked after it.
  rig.host.Step(9);  // 0.15: the pop's peak
  EXPECT_NEAR(s.finalMedal->LocalScale().x, 1.17f, 1e-4f);
  EXPECT_FLOAT_EQ(s.finalLine->Alpha(), 0);
  rig.host.Step(9);  // 0.3: settled, the glow lit
  EXPECT_NEAR(s.finalMedal->LocalScale().x, 0.9f, 1e-4f);
  EXPECT_FLOAT_EQ(s.finalMedal->Alpha(), 1);
  EXPECT_FLOAT_EQ(s.imageMask->Alpha(), 0.4f);
  EXPECT_FLOAT_EQ(s.finalLine->Alpha(), 1);
  rig.host.Step(36);  // 0.9: lines open, banner and caption risen
  EXPECT_FLOAT_EQ(s.imageLineLeft->LocalPosition().x, -180);
  EXPECT_FLOAT_EQ(s.imageLineRight->LocalPosition().x, 180);
  EXPECT_FLOAT_EQ(s.finalBanner->Alpha(), 1);
  EXPECT_FLOAT_EQ(s.finalBanner->LocalPosition().y, rest.y);
  EXPECT_FLOAT_EQ(s.imagePlus25->LocalPosition().y, 40);
  rig.host.Step(84);  // 2.3: lines closed, the glow out
  EXPECT_FLOAT_EQ(s.imageLineLeft->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(s.finalLine->Alpha(), 0);
  EXPECT_FLOAT_EQ(s.finalBanner->Alpha(), 1);
  rig.host.Step(24);  // 2.7
  EXPECT_FLOAT_EQ(s.imageMask->Alpha(), 0);
  EXPECT_FLOAT_EQ(s.finalMedal->Alpha(), 0);
  EXPECT_FLOAT_EQ(s.finalBanner->Alpha(), 0);
  // The medal goes by fading alone; its scale stays at rest to the end.
  EXPECT_FLOAT_EQ(s.finalMedal->LocalScale().x, 0.9f);
}

// With reduced motion the banner's pieces fade in where they rest: no pop, no rise, and the
// hammer shows no swing before its strike; both keep their timelines.
TEST_F(GameSceneRelay, WithReducedMotionNothingPopsRisesOrSwings) {
  rig.settings.Set(Setting::IsReducedMotion, 1);
  GameScene& s = rig.Scene();
  const Vec3 rest = s.finalBanner->LocalPosition();
  s.ShowGinAnim();
  // Checks before the first step and then frame by frame for a second, which covers the pop's peak
  // at 0.15 s and the whole rise up to 0.9 s. A check at the end alone would miss a movement that
  // had already come back.
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_NEAR(s.finalMedal->LocalScale().x, 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(s.finalBanner->LocalPosition().y, rest.y);
    EXPECT_FLOAT_EQ(s.imagePlus25->LocalPosition().y, 40);
    rig.host.Step();
  }
  EXPECT_FLOAT_EQ(s.finalBanner->Alpha(), 1);
  EXPECT_FLOAT_EQ(s.finalLine->Alpha(), 1);
  EXPECT_FLOAT_EQ(s.imageLineLeft->LocalPosition().x, -180);

  // The cast to a reference throws if the node is not a Hammer, so the test fails here and not at
  // some later read.
  auto& hammer = dynamic_cast<Hammer&>(*rig.parts.desk->content().animHammer);
  hammer.Play();
  // Stops 0.05 s, or three frames, before the strike, while the hammer must still be invisible.
  // The next step lands on the strike itself.
  rig.host.StepSeconds(Hammer::kStrikeSeconds - 0.05);
  EXPECT_FLOAT_EQ(hammer.Alpha(), 0) << "no swing shows before the strike";
  rig.host.StepSeconds(0.05);
  EXPECT_EQ(hammer.Picture(), art::HammerFrame(art::kHammerStrikeFrame));
  EXPECT_FLOAT_EQ(hammer.Alpha(), 1);
}

TEST_F(GameSceneRelay, ABannerAskedForWhileAnotherRisesRisesIntoTheSamePlace) {
  GameScene& s = rig.Scene();
  const Vec3 rest = s.finalBanner->LocalPosition();
  s.ShowGinAnim();
  rig.host.Step(42);  // 0.7 s: halfway up
  // Starts while the banner is still below its resting height. If that height were taken for the
  // new resting place, the banner would end too low, and lower again with each interruption.
  s.ShowBigGinAnim();
  EXPECT_EQ(rig.SoundsOf("biggin"), 1);
  rig.host.Step(54);  // the second banner's rise has ended
  EXPECT_FLOAT_EQ(s.finalBanner->LocalPosition().y, rest.y);
  EXPECT_FLOAT_EQ(s.finalBanner->Alpha(), 1);
  rig.host.StepSeconds(3);
  // By now the earlier timelines have run out, so this third banner shows that the interruption
  // left no lasting offset.
  s.ShowUndercutAnim();
  rig.host.StepSeconds(1);
  EXPECT_FLOAT_EQ(s.finalBanner->LocalPosition().y, rest.y);
}

TEST_F(GameSceneRelay, DeveloperKeysShowTheBannersEvenSeveralInOneFrame) {
  engine::Input& input = rig.host.GetWorld().GetInput();
  // Both presses are queued before a frame runs, so they arrive together. The counts of one after
  // two frames also show that a press acts once, not in each frame.
  input.KeyPressed(engine::Key::Num1);
  input.KeyPressed(engine::Key::Num3);
  rig.host.Step(2);
  EXPECT_EQ(rig.SoundsOf("gin"), 1);
  EXPECT_EQ(rig.SoundsOf("biggin"), 1);
  EXPECT_EQ(rig.SoundsOf("undercut"), 0);
  rig.host.PressKey(engine::Key::Num2);
  EXPECT_EQ(rig.SoundsOf("undercut"), 1);
}

TEST_F(GameSceneRelay, EveryRatingAnswerClosesTheDialogAndOnlyFiveStarsIsStored) {
  const struct {
    const char* name;
    void (GameScene::*answer)();
    int haveRated;
    const char* event;
  } answers[] = {
      {"one to four", &GameScene::OnRateOneFourStars, 0, "rate_1_4"},
      {"close", &GameScene::OnRateClose, 0, "rate_end"},
      {"five", &GameScene::OnRateFiveStars, 1, "rate_5"},
  };
  // The address that a five-star answer should open. The answers are gone through twice, with
  // analytics off and on, so two openings are expected at the end.
  rig.Scene().links.rate = "https://store.example/gin";
  for (bool enabled : {false, true}) {
    rig.analytics.enabled = enabled;
    for (const auto& answer : answers) {
      SCOPED_TRACE(std::string(answer.name) + (enabled ? ", analytics on" : ", analytics off"));
      // Without this reset, the 1 stored by the five-star answer of the first pass would still be
      // there for the two answers that must leave 0.
      rig.settings.Set(Setting::HaveRated, 0);
      rig.analytics.events.clear();
      rig.Scene().ShowRateDialog();
      rig.host.StepSeconds(0.4);
      EXPECT_TRUE(rig.Scene().rateDialog->IsDialogShow());
      (rig.Scene().*answer.answer)();
      rig.host.StepSeconds(0.3);
      EXPECT_FALSE(rig.Scene().rateDialog->IsDialogShow());
      EXPECT_EQ(rig.settings.Get(Setting::HaveRated), answer.haveRated);
      // The dialog reports its opening and then the answer, in that order. With analytics off
      // nothing is sent, though the rating is stored just the same.
      const std::vector<std::string> sent =
          enabled ? std::vector<std::string>{"rate_begin", answer.event}
                  : std::vector<std::string>{};
      EXPECT_EQ(rig.analytics.events, sent);
    }
  }
  // The store page opened once per five-star answer.
  EXPECT_EQ(rig.host.GetPlatform().OpenedURLs(),
            std::vector<std::string>(2, "https://store.example/gin"));
}

TEST_F(GameSceneRelay, TheSettingsButtonOpensTheSettingsWhoseChoicesReachTheTable) {
  bool menuLoaded = false;
  engine::World& world = rig.host.GetWorld();
  world.RegisterScene("StartScene", [&](engine::World&) { menuLoaded = true; });
  // Finds a button by name at any depth of the canvas. The check is an EXPECT because an ASSERT
  // cannot be used in a function that returns a value.
  const auto button = [&world](const char* name) {
    auto* found = dynamic_cast<engine::Button*>(world.Canvas().FindDeep(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  };
  rig.host.Press(*button("btnSetting"));
  rig.host.StepSeconds(0.4);
  ASSERT_TRUE(rig.Scene().settingDlg->IsDialogShow());
  rig.host.Press(*button("btnRate the game"));
  rig.host.StepSeconds(0.4);
  EXPECT_FALSE(rig.Scene().settingDlg->IsDialogShow());
  EXPECT_TRUE(rig.Scene().rateDialog->IsDialogShow());
  rig.Scene().OnRateClose();
  rig.host.StepSeconds(0.3);

  rig.Scene().OnSetting();
  rig.host.StepSeconds(0.4);
  rig.host.Press(*button("btnMain menu"));  // in the first hand: no question asked
  rig.host.StepSeconds(0.4);
  EXPECT_TRUE(menuLoaded);
}

TEST_F(GameSceneRelay, TheFaceSwitchesInTheSettingsRestyleTheCardsAtOnce) {
  GameScene& s = rig.Scene();
  engine::World& world = rig.host.GetWorld();
  s.OnSetting();
  rig.host.StepSeconds(0.4);
  // The part to press is the child named "hit", not the switch node itself. A failed ASSERT leaves
  // only this lambda, and the test goes on.
  const auto flip = [&](const char* name) {
    engine::Node* control = world.Canvas().FindDeep(name);
    ASSERT_NE(control, nullptr) << name;
    rig.host.Press(*static_cast<engine::RectNode*>(control->Find("hit")));
  };
  // Sprite and card are both taken at index 0 and must belong together, as the expected picture is
  // worked out from the card. Holding the sprite across both flips shows that it is restyled in
  // place.
  const CardSprite& sprite = *s.cardTable->SpriteAt(0);
  const Card& card = *rig.parts.cards[0];
  flip("switchFourColour");
  EXPECT_EQ(sprite.front->Picture(), art::CardFace(card.value, card.color, {true, false}));
  // The second switch adds to the first: the four-colour flag must still be set.
  flip("switchLargeIndices");
  EXPECT_EQ(sprite.front->Picture(), art::CardFace(card.value, card.color, {true, true}));
}

TEST_F(GameSceneRelay, FastInTheSettingsRunsTheTablesClockFasterFromTheNextFrame) {
  engine::World& world = rig.host.GetWorld();
  app::FollowGameSpeed(world, rig.parts);
  rig.host.Step();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  rig.Scene().OnSetting();
  rig.host.StepSeconds(0.4);
  rig.host.Press(*static_cast<engine::Button*>(world.Canvas().FindDeep("choiceSpeed1")));
  rig.host.Step();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), app::kFastGameSpeed);
}

TEST_F(GameSceneRelay, TheExitControlLeavesForTheStartMenuOnceTheCoverHasClosed) {
  bool menuLoaded = false;
  rig.host.GetWorld().RegisterScene("StartScene", [&](engine::World&) { menuLoaded = true; });
  rig.Scene().OnExitGame();
  EXPECT_EQ(rig.SoundsOf("btn"), 1);
  // 20 frames are 0.33 s, with the cover still closing; the menu must load between then and 0.53
  // s.
  rig.host.Step(20);
  EXPECT_FALSE(menuLoaded);
  rig.host.StepSeconds(0.2);
  EXPECT_TRUE(menuLoaded);
}

// ---- leaving the game and the back key

class GameSceneLeaving : public ::testing::Test {
 protected:
  GameSceneLeaving() {
    rig.host.GetWorld().RegisterScene("StartScene", [this](engine::World&) { ++menuLoads; });
  }
  GameScene& Scene() { return rig.Scene(); }
  // Lets the screen come in and the table begin the deal.
  void Deal() { rig.host.StepSeconds(1); }
  // The wait after the key gives a dialog time to finish opening or closing before it is checked.
  void Escape() {
    rig.host.PressKey(engine::Key::Escape);
    rig.host.StepSeconds(0.4);
  }
  GameSceneRig rig;
  int menuLoads = 0;
};

TEST_F(GameSceneLeaving, DuringAHandTheExitControlAndTheBackKeyAskFirst) {
  Deal();
  const struct {
    const char* name;
    std::function<void()> leave;
  } ways[] = {{"exit control", [this] { Scene().OnExitGame(); }},
              {"back key", [this] { rig.host.PressKey(engine::Key::Escape); }}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    way.leave();
    rig.host.StepSeconds(0.4);
    ASSERT_TRUE(Scene().exitGameDlg->IsDialogShow());
    EXPECT_FALSE(Scene().maskPanel->ActiveSelf()) << "nothing has started to leave";
    Escape();  // back answers the question: No
    EXPECT_FALSE(Scene().exitGameDlg->root->ActiveSelf());
  }
  Scene().OnExitGame();
  rig.host.StepSeconds(0.4);
  // Searched for under this dialog's own content, so a button of the same name elsewhere on the
  // canvas cannot be picked up.
  auto* yes = dynamic_cast<engine::Button*>(Scene().exitGameDlg->content->FindDeep("btnYes"));
  ASSERT_NE(yes, nullptr);
  rig.host.Press(*yes);
  rig.host.StepSeconds(0.5);
  // Exactly one load also proves that the two rounds answered with No never reached the menu.
  EXPECT_EQ(menuLoads, 1);
}

TEST_F(GameSceneLeaving, TheBackKeyClosesAnOpenDialogFirst) {
  Deal();
  Scene().OnSetting();
  rig.host.StepSeconds(0.4);
  Escape();
  EXPECT_FALSE(Scene().settingDlg->IsDialogShow());
  // The key is used up by the settings dialog; it must not raise the exit question as well.
  EXPECT_FALSE(Scene().exitGameDlg->IsDialogShow());
  Scene().ShowRateDialog();
  rig.host.StepSeconds(0.4);
  // Switched on only after the dialog has opened, so its "rate_begin" is not recorded and the
  // closing event stands alone.
  rig.analytics.enabled = true;
  Escape();  // as the rating dialog's own close
  EXPECT_FALSE(Scene().rateDialog->IsDialogShow());
  EXPECT_EQ(rig.analytics.events, std::vector<std::string>{"rate_end"});
}

TEST_F(GameSceneLeaving, WithNoHandUnderWayTheExitControlLeavesAtOnce) {
  rig.host.Step();  // still coming in: nothing dealt
  EXPECT_FALSE(Scene().HandUnderWay());
  Deal();
  EXPECT_TRUE(Scene().HandUnderWay());
  rig.host.PressKey(engine::Key::O);  // a hand ends: the sheet comes up and waits on Continue
  rig.host.StepSeconds(3);
  ASSERT_TRUE(Scene().btnContinue->ActiveInHierarchy());
  EXPECT_FALSE(Scene().HandUnderWay());
  Scene().OnExitGame();
  // Checked straight after the call, with no frame between. The half second that follows gives the
  // cover time to close and the menu to load.
  EXPECT_FALSE(Scene().exitGameDlg->IsDialogShow());
  rig.host.StepSeconds(0.5);
  EXPECT_EQ(menuLoads, 1);
}

TEST(GameSceneMusic, TheGameScreenPlaysTheGameTrackWhileMusicIsOn) {
  for (int musicOn : {1, 0}) {
    SCOPED_TRACE(musicOn);
    GameSceneRig rig;
    // Set before the first frame, so the screen comes in with the choice already made.
    rig.settings.Set(Setting::IsMusicOn, musicOn);
    rig.host.StepSeconds(1);
    // The track is chosen even with music off; the setting decides only whether it plays.
    EXPECT_EQ(rig.host.GetMusic().Track(), art::kGameTrack);
    EXPECT_EQ(rig.host.GetMusic().IsPlaying(), musicOn == 1);
  }
}

}  // namespace
