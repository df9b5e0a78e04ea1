// Taking up a saved game where it stood: the deck in the order the hand was dealt from, the
// seats' cards in their hands, the pile face up, the scores and the sheet's hands, the computer's
// name and strength, and the hand going on from the step of its phase. A hand saved after its end
// goes on with a new deal, its points added as the score and the sheet would have added them.
#include <utility>
#include <vector>

#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

namespace {

// The pile's cards turn to their tilt as a discard's does on its way.
constexpr float kPileTurnTime = 0.35f;

}  // namespace

void GameDesk::Resume(const SavedGame& game, const model::Hand& hand) {
  TraceCall("Resume");
  StopEverything();
  ResetGame();
  for (size_t i = 0; i < gameCards.size(); ++i) gameCards[i] = CardOf(game.order[i]);
  ResetCard();
  // The cards straighten and gather onto the stock over a third of a second; a card turned face
  // up before that ends would be turned back face down by the straightening. Taken up, the cards
  // start from the stock as it stands.
  for (Card* card : gameCards) card->FinishMotions();
  first = game.first;
  playCount = game.playCount;
  SetName(game.name);
  // The band stays the game's: a record grown since would choose another.
  PlayAt(game.strength);
  bandFromRecord_ = !services.strength && game.strength.level == opponent::Level::Adaptive;
  for (int32_t seat = Myself; seat <= Opponent; ++seat)
    players[static_cast<size_t>(seat)]->winPoint = game.scores[static_cast<size_t>(seat)];
  std::vector<int32_t> hands = game.hands;
  const model::HandResult& ended = hand.result();
  if (hand.phase() == model::Phase::Ended) {
    CreditHand(ended);
    hands.push_back(ended.winner == Myself     ? ended.points
                    : ended.winner == Opponent ? -ended.points
                                               : 0);
    content_.gameOverView->ReplaceScores(std::move(hands));
    // On to the next hand as the sheet's Continue goes: shuffled afresh.
    RestartGame();
    return;
  }
  content_.gameOverView->ReplaceScores(std::move(hands));

  hand_ = hand;
  saved_ = game;
  undealt_ = 0;
  if (savedStore_ != nullptr) WriteSavedGame(*savedStore_, saved_);
  // Each hand turns as it lies in play and glides from the stock straight into its arranged
  // slots. Not the deal's motion: it runs longer than the slide into the slots, so started together
  // the cards would end at the deal's places, in the deal's order.
  for (int32_t seat = Myself; seat <= Opponent; ++seat) {
    Player& player = *players[static_cast<size_t>(seat)];
    for (CardMask left = hand.handOf(seat); left != 0; left &= left - 1) {
      Card* card = CardOf(static_cast<model::CardId>(cardmask::Lowest(left)));
      if (seat == Myself) {
        card->TurnFaceUpAtOnce();
      } else {
        card->TurnFaceDownInHandAtOnce();
      }
      player.GetHandCard(card);
    }
    player.outCount = hand.outCount(seat);
  }
  if (hand.justTaken() != model::kNoCard) CardOf(hand.justTaken())->SetJustGet(true);
  // Each card of the pile where its discard put it; the face-up card of the deal lies straight.
  for (int32_t i = 0; i < PileCount(); ++i) {
    Card* card = PileCard(i);
    PileLook look;
    for (size_t m = 0; m < game.moves.size(); ++m)
      if (game.moves[m].kind == model::ActionKind::Discard && CardOf(game.moves[m].card) == card)
        look = UnpackLook(game.looks[m]);
    card->OpenTo({outCardPositionX + look.dx, GetGameCenterY() + look.dy, 0});
    card->TweenLocalRotation({0, 0, look.angle}, kPileTurnTime);
    card->SetSortOrder(2 * i);
  }
  seatLayouts[Myself]->SortCard();
  seatLayouts[Opponent]->SortCard();

  const int32_t seat = hand.toAct();
  switch (hand.phase()) {
    case model::Phase::Offer:
      AskPass(seat);
      if (seat == Myself) content_.scene->OnActionPass(Myself);
      break;
    // The seat to act moves once the cards have come to their places, as after a discard or a
    // draw.
    case model::Phase::Draw:
      content_.scene->OnPlayerTurn(seat);
      After(DESK_STEP(ReadyToActive), waits::kDiscardToTurn);
      break;
    default:
      content_.scene->OnPlayerTurn(seat);
      After(DESK_STEP(ReadyToOutCard),
            seat == Myself ? waits::kHumanTakesToDiscard : waits::kComputerTakesToDiscard);
      break;
  }
}
