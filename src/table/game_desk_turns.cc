// The turns: a seat draws (the computer at once, the human by tapping the stock or the discard),
// then ends its turn by a discard or by ending the hand; the turn passes 0.8 s after a discard.
//
// A computer turn takes 1.7 s from the human's discard: the sound at 0.05 s, the indicator at
// 0.35 s, the draw at 0.8 s and the discard (or the end of the hand) at 1.7 s. The two seats find
// the hand drawn at different stock sizes: the human's turn when fewer than 3 cards remain, the
// computer's only when the stock is empty and it does not take the discard.
//
// Hints: 7 s after the human's turn (or a drop back into the hand) begins, the cards the human
// should act on hop, and again every 2 s until the human acts. With reduced motion chosen they
// keep still; the steps run all the same, so the timeline does not depend on the choice.
#include "engine/random.h"
#include "records/setting.h"
#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

void GameDesk::ReadyToOutCard() {
  const int32_t seat = hand_.toAct();
  const model::Ending offered = hand_.endingOffered();
  if (seat == Myself) {
    raisedCard = nullptr;
    seatLayouts[Myself]->Active();
    CheckOutCard();
    if (offered == model::Ending::BigGin) {
      content_.scene->OnActionBigGin();
    } else if (offered == model::Ending::Gin) {
      content_.scene->OnActionGin();
    } else if (offered == model::Ending::Knock) {
      content_.scene->OnActionKnock();
    }
    return;
  }
  const model::Action choice = ComputerChoice();
  if (choice.kind == model::ActionKind::BigGin) {
    OnPlayerBigGin(Opponent);
  } else if (choice.kind == model::ActionKind::Gin) {
    OnPlayerGin(Opponent);
  } else if (choice.kind == model::ActionKind::Knock) {
    OnPlayerKnock(Opponent);
  } else {
    OutCard(Opponent, choice.card != model::kNoCard ? CardOf(choice.card) : nullptr);
  }
}

void GameDesk::OutCard(int32_t playerID, Card* card) {
  TraceCall("OutCard", playerID);
  // The card's place on the pile is drawn only for a discard the hand takes, and kept with the
  // move, so a game taken up again shows the pile as it lay.
  const model::ActionKind discard = model::ActionKind::Discard;
  int32_t packed = 0;
  if (hand_.IsLegal({discard, card != nullptr ? model::IdOf(*card) : model::kNoCard})) {
    engine::Random& random = engine::Random::Global();
    const float dx = random.Range(-kPileSpread, kPileSpread);
    const float dy = random.Range(-kPileSpread, kPileSpread);
    packed = PackLook({dx, dy, random.Range(-kPileTurn, kPileTurn)});
  }
  if (!Apply(discard, card, packed)) return;
  const PileLook look = UnpackLook(packed);
  const engine::Vec3 target{outCardPositionX + look.dx, GetGameCenterY() + look.dy, 0};
  if (playerID == Myself) {
    card->OutTo(target, look.angle);
  } else {
    card->SetSortOrder(221);
    card->OutAndTurnTo(target, look.angle);
  }
  seatLayouts[playerID]->OutCard(card);
  if (playerID == Myself) {
    seatLayouts[Myself]->Inactive();
    raisedCard = nullptr;
  }
  UncheckOutCard();

  if (playerID == Opponent) {
    content_.scene->OnPlayerTurn(Myself, waits::kIndicatorToHuman);
    After(DESK_STEP(PlayOutCardSound), waits::kComputerDiscardSound);
  } else {
    content_.scene->OnPlayerTurn(Opponent, waits::kIndicatorToComputer);
    After(DESK_STEP(PlayOutCardSound), waits::kHumanDiscardSound);
  }
  After(DESK_STEP(ReadyToActive), waits::kDiscardToTurn);
}

void GameDesk::ReadyToActive() {
  for (int32_t i = 0; i < PileCount(); ++i) PileCard(i)->SetSortOrder(2 * i);
  ActivePlayer(hand_.toAct());
}

void GameDesk::ActivePlayer(int32_t playerID) {
  // With the stock's size: the seats find the hand drawn at different sizes.
  if (trace) {
    trace->Event("call")
        .Field("name", "ActivePlayer")
        .Field("seat", playerID)
        .Field("stock", StockCount());
  }
  // The model ends the hand drawn as soon as the seat to draw finds the stock too low.
  if (hand_.phase() == model::Phase::Ended) {
    GameOver();
    return;
  }
  if (playerID == Myself) {
    SetCardHandler(StockTop(), &GameDesk::OnDeskCardClick);
    if (Card* pile = TakeablePile()) SetCardHandler(pile, &GameDesk::OnCardClick);
    CheckGetCard();
    return;
  }
  Card* pile = TakeablePile();
  if (ComputerChoice().kind == model::ActionKind::TakePile) {
    if (!Apply(model::ActionKind::TakePile)) return;
    seatLayouts[Opponent]->InsertCard(pile);
    PlaySound("sendCard");
    ClearCardHandler(pile);
  } else {
    Card* card = StockTop();
    if (!Apply(model::ActionKind::DrawStock)) return;
    seatLayouts[Opponent]->InsertDeskCard(card);
    PlaySound("sendCard");
  }
  After(DESK_STEP(ReadyToOutCard), waits::kComputerTakesToDiscard);
}

void GameDesk::OnDeskCardClick(Card* card) {
  TraceInput("OnDeskCardClick", card);
  if (card == nullptr || card != StockTop() || !HumanMay(model::ActionKind::DrawStock)) return;
  if (Card* pile = TakeablePile()) ClearCardHandler(pile);
  ClearCardHandler(card);
  Apply(model::ActionKind::DrawStock);
  UncheckGetCard();
  seatLayouts[Myself]->InsertDeskCard(card);
  After(DESK_STEP(PlayTakeCardSound), waits::kTakeCardSound);
  After(DESK_STEP(ReadyToOutCard), waits::kHumanTakesToDiscard);
}

void GameDesk::OnCardClick(Card* card) {
  TraceInput("OnCardClick", card);
  if (card == nullptr || card != TakeablePile() || !HumanMay(model::ActionKind::TakePile)) return;
  UncheckGetCard();
  Apply(model::ActionKind::TakePile);
  seatLayouts[Myself]->InsertCard(card);
  ClearCardHandler(card);
  if (Card* stock = StockTop()) ClearCardHandler(stock);
  PlaySound("sendCard");
  After(DESK_STEP(ReadyToOutCard), waits::kHumanTakesToDiscard);
}

bool GameDesk::ReducedMotion() const {
  return services.settings->Get(Setting::IsReducedMotion) == 1;
}

void GameDesk::CheckGetCard() { After(DESK_STEP(ShakeDeskCard), waits::kHintFirst); }

void GameDesk::ShakeDeskCard() {
  if (!ReducedMotion()) {
    for (int32_t i = 0; i < StockCount(); ++i) gameCards[static_cast<size_t>(i)]->StartShake(0.13f);
    for (int32_t i = 0; i < PileCount(); ++i) PileCard(i)->StartShake(0.13f);
  }
  After(DESK_STEP(ShakeDeskCard), waits::kHintAgain);
}

void GameDesk::UncheckGetCard() {
  CancelInvoke(DESK_STEP(ShakeDeskCard).name);
  for (int32_t i = 0; i < StockCount(); ++i) gameCards[static_cast<size_t>(i)]->StopShake();
  for (int32_t i = 0; i < PileCount(); ++i) PileCard(i)->StopShake();
}

void GameDesk::CheckOutCard() { After(DESK_STEP(ShakeHandCard), waits::kHintFirst); }

void GameDesk::ShakeHandCard() {
  if (!ReducedMotion()) {
    for (Card* card : players[Myself]->handCard) card->StartShake(0.13f);
  }
  After(DESK_STEP(ShakeHandCard), waits::kHintAgain);
}

void GameDesk::UncheckOutCard() {
  CancelInvoke(DESK_STEP(ShakeHandCard).name);
  for (Card* card : players[Myself]->handCard) card->StopShake();
}

void GameDesk::GameOver() {
  TraceCall("GameOver");
  After(DESK_STEP(GameFinish), waits::kDrawnToShowdown);
}

void GameDesk::PlayTakeCardSound() { PlaySound("takeCard"); }
