// The human's taps on the table besides the draw's: a first tap on a card of the hand raises it
// and a second throws it, as does a tap on the discard pile while a card is raised; a tap where
// nothing can act now (the stock while the face-up card is offered, a melded card, the card just
// taken) shakes that card, and the screen says why the first few times.
#include <cmath>

#include "engine/world.h"
#include "records/coach_marks.h"
#include "table/game_desk.h"
#include "table/trace.h"

namespace {
// How far a raised card stands out of the hand, in world units.
constexpr float kRaise = 0.6f;
}  // namespace

bool GameDesk::OnCardAt(engine::Vec2 pixel, engine::Vec3 centre) const {
  const engine::Camera& camera = GetWorld()->GetCamera();
  const float depth = camera.WorldToScreenPoint(centre).z;
  const engine::Vec3 at = camera.ScreenToWorldPoint({pixel.x, pixel.y, depth});
  return std::fabs(at.x - centre.x) <= Card::CardWidth / 2 &&
         std::fabs(at.y - centre.y) <= Card::CardHeight / 2;
}

bool GameDesk::DeadTap(engine::Vec2 pixel) {
  Card* card = nullptr;
  records::DeadTap why = records::DeadTap::MeldedCard;
  bool told = true;
  if (hand_.phase() == model::Phase::Offer && hand_.toAct() == Myself) {
    Card* stock = StockTop();
    if (stock == nullptr || !OnCardAt(pixel, stock->WorldPosition())) return false;
    card = stock;
    why = records::DeadTap::StockOnOffer;
  } else if (players[Myself]->isCanOut) {
    // The card under the touch is the one its tap area says; melded cards take no taps, so
    // otherwise it is found by where the cards lie: in the fan each card lies over its left
    // neighbour, so the topmost is the rightmost of those under the touch. The fan is measured
    // only when no tap area answered: most touches of the hand land on one.
    const engine::RaycastHit hit = GetWorld()->Raycast(pixel);
    const std::vector<Card*>& hand = players[Myself]->handCard;
    if (hit)
      for (Card* held : hand)
        if (held->HitArea() == hit.box) card = held;
    if (card == nullptr) {
      float cardX = 0;
      for (Card* held : hand) {
        const engine::Vec3 at = held->WorldPosition();
        if (OnCardAt(pixel, at) && (card == nullptr || at.x > cardX)) {
          card = held;
          cardX = at.x;
        }
      }
    }
    if (card == nullptr || cardmask::Has(hand_.discardable(), model::IdOf(*card))) return false;
    // The card just taken may be thrown next turn; only a melded card is told about.
    told = !card->isJustGet;
  } else {
    return false;
  }
  TraceInput("DeadTap", card);
  if (!ReducedMotion()) card->StartShake(0.13f);
  if (told) content_.scene->ShowTapNotice(why, card->WorldPosition());
  return true;
}

void GameDesk::TapHandCard(Card* card) {
  if (card == raisedCard) {
    TraceInput("ThrowRaised", card);
    OutCard(Myself, card);
    return;
  }
  if (raisedCard != nullptr) BackToSlot(raisedCard, 0);
  raisedCard = card;
  TraceInput("Raise", card);
  BackToSlot(card, kRaise);
  CheckOutCard();
}

bool GameDesk::TapPile(engine::Vec2 pixel) {
  // A pile emptied by the taking of the face-up card takes the tap where its card lay.
  Card* pile = PileTop();
  const engine::Vec3 place =
      pile != nullptr ? pile->WorldPosition() : engine::Vec3{outCardPositionX, GetGameCenterY(), 0};
  if (raisedCard == nullptr || !OnCardAt(pixel, place)) return false;
  TraceInput("ThrowRaised", raisedCard);
  OutCard(Myself, raisedCard);
  return true;
}

void GameDesk::BackToSlot(Card* card, float lift) {
  int retIndex = 0;
  card->MoveTo(seatLayouts[Myself]->GetCardPosition(card, retIndex) + engine::Vec3{0, lift, 0});
  card->SetSortOrder(200 + 2 * retIndex);
}
