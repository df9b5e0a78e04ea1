// The offer of the face-up card at the start of a hand: the seat `first` is asked first; whoever
// takes the card must discard; if it passes the other seat is asked; if both pass, `first` begins
// its turn with the top stock card.
//
// Every handler first checks that the moment still fits (the tapped card is the card on offer, a
// card is still on offer), so a late or stray input changes nothing.
#include <algorithm>

#include "table/game_desk.h"
#include "table/trace.h"

void GameDesk::SetCardHandler(Card* card, void (GameDesk::*handler)(Card*)) {
  card->OnClick = [this, handler](Card* tapped) { (this->*handler)(tapped); };
  card->SetClickable(true);
}

void GameDesk::ClearCardHandler(Card* card) {
  card->SetClickable(false);
  card->OnClick = nullptr;
}

void GameDesk::RemoveFromDesk(Card* card) {
  const auto it = std::find(deskCards.begin(), deskCards.end(), card);
  if (it != deskCards.end()) deskCards.erase(it);
}

bool GameDesk::CardOnOffer() const {
  // The face-up card keeps its handler from the moment it is offered until someone takes it.
  return lastDeskCard != nullptr && lastDeskCard->OnClick != nullptr;
}

void GameDesk::AskPass(int32_t playerID) {
  TraceCall("AskPass", playerID);
  if (playerID == Opponent) {
    StartDelay(players[Opponent]->NeedPass(lastDeskCard) ? "OnEnemyPass"
                                                         : "EnemyReadyToGetDeskCard",
               1.0f);
    return;
  }
  SetCardHandler(lastDeskCard, &GameDesk::OnPassCardClick);
}

void GameDesk::OnPassCardClick(Card* card) {
  TraceInput("OnPassCardClick", card);
  if (card == nullptr || card != lastDeskCard) return;
  RemoveFromDesk(card);
  players[Myself]->InsertCard(card);
  ClearCardHandler(card);
  lastDeskCard = nullptr;
  scene->OnPlayerTurn(Myself);
  PlaySound("sendCard");
  nowActive = Myself;
  StartDelay("ReadyToOutCard", 0.3f);
}

void GameDesk::OnPassBtn() {
  TraceInput("OnPassBtn", nullptr);
  // A second press in the moment before the indicator turns away must not pass twice: the
  // computer would be asked, and could take the card, twice.
  if (!CardOnOffer()) return;
  ClearCardHandler(lastDeskCard);
  PlayAction(Myself, Pass);
  if (first == Myself) {
    StartDelay("ReadyToAskEnemyPass", 1.0f);
    scene->OnActionPass(Opponent);
    return;
  }
  // The human was asked second: the passed card stays on the pile but can no longer be taken.
  StartDelay("ReadyToActive", 1.0f);
  scene->OnPlayerTurn(Opponent);
  lastDeskCard = nullptr;
  nowActive = Opponent;
}

void GameDesk::ReadyToAskEnemyPass() { AskPass(Opponent); }

void GameDesk::ReadyToAskPass() {
  // The human may already have taken the card, which became tappable when the computer passed,
  // and even discarded since: the discard on the pile is not on offer.
  if (!CardOnOffer()) return;
  AskPass(Myself);
  scene->OnActionPass(Myself);
}

void GameDesk::OnEnemyPass() {
  if (first == Myself) {
    if (lastDeskCard != nullptr) ClearCardHandler(lastDeskCard);
    lastDeskCard = nullptr;
    StartDelay("PlayerGetFirstCard", 1.2f);
  } else {
    SetCardHandler(lastDeskCard, &GameDesk::OnPassCardClick);
    StartDelay("ReadyToAskPass", 1.0f);
  }
  PlayAction(Opponent, Pass);
}

void GameDesk::EnemyReadyToGetDeskCard() {
  // lastDeskCard keeps pointing at the taken card until the computer's discard replaces it.
  RemoveFromDesk(lastDeskCard);
  players[Opponent]->InsertCard(lastDeskCard);
  nowActive = Opponent;
  PlaySound("sendCard");
  StartDelay("ReadyToOutCard", 0.9f);
}

void GameDesk::PlayerGetFirstCard() {
  scene->OnPlayerTurn(Myself);
  Card* card = TopStockCard();
  ClearCardHandler(card);
  deskRemain -= 1;
  players[Myself]->InsertDeskCard(card);
  nowActive = Myself;
  StartDelay("PlayTakeCardSound", 0.2f);
  StartDelay("ReadyToOutCard", 0.3f);
}
