// The score sheet's records and figures: what each call changes and writes. The timed reveal and
// hide sequences are in game_over_view_animations.cc.
#include "scoring/game_over_view.h"

#include <string>

#include "cards/card.h"
#include "engine/tween.h"
#include "scoring/score_figures.h"
#include "records/setting.h"

namespace {

// Cards stand 40 apart from x = -157, so a tenth card is at -157 + 9 * 40 = 203.
constexpr float kCardStep = 40;
constexpr float kFirstCardX = -157;
constexpr float kRowHeight = 80;
constexpr float kColumnX[3] = {66, 370, 674};
// A drawn hand shows only the two deadwood rows; the hand view is lowered to centre them.
constexpr engine::Vec3 kDrawnHandOffset{0, -75, 0};

void Write(engine::Label* label, int32_t value) { label->SetText(std::to_string(value)); }

}  // namespace

GameOverView::GameOverView() : engine::Group("GameOverView") { SetActive(false); }

void GameOverView::SetOpponentName(const std::string& name) {
  p_.textOpponentName->SetText(name);
  p_.textFinalName->SetText(name);
}

// Takes the outcome and points from FigureHand, appends the hand's entry to the list the game
// table is built from, then refills the cards and texts. The reveal starts last, because its
// routine reads the flags and card lists set here.
void GameOverView::HandEnd(int32_t player, const std::vector<Card*>& youCard,
                           const std::vector<Card*>& opponentCard, int32_t youScore,
                           int32_t opponentScore, BOUNS bouns) {
  const scoring::HandFigures hand = scoring::FigureHand(player, youScore, opponentScore, bouns);
  myScore = hand.myScore;
  OtherScore = hand.OtherScore;
  isDrawGame = hand.isDrawGame;
  isWin = hand.isWin;
  scoreList.push_back(hand.entry);

  // The previous hand's images are still attached to `contentHand`; left there, they would pile up
  // beside the new ones. Clearing the lists drops the pointers to destroyed nodes.
  for (auto* list : {&p_.cardYou, &p_.cardOpponent}) {
    for (engine::Image* image : *list) image->Destroy();
    list->clear();
  }
  // Each row of cards takes its height from its seat's name label, so moving a label moves the
  // cards with it.
  PlaceCards(youCard, p_.textYou->LocalPosition().y, p_.cardYou);
  PlaceCards(opponentCard, p_.textOpponentName->LocalPosition().y, p_.cardOpponent);

  p_.textBouns->SetText(scoring::BounsText(bouns));
  Write(p_.textBounsScore, hand.bounsPoints);
  // A drawn hand shows the two counts as passed in, any other the figures from FigureHand. Both
  // branches set the position, so a drawn hand's offset does not carry over to the next.
  if (isDrawGame) {
    p_.textTotalScore->SetText("0");
    Write(p_.textYouScore, youScore);
    Write(p_.textOpponentScore, opponentScore);
    p_.contentHand->SetLocalPosition(kDrawnHandOffset);
  } else {
    Write(p_.textYouScore, myScore);
    Write(p_.textOpponentScore, OtherScore);
    Write(p_.textTotalScore, hand.total);
    p_.contentHand->SetLocalPosition({0, 0, 0});
  }
  Show();
}

void GameOverView::PlaceCards(const std::vector<Card*>& cards, float y,
                              std::vector<engine::Image*>& into) {
  for (size_t i = 0; i < cards.size(); ++i) {
    const Card& card = *cards[i];
    into.push_back(AddCard({kCardStep * static_cast<float>(i) + kFirstCardX, y, 0}, card.color,
                           card.value));
  }
}

engine::Image* GameOverView::AddCard(engine::Vec3 pos, int32_t color, int32_t value) {
  auto copy = p_.cardPreb->Clone();
  auto* image = static_cast<engine::Image*>(p_.contentHand->Attach(std::move(copy)));
  image->SetActive(true);
  image->SetLocalPosition(pos);
  image->SetLocalScale(1.0f);
  image->SetPicture(art::CardThumb(value, color, faceStyle_));
  image->SetColor(engine::Color::Clear());
  return image;
}

void GameOverView::GameEnd(int32_t player) {
  // Both must be set before UpdateScroll, which hands `reachPlayer` to FigureGame and only ever
  // raises `isFinalDraw`; without the reset, one drawn game would make every later one look drawn.
  reachPlayer = player;
  isFinalDraw = false;
  for (engine::Label* label : HandLabels()) label->SetColor(engine::Color::Clear());
  for (auto* list : {&p_.cardYou, &p_.cardOpponent})
    for (engine::Image* image : *list) image->SetColor(engine::Color::Clear());
  p_.btnContinue->SetActive(false);
  p_.btnNewGame->SetActive(false);
  UpdateScroll();
  // Counting waits for UpdateScroll, which settles the outcome flags. Here a drawn game counts as
  // played, but neither as won nor as lost.
  p_.settings->AddRecordInfo(Setting::RecordGamePlayed);
  if (!isFinalDraw)
    p_.settings->AddRecordInfo(isFinalWin ? Setting::RecordGameWon : Setting::RecordGameLost);
  StartRoutine(GameEndShowAnimation());
}

void GameOverView::GameEndHide() {
  // New game shows 0.7 s into the game reveal, before the reveal has finished: a quick tap must
  // not let the reveal's later steps, or a fade-in it began, bring the result back over the
  // closing sheet or leave the ribbon standing for the next hand's view.
  StopAllRoutines();
  for (engine::Image* image : {p_.Left, p_.Right, FinalPicture()}) engine::KillTweens(*image);
  engine::Fade(*FinalPicture(), 0, 0.35f);
  // Only the results go; the table's cells stay until the next UpdateScroll, and FinalPicture
  // depends on the outcome flags, not on this list.
  scoreList.clear();
  StartRoutine(GameEndHideAnimation());
}

// Meant to run once per finished game: it also passes the outcome to StoreFinalResult, so calling
// it merely to redraw the table would store the result again.
void GameOverView::UpdateScroll() {
  for (engine::Label* label : p_.textList) label->Destroy();
  p_.textList.clear();
  const size_t rows = scoreList.size();
  p_.scrollContent->SetSize(
      {p_.scrollContent->SizeDelta().x, kRowHeight * static_cast<float>(rows)});
  // Each game's table opens at its first hand, however far the last one was scrolled.
  p_.scrollContent->SetLocalPosition({0, 0, 0});

  for (size_t i = 0; i < rows; ++i) {
    std::array<engine::Label*, 3> cells{};
    for (size_t column = 0; column < 3; ++column) {
      auto* cell = static_cast<engine::Label*>(p_.scrollContent->Attach(p_.textPreb->Clone()));
      cell->SetActive(true);
      // Rows run downwards with each cell at the middle of its 80 units: the first at y = -40, the
      // third at -200.
      cell->SetLocalPosition({kColumnX[column], -kRowHeight * static_cast<float>(i) - 40, 0});
      cell->SetLocalScale(1.0f);
      p_.textList.push_back(cell);
      cells[column] = cell;
    }
    // The sign tells the seat: 25 gives "25" and "-", -12 gives "-" and "12", and 0 gives a dash
    // in both columns.
    const int32_t entry = scoreList[i];
    Write(cells[0], static_cast<int32_t>(i + 1));
    cells[1]->SetText(entry > 0 ? std::to_string(entry) : "-");
    cells[2]->SetText(entry < 0 ? std::to_string(-entry) : "-");
  }

  const scoring::GameFigures game = scoring::FigureGame(scoreList, reachPlayer);
  Write(p_.textYouTotal, game.youTotal);
  Write(p_.textOtherTotal, game.otherTotal);
  Write(p_.textGameBounsYou, game.gameBounsYou);
  Write(p_.textGameBounsOpponent, game.gameBounsOpponent);
  Write(p_.textBoxBounsYou, game.boxBounsYou);
  Write(p_.textBoxBounsOpponent, game.boxBounsOpponent);

  const scoring::FinalResult result = scoring::ResultOf(game);
  // A draw leaves `isFinalWin` as an earlier game set it, so code that picks by outcome must test
  // `isFinalDraw` first, as FinalPicture does.
  if (result == scoring::FinalResult::Drawn) {
    isFinalDraw = true;
  } else {
    isFinalWin = result == scoring::FinalResult::Won;
  }
  scoring::StoreFinalResult(*p_.settings, result, game.youTotal);
}

std::array<engine::Label*, 8> GameOverView::HandLabels() const {
  return {p_.textYou,    p_.textYouScore,   p_.textOpponentName, p_.textOpponentScore,
          p_.textBouns,  p_.textBounsScore, p_.textTotal,        p_.textTotalScore};
}

engine::Image* GameOverView::FinalPicture() const {
  if (isFinalDraw) return p_.imageDraw;
  return isFinalWin ? p_.imageWinLogo : p_.imageLoseLogo;
}

void GameOverView::PlaySound(const char* name) {
  if (p_.scene) p_.scene->PlaySound(name);
}
