// The end of a hand, from the moment a seat knocks, goes gin or big gin (or the stock runs low)
// to the show-down: the discard, the badge, the hammer, both hands face up, the counters and the
// lay-off of the defender's deadwood onto the knocker's melds.
//
// Timeline from the moment the seat ends the hand:
//               knock          gin            big gin        drawn
//   badge       0.1 s          0.1 s          0 s            -
//   hammer      0.55 s         0.55 s         0.45 s         -
//   GameFinish  2.5 s          2.5 s          2.4 s          1 s
//   counters    3.5 s          3.5 s          3.4 s          2 s
//   lay-off     4.1 s (badge), 4.7 s (cards)  -              -
//   ShowScore   4.5 s, 5.9 s with a lay-off   4.5 s / 4.4 s  3 s
// From the ending on no seat may act: the hints stop, the human seat is inactive and the stock and
// the pile are hidden.
#include "engine/canvas.h"
#include "engine/tween.h"
#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

void GameDesk::OnKnockBtn() {
  TraceInput("OnKnockBtn", nullptr);
  if (!players[Myself]->isCanOut || !HumanMay(model::ActionKind::Knock)) return;
  seatLayouts[Myself]->Inactive();
  OnPlayerKnock(Myself);
  UncheckOutCard();
  content_.scene->TurnToYour();
  content_.scene->DisableBtns();
}

void GameDesk::OnGinBtn() {
  TraceInput("OnGinBtn", nullptr);
  if (!players[Myself]->isCanOut || !HumanMay(model::ActionKind::Gin)) return;
  seatLayouts[Myself]->Inactive();
  OnPlayerGin(Myself);
  UncheckOutCard();
  content_.scene->TurnToYour();
}

void GameDesk::OnBigGinBtn() {
  TraceInput("OnBigGinBtn", nullptr);
  if (!players[Myself]->isCanOut || !HumanMay(model::ActionKind::BigGin)) return;
  seatLayouts[Myself]->Inactive();
  OnPlayerBigGin(Myself);
  UncheckOutCard();
  for (Card* card : players[Myself]->handCard) card->SetJustGet(false);
  content_.scene->TurnToYour();
}

void GameDesk::EndHand(int32_t player, model::ActionKind kind) {
  const int32_t piled = PileCount();
  if (!Apply(kind)) return;
  if (PileCount() == piled) return;
  // Knock and gin throw the seat's biggest deadwood card first.
  Card* card = PileTop();
  const engine::Vec3 target{outCardPositionX, GetGameCenterY(), 0};
  if (player == Myself) {
    card->MoveTo(target);
  } else {
    card->SetSortOrder(221);
    card->DiscardTo(target);
  }
  seatLayouts[player]->OutCard(card);
}

void GameDesk::OnPlayerKnock(int32_t player) {
  TraceCall("OnPlayerKnock", player);
  EndHand(player, model::ActionKind::Knock);
  After(DESK_STEP(ShowActionKnock), waits::kEndingBadge);
  After(DESK_STEP(ShowHammerAnim), waits::kEndingHammer);
  After(DESK_STEP(GameFinish), waits::kEndingToShowdown);
}

void GameDesk::OnPlayerGin(int32_t player) {
  TraceCall("OnPlayerGin", player);
  EndHand(player, model::ActionKind::Gin);
  After(DESK_STEP(ShowActionGin), waits::kEndingBadge);
  After(DESK_STEP(ShowHammerAnim), waits::kEndingHammer);
  After(DESK_STEP(GameFinish), waits::kEndingToShowdown);
}

void GameDesk::OnPlayerBigGin(int32_t player) {
  TraceCall("OnPlayerBigGin", player);
  EndHand(player, model::ActionKind::BigGin);
  PlayAction(player, BigGin);
  After(DESK_STEP(ShowHammerAnim), waits::kBigGinHammer);
  After(DESK_STEP(GameFinish), waits::kBigGinToShowdown);
}

void GameDesk::ShowActionKnock() { PlayAction(result().ender, Knock); }

void GameDesk::ShowActionGin() { PlayAction(result().ender, Gin); }

void GameDesk::ShowHammerAnim() {
  content_.animHammer->Play();
  After(DESK_STEP(PlayHammerSound), waits::kHammerSound);
}

void GameDesk::PlayHammerSound() { PlaySound("hammer"); }

void GameDesk::GameFinish() {
  UncheckOutCard();
  UncheckGetCard();
  seatLayouts[Myself]->Inactive();
  seatLayouts[Myself]->ShowCard();
  seatLayouts[Opponent]->ShowCard();
  After(DESK_STEP(PlayFirstShowCardSound), waits::kShowdownSound);
  for (int32_t i = 0; i < StockCount(); ++i) gameCards[static_cast<size_t>(i)]->SetVisible(false);
  for (int32_t i = 0; i < PileCount(); ++i) PileCard(i)->SetVisible(false);
  content_.remainCounter->SetLocalScale(0.0f);
  After(DESK_STEP(CalculatePoint), waits::kShowdownToCounters);
}

void GameDesk::PlayFirstShowCardSound() {
  PlaySound("sendCard");
  After(DESK_STEP(PlaySecondShowCardSound), waits::kShowdownSecondSound);
}

void GameDesk::PlaySecondShowCardSound() { PlaySound("sendCard"); }

void GameDesk::CalculatePoint() {
  content_.deadwoodMask->SetActive(false);
  content_.deadwoodFrameSelf->SetText(std::to_string(players[Myself]->curDeadwook));
  content_.deadwoodFrameOpponent->SetText(std::to_string(players[Opponent]->curDeadwook));
  content_.deadwoodFrameSelf->Show();
  content_.deadwoodFrameOpponent->Show();
  if (result().ending != model::Ending::Knock) {
    After(DESK_STEP(ShowScore), waits::kCountersToScore);
  } else {
    After(DESK_STEP(CheckLayOff), waits::kCountersToLayOff);
  }
}

void GameDesk::CheckLayOff() {
  if (result().laidOff == 0) {
    After(DESK_STEP(ShowScore), waits::kNoLayOffToScore);
    return;
  }
  PlayAction(1 - result().ender, LayOff);
  After(DESK_STEP(PlayerLayOff), waits::kLayOffBadgeToCards);
}

void GameDesk::PlayerLayOff() {
  // The seats lay the cards the model laid off out again, meld by meld.
  const int32_t knocker = result().ender;
  const int32_t defender = 1 - knocker;
  const auto lists = players[knocker]->CheckLayOff(players[defender]->GetDeadwoodCard());
  seatLayouts[knocker]->InsertDeadwood(lists);
  seatLayouts[defender]->RemoveDeadwood(lists);
  content_.deadwoodFrameSelf->SetText(std::to_string(players[Myself]->curDeadwook));
  content_.deadwoodFrameOpponent->SetText(std::to_string(players[Opponent]->curDeadwook));
  content_.deadwoodFrameSelf->UpdateScale();
  content_.deadwoodFrameOpponent->UpdateScale();
  After(DESK_STEP(ShowScore), waits::kLayOffToScore);
}

void GameDesk::ShowUndercutAnim() {
  if (trace) trace->Banner("Undercut");
  content_.scene->ShowUndercutAnim();
}

void GameDesk::ShowGinAnim() {
  if (trace) trace->Banner("Gin");
  content_.scene->ShowGinAnim();
}

void GameDesk::ShowBigGinAnim() {
  if (trace) trace->Banner("BigGin");
  content_.scene->ShowBigGinAnim();
}
