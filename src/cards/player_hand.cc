// The seat's hand on the table: cards coming in and going out, the row they are laid out in, the
// meld markers, and which cards the human may pick up.
//
// Rules kept:
// - Every change re-evaluates the hand first, so myCard and curDeadwook always describe handCard.
// - The row runs from x = -4.0 to +4.0 whatever the count: the step between slots shrinks as
//   cards come in (8/9 for ten cards, 0.8 for eleven). Every card glides to its slot in 0.3 s.
// - The human's row follows the arrangement: melds first, lowered below the hand line, then the
//   deadwood on the line; handCard itself keeps the order the cards arrived in. The computer's
//   handCard is re-sorted by key at every layout and lies face down in that order.
// - Drawing orders: the human's slot k has 200 + 2k (the right card on top), the computer's
//   220 - 2k (the left card on top); even steps leave room for each card's shadow and marker.
// - A deadwood card loses its marker at once; meld markers follow later (0.7 s after a draw from
//   the stock, when the drawn card has landed; 0.3 s after any other change). Every scheduled
//   refresh runs, each with the arrangement of the moment it runs; none cancels another.
// - Only deadwood cards are ever made pickable, and only by Active().
#include <algorithm>

#include "cards/hand_layout.h"
#include "cards/player.h"
#include "engine/node.h"

using handlayout::IsMeld;
using handlayout::kLeftX;
using handlayout::kMeldDrop;

namespace {

constexpr float kSlotTween = 0.3f;
constexpr float kFlagDelayAfterDraw = 0.7f;
constexpr float kFlagDelay = 0.3f;
constexpr const char* kUpdateFlag = "UpdateFlag";
constexpr engine::Vec3 kStraight{0, 0, 0};

float SlotStep(size_t count) {
  if (count < 2) return 0;
  return (2 * handlayout::kHalfTable - 2 * Player::startDis - Card::CardWidth) /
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

// The human's row in the order of the arrangement just evaluated.
void LayOutMyRow(Player& seat, const Card* drawn) {
  const float step = SlotStep(seat.handCard.size());
  int32_t k = 0;
  for (const std::vector<Card*>& group : seat.myCard) {
    const bool meld = IsMeld(group);
    const float y = meld ? seat.handPostionY - kMeldDrop : seat.handPostionY;
    for (Card* card : group) {
      if (!meld) card->SetFlag(0);
      card->SetSortOrder(200 + 2 * k);
      PlaceInSlot(card, {kLeftX + step * static_cast<float>(k), y, 0}, seat.id, drawn);
      ++k;
    }
  }
}

// The computer's row in ascending key order, all on the hand line.
void LayOutComputerRow(Player& seat, const Card* drawn) {
  Player::SortCard(seat.handCard);
  const float step = SlotStep(seat.handCard.size());
  for (size_t k = 0; k < seat.handCard.size(); ++k) {
    Card* card = seat.handCard[k];
    card->SetSortOrder(220 - 2 * static_cast<int32_t>(k));
    PlaceInSlot(card, {kLeftX + step * static_cast<float>(k), seat.handPostionY, 0}, seat.id,
                drawn);
  }
}

}  // namespace

void Player::ScheduleUpdateFlag(float delay) {
  // Without a timer in a world (the command line, the rules tests) there is no game clock to wait
  // on: the refresh is skipped, which changes only the markers, never the hand.
  auto timer = timeObj.lock();
  if (timer == nullptr || timer->GetWorld() == nullptr) return;
  timer->Invoke(kUpdateFlag, delay, [this, alive = std::weak_ptr<const bool>(alive_)] {
    if (!alive.expired()) UpdateFlag();
  });
}

void Player::Reset() {
  handCard.clear();
  stackList.clear();
  curDeadwook = 0;
  outCount = 0;
}

void Player::GetHandCard(Card* card) { handCard.push_back(card); }

void Player::SortCard() {
  if (IsMyself()) {
    SortMyCard();
    ScheduleUpdateFlag(kFlagDelay);
  } else {
    SortHandCard();
  }
}

void Player::SortMyCard() {
  GetBestCardSorting(handCard);
  LayOutMyRow(*this, nullptr);
}

void Player::SortHandCard() {
  GetBestCardSorting(handCard);
  LayOutComputerRow(*this, nullptr);
}

void Player::InsertDeskCard(Card* card) {
  GetHandCard(card);
  GetBestCardSorting(handCard);
  if (IsMyself()) {
    LayOutMyRow(*this, card);
    ScheduleUpdateFlag(kFlagDelayAfterDraw);
  } else {
    LayOutComputerRow(*this, card);
  }
}

void Player::InsertCard(Card* card) {
  GetHandCard(card);
  card->SetJustGet(true);
  if (IsMyself()) {
    SortMyCard();
    ScheduleUpdateFlag(kFlagDelay);
  } else {
    card->TurnFaceDownInHandAtOnce();
    SortHandCard();
  }
}

void Player::OutCard(Card* card) {
  const auto held = std::find(handCard.begin(), handCard.end(), card);
  if (held != handCard.end()) handCard.erase(held);
  card->SetJustGet(false);
  card->SetFlag(0);
  if (IsMyself()) {
    SortMyCard();
  } else {
    SortHandCard();
  }
  // A card taken from the pile this turn may be discarded again from the next turn on.
  for (Card* kept : handCard) kept->SetJustGet(false);
  if (IsMyself()) ScheduleUpdateFlag(kFlagDelay);
  outCount += 1;
}

void Player::UpdateFlag() {
  for (size_t g = 0; g < myCard.size(); ++g) {
    const int32_t flag = IsMeld(myCard[g]) ? static_cast<int32_t>(g) + 1 : 0;
    for (Card* card : myCard[g]) card->SetFlag(flag);
  }
}

engine::Vec3 Player::GetCardPosition(const Card* card, int32_t& retIndex) const {
  const float step = SlotStep(handCard.size());
  int32_t k = 0;
  for (const std::vector<Card*>& group : myCard) {
    for (const Card* held : group) {
      if (held == card) {
        retIndex = k;
        // The slot's own height: the table only asks for deadwood cards, which stand on the line,
        // but a meld card's slot is the lowered one.
        const float y = IsMeld(group) ? handPostionY - kMeldDrop : handPostionY;
        return {kLeftX + step * static_cast<float>(k), y, 0};
      }
      ++k;
    }
  }
  return {0, 0, 0};
}

void Player::Active() {
  if (!myCard.empty() && !IsMeld(myCard.back())) {
    for (Card* card : myCard.back()) card->SetClickable(true);
  }
  isCanOut = true;
}

void Player::Inactive() {
  for (Card* card : handCard) card->SetClickable(false);
  isCanOut = false;
}
