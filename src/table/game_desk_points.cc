// The hand's points, its winner, the lifetime records it adds, and the merge of the two deadwood
// counters into the winner's, which then shows the deadwood difference.
//
// Points go to the winner alone: a knock wins the difference of the deadwoods; an undercut (the
// defender's deadwood lower than or equal to the knocker's) gives the defender the difference
// plus its bonus; gin and big gin win the defender's deadwood plus theirs. The bonuses (25, 25,
// 31) are the score sheet's own, so the table's points and the sheet's figures cannot part. The
// loser begins the next hand; a drawn hand scores nothing and leaves `first` as it was.
#include <cstdlib>

#include "engine/canvas.h"
#include "engine/tween.h"
#include "records/setting.h"
#include "table/game_desk.h"
#include "table/trace.h"

namespace {
// The number a counter shows; its label only ever holds what the table wrote into it.
int Shown(const DeadwoodCounter& counter) {
  return static_cast<int>(std::strtol(counter.GetText().c_str(), nullptr, 10));
}
}  // namespace

void GameDesk::ShowScore() {
  int32_t points = 0;
  if (isDrawGame) {
    winner = -1;
  } else {
    const int32_t knocker = knockPlayer;
    const int32_t defender = 1 - knocker;
    const int32_t knockerDeadwood = players[knocker]->curDeadwook;
    const int32_t defenderDeadwood = players[defender]->curDeadwook;
    winner = knocker;
    if (isKnock) {
      points = std::abs(defenderDeadwood - knockerDeadwood);
      isUndercut = defenderDeadwood <= knockerDeadwood;
      if (isUndercut) {
        StartDelay("ShowUndercutAnim", 1.5f);
        winner = defender;
      }
    } else {
      StartDelay(isGin ? "ShowGinAnim" : "ShowBigGinAnim", 1.5f);
      points = defenderDeadwood;
    }
    points += ScoreSheet::BounsPoints(HandBouns());
    players[winner]->winPoint += points;
    first = 1 - winner;
    MergeDeadwood();
  }
  lastHandPoints = points;
  if (trace) trace->Hand(winner, points, HandBouns());

  if (winner == Myself) {
    if (isGin) services.settings->AddRecordInfo(Setting::RecordGins);
    if (isBigGin) services.settings->AddRecordInfo(Setting::RecordBigGins);
    if (isUndercut) services.settings->AddRecordInfo(Setting::RecordUndercuts);
    services.settings->AddRecordInfo(Setting::RecordHandsWon);
  }
  services.settings->AddRecordInfo(Setting::RecordHandsPlayed);
  StartDelay("GameEnd", isUndercut || isGin || isBigGin ? 4.25f : 2.1f);
}

void GameDesk::MergeDeadwood() {
  if (winner != Myself && winner != Opponent) return;
  DeadwoodCounter& won = winner == Myself ? *deadwoodFrameSelf : *deadwoodFrameOpponent;
  DeadwoodCounter& lost = winner == Myself ? *deadwoodFrameOpponent : *deadwoodFrameSelf;
  // The computer's counter sits above the centre line, the human's below it.
  const float wonSign = winner == Myself ? -1.0f : 1.0f;
  const float lostSign = -wonSign;
  const float t = 0.25f;
  const float cy = (deadwoodFrameOpponent->GetOldPos().y + deadwoodFrameSelf->GetOldPos().y) * 0.5f;
  const int difference = Shown(lost) - Shown(won);

  engine::Image& mask = *deadwoodMask;
  mask.SetActive(false);
  mask.SetLocalScale(1.0f);
  lost.SetAsFirstSibling();
  mask.SetSiblingIndex(1);
  mask.SetLocalPosition(lost.LocalPosition());

  const float lostY = cy + lostSign * (lost.GetScaleMore() + 1) * 50;
  lost.DOMoveY(lostY, t);
  won.DOMoveY(cy + wonSign * (won.GetScaleMore() + 1) * 50, t);
  engine::LocalMoveY(mask, lostY, t)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, &won, &lost, &mask, t, cy, difference] {
        // The counters slide together over the centre line, the loser's under the mask.
        mask.SetActive(true);
        mask.SetLocalScale(lost.GetScaleMore() + 1);
        const float t2 = 100 / (deadwoodFrameOpponent->GetOldPos().y - cy - 50) * t;
        const float merged = DeadwoodCounter::GetScale(difference) + 1;
        lost.DOMoveY(cy, t2);
        won.DOMoveY(cy, t2);
        lost.DOScale(merged, t2);
        won.DOScale(merged, t2);
        lost.HideText(t2);
        engine::LocalMoveY(mask, cy, t2).SetEase(engine::Ease::Linear);
        engine::Scale(mask, merged, t2)
            .SetEase(engine::Ease::Linear)
            .OnComplete([&won, &lost, &mask, t, difference] {
              won.SetText(std::to_string(difference));
              won.DOMoveY(won.GetOldPos().y, t, 0.3f);
              mask.SetActive(false);
              lost.SetScale(0);
            });
      });
}
