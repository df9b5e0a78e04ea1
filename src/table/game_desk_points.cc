// The hand's points, its winner, the lifetime records it adds, and the merge of the two deadwood
// counters into the winner's, which then shows the deadwood difference.
//
// What a hand scores is the model's: the table adds the winner's points when it shows the score.
// The loser begins the next hand; a drawn hand scores nothing and leaves `first` as it was.
#include <cstdlib>

#include "engine/canvas.h"
#include "engine/tween.h"
#include "records/setting.h"
#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

namespace {
// The number a counter shows; its label only ever holds what the table wrote into it.
int Shown(const DeadwoodCounter& counter) {
  return static_cast<int>(std::strtol(counter.GetText().c_str(), nullptr, 10));
}
}  // namespace

void GameDesk::ShowScore() {
  const model::HandResult& hand = result();
  const int32_t winner = hand.winner;
  if (winner >= 0) {
    if (hand.bouns == HandBonus::UNDERCUT)
      After(DESK_STEP(ShowUndercutAnim), waits::kScoreToBanner);
    if (hand.bouns == HandBonus::GIN) After(DESK_STEP(ShowGinAnim), waits::kScoreToBanner);
    if (hand.bouns == HandBonus::BIGGIN) After(DESK_STEP(ShowBigGinAnim), waits::kScoreToBanner);
    CreditHand(hand);
    MergeDeadwood();
  }
  if (trace) trace->Hand(winner, hand.points, hand.bouns);

  if (winner == Myself) {
    if (hand.bouns == HandBonus::GIN) services.settings->AddRecordInfo(Setting::RecordGins);
    if (hand.bouns == HandBonus::BIGGIN) services.settings->AddRecordInfo(Setting::RecordBigGins);
    if (hand.bouns == HandBonus::UNDERCUT)
      services.settings->AddRecordInfo(Setting::RecordUndercuts);
    services.settings->AddRecordInfo(Setting::RecordHandsWon);
  }
  services.settings->AddRecordInfo(Setting::RecordHandsPlayed);
  After(DESK_STEP(GameEnd),
        hand.bouns != HandBonus::NO ? waits::kBannerScoreToSheet : waits::kScoreToSheet);
}

void GameDesk::CreditHand(const model::HandResult& hand) {
  if (hand.winner < 0) return;
  players[static_cast<size_t>(hand.winner)]->winPoint += hand.points;
  first = 1 - hand.winner;
}

void GameDesk::MergeDeadwood() {
  const int32_t winner = result().winner;
  if (winner != Myself && winner != Opponent) return;
  DeadwoodCounter& won =
      winner == Myself ? *content_.deadwoodFrameSelf : *content_.deadwoodFrameOpponent;
  DeadwoodCounter& lost =
      winner == Myself ? *content_.deadwoodFrameOpponent : *content_.deadwoodFrameSelf;
  // The computer's counter sits above the centre line, the human's below it.
  const float wonSign = winner == Myself ? -1.0f : 1.0f;
  const float lostSign = -wonSign;
  const float t = 0.25f;
  const float cy =
      (content_.deadwoodFrameOpponent->GetOldPos().y + content_.deadwoodFrameSelf->GetOldPos().y) *
      0.5f;
  const int difference = Shown(lost) - Shown(won);

  engine::Image& mask = *content_.deadwoodMask;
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
        const float t2 = 100 / (content_.deadwoodFrameOpponent->GetOldPos().y - cy - 50) * t;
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
