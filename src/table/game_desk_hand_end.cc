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
#include "table/trace.h"

void GameDesk::OnKnockBtn() {
  TraceInput("OnKnockBtn", nullptr);
  if (!players[Myself]->isCanOut) return;
  players[Myself]->Inactive();
  OnPlayerKnock(Myself);
  UncheckOutCard();
  scene->TurnToYour();
  scene->DisableBtns();
}

void GameDesk::OnGinBtn() {
  TraceInput("OnGinBtn", nullptr);
  if (!players[Myself]->isCanOut) return;
  players[Myself]->Inactive();
  OnPlayerGin(Myself);
  UncheckOutCard();
  scene->TurnToYour();
}

void GameDesk::OnBigGinBtn() {
  TraceInput("OnBigGinBtn", nullptr);
  if (!players[Myself]->isCanOut) return;
  players[Myself]->Inactive();
  OnPlayerBigGin(Myself);
  UncheckOutCard();
  for (Card* card : players[Myself]->handCard) card->SetJustGet(false);
  scene->TurnToYour();
}

void GameDesk::ThrowBiggestDeadwood(int32_t player) {
  Card* card = players[player]->GetBiggestDeadwook();
  const engine::Vec3 target{outCardPositionX, GetGameCenterY(), 0};
  if (player == Myself) {
    card->MoveTo(target);
  } else {
    card->SetSortOrder(221);
    card->DiscardTo(target);
  }
  players[player]->OutCard(card);
  knockPlayer = player;
  deskCards.push_back(card);
}

void GameDesk::OnPlayerKnock(int32_t player) {
  TraceCall("OnPlayerKnock", player);
  ThrowBiggestDeadwood(player);
  isKnock = true;
  StartDelay("ShowActionKnock", 0.1f);
  StartDelay("ShowHammerAnim", 0.55f);
  StartDelay("GameFinish", 2.5f);
}

void GameDesk::OnPlayerGin(int32_t player) {
  TraceCall("OnPlayerGin", player);
  ThrowBiggestDeadwood(player);
  isGin = true;
  StartDelay("ShowActionGin", 0.1f);
  StartDelay("ShowHammerAnim", 0.55f);
  StartDelay("GameFinish", 2.5f);
}

void GameDesk::OnPlayerBigGin(int32_t player) {
  TraceCall("OnPlayerBigGin", player);
  isBigGin = true;
  knockPlayer = player;
  PlayAction(player, BigGin);
  StartDelay("ShowHammerAnim", 0.45f);
  StartDelay("GameFinish", 2.4f);
}

void GameDesk::ShowActionKnock() { PlayAction(knockPlayer, Knock); }

void GameDesk::ShowActionGin() { PlayAction(knockPlayer, Gin); }

void GameDesk::ShowHammerAnim() {
  animHammer->Play();
  StartDelay("PlayHammerSound", 0.3f);
}

void GameDesk::PlayHammerSound() { PlaySound("hammer"); }

void GameDesk::CloseHammerAnim() { animHammer->Hide(); }

void GameDesk::GameFinish() {
  UncheckOutCard();
  UncheckGetCard();
  players[Myself]->Inactive();
  players[Myself]->ShowCard();
  players[Opponent]->ShowCard();
  StartDelay("PlayFirstShowCardSound", 0.1f);
  for (int32_t i = 0; i < deskRemain; ++i) gameCards[i]->SetVisible(false);
  for (Card* card : deskCards) card->SetVisible(false);
  remainCounter->SetLocalScale(0.0f);
  StartDelay("CalculatePoint", 1.0f);
}

void GameDesk::PlayFirstShowCardSound() {
  PlaySound("sendCard");
  StartDelay("PlaySecondShowCardSound", 0.45f);
}

void GameDesk::PlaySecondShowCardSound() { PlaySound("sendCard"); }

void GameDesk::CalculatePoint() {
  deadwoodMask->SetActive(false);
  deadwoodFrameSelf->SetText(std::to_string(players[Myself]->curDeadwook));
  deadwoodFrameOpponent->SetText(std::to_string(players[Opponent]->curDeadwook));
  deadwoodFrameSelf->Show();
  deadwoodFrameOpponent->Show();
  if (isGin || isBigGin || isDrawGame) {
    StartDelay("ShowScore", 1.0f);
  } else {
    StartDelay("CheckLayOff", 0.6f);
  }
}

void GameDesk::CheckLayOff() {
  const int32_t defender = 1 - knockPlayer;
  const auto lists =
      players[knockPlayer]->CheckLayOff(players[defender]->GetDeadwoodCard());
  bool anyCard = false;
  for (const auto& list : lists) anyCard = anyCard || !list.empty();
  if (!anyCard) {
    StartDelay("ShowScore", 0.4f);
    return;
  }
  PlayAction(defender, LayOff);
  StartDelay("PlayerLayOff", 0.6f);
}

void GameDesk::PlayerLayOff() {
  const int32_t defender = 1 - knockPlayer;
  const auto lists =
      players[knockPlayer]->CheckLayOff(players[defender]->GetDeadwoodCard());
  players[knockPlayer]->InsertDeadwood(lists);
  players[defender]->RemoveDeadwood(lists);
  deadwoodFrameSelf->SetText(std::to_string(players[Myself]->curDeadwook));
  deadwoodFrameOpponent->SetText(std::to_string(players[Opponent]->curDeadwook));
  deadwoodFrameSelf->UpdateScale();
  deadwoodFrameOpponent->UpdateScale();
  StartDelay("ShowScore", 1.2f);
}

void GameDesk::ShowUndercutAnim() {
  if (trace) trace->Banner("Undercut");
  scene->ShowUndercutAnim();
}

void GameDesk::ShowGinAnim() {
  if (trace) trace->Banner("Gin");
  scene->ShowGinAnim();
}

void GameDesk::ShowBigGinAnim() {
  if (trace) trace->Banner("BigGin");
  scene->ShowBigGinAnim();
}
