#include "table/seat_layout.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/node.h"
#include "table/hand_layout.h"

using handlayout::kLeftX;
using handlayout::kRightX;

namespace {

constexpr float kSlotTween = 0.3f;
constexpr float kFlagDelayAfterDraw = 0.7f;
constexpr float kFlagDelay = 0.3f;
constexpr const char* kUpdateFlag = "UpdateFlag";
constexpr engine::Vec3 kStraight{0, 0, 0};

constexpr float kSubColumnOffset = 0.7f;
constexpr float kColumnGap = 0.15f;
constexpr float kFanStep = 0.7f;
constexpr float kGatherTween = 0.35f;
constexpr float kSpreadDelay = 0.45f;
constexpr float kSpreadTween = 0.35f;
constexpr float kLayOffTween = 0.4f;

float SlotStep(size_t count) {
  if (count < 2) return 0;
  return (2 * handlayout::kHalfTable - 2 * handlayout::kEdgeMargin - Card::CardWidth) /
         static_cast<float>(count - 1);
}

// Moves `card` to `slot`: with the draw motion when it is the card just drawn, else by a tween
// (straightening it too, except while a drawn card flies in).
void PlaceInSlot(Card* card, engine::Vec3 slot, int32_t seat, const Card* drawn) {
  if (card == drawn) {
    card->SendTo(slot, seat);
    return;
  }
  card->TweenLocalPosition(slot, kSlotTween);
  if (drawn == nullptr) card->TweenLocalRotation(kStraight, kSlotTween);
}

// Sub-columns beyond the first of a column of `count` cards.
int32_t ExtraSubColumns(size_t count, int32_t capacity) {
  return count == 0 ? 0 : (static_cast<int32_t>(count) - 1) / capacity;
}

float ColumnAdvance(size_t count, int32_t capacity) {
  return Card::CardWidth + kColumnGap + kSubColumnOffset * ExtraSubColumns(count, capacity);
}

// The final place of card `i` of a column of `count` cards at `x` whose base is `baseY`. The
// first sub-column takes what the full ones leave over.
engine::Vec3 ColumnPlace(size_t i, size_t count, float x, float baseY, int32_t capacity,
                         float step, bool growsUp) {
  const int32_t index = static_cast<int32_t>(i);
  const int32_t first = static_cast<int32_t>(count) - ExtraSubColumns(count, capacity) * capacity;
  int32_t sub = 0, at = index, size = first;
  if (index >= first) {
    sub = 1 + (index - first) / capacity;
    at = (index - first) % capacity;
    size = capacity;
  }
  const float y = growsUp ? baseY + step * static_cast<float>(size - 1 - at)
                          : baseY - step * static_cast<float>(at);
  return {x + kSubColumnOffset * static_cast<float>(sub), y, 0};
}

}  // namespace

// ---- the hand in play

void SeatLayout::LayOutMyRow(const Card* drawn) {
  const float step = SlotStep(seat_.handCard.size());
  int32_t k = 0;
  for (const std::vector<Card*>& group : seat_.myCard) {
    const bool meld = Player::IsMeld(group);
    const float y = meld ? lineY - handlayout::kMeldDrop : lineY;
    for (Card* card : group) {
      if (!meld) card->SetFlag(0);
      card->SetSortOrder(200 + 2 * k);
      PlaceInSlot(card, {kLeftX + step * static_cast<float>(k), y, 0}, seat_.id, drawn);
      ++k;
    }
  }
}

void SeatLayout::LayOutComputerRow(const Card* drawn) {
  Player::SortCard(seat_.handCard);
  const float step = SlotStep(seat_.handCard.size());
  for (size_t k = 0; k < seat_.handCard.size(); ++k) {
    Card* card = seat_.handCard[k];
    card->SetSortOrder(220 - 2 * static_cast<int32_t>(k));
    PlaceInSlot(card, {kLeftX + step * static_cast<float>(k), lineY, 0}, seat_.id, drawn);
  }
}

void SeatLayout::ScheduleUpdateFlag(float delay) {
  // Without a timer in a world (the command line, the rules tests) there is no game clock to wait
  // on: the refresh is skipped, which changes only the markers, never the hand.
  auto timer = timeObj.lock();
  if (timer == nullptr || timer->GetWorld() == nullptr) return;
  timer->Invoke(kUpdateFlag, delay, [this, alive = std::weak_ptr<const bool>(alive_)] {
    if (!alive.expired()) UpdateFlag();
  });
}

void SeatLayout::Reset() {
  seat_.Reset();
  phase_ = Phase::Dealt;
  laidOff_.clear();
}

engine::Vec3 SeatLayout::DealSlot(int32_t i) const {
  const float step = SlotStep(10) * static_cast<float>(i);
  return {IsMyself() ? kLeftX + step : kRightX - step, lineY, 0};
}

void SeatLayout::SortCard() {
  phase_ = Phase::Row;
  if (IsMyself()) {
    SortMyCard();
    ScheduleUpdateFlag(kFlagDelay);
  } else {
    SortHandCard();
  }
}

void SeatLayout::SortMyCard() {
  seat_.GetBestCardSorting(seat_.handCard);
  LayOutMyRow(nullptr);
}

void SeatLayout::SortHandCard() {
  seat_.GetBestCardSorting(seat_.handCard);
  LayOutComputerRow(nullptr);
}

void SeatLayout::InsertDeskCard(Card* card) {
  seat_.GetHandCard(card);
  seat_.GetBestCardSorting(seat_.handCard);
  if (IsMyself()) {
    LayOutMyRow(card);
    ScheduleUpdateFlag(kFlagDelayAfterDraw);
  } else {
    LayOutComputerRow(card);
  }
}

void SeatLayout::InsertCard(Card* card) {
  seat_.GetHandCard(card);
  card->SetJustGet(true);
  if (IsMyself()) {
    SortMyCard();
    ScheduleUpdateFlag(kFlagDelay);
  } else {
    card->TurnFaceDownInHandAtOnce();
    SortHandCard();
  }
}

void SeatLayout::OutCard(Card* card) {
  card->SetJustGet(false);
  card->SetFlag(0);
  seat_.Discard(card);
  if (IsMyself()) {
    LayOutMyRow(nullptr);
  } else {
    LayOutComputerRow(nullptr);
  }
  // A card taken from the pile this turn may be discarded again from the next turn on.
  for (Card* kept : seat_.handCard) kept->SetJustGet(false);
  if (IsMyself()) ScheduleUpdateFlag(kFlagDelay);
}

void SeatLayout::UpdateFlag() {
  for (size_t g = 0; g < seat_.myCard.size(); ++g) {
    const int32_t flag = Player::IsMeld(seat_.myCard[g]) ? static_cast<int32_t>(g) + 1 : 0;
    for (Card* card : seat_.myCard[g]) card->SetFlag(flag);
  }
}

engine::Vec3 SeatLayout::GetCardPosition(const Card* card, int32_t& retIndex) const {
  const float step = SlotStep(seat_.handCard.size());
  int32_t k = 0;
  for (const std::vector<Card*>& group : seat_.myCard) {
    for (const Card* held : group) {
      if (held == card) {
        retIndex = k;
        // The slot's own height: the table only asks for deadwood cards, which stand on the line,
        // but a meld card's slot is the lowered one.
        const float y = Player::IsMeld(group) ? lineY - handlayout::kMeldDrop : lineY;
        return {kLeftX + step * static_cast<float>(k), y, 0};
      }
      ++k;
    }
  }
  return {0, 0, 0};
}

void SeatLayout::Active() {
  if (!seat_.myCard.empty() && !Player::IsMeld(seat_.myCard.back())) {
    for (Card* card : seat_.myCard.back()) card->SetClickable(true);
  }
  seat_.isCanOut = true;
}

void SeatLayout::Inactive() {
  for (Card* card : seat_.handCard) card->SetClickable(false);
  seat_.isCanOut = false;
}

// ---- the showdown

float SeatLayout::ColumnBaseY() const {
  return IsMyself() ? lineY - handlayout::kMeldDrop : lineY - columnDrop;
}

void SeatLayout::ShowCard() {
  phase_ = Phase::Shown;
  const bool human = IsMyself();
  for (Card* card : seat_.handCard) {
    card->SetFlag(0);
    card->SetJustGet(false);
    if (!human) card->TurnFaceUpAtOnce();
  }
  const float baseY = ColumnBaseY();
  float x = kLeftX;
  for (const std::vector<Card*>& group : seat_.myCard) {
    const size_t count = group.size();
    for (size_t i = 0; i < count; ++i) {
      Card* card = group[i];
      if (Player::IsMeld(group)) {
        const engine::Vec3 place =
            ColumnPlace(i, count, x, baseY, columnCapacity, showStep, human);
        card->TweenLocalPosition({place.x, baseY, 0}, kGatherTween);
        card->TweenLocalY(place.y, kSpreadTween, kSpreadDelay);
      } else {
        card->TweenLocalPosition({kRightX, baseY, 0}, kGatherTween);
        card->TweenLocalX(kRightX - kFanStep * static_cast<float>(count - 1 - i), kSpreadTween,
                          kSpreadDelay);
      }
      if (!human) card->SetSortOrder(200 + 2 * static_cast<int32_t>(i));
    }
    if (Player::IsMeld(group)) x += ColumnAdvance(count, columnCapacity);
  }
}

float SeatLayout::LayOutColumns(const std::vector<std::vector<Card*>>& deadwoods, float step,
                                float tween, bool reorder) {
  const std::vector<std::vector<Card*>>& groups = seat_.myCard;
  const float baseY = ColumnBaseY();
  float x = kLeftX;
  // Every group but the last, which is the deadwood; a last group that is a meld (a gin) is a
  // column too, except on a knocker, whose last group is always deadwood.
  const size_t last =
      groups.size() - (laidOff_.empty() && Player::IsMeld(groups.back()) ? 0 : 1);
  std::vector<std::vector<Card*>> columns;
  float end = kLeftX;
  for (size_t g = 0; g < last; ++g) {
    if (!Player::IsMeld(groups[g])) continue;
    std::vector<Card*> column = groups[g];
    // A missing entry (the lists did not fit this arrangement) lays off nothing on that meld.
    if (g < deadwoods.size()) column.insert(column.end(), deadwoods[g].begin(), deadwoods[g].end());
    Player::SortCard(column);
    end += ColumnAdvance(column.size(), columnCapacity);
    columns.push_back(std::move(column));
  }
  // The deadwood keeps its fan at the right edge: columns that grew into it close up until the
  // fan starts where they end.
  float squeeze = 1;
  const size_t fanned = last < groups.size() ? groups.back().size() : 0;
  const float fanWidth = kFanStep * static_cast<float>(fanned > 0 ? fanned - 1 : 0);
  if (fanned > 0 && end > kRightX && end + fanWidth > kRightX)
    squeeze = (kRightX - fanWidth - kLeftX) / (end - kLeftX);
  for (const std::vector<Card*>& column : columns) {
    for (size_t i = 0; i < column.size(); ++i) {
      column[i]->TweenLocalPosition(
          ColumnPlace(i, column.size(), x, baseY, columnCapacity, step, IsMyself()), tween);
      if (reorder) column[i]->SetSortOrder(200 + 2 * static_cast<int32_t>(i));
    }
    x += ColumnAdvance(column.size(), columnCapacity) * squeeze;
  }
  return x;
}

void SeatLayout::InsertDeadwood(const std::vector<std::vector<Card*>>& deadwoods) {
  if (seat_.myCard.size() != deadwoods.size() + 1) {
    engine::Log("lay off count is not equal!, deadwoods count = " +
                std::to_string(deadwoods.size()) + "mycard count = " +
                std::to_string(seat_.myCard.size()));
  }
  if (seat_.myCard.empty()) return;
  laidOff_ = deadwoods;
  LayOutColumns(deadwoods, layOffStep, kLayOffTween, true);
}

void SeatLayout::FanDeadwood(float tween) {
  const std::vector<Card*>& deadwood = seat_.myCard.back();
  const size_t count = deadwood.size();
  for (size_t i = 0; i < count; ++i) {
    deadwood[i]->TweenLocalX(kRightX - kFanStep * static_cast<float>(count - 1 - i), tween);
    deadwood[i]->SetSortOrder(200 + 2 * static_cast<int32_t>(i));
  }
}

void SeatLayout::RemoveDeadwood(const std::vector<std::vector<Card*>>& deadwoods) {
  // A deadwood group that is itself a meld offered nothing to lay off.
  if (seat_.myCard.empty() || Player::IsMeld(seat_.myCard.back())) return;
  seat_.RemoveDeadwood(deadwoods);
  FanDeadwood(kLayOffTween);
}

// ---- a new screen

namespace {
// A card's own motion would carry it on to its old place: it ends where it stands now.
void Settle(const std::vector<Card*>& cards) {
  for (Card* card : cards) card->SetWorldPosition(card->WorldPosition());
}
}  // namespace

void SeatLayout::Relayout() {
  if (phase_ == Phase::Dealt) {
    Settle(seat_.handCard);
    for (size_t i = 0; i < seat_.handCard.size(); ++i)
      seat_.handCard[i]->TweenLocalPosition(DealSlot(static_cast<int32_t>(i)), kSlotTween);
    return;
  }
  if (phase_ == Phase::Row) {
    Settle(seat_.handCard);
    if (IsMyself()) {
      LayOutMyRow(nullptr);
    } else {
      LayOutComputerRow(nullptr);
    }
    return;
  }
  // Shown: only what lies in this seat's columns and fan, which holds the cards laid off onto
  // it and no longer those it laid off itself.
  for (const std::vector<Card*>& group : seat_.myCard) Settle(group);
  for (const std::vector<Card*>& list : laidOff_) Settle(list);
  if (seat_.myCard.empty()) return;
  const bool laidOff = !laidOff_.empty();
  LayOutColumns(laidOff_, laidOff ? layOffStep : showStep, kSlotTween, laidOff || !IsMyself());
  const std::vector<Card*>& deadwood = seat_.myCard.back();
  if (Player::IsMeld(deadwood)) return;
  const float baseY = ColumnBaseY();
  const size_t count = deadwood.size();
  for (size_t i = 0; i < count; ++i) {
    deadwood[i]->TweenLocalPosition(
        {kRightX - kFanStep * static_cast<float>(count - 1 - i), baseY, 0}, kSlotTween);
  }
}
