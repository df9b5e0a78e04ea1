#include "game_screen/coach_overlay.h"

#include "engine/canvas.h"
#include "presentation/coach_bubble.h"
#include "presentation/turn_button.h"
#include "table/game_desk.h"

using records::CoachMark;

std::optional<CoachMark> CoachOverlay::Moment() const {
  if (desk->Seat(GameDesk::Myself).isCanOut) {
    if (turnBtn->nowState == TurnButton::Knock) return CoachMark::Knock;
    return CoachMark::Discard;
  }
  if (turnBtn->nowState == TurnButton::Pass) return CoachMark::Offer;
  // The human may draw exactly while the stock's top card takes a tap.
  const Card* stock = desk->StockTop();
  if (desk->ToAct() == GameDesk::Myself && stock != nullptr && stock->OnClick)
    return CoachMark::Draw;
  return std::nullopt;
}

void CoachOverlay::Update() {
  const std::optional<CoachMark> now = Moment();
  if (showing_ && now != showing_) {
    records::MarkSeen(*settings, *showing_);
    showing_.reset();
    bubble->Hide();
  }
  if (!now || !(showing_ || records::MarkDue(*settings, *now))) return;
  // One bubble at a time: the line saying why a tap did nothing goes in a moment, and has the
  // place while it shows (on a short screen both would stand over the centre row).
  if (notice != nullptr && notice->Shown()) {
    showing_ = now;
    bubble->Hide();
    return;
  }
  ShowMark(*now);
}

void CoachOverlay::ShowMark(CoachMark mark) {
  showing_ = mark;
  constexpr float kUnit = engine::kCanvasUnitsPerWorldUnit;
  constexpr float kGap = 12;
  // Placed again every frame while it shows: from the rows the cards stand on, not laid out anew.
  const TableLayout& layout = desk->Placed();
  const float halfCard = Card::CardHeight / 2 * kUnit;
  const float rowTop = layout.centerY * kUnit + halfCard;
  const float rowFoot = layout.centerY * kUnit - halfCard;
  const float handTop = layout.handY[GameDesk::Myself] * kUnit + halfCard;
  const float pileX = layout.pileX * kUnit;
  const float knockX = turnBtn->LocalPosition().x;
  const char* text = records::CoachText(mark);
  // The felt between the centre row and the player's hand takes the marks on a phone. A shorter
  // screen has none to spare: there they stand over the computer's hand, whose backs a player
  // has no need to read, pointing down. Either way a mark keeps off the row, so the stock and the
  // pile's card are never hidden: Knock's points at its control from the row's edge.
  if (rowFoot - handTop < kGap + CoachBubble::kReach) {
    switch (mark) {
      case CoachMark::Offer:
      case CoachMark::Discard:
        // At the face-up card, or at the pile a card is thrown to.
        bubble->Show(text, {pileX, rowTop + kGap}, true);
        return;
      case CoachMark::Draw:
        bubble->Show(text, {(layout.stockX + layout.pileX) / 2 * kUnit, rowTop + kGap}, true);
        return;
      case CoachMark::Knock:
        bubble->Show(text, {knockX, rowTop + kGap}, true);
        return;
    }
  }
  switch (mark) {
    case CoachMark::Offer:
      // Under the face-up card, pointing up at it.
      bubble->Show(text, {pileX, rowFoot - kGap}, false);
      return;
    case CoachMark::Draw:
      // Under the stock and the pile, pointing up between them, clear of the hand below.
      bubble->Show(text, {(layout.stockX + layout.pileX) / 2 * kUnit, rowFoot - kGap}, false);
      return;
    case CoachMark::Discard:
      // Over the hand, between it and the pile it is thrown to.
      bubble->Show(text, {0, handTop + kGap}, true);
      return;
    case CoachMark::Knock:
      // Under the Knock control, pointing up at it.
      bubble->Show(text, {knockX, rowFoot - kGap}, false);
      return;
  }
}
