// Intent: what every screen of the game shares: the cover that closes over the screen before the
// next one loads and opens over it after, the music that plays on across screens, the sound
// effects, the busy spinner shown before an advert, the phone's safe strips and the resumption
// after an advert.
//
// Rules kept:
// - Leaving (`SceneIn(index)`): the advert manager's close callback is cleared, the cover comes up
//   and its window shrinks from where it stands to nothing over 0.35 s (out-sine); when that tween
//   ends, and only then, `OnSceneChange(index)` loads the next screen by name. A later `SceneIn`
//   replaces an earlier one still running, so one screen change ever loads one screen.
// - Entering (`SceneOut()`): the window opens from scale 0 to 5 over 0.35 s (in-sine); when that
//   ends the cover goes, this screen's `onMyAdClose` becomes the advert manager's close callback,
//   and `OnSceneOut()` runs (the game screen deals there). While the cover is up it catches every
//   touch, so nothing below it can be pressed.
// - `PlaySound(name)` plays "Sound/" + name once, overlapping, only while "is_sound_on" > 0.
// - `InitBGM()` finds the music player by its tag "BGM" or makes it once; it then lives across
//   every screen load, so changing screens never restarts or starts the music.
// - The back key (Escape) is a screen's only while no advert has the screen and its cover is down
//   (`BackKeyDown()`); then it first answers the topmost open dialog (`BackToOpenDialog()`), and
//   only with none open does the screen's own back run.
// - Insets come from the player activity the screen is handed (player_activity.h): 0 on a display
//   without a notch, or with no activity handed, whose inset methods are then never asked.
//
// How a screen hands its content to the base. A screen's builder lays out its own content first,
// then calls `BuildBaseContent(world.Canvas())` (base_content.h), which adds the rotate panel and
// the cover on top of everything, and passes the result to `SetBaseContent` of its controller.
// The controller is made with the run's services (screen_services.h) the builder was given, so
// it can ask for the insets while its content is still being laid out.
// The cover comes built up and closed (window at scale 0), so the screen's first drawn frame is
// already covered; the controller's `Start()` then ends with `SceneOut()`:
//
//     auto* scene = world.Canvas().AddChild<MyScene>(services);   // a BaseScene
//     ... lay out the screen's own content, hand it to `scene` ...
//     scene->SetBaseContent(BuildBaseContent(world.Canvas()));
//
//     void MyScene::Start() { ...; maskPanel->SetActive(true); SetMaskScale(0); InitBGM();
//                              SceneOut(); }
//
// Change the window's scale through `SetMaskScale`, which also lays the cover around it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "records/setting.h"
#include "ui/base_content.h"
#include "ui/screen_services.h"
#include "table/current_screen.h"

class BGM;

class BaseScene : public engine::Behaviour, public CurrentScreen {
 public:
  static constexpr int32_t BGMModeMain = 0;
  static constexpr int32_t BGMModeGame = 1;
  static constexpr float kTransitionSeconds = 0.35f;
  // The window's scale once open: larger than any phone screen.
  static constexpr float kMaskOpenScale = 5;

  BaseScene(std::string name, const ScreenServices& services);

  // Takes the cover, its window and the rotate panel (see above).
  void SetBaseContent(const BaseContent& content);

  // ---- screens
  void SceneIn(int32_t index) override;
  void SceneOut();
  // Loads the screen `index` by its name ("StartScene", "RecordScene", "HelpScene", "GameScene").
  virtual void OnSceneChange(int32_t index);
  // The entering transition has ended. Nothing here; the game screen deals.
  virtual void OnSceneOut() {}
  // Sets the window's scale and lays the cover's bars around it.
  void SetMaskScale(float scale);

  // ---- music
  void InitBGM();
  void PlayBGM();
  void PauseBGM();
  void SwitchBGMMode(int32_t gameMode);

  // ---- the back key
  bool BackKeyDown() const;
  // Answers the topmost open dialog of the screen as its back button; false when none is open.
  bool BackToOpenDialog();

  // ---- device
  bool HasNotchScreen() const;
  float GetSafeInsetTop() const override;
  float GetSafeInsetBottom() const override;
  float GetSafeInsetLeft() const override;
  float GetSafeInsetRight() const override;
  // The left and the right insets in canvas units, for a menu's sides.
  engine::Vec2 SafeSidesOnCanvas() const;
  void ShowRotatePanel() override;
  void HideRotatePanel() override;

  // The advert was closed: music back on (if switched on), the advert interval counts from now.
  void onMyAdClose();

  // Set up with the screen's content (SetBaseContent).
  engine::Image* maskPanel = nullptr;
  engine::RectNode* maskImage = nullptr;
  engine::Image* imageRotatePanel = nullptr;
  // Found or made by InitBGM.
  engine::Node* bgm = nullptr;
  BGM* music = nullptr;

 protected:
  void DoPlaySound(const std::string& name) override;
  // Makes this screen's `onMyAdClose` the advert manager's close callback, for as long as the
  // screen lives.
  void TakeAdClose();

 private:
  void EnteringEnded();
  // The activity's inset by its method's name; 0 without a notch.
  float SafeInset(const char* method) const;
  // The same, the notch already known to be there.
  float NotchInset(const char* method) const;

  BaseContent content_;
  ScreenServices services_;
  engine::Tween coverTween_;
  // Bound at the first sound and kept, so its last read of the switch holds while the store
  // has not changed (a hand plays dozens of sounds).
  std::optional<Setting> soundSwitch_;
};
