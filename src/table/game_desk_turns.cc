// The turns: a seat draws (the computer at once, the human by tapping the stock or the discard),
// then ends its turn by a discard or by ending the hand; the turn passes 0.8 s after a discard.
//
// A computer turn takes 1.7 s from the human's discard: the sound at 0.05 s, the indicator at
// 0.35 s, the draw at 0.8 s and the discard (or the end of the hand) at 1.7 s. The two seats find
// the hand drawn at different stock sizes: the human's turn when fewer than 3 cards remain, the
// computer's only when the stock is empty and it does not take the discard.
//
// Hints: 7 s after the human's turn (or a drop back into the hand) begins, the cards the human
// should act on hop, and again every 2 s until the human acts.
#include "engine/random.h"
#include "table/game_desk.h"
#include "table/trace.h"

void GameDesk::ReadyToOutCard() {
  Player& seat = *players[nowActive];
  if (nowActive == Myself) {
    seat.Active();
    CheckOutCard();
    if (seat.CanBigGin()) {
      scene->OnActionBigGin();
    } else if (seat.CanGin()) {
      scene->OnActionGin();
    } else if (seat.CanKnock(baseDeadwook)) {
      scene->OnActionKnock();
    }
    return;
  }
  if (seat.CanBigGin()) {
    OnPlayerBigGin(Opponent);
  } else if (seat.CanGin()) {
    OnPlayerGin(Opponent);
  } else if (seat.CanKnock(baseDeadwook) &&
             seat.NeedKnock(baseDeadwook, services.rules->minOutCount)) {
    OnPlayerKnock(Opponent);
  } else {
    OutCard(Opponent, seat.GetOutCard());
  }
}

void GameDesk::OutCard(int32_t playerID, Card* card) {
  TraceCall("OutCard", playerID);
  engine::Random& random = engine::Random::Global();
  const float dx = random.Range(-0.1f, 0.1f);
  const float dy = random.Range(-0.1f, 0.1f);
  const float angle = random.Range(-5.0f, 5.0f);
  const engine::Vec3 target{outCardPositionX + dx, GetGameCenterY() + dy, 0};
  if (playerID == Myself) {
    card->OutTo(target, angle);
  } else {
    card->SetSortOrder(221);
    card->OutAndTurnTo(target, angle);
  }
  players[playerID]->OutCard(card);
  if (playerID == Myself) players[Myself]->Inactive();
  deskCards.push_back(card);
  lastDeskCard = card;
  UncheckOutCard();

  nowActive = 1 - playerID;
  if (nowActive == Myself) {
    scene->OnPlayerTurn(Myself, 0.7f);
    StartDelay("PlayOutCardSound", 0.4f);
  } else {
    scene->OnPlayerTurn(Opponent, 0.35f);
    StartDelay("PlayOutCardSound", 0.05f);
  }
  StartDelay("ReadyToActive", 0.8f);
}

void GameDesk::ReadyToActive() {
  for (size_t i = 0; i < deskCards.size(); ++i) deskCards[i]->SetSortOrder(static_cast<int>(2 * i));
  ActivePlayer(nowActive);
}

void GameDesk::ActivePlayer(int32_t playerID) {
  // With the stock's size: the seats find the hand drawn at different sizes.
  if (trace) {
    trace->Event("call")
        .Field("name", "ActivePlayer")
        .Field("seat", playerID)
        .Field("stock", deskRemain);
  }
  if (playerID == Myself) {
    if (deskRemain < 3) {
      GameOver();
      return;
    }
    SetCardHandler(TopStockCard(), &GameDesk::OnDeskCardClick);
    if (lastDeskCard != nullptr) SetCardHandler(lastDeskCard, &GameDesk::OnCardClick);
    CheckGetCard();
    return;
  }
  Player& computer = *players[Opponent];
  if (lastDeskCard != nullptr && computer.NeedCard(lastDeskCard)) {
    Card* card = lastDeskCard;
    RemoveFromDesk(card);
    computer.InsertCard(card);
    PlaySound("sendCard");
    ClearCardHandler(card);
    lastDeskCard = nullptr;
  } else if (deskRemain < 1) {
    GameOver();
    return;
  } else {
    computer.InsertDeskCard(TopStockCard());
    PlaySound("sendCard");
    deskRemain -= 1;
  }
  StartDelay("ReadyToOutCard", 0.9f);
}

void GameDesk::OnDeskCardClick(Card* card) {
  TraceInput("OnDeskCardClick", card);
  if (card == nullptr || card != TopStockCard()) return;
  if (lastDeskCard != nullptr) {
    ClearCardHandler(lastDeskCard);
    lastDeskCard = nullptr;
  }
  ClearCardHandler(card);
  deskRemain -= 1;
  UncheckGetCard();
  players[Myself]->InsertDeskCard(card);
  StartDelay("PlayTakeCardSound", 0.2f);
  StartDelay("ReadyToOutCard", 0.3f);
}

void GameDesk::OnCardClick(Card* card) {
  TraceInput("OnCardClick", card);
  if (card == nullptr || card != lastDeskCard) return;
  UncheckGetCard();
  RemoveFromDesk(card);
  players[Myself]->InsertCard(card);
  ClearCardHandler(card);
  lastDeskCard = nullptr;
  if (deskRemain > 0) ClearCardHandler(TopStockCard());
  PlaySound("sendCard");
  StartDelay("ReadyToOutCard", 0.3f);
}

void GameDesk::CheckGetCard() { StartDelay("ShakeDeskCard", 7.0f); }

void GameDesk::ShakeDeskCard() {
  for (int32_t i = 0; i < deskRemain; ++i) gameCards[i]->StartShake(0.13f);
  for (Card* card : deskCards) card->StartShake(0.13f);
  StartDelay("ShakeDeskCard", 2.0f);
}

void GameDesk::UncheckGetCard() {
  CancelInvoke("ShakeDeskCard");
  for (int32_t i = 0; i < deskRemain; ++i) gameCards[i]->StopShake();
  for (Card* card : deskCards) card->StopShake();
}

void GameDesk::CheckOutCard() { StartDelay("ShakeHandCard", 7.0f); }

void GameDesk::ShakeHandCard() {
  for (Card* card : players[Myself]->handCard) card->StartShake(0.13f);
  StartDelay("ShakeHandCard", 2.0f);
}

void GameDesk::UncheckOutCard() {
  CancelInvoke("ShakeHandCard");
  for (Card* card : players[Myself]->handCard) card->StopShake();
}

void GameDesk::GameOver() {
  TraceCall("GameOver");
  isDrawGame = true;
  StartDelay("GameFinish", 1.0f);
}

void GameDesk::PlayTakeCardSound() { PlaySound("takeCard"); }
