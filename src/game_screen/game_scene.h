// Intent: the controller of the game screen: it sets the screen up, hands over to the table once
// the screen has come in, and is the table's display for everything that is not a card or a
// counter: the turn indicator and its action controls, the banners after a gin, an undercut or a
// big gin, the settings button, the exit control and the rating dialog.
//
// Rules kept:
// - First frame: the camera's vertical field of view is 2 atan(h / 1000) with h half the screen's
//   height in the table's canvas units, so from 10 units in front the screen is 10.8 units wide
//   at any aspect (times the layout's zoom in landscape); the screen starts covered, the indicator's `action` becomes `EnableBtns`, the safe-area frames
//   take the insets' height, then `SceneOut()`; when the cover has opened the table deals, or
//   takes the saved game up where it stood when the start menu's Continue asked for it.
// - Every request of the table becomes one `TurnToState`; the indicator decides whether it turns.
//   `OnPlayerTurn(seat, delay)` is a delayed call by name that a later request never cancels.
// - `DisableBtns()` switches off the press handling of the four action controls (they stay
//   drawn) until `EnableBtns()`, which the indicator calls when it has turned onto an action.
// - A banner shows its title and caption (+31 for big gin only, +25 otherwise), runs the 2.7 s
//   timeline of `ShowFinalAnim` and plays its sound. A banner asked for while another runs starts
//   beside it; nothing is stopped, and both rise into the banner's one resting place.
// - Rating: five stars stores `HaveRated` and opens the store page; every answer closes the
//   dialog and sends its event (only while analytics is enabled).
// - Developer keys 1, 2, 3 (main row) show the gin, undercut and big gin banners.
// - The back key answers an open dialog; with none open it asks whether to leave the game
//   (`exitGameDlg`, whose Yes goes to the menu). The exit control asks the same while a hand is
//   under way (dealt, and the score sheet not waiting on Continue or New game); otherwise it
//   leaves at once.
// - The game's own music track plays on this screen (while music is switched on).
// - When the window changes size (a resize, a phone turned) or the player changes hands in the
//   settings, the screen and the table are laid out again in that frame, mid-hand or not;
//   nothing of the game changes.
// - A tap the table could not act on shows its line over the card for kTapNoticeSeconds, the
//   first few times only (records::TakeTapNotice); while a card is dragged the pile glows.
// - With a trace of the run (`trace`), the table is attached to it from the first
//   frame for as long as the screen lives. The controller is the first node of the world's tree,
//   so the attachment goes before the table and the cards it watches.
// Main thread only. The banner's timeline is in game_scene_banner.cc.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/canvas.h"
#include "presentation/turn_button.h"
#include "ui/base_scene.h"
#include "ui/outside_links.h"
#include "table/game_screen.h"
#include "table/services.h"
#include "table/table_layout.h"
#include "table/table_trace.h"

class CoachBubble;
class Dialog;
class CardTable;
class GameDesk;
class GameOverView;
namespace engine {
class Sprite;
}
struct KeptGame;

class GameScene : public BaseScene, public GameScreen {
 public:
  // The camera stands this far in front of the table.
  static constexpr float kCameraDistance = 10;
  static constexpr float kBannerSeconds = 2.7f;
  static constexpr float kTapNoticeSeconds = 2.5f;

  explicit GameScene(const ScreenServices& services);

  // ---- the table's display
  void OnPlayerTurn(int32_t playerID) override;
  void OnPlayerTurn(int32_t playerID, float delay) override;
  void TurnToYour() override { turnBtn->TurnToState(TurnButton::Your); }
  void TurnToEnemy() override { turnBtn->TurnToState(TurnButton::Enemy); }
  void OnActionPass(int32_t playerID) override;
  void OnActionKnock() override { turnBtn->TurnToState(TurnButton::Knock); }
  void OnActionGin() override { turnBtn->TurnToState(TurnButton::Gin); }
  void OnActionBigGin() override { turnBtn->TurnToState(TurnButton::BigGin); }
  void DisableBtns() override { SetButtonsOn(false); }
  void EnableBtns() { SetButtonsOn(true); }

  void ShowTapNotice(records::DeadTap tap, engine::Vec3 at) override;

  void ShowGinAnim() override;
  void ShowUndercutAnim() override;
  void ShowBigGinAnim() override;
  void ShowFinalAnim();
  engine::Vec2 LaidOutPixels() const override;

  // ---- the screen's own controls
  void OnSetting();
  void OnExitGame();
  // Dealt, and the score sheet is not waiting on its Continue or New game.
  bool HandUnderWay() const;
  void ShowRateDialog();
  void OnRateFiveStars();
  void OnRateOneFourStars();
  void OnRateClose();

  void OnSceneOut() override;
  // The cards on the table and on the score sheet take the face style stored in the settings
  // (the four-colour deck, the large indices): at the start and whenever the settings change.
  void ApplyFaceStyle();

  // ---- set up with the screen's content
  TurnButton* turnBtn = nullptr;
  GameDesk* myDesk = nullptr;
  engine::Image* imageGin = nullptr;
  engine::Image* imageBigGin = nullptr;
  engine::Image* imageUndercut = nullptr;
  engine::Image* imageLineLeft = nullptr;
  engine::Image* imageLineRight = nullptr;
  engine::Image* imagePlus25 = nullptr;
  engine::Image* imagePlus31 = nullptr;
  engine::Image* imageMask = nullptr;
  engine::Group* finalMedal = nullptr;
  engine::Group* finalBanner = nullptr;
  engine::Group* finalLine = nullptr;
  engine::Button* btnPass = nullptr;
  engine::Button* btnKnock = nullptr;
  engine::Button* btnGin = nullptr;
  engine::Button* btnBigGin = nullptr;
  engine::Image* imageFrameTop = nullptr;
  engine::Image* imageFrameBottom = nullptr;
  // What the table's layout places on the screen beside the table's own parts: the felt, the
  // canvas's part over the table (its labels, counters, badges, indicator and hammer), the bar
  // and its pieces by BarPiece.
  struct TableFrame {
    engine::Sprite* felt = nullptr;
    engine::RectNode* layer = nullptr;
    engine::RectNode* bar = nullptr;
    std::array<engine::RectNode*, kBarPieces> pieces{};
    engine::RectNode* hammer = nullptr;
  } tableFrame;
  // Places all of that, the camera and the safe-area frames for `layout` (game_scene_layout.cc).
  void LayOutScreen(const TableLayout& layout);
  // The line under a tap that cannot act, and the glow on the pile while a card is dragged.
  CoachBubble* tapNotice = nullptr;
  engine::Image* pileGlow = nullptr;
  // The question "leave this game?" and the score sheet's two ways on.
  Dialog* exitGameDlg = nullptr;
  engine::Button* btnContinue = nullptr;
  engine::Button* btnNewGame = nullptr;
  CardTable* cardTable = nullptr;
  GameOverView* scoreSheet = nullptr;
  // Where rating events go; may be null (nothing is sent).
  Analytics* analytics = nullptr;
  // The store the table keeps the record in, where the rating answer and the face style are kept.
  const Setting* settings = nullptr;
  // The run's trace, which the table is attached to from the first frame; may be null.
  Trace* trace = nullptr;
  // The game in progress; the screen takes it up in place of the first deal when the start menu
  // said so. May be null.
  KeptGame* kept = nullptr;
  // Where the rating's five stars and the settings' privacy policy go.
  OutsideLinks links;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetButtonsOn(bool on);
  void ShowBanner(engine::Image& title, engine::Image& caption, const char* sound);
  void SendEvent(const char* name);

  // Lays the screen and the table out again when the window's size or the player's hand has
  // changed since.
  void FollowTheScreen();
  bool LeftHanded() const;

  std::unique_ptr<TableTrace> tableTrace_;
  int laidOutWidth_ = 0, laidOutHeight_ = 0;
  bool laidOutLeftHanded_ = false;
  bool dealt_ = false;
  // Where the banner rests, taken at the first banner, before anything has moved it.
  std::optional<engine::Vec3> bannerRest_;
};
