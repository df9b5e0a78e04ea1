// The score sheet's records and figures: what each call changes and writes. The timed reveal and
// hide sequences are in game_over_view_animations.cc.
#include "scoring/game_over_view.h"

#include <string>

#include "cards/card.h"
#include "engine/tween.h"
#include "scoring/score_figures.h"
#include "records/setting.h"

namespace {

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
  textOpponentName->SetText(name);
  textFinalName->SetText(name);
}

void GameOverView::HandEnd(int32_t player, const std::vector<Card*>& youCard,
                           const std::vector<Card*>& opponentCard, int32_t youScore,
                           int32_t opponentScore, BOUNS bouns) {
  const scoring::HandFigures hand = scoring::FigureHand(player, youScore, opponentScore, bouns);
  myScore = hand.myScore;
  OtherScore = hand.OtherScore;
  isDrawGame = hand.isDrawGame;
  isWin = hand.isWin;
  scoreList.push_back(hand.entry);

  for (auto* list : {&cardYou, &cardOpponent}) {
    for (engine::Image* image : *list) image->Destroy();
    list->clear();
  }
  PlaceCards(youCard, textYou->LocalPosition().y, cardYou);
  PlaceCards(opponentCard, textOpponentName->LocalPosition().y, cardOpponent);

  textBouns->SetText(scoring::BounsText(bouns));
  Write(textBounsScore, hand.bounsPoints);
  if (isDrawGame) {
    textTotalScore->SetText("0");
    Write(textYouScore, youScore);
    Write(textOpponentScore, opponentScore);
    contentHand->SetLocalPosition(kDrawnHandOffset);
  } else {
    Write(textYouScore, myScore);
    Write(textOpponentScore, OtherScore);
    Write(textTotalScore, hand.total);
    contentHand->SetLocalPosition({0, 0, 0});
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
  auto copy = cardPreb->Clone();
  auto* image = static_cast<engine::Image*>(contentHand->Attach(std::move(copy)));
  image->SetActive(true);
  image->SetLocalPosition(pos);
  image->SetLocalScale(1.0f);
  image->SetPicture(art::CardThumb(value, color, faceStyle));
  image->SetColor(engine::Color::Clear());
  return image;
}

void GameOverView::GameEnd(int32_t player) {
  reachPlayer = player;
  isFinalDraw = false;
  for (engine::Label* label : HandLabels()) label->SetColor(engine::Color::Clear());
  for (auto* list : {&cardYou, &cardOpponent})
    for (engine::Image* image : *list) image->SetColor(engine::Color::Clear());
  btnContinue->SetActive(false);
  btnNewGame->SetActive(false);
  UpdateScroll();
  Setting::AddRecordInfo(Setting::RecordGamePlayed);
  if (!isFinalDraw)
    Setting::AddRecordInfo(isFinalWin ? Setting::RecordGameWon : Setting::RecordGameLost);
  StartRoutine(GameEndShowAnimation());
}

void GameOverView::GameEndHide() {
  // New game shows 0.7 s into the game reveal, before the reveal has finished: a quick tap must
  // not let the reveal's later steps, or a fade-in it began, bring the result back over the
  // closing sheet or leave the ribbon standing for the next hand's view.
  StopAllRoutines();
  for (engine::Image* image : {Left, Right, FinalPicture()}) engine::KillTweens(*image);
  engine::Fade(*FinalPicture(), 0, 0.35f);
  scoreList.clear();
  StartRoutine(GameEndHideAnimation());
}

void GameOverView::UpdateScroll() {
  for (engine::Label* label : textList) label->Destroy();
  textList.clear();
  const size_t rows = scoreList.size();
  scrollContent->SetSize(
      {scrollContent->SizeDelta().x, kRowHeight * static_cast<float>(rows)});
  // Each game's table opens at its first hand, however far the last one was scrolled.
  scrollContent->SetLocalPosition({0, 0, 0});

  for (size_t i = 0; i < rows; ++i) {
    std::array<engine::Label*, 3> cells{};
    for (size_t column = 0; column < 3; ++column) {
      auto* cell = static_cast<engine::Label*>(scrollContent->Attach(textPreb->Clone()));
      cell->SetActive(true);
      cell->SetLocalPosition({kColumnX[column], -kRowHeight * static_cast<float>(i) - 40, 0});
      cell->SetLocalScale(1.0f);
      textList.push_back(cell);
      cells[column] = cell;
    }
    const int32_t entry = scoreList[i];
    Write(cells[0], static_cast<int32_t>(i + 1));
    cells[1]->SetText(entry > 0 ? std::to_string(entry) : "-");
    cells[2]->SetText(entry < 0 ? std::to_string(-entry) : "-");
  }

  const scoring::GameFigures game = scoring::FigureGame(scoreList, reachPlayer);
  Write(textYouTotal, game.youTotal);
  Write(textOtherTotal, game.otherTotal);
  Write(textGameBounsYou, game.gameBounsYou);
  Write(textGameBounsOpponent, game.gameBounsOpponent);
  Write(textBoxBounsYou, game.boxBounsYou);
  Write(textBoxBounsOpponent, game.boxBounsOpponent);

  const scoring::FinalResult result = scoring::ResultOf(game);
  if (result == scoring::FinalResult::Drawn) {
    isFinalDraw = true;
  } else {
    isFinalWin = result == scoring::FinalResult::Won;
  }
  scoring::StoreFinalResult(result, game.youTotal);
}

std::array<engine::Label*, 8> GameOverView::HandLabels() const {
  return {textYou,    textYouScore,   textOpponentName, textOpponentScore,
          textBouns,  textBounsScore, textTotal,        textTotalScore};
}

engine::Image* GameOverView::FinalPicture() const {
  if (isFinalDraw) return imageDraw;
  return isFinalWin ? imageWinLogo : imageLoseLogo;
}

void GameOverView::PlaySound(const char* name) {
  if (scene) scene->PlaySound(name);
}
