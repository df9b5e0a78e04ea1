// The headless game screen's content. Positions are canvas units; the action faces sit in the
// middle of the table between the stock and the pile, the sheet's and the dialogs' buttons above
// the centre line, so no button lies over a card a player taps.
#include "table/headless/headless_table.h"

#include "engine/canvas.h"
#include "engine/world.h"
#include "scoring/setting.h"

namespace {

// The parent's tree owns the button; the returned pointer is for wiring. The button is left as
// `AddChild` made it, so a caller that wants it hidden at first must switch it off.
engine::Button* AddButton(engine::Node& parent, const char* name, engine::Vec2 at,
                          std::function<void()> press) {
  auto* button = parent.AddChild<engine::Button>(name);
  button->SetSize({240, 120});
  button->SetAnchoredPosition(at);
  button->SetOnClick(std::move(press));
  return button;
}

engine::Label* AddLabel(engine::Node& parent, const char* name, engine::Vec2 at) {
  auto* label = parent.AddChild<engine::Label>(name);
  label->SetAnchoredPosition(at);
  return label;
}

}  // namespace

// Builds in dependency order: the screen first, since the game screen, sheet and dialogs take it;
// then the content the desk is constructed with; then the desk; and last the buttons, whose
// presses call the desk.
HeadlessTable BuildHeadlessTable(engine::World& world, const std::vector<Card*>& cards,
                                 const TableServices& services,
                                 const HeadlessTableOptions& options) {
  // Recorded before any node is made, so whatever reads the screen size while being constructed
  // sees this platform's size.
  Setting::SetScreenSize(static_cast<float>(world.GetPlatform().ScreenWidth()),
                         static_cast<float>(world.GetPlatform().ScreenHeight()));
  HeadlessTable t;
  TableContent& c = t.content;
  engine::CanvasRoot& canvas = world.Canvas();

  t.screen = world.Root().AddChild<HeadlessScreen>(options.insetTop, options.insetBottom);
  t.gameScreen = world.Root().AddChild<HeadlessGameScreen>(*t.screen);
  c.scene = t.gameScreen;
  c.screen = t.screen;
  c.gameCards = cards;

  auto* labels = canvas.AddChild<engine::RectNode>("Labels");
  t.gameScreen->textDeadwook = AddLabel(*labels, "textDeadwook", {-400, -900});
  t.gameScreen->textMyselfPoint = AddLabel(*labels, "textMyselfPoint", {-400, -1000});
  t.gameScreen->textOpponentPoint = AddLabel(*labels, "textOpponentPoint", {-400, 1000});
  c.textOppponentName = AddLabel(*labels, "textOppponentName", {0, 1050});

  auto* remain = canvas.AddChild<engine::RectNode>("remainCounter");
  // The counter starts at scale zero instead of inactive, so it shows once something scales it up;
  // its label is a child and scales with it.
  remain->SetLocalScale(0.0f);
  c.remainCounter = remain;
  c.textRemain = AddLabel(*remain, "textRemain", {0, 0});

  // Fills two of the content's pointers through references. The image is the frame's child, so
  // switching the frame off is enough to start with the whole badge hidden.
  const auto badge = [&canvas](const char* frameName, engine::Image*& frame,
                               engine::Image*& image) {
    frame = canvas.AddChild<engine::Image>(frameName);
    frame->SetActive(false);
    image = frame->AddChild<engine::Image>(std::string(frameName) + "/image");
  };
  badge("actionFrameMyself", c.actionFrameMyself, c.imageActionSelf);
  badge("actionFrameOpponent", c.actionFrameOpponent, c.imageActionOpponent);
  c.spriteKnock = "badge/knock";
  c.spritePass = "badge/pass";
  c.spriteGin = "badge/gin";
  c.spriteBigGin = "badge/biggin";
  c.spriteLayOff = "badge/layoff";

  // The counters, their labels and the mask share one parent, so the merge can order them.
  auto* counters = canvas.AddChild<engine::RectNode>("Deadwood");
  // The labels come before the counters because each counter takes its label by reference.
  auto* labelSelf = counters->AddChild<engine::Label>("textDeadwoodSelf");
  auto* labelOpponent = counters->AddChild<engine::Label>("textDeadwoodOpponent");
  t.deadwoodSelf = counters->AddChild<HeadlessDeadwoodCounter>("deadwoodFrameSelf", *labelSelf);
  t.deadwoodOpponent =
      counters->AddChild<HeadlessDeadwoodCounter>("deadwoodFrameOpponent", *labelOpponent);
  c.deadwoodFrameSelf = t.deadwoodSelf;
  c.deadwoodFrameOpponent = t.deadwoodOpponent;
  c.deadwoodMask = counters->AddChild<engine::Image>("deadwoodMask");
  c.deadwoodMask->SetActive(false);

  t.hammer = canvas.AddChild<HeadlessHammer>("Hammer");
  c.animHammer = t.hammer;

  t.sheet = canvas.AddChild<HeadlessScoreSheet>(*t.screen);
  c.gameOverView = t.sheet;

  // The reference captures are fine here because the lambda is called during the build and not
  // kept. The callbacks stored further down copy the desk pointer instead, since this function's
  // locals are gone when they run.
  const auto dialog = [&](const char* name, CurrentScreen* sounds) {
    return canvas.AddChild<HeadlessDialog>(name, sounds);
  };
  t.newGameDlg = dialog("newGameDlg", t.screen);
  t.exitGameDlg = dialog("exitGameDlg", t.screen);
  t.rateDialog = dialog("rateDialog", t.screen);
  t.settingDlg = dialog("settingDlg", t.screen);
  c.newGameDlg = t.newGameDlg;
  c.exitGameDlg = t.exitGameDlg;
  // These two dialogs are handed to the game screen and not to the desk's content, and they get no
  // Yes button here.
  t.gameScreen->rateDialog = t.rateDialog;
  t.gameScreen->settingDlg = t.settingDlg;

  // The content has to be filled in by now, as the desk is constructed from it. The buttons do not
  // exist yet, so the desk's constructor must not touch them.
  GameDesk* desk = world.Root().AddChild<GameDesk>(c, services);
  t.desk = desk;
  // The build does not begin a game itself: `GameBegin` runs when the game screen calls this hook.
  t.gameScreen->onSceneOut = [desk] { desk->GameBegin(); };

  // The turn indicator in the middle of the table, its action faces the four buttons.
  auto* indicator = canvas.AddChild<engine::RectNode>("turnBtn");
  // The desk's centre is scaled by 100 to canvas units, so a centre of 0.5 puts the buttons at 50.
  const engine::Vec2 middle{0, desk->GetGameCenterY() * 100};
  t.gameScreen->btnPass = AddButton(*indicator, "btnPass", middle, [desk] { desk->OnPassBtn(); });
  t.gameScreen->btnKnock = AddButton(*indicator, "btnKnock", middle, [desk] { desk->OnKnockBtn(); });
  t.gameScreen->btnGin = AddButton(*indicator, "btnGin", middle, [desk] { desk->OnGinBtn(); });
  t.gameScreen->btnBigGin =
      AddButton(*indicator, "btnBigGin", middle, [desk] { desk->OnBigGinBtn(); });
  // The four faces share one point and would lie over each other if left active.
  for (engine::Button* b : {t.gameScreen->btnPass, t.gameScreen->btnKnock, t.gameScreen->btnGin,
                            t.gameScreen->btnBigGin})
    b->SetActive(false);

  // The sheet uses both of its buttons without a null check, so they must be set before the first
  // `HandEnd` or `GameEnd`. They can share a position because the sheet switches both off before
  // it shows one.
  t.sheet->btnContinue =
      AddButton(*t.sheet, "btnContinue", {0, 400}, [desk] { desk->OnBtnContinue(); });
  t.sheet->btnNewGame =
      AddButton(*t.sheet, "btnNewGame", {0, 400}, [desk] { desk->OnBtnPlayAgain(); });
  t.newGameDlg->btnYes =
      AddButton(*t.newGameDlg, "btnYes", {0, 600}, [desk] { desk->OnNewGameYes(); });
  t.exitGameDlg->btnYes =
      AddButton(*t.exitGameDlg, "btnYes", {0, 600}, [desk] { desk->OnMainMenuYes(); });

  // The list is positional, so its order must match the fields of `TableControls`. It copies the
  // pointers, so it has to follow the creation of all six buttons.
  t.controls = {t.gameScreen->btnPass,  t.gameScreen->btnKnock,  t.gameScreen->btnGin,
                t.gameScreen->btnBigGin, t.sheet->btnContinue, t.sheet->btnNewGame};
  return t;
}
