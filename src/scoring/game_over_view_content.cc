#include "scoring/game_over_view_content.h"

#include <string>

#include "art/picture_names.h"
#include "engine/scroll_bar.h"
#include "presentation/border.h"
#include "presentation/indicator_content.h"
#include "ui/fit_height.h"

namespace {

using engine::Vec2;

constexpr engine::Color kGold{0.98f, 0.82f, 0.42f, 1};
constexpr int kRowFont = 46;

// Hand view rows: label on the left, count on the right, the cards between them.
constexpr float kLabelX = -400;
constexpr float kCountX = 400;
constexpr float kRowY[4] = {135, 45, -45, -135};

// Game view: one column per seat beside the hand numbers. The sheet puts the score table's cells
// 66, 370 and 674 from the table's left edge; the table is 740 wide and centred, so the heads and
// the bonus rows above and below stand at -304, 0 and 304.
constexpr float kColumnX[3] = {-304, 0, 304};
constexpr float kTableWidth = 740;
constexpr float kTableTop = 262;
// Four and a half rows: once a game has more hands than four, the fifth shows cut at the table's
// foot, and a scroll bar along its right edge says how much more there is.
constexpr float kTableHeight = 360;
constexpr float kScrollBarWidth = 8;
constexpr float kRowTitleWidth = 360;
constexpr engine::Color kRule{0.98f, 0.82f, 0.42f, 0.5f};

constexpr Vec2 kCardSize{62, 85};
constexpr Vec2 kRibbonHalf{420, 150};

template <class T>
T* Add(engine::RectNode& parent, const char* name, Vec2 at, Vec2 size) {
  auto* node = parent.AddChild<T>(name);
  node->SetAnchoredPosition(at);
  node->SetSize(size);
  return node;
}

engine::Image* AddPicture(engine::RectNode& parent, const char* name, const char* picture,
                          Vec2 at, Vec2 size) {
  auto* image = Add<engine::Image>(parent, name, at, size);
  image->SetPicture(picture);
  image->SetColor(engine::Color::Clear());
  image->SetCatchesTouches(false);
  return image;
}

engine::Label* AddText(engine::RectNode& parent, const char* name, const std::string& text,
                       Vec2 at, engine::Color color = engine::Color::Clear()) {
  auto* label = Add<engine::Label>(parent, name, at, {300, 70});
  label->SetText(text);
  label->SetFontSize(kRowFont);
  label->SetColor(color);
  return label;
}

engine::Button* AddButton(engine::RectNode& parent, const char* name, const char* caption,
                          float y) {
  auto* button = Add<engine::Button>(parent, name, {0, y}, {440, 118});
  button->SetPicture(art::kButtonPrimary);
  button->SetActive(false);
  auto* text = AddText(*button, "Text", caption, {0, 6}, engine::Color::White());
  text->SetBold(true);
  return button;
}

void BuildHandView(GameOverParts& v, engine::RectNode& sheet) {
  auto& hand = *Add<engine::Group>(sheet, "contentHand", {0, 0}, {1080, 600});
  v.contentHand = &hand;
  v.textYou = AddText(hand, "textYou", "You", {kLabelX, kRowY[0]});
  v.textYouScore = AddText(hand, "textYouScore", "0", {kCountX, kRowY[0]});
  v.textOpponentName = AddText(hand, "textOpponentName", "Opponent", {kLabelX, kRowY[1]});
  v.textOpponentScore = AddText(hand, "textOpponentScore", "0", {kCountX, kRowY[1]});
  v.textBouns = AddText(hand, "textBouns", "No Bonus", {kLabelX, kRowY[2]});
  v.textBounsScore = AddText(hand, "textBounsScore", "0", {kCountX, kRowY[2]});
  v.textTotal = AddText(hand, "textTotal", "Total", {kLabelX, kRowY[3]});
  v.textTotalScore = AddText(hand, "textTotalScore", "0", {kCountX, kRowY[3]});
  v.cardPreb = Add<engine::Image>(hand, "cardPreb", {0, 0}, kCardSize);
  v.cardPreb->SetCatchesTouches(false);
  v.cardPreb->SetActive(false);
}

void BuildGameView(GameOverParts& v, engine::RectNode& sheet) {
  auto& game = *Add<engine::Group>(sheet, "contentGame", {0, 0}, {1080, 760});
  game.SetAlpha(0);
  v.contentGame = &game;
  const float headY = kTableTop + 40;
  AddText(game, "textHand", "Hand", {kColumnX[0], headY}, kGold);
  AddText(game, "textYouHead", "You", {kColumnX[1], headY}, kGold);
  v.textFinalName = AddText(game, "textFinalName", "Opponent", {kColumnX[2], headY}, kGold);

  auto* scroll = Add<engine::ScrollView>(game, "scrollView", {0, kTableTop - kTableHeight / 2},
                                         {kTableWidth, kTableHeight});
  // The rows are labels, which take no touch: a clear picture under them catches the finger (and
  // the wheel) for the table, which would otherwise go to the mask behind the sheet.
  auto* rows = scroll->AddChild<engine::Image>("rows");
  rows->Stretch();
  rows->SetColor(engine::Color::Clear());
  rows->SetAsFirstSibling();
  engine::ScrollBar::Add(*scroll, kScrollBarWidth, kGold.WithAlpha(0.8f));
  v.scrollContent = &scroll->Content();
  v.scrollContent->SetSize({kTableWidth, 0});
  v.textPreb = AddText(*v.scrollContent, "textPreb", "", {0, 0}, engine::Color::White());
  v.textPreb->SetAnchor({0, 1});
  v.textPreb->SetActive(false);

  // A rule under the scrolling rows, so a row half scrolled out never reads as a bonus row.
  auto* rule = Add<engine::Image>(game, "rule", {0, kTableTop - kTableHeight - 18},
                                  {kTableWidth, 3});
  rule->SetColor(kRule);
  rule->SetCatchesTouches(false);

  const auto row = [&](const char* title, float y, engine::Label*& you, engine::Label*& other,
                       const char* youName, const char* otherName) {
    // Wider than a figure's cell: shrunk on a short screen, "Game Bonus" must not wrap.
    AddText(game, title, title, {kColumnX[0], y}, kGold)->SetSize({kRowTitleWidth, 70});
    you = AddText(game, youName, "0", {kColumnX[1], y}, engine::Color::White());
    other = AddText(game, otherName, "0", {kColumnX[2], y}, engine::Color::White());
  };
  row("Game Bonus", -160, v.textGameBounsYou, v.textGameBounsOpponent, "textGameBounsYou",
      "textGameBounsOpponent");
  row("Box Bonus", -220, v.textBoxBounsYou, v.textBoxBounsOpponent, "textBoxBounsYou",
      "textBoxBounsOpponent");
  row("Total", -285, v.textYouTotal, v.textOtherTotal, "textYouTotal", "textOtherTotal");
}

// The two halves of a result ribbon meet at the banner's middle and scale from there, so as they
// pop past full size the ribbon grows outwards instead of one half running over the other's word.
void AddRibbon(engine::RectNode& banner, const char* leftName, const char* rightName,
               engine::Image*& left, engine::Image*& right) {
  left = AddPicture(banner, leftName, art::kSheetWinLeft, {0, 0}, kRibbonHalf);
  left->SetPivot({1, 0.5f});
  right = AddPicture(banner, rightName, art::kSheetWinRight, {0, 0}, kRibbonHalf);
  right->SetPivot({0, 0.5f});
}

void BuildBanners(GameOverParts& v, engine::RectNode& sheet) {
  auto& hand = *Add<engine::RectNode>(sheet, "WinLose2", {0, 175}, {840, 150});
  v.WinLose2 = &hand;
  AddRibbon(hand, "Left2", "Right2", v.Left2, v.Right2);
  v.imageDraw = AddPicture(sheet, "imageDraw", art::kSheetDraw, {0, 175}, {260, 260});

  auto& game = *Add<engine::RectNode>(sheet, "WinLose", {0, 545}, {840, 150});
  v.WinLose = &game;
  v.imageWinLogoLight =
      AddPicture(game, "imageWinLogoLight", art::kSheetTrophyLight, {0, 190}, {420, 420});
  v.imageWinLogo = AddPicture(game, "imageWinLogo", art::kSheetTrophy, {0, 190}, {300, 300});
  v.imageLoseLogo = AddPicture(game, "imageLoseLogo", art::kSheetLost, {0, 190}, {300, 300});
  AddRibbon(game, "Left", "Right", v.Left, v.Right);

  v.WinLeft = art::kSheetWinLeft;
  v.WinRight = art::kSheetWinRight;
  v.LoseLeft = art::kSheetLoseLeft;
  v.LoseRight = art::kSheetLoseRight;
  v.WinLeft2 = art::kSheetHandWinLeft;
  v.WinRight2 = art::kSheetHandWinRight;
  v.LoseLeft2 = art::kSheetHandLoseLeft;
  v.LoseRight2 = art::kSheetHandLoseRight;
}

// The trophy's top stands 885 above the sheet's middle: a screen with less room than that and a
// margin on each side of its middle gets the whole sheet shrunk to fit.
constexpr float kSheetHeight = 2 * 920;

}  // namespace

GameOverView* BuildGameOverView(engine::RectNode& parent, CurrentScreen* scene,
                                const Setting& settings) {
  auto* view = parent.AddChild<GameOverView>();
  view->Stretch();
  GameOverParts p;
  p.scene = scene;
  p.settings = settings;

  p.mask = view->AddChild<engine::Image>("mask");
  p.mask->Stretch();
  p.mask->SetColor({0, 0, 0, 0});
  // Everything but the mask, which covers the whole screen at any size.
  auto& sheet = *view->AddChild<engine::RectNode>("sheet");
  shell::FitToHeight(*view, sheet, kSheetHeight);
  // The same strips as the table's indicators use, so both open and close alike.
  p.borderUp = BuildBorder(sheet, "borderUp");
  p.borderDown = BuildBorder(sheet, "borderDown");
  BuildBanners(p, sheet);
  BuildHandView(p, sheet);
  BuildGameView(p, sheet);
  p.btnContinue = AddButton(sheet, "btnContinue", "Continue", -380);
  p.btnNewGame = AddButton(sheet, "btnNewGame", "New Game", -470);
  view->UseParts(p);
  return view;
}
