// The deal: ten pairs of cards from the top of the stock, the seat `first` first, one card every
// 0.12 s; then the face-up card, the arranged hands and the first offer.
//
// Timeline from the start of the routine (the contract the presentation is drawn against): the
// cards leave at 0, 0.12, ... 2.28 s, each "sendCard" sounds 0.12 s after its card, the face-up
// card turns at 2.60 s, the hands are arranged at 3.30 s and the offer begins at 3.70 s.
#include "engine/log.h"
#include "engine/routines.h"
#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

using engine::Wait;

void GameDesk::ReadyToSendCard() { StartRoutine(SendCard()); }

engine::Routine GameDesk::SendCard() {
  TraceCall("SendCard");
  // The model deals at once; the routine then lays its deal out card by card, from the top of
  // the stock as the model dealt it.
  model::DeckOrder order{};
  for (size_t i = 0; i < order.size(); ++i) order[i] = model::IdOf(*gameCards[i]);
  hand_.Deal(order, first);
  // The scores kept with the hand are those it began with: a hand taken up again after its end
  // adds its own result.
  saved_ = {};
  saved_.order = order;
  saved_.first = first;
  saved_.scores = {Score(Myself), Score(Opponent)};
  saved_.playCount = playCount;
  saved_.hands = content_.gameOverView->Scores();
  saved_.name = nameIndex_;
  saved_.strength = computer_;
  if (savedStore_ != nullptr) WriteSavedGame(*savedStore_, saved_);
  undealt_ = model::kDeckSize - hand_.stockCount();
  const int32_t firstSeat = first;
  const int32_t secondSeat = 1 - first;
  const auto deal = [this](int32_t seat, int32_t pair) {
    undealt_ -= 1;
    Card* card = gameCards[static_cast<size_t>(StockCount())];
    card->SendTo(seatLayouts[seat]->DealSlot(pair), seat);
    card->SetSortOrder(200 + 2 * pair);
    players[seat]->GetHandCard(card);
  };
  for (int32_t pair = 0; pair < 10; ++pair) {
    deal(firstSeat, pair);
    co_await Wait(waits::kDealCard);
    PlaySound("sendCard");
    deal(secondSeat, pair);
    // The human's counter follows the deal with the plain sum: the hand is arranged only at the
    // end.
    Player& human = *players[Myself];
    human.curDeadwook = Player::GetDeadwookPoint(human.handCard);
    co_await Wait(waits::kDealCard);
    PlaySound("sendCard");
  }
  co_await Wait(waits::kDealToFaceUp);
  OpenFirstCard();
  co_await Wait(waits::kFaceUpToSort);
  TraceCall("SortCard");
  seatLayouts[Myself]->SortCard();
  seatLayouts[Opponent]->SortCard();
  if (players[Myself]->handCard.size() > 10 || players[Opponent]->handCard.size() > 10)
    engine::Log("send card > 10");
  co_await Wait(waits::kSortToOffer);
  AskPass(first);
  content_.scene->OnActionPass(first);
}

void GameDesk::OpenFirstCard() {
  TraceCall("OpenFirstCard");
  undealt_ -= 1;
  PileTop()->OpenTo({outCardPositionX, GetGameCenterY(), 0});
  After(DESK_STEP(PlayOutCardSound), waits::kFaceUpSound);
}
