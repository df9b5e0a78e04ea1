/*
 * Covers the dialog's opening and closing, the question dialog's two buttons, and the settings
 * dialog with its switches and choice rows. Each fixture builds its dialog inside a registered
 * screen, waits until the screen's cover is gone and clears the recorded sounds, so that a test
 * sees only its own. Input goes through the host as presses, taps and wheel turns, and results are
 * read from the nodes, the store, the sound list and the draw list. Frame counts assume 60 frames
 * a second, so 0.3 s of opening is 18 frames and 0.2 s of closing is 12.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/drawlist.h"
#include "opponent/opponent.h"
#include "ui/dialogs.h"
#include "shell/setting_dialog.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

class DialogTest : public ShellTest {
 protected:
  DialogTest() {
    world().RegisterScene("Screen", [this](engine::World& w) {
      screen = BuildPlainScene(w, "Screen");
      // The question is built with the screen, which lives in the same world, and its yes action
      // only counts, so whether the dialog closes is left to the dialog itself.
      question = shell::BuildQuestionDialog(w.Canvas(), "quitDlg", {"Quit", "Leave the game?"},
                                            screen, [this] { ++yeses; });
    });
    world().LoadScene("Screen");
    Frames(30);  // the screen has come in
    host.GetAudio().Clear();
  }

  Dialog& dialog() { return *question.dialog; }
  // Refers to the host's live list, so it needs no refetching after more frames have run.
  const std::vector<std::string>& Played() { return host.GetAudio().Played(); }

  PlainScene* screen = nullptr;
  shell::QuestionDialog question;
  int yeses = 0;
};

TEST_F(DialogTest, OpeningFadesAndPopsTheBoxToTheFrame) {
  EXPECT_FALSE(dialog().root->ActiveSelf());
  dialog().Show();
  EXPECT_TRUE(dialog().root->ActiveSelf());
  EXPECT_TRUE(dialog().IsDialogShow());
  // Checked before any frame has run: Show itself sets the starting pose of 0.8 scale and zero
  // alpha, so the box never flashes at full size.
  EXPECT_FLOAT_EQ(dialog().content->LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(dialog().content->Alpha(), 0);
  EXPECT_EQ(dialog().maskPanel->GetColor(), engine::Color(0, 0, 0, 0));
  EXPECT_EQ(Played(), std::vector<std::string>{"Sound/dialog"});
  Frames(12);  // 0.2 s: grown past full size, fully opaque
  EXPECT_FLOAT_EQ(dialog().content->LocalScale().x, 1.05f);
  EXPECT_FLOAT_EQ(dialog().content->Alpha(), 1);
  EXPECT_TRUE(dialog().isAnimation);
  // 12 + 5 = 17 frames, one short of the end, so the flag must still be set; the next frame clears
  // it and settles the scale from 1.05 to 1.
  Frames(5);
  EXPECT_TRUE(dialog().isAnimation);
  Frames(1);  // 0.3 s
  EXPECT_FALSE(dialog().isAnimation);
  EXPECT_FLOAT_EQ(dialog().content->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(dialog().maskPanel->Alpha(), Dialog::kDimAlpha);
}

TEST_F(DialogTest, RequestsWhileOpeningOrClosingAreIgnored) {
  dialog().Show();
  Frames(10);
  dialog().Hide();  // still opening: stays open
  dialog().Show();
  // 10 + 8 = 18 frames in all. The box is at rest exactly on time, so neither ignored request
  // restarted or lengthened the opening.
  Frames(8);
  EXPECT_TRUE(dialog().IsDialogShow());
  EXPECT_TRUE(dialog().root->ActiveSelf());
  EXPECT_FLOAT_EQ(dialog().content->LocalScale().x, 1);

  dialog().Hide();
  EXPECT_FALSE(dialog().IsDialogShow());  // from the start of the closing
  Frames(5);
  dialog().Show();  // still closing: stays closed
  Frames(7);        // 0.2 s after the Hide
  EXPECT_FALSE(dialog().root->ActiveSelf());
  EXPECT_FALSE(dialog().isAnimation);
  EXPECT_FLOAT_EQ(dialog().content->Alpha(), 0);
  // One sound for each request that was obeyed; the ignored Hide and Show made none.
  EXPECT_EQ(Played(), (std::vector<std::string>{"Sound/dialog", "Sound/dialogClose"}));
}

TEST_F(DialogTest, ClosingTakesAFifthOfASecond) {
  dialog().Show();
  Frames(18);
  dialog().Hide();
  // Eleven of the twelve closing frames: the root must stay active until the last one, or the fade
  // would be cut off.
  Frames(11);
  EXPECT_TRUE(dialog().root->ActiveSelf());
  Frames(1);
  EXPECT_FALSE(dialog().root->ActiveSelf());
  EXPECT_FLOAT_EQ(dialog().content->LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(dialog().maskPanel->Alpha(), 0);
}

TEST_F(DialogTest, AQuestionsNoClosesItAndItsYesRunsTheAction) {
  dialog().Show();
  Frames(18);
  // Yes is pressed first because it leaves the dialog open, so No can be tried on the same dialog.
  host.Press(*question.btnYes);
  EXPECT_EQ(yeses, 1);
  EXPECT_TRUE(dialog().IsDialogShow());
  host.Press(*question.btnNo);
  EXPECT_FALSE(dialog().IsDialogShow());
  EXPECT_EQ(yeses, 1);
}

TEST_F(DialogTest, TheDimShieldsTheScreenBelowAnOpenDialog) {
  int pressed = 0;
  auto* below = world().Canvas().AddChild<engine::Button>("below");
  below->SetSize({1080, 300});
  below->SetOnClick([&pressed] { ++pressed; });
  // Placed first among its siblings so that the dialog, a later sibling, lies above it and gets
  // the touch first.
  below->SetSiblingIndex(0);
  // The screen's own cover must be out of the way, so that it cannot be what takes the press. The
  // press below then sets the count to 1 while the dialog is closed.
  screen->maskPanel->SetActive(false);
  host.Press(*below);
  EXPECT_EQ(pressed, 1);
  dialog().Show();
  Frames(18);
  host.TapCanvas({0, 700});
  EXPECT_EQ(pressed, 1);
}

TEST_F(DialogTest, ADialogWithoutAScreenIsSilent) {
  // The dialog's sounds go through its screen, so without one it must still open and close, only
  // silently.
  dialog().scene = nullptr;
  dialog().Show();
  Frames(18);
  dialog().Hide();
  Frames(12);
  EXPECT_TRUE(Played().empty());
}

// ---- the settings dialog and its switches

class SettingDialogTest : public ShellTest {
 protected:
  // Values a test wants shown must be stored before this call, because the dialog is built during
  // the load. The choices are captured by value, since the world keeps the builder after this
  // function returns. On return the dialog is fully open and no sounds are recorded.
  void Open(const std::vector<SettingChoice>& choices = {}) {
    world().RegisterScene("Screen", [this, choices](engine::World& w) {
      screen = BuildPlainScene(w, "Screen");
      settings = BuildSettingDialog(w.Canvas(), screen, choices);
    });
    world().LoadScene("Screen");
    Frames(30);
    settings->Show();
    Frames(18);
    host.GetAudio().Clear();
  }
  float KnobX(const SwitchButton& s) { return s.button->LocalPosition().x; }
  // Dereferences without a check, so it relies on the dialog having a switch for this key.
  SwitchButton& Sound() { return *settings->SwitchFor(Setting::IsSoundOn); }

  PlainScene* screen = nullptr;
  SettingDialog* settings = nullptr;
};

TEST_F(SettingDialogTest, StoredSwitchesShowWithoutAnyMotion) {
  Setting(host.GetStore()).Set(Setting::IsMusicOn, 0);
  Open();
  EXPECT_FALSE(settings->switchMusic->IsOn());
  EXPECT_TRUE(Sound().IsOn());
  // Off puts the knob at the negative end and on at the positive end. Only the knob moves; the
  // tracks stay at 0 and are shown or hidden.
  EXPECT_FLOAT_EQ(KnobX(*settings->switchMusic), -SwitchButton::kKnobX);
  EXPECT_FLOAT_EQ(settings->switchMusic->backOff->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(KnobX(Sound()), SwitchButton::kKnobX);
  EXPECT_FALSE(settings->switchMusic->backOn->ActiveSelf());
  EXPECT_TRUE(settings->switchMusic->backOff->ActiveSelf());
  EXPECT_FALSE(Sound().backOff->ActiveSelf());
}

TEST_F(SettingDialogTest, ATapSlidesTheSwitchOverInFifteenHundredthsKeepingItRounded) {
  Open();
  SwitchButton& s = *settings->switchMusic;
  engine::DrawList list;
  engine::BuildDrawList(world(), list);
  ASSERT_NE(list.FindCanvas(s.backOn), nullptr);
  // Copied rather than referenced, because the list is built again on every pass of the loop
  // below.
  const engine::PixelRect whole = list.FindCanvas(s.backOn)->rect;
  host.Press(*s.hitArea);  // two frames: down, then up with the tap
  EXPECT_FALSE(s.IsOn());
  // The off track now lies above the on track, under the knob.
  EXPECT_GT(s.backOff->SiblingIndex(), s.backOn->SiblingIndex());
  EXPECT_LT(s.backOff->SiblingIndex(), s.button->SiblingIndex());
  // The press has used up two frames, so the slide has begun but the knob has not yet arrived.
  EXPECT_GT(KnobX(s), -SwitchButton::kKnobX);
  // Every frame of the slide, each track shows its rounded picture whole where the switch is:
  // neither moved aside nor cut by a clip, so no square corner can show.
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    engine::BuildDrawList(world(), list);
    int drawn = 0;
    for (const engine::Image* track : {s.backOn, s.backOff}) {
      const engine::CanvasItem* item = list.FindCanvas(track);
      // A track that is not drawn has no item. The count checked after this loop makes sure that
      // skipping both cannot pass unnoticed.
      if (!item) continue;
      ++drawn;
      EXPECT_NEAR(item->rect.x, whole.x, 0.5f);
      EXPECT_NEAR(item->rect.w, whole.w, 0.5f);
      // The rows' scroll view clips what it holds, but never across a switch it shows whole.
      const engine::PixelRect& r = item->rect;
      // If two opposite corners lie inside the clip, so does the whole rectangle.
      EXPECT_TRUE(!item->clipped || (item->clip.Contains({r.x, r.y}) &&
                                     item->clip.Contains({r.x + r.w, r.y + r.h})))
          << "no clip can cut its rounded ends";
    }
    EXPECT_GE(drawn, 1);
    Frames(1);
  }
  EXPECT_FLOAT_EQ(KnobX(s), -SwitchButton::kKnobX);
  EXPECT_FALSE(s.backOn->ActiveSelf()) << "the on track is hidden once the off track covers it";
  EXPECT_FLOAT_EQ(s.backOff->GetColor().a, 1);
  // Turned back mid-slide, the returning track starts from the share it showed.
  host.Press(*s.hitArea);
  Frames(3);
  const float onShare = s.backOn->GetColor().a;
  EXPECT_GT(onShare, 0);
  EXPECT_LT(onShare, 1);
  host.Press(*s.hitArea);
  EXPECT_FALSE(s.IsOn());
  // The two shares add up to about 1. The tolerance leaves room for the frames the second press
  // itself takes, during which the tracks go on changing.
  EXPECT_NEAR(s.backOff->GetColor().a, 1 - onShare, 0.2f);
  // Nine frames are a full slide, enough from whatever share it was turned back at.
  Frames(9);
  EXPECT_TRUE(s.backOff->ActiveSelf());
  EXPECT_FALSE(s.backOn->ActiveSelf());
  EXPECT_FLOAT_EQ(s.backOff->GetColor().a, 1);
}

TEST_F(SettingDialogTest, TheKnobGreysWhileHeld) {
  Open();
  SwitchButton& s = Sound();
  engine::Vec3 centre = s.hitArea->TransformPoint({0, 0, 0});
  // Touches are given in screen pixels, so the centre of the hit area goes from its own space to
  // the canvas and then through the camera.
  engine::Vec2 pixel = world().GetCamera().CanvasToScreenPoint({centre.x, centre.y});
  world().GetInput().TouchBegan(0, pixel);
  // The tint is checked after several frames rather than at once, both here and after the release.
  Frames(7);
  EXPECT_EQ(s.button->GetColor(), SwitchButton::kPressedTint);
  world().GetInput().TouchEnded(0, pixel);
  Frames(7);
  EXPECT_EQ(s.button->GetColor(), engine::Color::White());
}

TEST_F(SettingDialogTest, MusicSwitchStoresAndPausesOrResumes) {
  Open();
  // Music must be playing first, or finding it stopped after the press would prove nothing.
  ASSERT_TRUE(host.GetMusic().IsPlaying());
  host.Press(*settings->switchMusic->hitArea);
  EXPECT_EQ(Setting(host.GetStore()).Get(Setting::IsMusicOn), 0);
  EXPECT_FALSE(host.GetMusic().IsPlaying());
  host.Press(*settings->switchMusic->hitArea);
  EXPECT_EQ(Setting(host.GetStore()).Get(Setting::IsMusicOn), 1);
  EXPECT_TRUE(host.GetMusic().IsPlaying());
  EXPECT_EQ(host.GetAudio().CountOf("Sound/btn"), 2);
}

TEST_F(SettingDialogTest, SwitchingSoundOffIsSilentAndOnClicks) {
  Open();
  // The new value has to be stored before the click is asked for. In the other order, switching
  // off would still click and switching on would be silent.
  host.Press(*Sound().hitArea);
  EXPECT_EQ(Setting(host.GetStore()).Get(Setting::IsSoundOn), 0);
  EXPECT_TRUE(host.GetAudio().Played().empty());
  host.Press(*Sound().hitArea);
  EXPECT_EQ(Setting(host.GetStore()).Get(Setting::IsSoundOn), 1);
  EXPECT_EQ(host.GetAudio().Played(), std::vector<std::string>{"Sound/btn"});
}

TEST_F(SettingDialogTest, PrivacyPolicyOpensItsPage) {
  Open();
  // Set after the dialog was built, so the button must read the address when pressed and not keep
  // an earlier one.
  settings->privacyPolicy = "https://example.org/privacy";
  auto* button = dynamic_cast<engine::Button*>(settings->content->FindDeep("btnPrivacyPolicy"));
  // The cast gives null both when no such node is found and when it is not a button.
  ASSERT_NE(button, nullptr);
  host.Press(*button);
  EXPECT_EQ(host.GetPlatform().OpenedURLs(),
            std::vector<std::string>{"https://example.org/privacy"});
}

TEST_F(SettingDialogTest, EveryChoiceShowsItsStoredValueAndKeepsATap) {
  const StoreKey switches[] = {Setting::IsHintOn, Setting::IsFourColourDeck,
                               Setting::IsLargeIndices, Setting::IsReducedMotion,
                               Setting::IsLeftHanded};
  // 1 - default turns 0 into 1 and 1 into 0, so each switch starts opposite to its default. A
  // dialog that ignored the store would fail, and one press brings each back to the default.
  for (const StoreKey& key : switches) Setting(host.GetStore()).Set(key, 1 - key.defaultValue);
  Setting(host.GetStore()).Set(Setting::ComputerLevel, static_cast<int32_t>(opponent::Level::Hard));
  Setting(host.GetStore()).Set(Setting::GameSpeed, 1);
  Open();
  int changes = 0;
  settings->OnChange([&changes] { ++changes; });
  EXPECT_EQ(settings->computerLevel->Chosen(), static_cast<int>(opponent::Level::Hard));
  EXPECT_EQ(settings->gameSpeed->Chosen(), 1);
  for (const StoreKey& key : switches) {
    SCOPED_TRACE(key.text);
    SwitchButton* control = settings->SwitchFor(key);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->IsOn(), key.defaultValue == 0);
    host.Press(*control->hitArea);
    EXPECT_EQ(Setting(host.GetStore()).Get(key), key.defaultValue);
  }
  host.Press(*settings->computerLevel->buttons[4]);
  EXPECT_EQ(Setting(host.GetStore()).Get(Setting::ComputerLevel), static_cast<int32_t>(opponent::Level::Expert));
  host.Press(*settings->computerLevel->buttons[4]);  // already chosen: nothing changes
  host.Press(*settings->gameSpeed->buttons[0]);
  EXPECT_EQ(Setting(host.GetStore()).Get(Setting::GameSpeed), 0);
  // Five switches, one level and one speed make 7. The second press on the chosen level adds
  // neither a change nor a click.
  EXPECT_EQ(changes, 7);
  EXPECT_EQ(host.GetAudio().CountOf("Sound/btn"), 7);
}

TEST_F(SettingDialogTest, AStoredLevelNoRowHasShowsTheDefault) {
  // No row stands for 9, so the first row, 0, is shown instead of leaving nothing chosen.
  Setting(host.GetStore()).Set(Setting::ComputerLevel, 9);
  Open();
  EXPECT_EQ(settings->computerLevel->Chosen(), 0);
}

// The centre of what a rectangle shows, in canvas units.
engine::Vec2 CanvasCentre(const engine::RectNode& r) {
  // A node's origin need not be the middle of its rectangle, so the middle is worked out in the
  // node's own space before being transformed.
  const engine::Vec2 middle = r.RectMin() + r.Size() * 0.5f;
  const engine::Vec3 p = r.TransformPoint({middle.x, middle.y, 0});
  return {p.x, p.y};
}

TEST_F(SettingDialogTest, TheGameScreensDialogFitsAPhoneWithoutScrolling) {
  // The extra actions make the dialog taller, which is the harder case for fitting; their handlers
  // are empty because none is pressed.
  const std::vector<SettingChoice> gameChoices = {
      {"New game", [] {}}, {"Main menu", [] {}}, {"Rate the game", [] {}}};
  // Set before the dialog is built, so that its layout is made for this screen size.
  host.GetPlatform().SetScreenSize(360, 780);
  Open(gameChoices);
  EXPECT_FLOAT_EQ(settings->rows->MaxScrollOffset().y, 0);
  EXPECT_LE(settings->content->Size().y, world().Canvas().Size().y);
}

TEST_F(SettingDialogTest, OnAPhoneOnItsSideTheRowsScrollInsideTheBox) {
  host.GetPlatform().SetScreenSize(1170, 540);
  Open();
  // The box may be scaled down through its root, so its height on the canvas is its size times
  // that scale.
  EXPECT_LE(settings->content->Size().y * settings->root->LocalScale().y,
            world().Canvas().Size().y);
  // The rest of the test needs rows that do not all fit; with nothing to scroll, the last switch
  // could be reached straight away.
  ASSERT_GT(settings->rows->MaxScrollOffset().y, 0);
  SwitchButton& last = *settings->SwitchFor(Setting::IsLeftHanded);
  host.Press(*last.hitArea);  // below the rows' viewport: the tap meets the box, not the switch
  EXPECT_EQ(Setting(host.GetStore()).Get(Setting::IsLeftHanded), 0);
  // The turn is far larger than needed, so the offset must stop at its maximum, which the next
  // check confirms. The same press then reaches the last switch.
  host.Wheel(CanvasCentre(*settings->rows), -20);
  EXPECT_FLOAT_EQ(settings->rows->ScrollOffset().y, settings->rows->MaxScrollOffset().y);
  host.Press(*last.hitArea);
  EXPECT_EQ(Setting(host.GetStore()).Get(Setting::IsLeftHanded), 1);
}

}  // namespace
}  // namespace shell_test
