// The offer of the face-up card at the start of a hand: the seat `first` is asked first; whoever
// takes the card must discard; if it passes the other seat is asked; if both pass, `first` begins
// its turn with the top stock card.
//
// Every handler first checks that the moment still fits (the tapped card is the card on offer, the
// model still offers it to the human), so a late or stray input changes nothing.
#include "engine/log.h"
#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

opponent::GameSituation GameDesk::Situation() const {
  return {{Score(Myself), Score(Opponent)}, services.rules->minOutCount};
}

Card* GameDesk::StockTop() const {
  const int32_t count = StockCount();
  return count > 0 ? gameCards[static_cast<size_t>(count - 1)] : nullptr;
}

Card* GameDesk::PileCard(int32_t i) const { return CardOf(hand_.pile()[i]); }

std::vector<Card*> GameDesk::PileCards() const {
  std::vector<Card*> cards;
  for (int32_t i = 0; i < PileCount(); ++i) cards.push_back(PileCard(i));
  return cards;
}

Card* GameDesk::PileTop() const {
  const int32_t count = PileCount();
  return count > 0 ? PileCard(count - 1) : nullptr;
}

Card* GameDesk::TakeablePile() const { return hand_.pileTakeable() ? PileTop() : nullptr; }

void GameDesk::RedealFromTable(int32_t seat) {
  model::DeckOrder stock{};
  for (int32_t i = 0; i < hand_.stockCount(); ++i)
    stock[static_cast<size_t>(i)] = model::IdOf(*gameCards[static_cast<size_t>(i)]);
  hand_.Redeal(seat, cardmask::Of(players[seat]->handCard), stock.data());
}

bool GameDesk::Apply(model::ActionKind kind, const Card* card, int32_t look) {
  const model::Action action{kind, card != nullptr ? model::IdOf(*card) : model::kNoCard};
  if (hand_.Apply(action)) {
    saved_.moves.push_back(action);
    saved_.looks.push_back(look);
    if (savedStore_ == nullptr) return true;
    // A hand that ends the game leaves nothing to continue.
    const model::HandResult& ended = hand_.result();
    if (hand_.phase() == model::Phase::Ended && ended.winner >= 0 &&
        Score(ended.winner) + ended.points >= TargetScore) {
      ClearSavedGame(*savedStore_);
    } else {
      WriteLastMove(*savedStore_, saved_);
    }
    return true;
  }
  engine::Log("the hand refuses a move of seat " + std::to_string(hand_.toAct()));
  return false;
}

bool GameDesk::HumanMay(model::ActionKind kind) const {
  return hand_.toAct() == Myself && hand_.IsLegal({kind});
}

void GameDesk::SetCardHandler(Card* card, void (GameDesk::*handler)(Card*)) {
  card->OnClick = [this, handler](Card* tapped) { (this->*handler)(tapped); };
  card->SetClickable(true);
}

void GameDesk::ClearCardHandler(Card* card) {
  card->SetClickable(false);
  card->OnClick = nullptr;
}

bool GameDesk::CardOnOffer() const {
  // The face-up card keeps its handler from the moment it is shown as offered until someone
  // takes it.
  const Card* card = PileTop();
  return HumanMay(model::ActionKind::TakeOffer) && card != nullptr && card->OnClick != nullptr;
}

void GameDesk::AskPass(int32_t playerID) {
  TraceCall("AskPass", playerID);
  if (playerID == Opponent) {
    After(ComputerChoice().kind == model::ActionKind::PassOffer
              ? DESK_STEP(OnEnemyPass)
              : DESK_STEP(EnemyReadyToGetDeskCard),
          waits::kComputerAnswersOffer);
    return;
  }
  SetCardHandler(PileTop(), &GameDesk::OnPassCardClick);
}

void GameDesk::OnPassCardClick(Card* card) {
  TraceInput("OnPassCardClick", card);
  if (card == nullptr || card != PileTop() || !HumanMay(model::ActionKind::TakeOffer)) return;
  Apply(model::ActionKind::TakeOffer);
  seatLayouts[Myself]->InsertCard(card);
  ClearCardHandler(card);
  content_.scene->OnPlayerTurn(Myself);
  PlaySound("sendCard");
  After(DESK_STEP(ReadyToOutCard), waits::kHumanTakesToDiscard);
}

void GameDesk::OnPassBtn() {
  TraceInput("OnPassBtn", nullptr);
  // A second press in the moment before the indicator turns away must not pass twice: the
  // computer would be asked, and could take the card, twice.
  if (!CardOnOffer()) return;
  ClearCardHandler(PileTop());
  Apply(model::ActionKind::PassOffer);
  PlayAction(Myself, Pass);
  if (first == Myself) {
    After(DESK_STEP(ReadyToAskEnemyPass), waits::kAfterHumanPass);
    content_.scene->OnActionPass(Opponent);
    return;
  }
  // The human was asked second: the passed card stays on the pile but can no longer be taken.
  After(DESK_STEP(ReadyToActive), waits::kAfterHumanPass);
  content_.scene->OnPlayerTurn(Opponent);
}

void GameDesk::ReadyToAskEnemyPass() { AskPass(Opponent); }

void GameDesk::ReadyToAskPass() {
  // The human may already have taken the card, which became tappable when the computer passed,
  // and even discarded since: the discard on the pile is not on offer.
  if (!CardOnOffer()) return;
  AskPass(Myself);
  content_.scene->OnActionPass(Myself);
}

void GameDesk::OnEnemyPass() {
  if (!Apply(model::ActionKind::PassOffer)) return;
  if (first == Myself) {
    ClearCardHandler(PileTop());
    After(DESK_STEP(PlayerGetFirstCard), waits::kBothPassedToDraw);
  } else {
    SetCardHandler(PileTop(), &GameDesk::OnPassCardClick);
    After(DESK_STEP(ReadyToAskPass), waits::kAfterComputerPass);
  }
  PlayAction(Opponent, Pass);
}

void GameDesk::EnemyReadyToGetDeskCard() {
  Card* card = PileTop();
  if (!Apply(model::ActionKind::TakeOffer)) return;
  seatLayouts[Opponent]->InsertCard(card);
  PlaySound("sendCard");
  After(DESK_STEP(ReadyToOutCard), waits::kComputerTakesToDiscard);
}

void GameDesk::PlayerGetFirstCard() {
  content_.scene->OnPlayerTurn(Myself);
  Card* card = StockTop();
  if (!Apply(model::ActionKind::DrawStock)) return;
  ClearCardHandler(card);
  seatLayouts[Myself]->InsertDeskCard(card);
  After(DESK_STEP(PlayTakeCardSound), waits::kTakeCardSound);
  After(DESK_STEP(ReadyToOutCard), waits::kHumanTakesToDiscard);
}
