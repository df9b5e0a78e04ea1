// The end of a hand: the card a knocking seat throws away, both hands laid open as columns of
// melds with the deadwood fanned beside them, the defender's cards laid off onto the knocker's
// melds, and each seat's deadwood left for the score sheet.
//
// Rules kept:
// - Everything is read from the arrangement myCard, whose last group is the deadwood group.
//   Only RemoveDeadwood changes a seat's state: it takes laid-off cards out of the defender's
//   deadwood group and recounts curDeadwook; the cards stay in its handCard.
// - Columns start at x = -4.0 and advance by a card width plus a gap. A meld longer than a
//   column holds (3 cards, 4 on a tall screen) is split into sub-columns 0.7 apart, the last
//   ones full. The human's columns grow upward from below the hand line, the computer's downward
//   from below its own (from the line itself when the table says so, `columnDrop`); the deadwood fans leftward from the right edge, 0.7 apart.
// - Showing the hand is a two-step move: every card first gathers at its column's base, then
//   spreads to its own height (or, for the deadwood, its place in the fan). Laying off moves each
//   card straight to its place.
// - A card that fits two melds is listed under both; laid out, it ends in the later column, and
//   it is taken out of the defender's deadwood once.
#include <bit>
#include <string>

#include "cards/hand_layout.h"
#include "cards/player.h"
#include "cards/screen_size.h"
#include "engine/log.h"

using handlayout::IsMeld;
using handlayout::kLeftX;
using handlayout::kRightX;

namespace {

constexpr float kSubColumnOffset = 0.7f;
constexpr float kColumnGap = 0.15f;
constexpr float kFanStep = 0.7f;
constexpr float kGatherTween = 0.35f;
constexpr float kSpreadDelay = 0.45f;
constexpr float kSpreadTween = 0.35f;
constexpr float kLayOffTween = 0.4f;

// Screen height in pixels for a screen 1080 pixels wide: tall screens get longer columns and
// wider card steps.
float ScreenRatio() { return ScreenSize::Height() * 1080.0f / ScreenSize::Width(); }
int32_t ColumnCapacity() { return ScreenRatio() < 1900 ? 3 : 4; }
float ShowStep() { return ScreenRatio() < 1700 ? 0.8f : 1.0f; }
float LayOffStep() { return ScreenRatio() < 1700 ? 0.9f : 1.0f; }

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

float Player::ColumnBaseY() const {
  return IsMyself() ? handPostionY - handlayout::kMeldDrop : handPostionY - columnDrop;
}

Card* Player::GetBiggestDeadwook() const {
  if (myCard.empty()) return nullptr;
  const int32_t bit = BiggestDeadwoodBit(cardmask::Of(myCard.back()));
  for (Card* card : myCard.back()) {
    if (cardmask::BitOf(*card) == bit) return card;
  }
  return nullptr;
}

int32_t Player::BiggestDeadwoodBit(CardMask last) {
  // Bits ascend by rank, then suit: the highest is the highest rank, the higher suit on a tie.
  return last == 0 ? -1 : 63 - std::countl_zero(last);
}

void Player::ShowCard() {
  const bool human = IsMyself();
  for (Card* card : handCard) {
    card->SetFlag(0);
    card->SetJustGet(false);
    if (!human) card->TurnFaceUpAtOnce();
  }
  const int32_t capacity = ColumnCapacity();
  const float step = ShowStep();
  const float baseY = ColumnBaseY();
  float x = kLeftX;
  for (const std::vector<Card*>& group : myCard) {
    const size_t count = group.size();
    for (size_t i = 0; i < count; ++i) {
      Card* card = group[i];
      if (IsMeld(group)) {
        const engine::Vec3 place = ColumnPlace(i, count, x, baseY, capacity, step, human);
        card->TweenLocalPosition({place.x, baseY, 0}, kGatherTween);
        card->TweenLocalY(place.y, kSpreadTween, kSpreadDelay);
      } else {
        card->TweenLocalPosition({kRightX, baseY, 0}, kGatherTween);
        card->TweenLocalX(kRightX - kFanStep * static_cast<float>(count - 1 - i), kSpreadTween,
                          kSpreadDelay);
      }
      if (!human) card->SetSortOrder(200 + 2 * static_cast<int32_t>(i));
    }
    if (IsMeld(group)) x += ColumnAdvance(count, capacity);
  }
}

std::vector<Card*> Player::GetDeadwoodCard() const {
  if (myCard.empty() || IsMeld(myCard.back())) return {};
  return myCard.back();
}

std::vector<std::vector<Card*>> Player::CheckLayOff(const std::vector<Card*>& deadwoodList) const {
  // The first candidate of that suit and rank, or nullptr.
  const auto find = [&deadwoodList](Card::CardType color, int32_t value) -> Card* {
    for (Card* card : deadwoodList) {
      if (card->color == color && card->value == value) return card;
    }
    return nullptr;
  };
  std::vector<std::vector<Card*>> lists;
  for (const std::vector<Card*>& group : myCard) {
    std::vector<Card*> entry;
    if (IsSuit(group)) {
      for (Card* card : deadwoodList) {
        if (card->value == group.front()->value) entry.push_back(card);
      }
    } else if (IsRank(group)) {
      // Below the run first, going down, then above it, going up.
      for (int32_t r = group.front()->value - 1; Card* card = find(group.front()->color, r); --r) {
        entry.push_back(card);
      }
      for (int32_t r = group.back()->value + 1; Card* card = find(group.back()->color, r); ++r) {
        entry.push_back(card);
      }
    } else {
      continue;
    }
    lists.push_back(std::move(entry));
  }
  return lists;
}

void Player::InsertDeadwood(const std::vector<std::vector<Card*>>& deadwoods) {
  if (myCard.size() != deadwoods.size() + 1) {
    engine::Log("lay off count is not equal!, deadwoods count = " +
                std::to_string(deadwoods.size()) + "mycard count = " +
                std::to_string(myCard.size()));
  }
  if (myCard.empty()) return;
  const int32_t capacity = ColumnCapacity();
  const float step = LayOffStep();
  const float baseY = ColumnBaseY();
  float x = kLeftX;
  for (size_t g = 0; g + 1 < myCard.size(); ++g) {
    if (!IsMeld(myCard[g])) continue;
    std::vector<Card*> column = myCard[g];
    // A missing entry (the lists did not fit this arrangement) lays off nothing on that meld.
    if (g < deadwoods.size()) column.insert(column.end(), deadwoods[g].begin(), deadwoods[g].end());
    SortCard(column);
    for (size_t i = 0; i < column.size(); ++i) {
      column[i]->TweenLocalPosition(
          ColumnPlace(i, column.size(), x, baseY, capacity, step, IsMyself()), kLayOffTween);
      column[i]->SetSortOrder(200 + 2 * static_cast<int32_t>(i));
    }
    x += ColumnAdvance(column.size(), capacity);
  }
  // The longer columns may now reach into the fanned deadwood: push it past them.
  const std::vector<Card*>& deadwood = myCard.back();
  if (x > kRightX && !IsMeld(deadwood)) {
    for (size_t i = 0; i < deadwood.size(); ++i) {
      deadwood[i]->TweenLocalX(x + kFanStep * static_cast<float>(i), kLayOffTween);
    }
  }
}

void Player::RemoveDeadwood(const std::vector<std::vector<Card*>>& deadwoods) {
  // A deadwood group that is itself a meld offered nothing to lay off.
  if (myCard.empty() || IsMeld(myCard.back())) return;
  std::vector<Card*>& deadwood = myCard.back();
  for (const std::vector<Card*>& entry : deadwoods) RemoveList(deadwood, entry);
  const size_t count = deadwood.size();
  for (size_t i = 0; i < count; ++i) {
    deadwood[i]->TweenLocalX(kRightX - kFanStep * static_cast<float>(count - 1 - i), kLayOffTween);
    deadwood[i]->SetSortOrder(200 + 2 * static_cast<int32_t>(i));
  }
  curDeadwook = GetDeadwookPoint(deadwood);
}

std::vector<Card*> Player::EndHandCard() const { return GetDeadwoodCard(); }
