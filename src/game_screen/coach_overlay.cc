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
  if (now && (showing_ || records::MarkDue(*settings, *now))) ShowMark(*now);
}

void CoachOverlay::ShowMark(CoachMark mark) {
  showing_ = mark;
  constexpr float kUnit = engine::kCanvasUnitsPerWorldUnit;
  constexpr float kGap = 12;
  const float halfCard = Card::CardHeight / 2 * kUnit;
  switch (mark) {
    case CoachMark::Offer:
      // Under the face-up card, pointing up at it.
      bubble->Show(records::CoachText(mark),
                   {desk->PileX() * kUnit,
                    desk->GetGameCenterY() * kUnit - halfCard - kGap},
                   false);
      return;
    case CoachMark::Draw:
      // Under the stock and the pile, pointing up between them, clear of the hand below.
      bubble->Show(records::CoachText(mark), {0, desk->GetGameCenterY() * kUnit - halfCard - kGap},
                   false);
      return;
    case CoachMark::Discard:
      // Over the hand, between it and the pile it is thrown to.
      bubble->Show(records::CoachText(mark),
                   {0, desk->HandY(GameDesk::Myself) * kUnit + halfCard + kGap}, true);
      return;
    case CoachMark::Knock: {
      // Under the Knock control, pointing up at it.
      const engine::Vec3 at = turnBtn->LocalPosition();
      bubble->Show(records::CoachText(mark), {at.x, at.y - turnBtn->Size().y / 2 - kGap}, false);
      return;
    }
  }
}
