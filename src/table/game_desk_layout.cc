// Where the table's parts lie for the layout of the screen (table_layout.h), at the first frame
// and again whenever the screen changes shape mid-game.
//
// A new layout moves the hand lines and the centre row; everything on them follows: the seats'
// cards (each seat's own layout puts them where the step of the hand has them: the deal's slots,
// the row or the showdown's columns), the stock, the pile (each card keeps its scatter about the
// centre), the badges, the counters (keeping their offset from home when they have moved for the
// merge) and the stock counter. A card in a motion ends it where it stands and glides from there,
// so no motion of the old layout carries a card back to an old place. A card held up by a drag is
// put back into the hand.
#include "table/game_desk.h"

namespace {
constexpr float kRelayoutTween = 0.3f;
}  // namespace

engine::Vec3 GameDesk::StockPlace(size_t i, float centerY) const {
  const float step = static_cast<float>(i / 4);
  return {deskCardPositionX - 0.015f * step, centerY + 0.024f * step, 0};
}

void GameDesk::PlaceRows(const TableLayout& layout) {
  playerHandPointY = layout.handY;
  deskCardPositionX = layout.stockX;
  outCardPositionX = layout.pileX;
  for (int32_t seat = Myself; seat <= Opponent; ++seat) {
    SeatLayout& seatLayout = *seatLayouts[seat];
    seatLayout.lineY = layout.handY[seat];
    seatLayout.columnDrop = layout.computerColumnDrop;
    seatLayout.columnCapacity = layout.columnCapacity;
    seatLayout.showStep = layout.showStep;
    seatLayout.layOffStep = layout.layOffStep;
  }
  PlaceBadgesByHands(layout);
  const auto& homes = layout.counterHome;
  DeadwoodCounter* counters[] = {content_.deadwoodFrameSelf, content_.deadwoodFrameOpponent};
  for (int32_t seat : {Opponent, Myself}) {
    DeadwoodCounter& counter = *counters[seat];
    const engine::Vec3 moved = counter.LocalPosition() - counter.GetOldPos();
    counter.SetPosition(homes[seat]);
    counter.SaveOldPos();
    // A counter away from home (merging) keeps its way from it.
    if (moved.x != 0 || moved.y != 0) counter.SetPosition(homes[seat] + moved);
  }
  content_.remainCounter->SetLocalPosition({deskCardPositionX * 100, layout.centerY * 100 - 100, 0});
  placed_ = layout;
}

void GameDesk::Relayout() {
  const float oldCenterY = placed_.centerY;
  if (isDrag && dragCard != nullptr) {
    dragCard = nullptr;
    isDrag = false;
  }
  const TableLayout layout = Layout();
  PlaceRows(layout);
  for (const auto& seatLayout : seatLayouts) seatLayout->Relayout();
  for (int32_t i = 0; i < StockCount(); ++i) {
    Card* card = gameCards[static_cast<size_t>(i)];
    card->SetWorldPosition(card->WorldPosition());
    card->TweenLocalPosition(StockPlace(static_cast<size_t>(i), layout.centerY), kRelayoutTween);
  }
  for (Card* card : PileCards()) {
    // A discard on its way keeps its scatter: it lands first, then shifts with the row.
    card->FinishMotions();
    const engine::Vec3 at = card->LocalPosition();
    card->TweenLocalPosition({at.x, at.y - oldCenterY + layout.centerY, 0}, kRelayoutTween);
  }
}
