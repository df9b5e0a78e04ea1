#include "table/table_layout.h"

#include <algorithm>

#include "cards/card.h"
#include "table/hand_layout.h"

namespace {

// Screen heights for a screen 1080 wide: from here up a screen is phone-shaped; below the
// second, wider than 3:4 (landscape).
constexpr float kPhoneTallness = 1800;
constexpr float kTabletTallness = 1440;
// On a short screen the bar is drawn smaller and the player's hand keeps only this much felt
// between the bar and its dropped melds.
constexpr float kTabletBarScale = 0.7f;
constexpr float kTabletGap = 0.1f;

constexpr float kHalfCard = Card::CardHeight * 0.5f;
// A column of a short screen's showdown holds three cards, 0.9 apart at most (with lay-offs)
// up to 1700 tall, where the felt is scarce: they reach this far from the column's base, the far
// card's edge included. Taller short screens space them wider but have room to spare.
constexpr float kColumnReach = 2 * 0.9f + kHalfCard;

// A landscape screen shows this much height of the table, so both hands and the showdown's
// columns fit above one another with the felt beside them for the bar.
constexpr float kLandscapeHeight = 13.2f;
constexpr float kLandscapeGap = 0.15f;
// The landscape bar's pieces are drawn at most this much larger than on a phone.
constexpr float kLandscapeBarScale = 1.3f;
constexpr float kPlateWidth = 300;
// The bar's end controls: where they stand, and the room each keeps from its side (half the
// control and a little felt).
constexpr float kBarEndX = 470;
constexpr float kBarEndRoom = 70;
// A left-handed player's centre row: the indicator at the left end, the stock moved right.
constexpr float kLeftTurnX = -375;
constexpr float kLeftStockX = -0.9f;

struct Edges {
  float gameHeight;              // the visible height, world units
  float insetTop, insetBottom;   // world units
  float toCanvas;                // canvas units of the table's part per pixel
  float insetLeft, insetRight;   // canvas units of the table's part
};

Edges EdgesOf(const TableScreen& screen, float zoom) {
  const float toCanvas = 1080.0f * zoom / screen.width;
  const float toWorld = toCanvas / 100.0f;
  return {screen.height * 10.8f * zoom / screen.width, screen.insetTop * toWorld,
          screen.insetBottom * toWorld, toCanvas, screen.insetLeft * toCanvas,
          screen.insetRight * toCanvas};
}

// The canvas's safe lower edge, canvas units.
float CanvasBottom(const TableScreen& screen, const Edges& e) {
  const float halfHeight = screen.height * e.toCanvas / 2;
  return -halfHeight + screen.insetBottom * e.toCanvas;
}

// The computer's hand keeps its distance from the top edge on every shape.
float OpponentHandY(const Edges& e) { return e.gameHeight * 0.5f - 2.7f + 0.91f - e.insetTop; }

// Each seat's badge just inside its hand, towards the table's centre.
void BadgesInsideHands(TableLayout& layout) {
  const float halfCard = kHalfCard * 100;
  layout.badgeY[0] = layout.handY[0] * 100 + halfCard + 100;
  layout.badgeY[1] = layout.handY[1] * 100 - halfCard - 100;
}

// The counters at the right edge of the table: the player's above its hand, the computer's a
// card below its own.
void CountersByHands(TableLayout& layout) {
  const float halfCard = Card::CardHeight * 0.5f * 100;
  layout.counterHome[0] = {445, layout.handY[0] * 100 + halfCard + 30, 0};
  layout.counterHome[1] = {445, layout.handY[1] * 100 - 48 - Card::CardHeight * 100 - 30 - 30,
                           0};
}

// The bar along the foot of the screen, scaled about the safe lower edge; the controls at its ends
// kept in from the sides' cutouts.
void BarAlongTheFoot(TableLayout& layout, float bottom, bool leftHanded, const Edges& e) {
  layout.barOrigin = {0, bottom * (1 - layout.barScale)};
  const float pointsRow = bottom + tablebar::kPointsRow, namesRow = bottom + tablebar::kNamesRow;
  const auto endX = [&layout](float inset) {
    return std::min(kBarEndX, (540 - inset) / layout.barScale - kBarEndRoom);
  };
  const float leftX = -endX(e.insetLeft), rightX = endX(e.insetRight);
  const float controlX = leftHanded ? leftX : rightX;
  auto& bar = layout.bar;
  bar[static_cast<int32_t>(BarPiece::Deadwood)] = {0, bottom + tablebar::kDeadwoodRow};
  bar[static_cast<int32_t>(BarPiece::MyName)] = {-185, namesRow};
  bar[static_cast<int32_t>(BarPiece::MyPoints)] = {-185, pointsRow};
  bar[static_cast<int32_t>(BarPiece::TheirName)] = {185, namesRow};
  bar[static_cast<int32_t>(BarPiece::TheirPoints)] = {185, pointsRow};
  bar[static_cast<int32_t>(BarPiece::Exit)] = {leftHanded ? rightX : leftX, pointsRow};
  bar[static_cast<int32_t>(BarPiece::Settings)] = {controlX, pointsRow};
  // The hint beside the deadwood plate, above the settings control.
  bar[static_cast<int32_t>(BarPiece::Hint)] = {controlX, bottom + tablebar::kDeadwoodRow};
}

// For the short layouts, where the hands stand close: the computer's showdown columns from its
// hand line, the centre row midway between the two seats' columns, and each badge on its own hand
// (no felt is left between a hand and the centre row for one).
void BetweenTheColumns(TableLayout& layout) {
  layout.computerColumnDrop = 0;
  const float playerColumnsTop = layout.handY[0] - handlayout::kMeldDrop + kColumnReach;
  const float computerColumnsFoot = layout.handY[1] - kColumnReach;
  layout.centerY = (playerColumnsTop + computerColumnsFoot) * 0.5f;
  layout.badgeY[0] = layout.handY[0] * 100;
  layout.badgeY[1] = layout.handY[1] * 100;
}

TableLayout PhoneLayout(const TableScreen& screen) {
  const Edges e = EdgesOf(screen, 1);
  TableLayout layout;
  layout.gameHeight = e.gameHeight;
  layout.handY[0] = kHalfCard - e.gameHeight * 0.5f + 4.3f + e.insetBottom;
  layout.handY[1] = OpponentHandY(e);
  layout.centerY = (-e.insetTop - 2.09f + kHalfCard + 4.1f + e.insetBottom) * 0.5f;
  layout.computerColumnDrop = kHalfCard + 0.3f;
  BadgesInsideHands(layout);
  CountersByHands(layout);
  BarAlongTheFoot(layout, CanvasBottom(screen, e), screen.leftHanded, e);
  return layout;
}

TableLayout TabletLayout(const TableScreen& screen) {
  const Edges e = EdgesOf(screen, 1);
  TableLayout layout;
  layout.gameHeight = e.gameHeight;
  layout.barScale = kTabletBarScale;
  const float barTop =
      -e.gameHeight * 0.5f + e.insetBottom + tablebar::kBarTop * kTabletBarScale / 100;
  layout.handY[0] = barTop + kTabletGap + handlayout::kMeldDrop + kHalfCard;
  layout.handY[1] = OpponentHandY(e);
  BetweenTheColumns(layout);
  CountersByHands(layout);
  BarAlongTheFoot(layout, CanvasBottom(screen, e), screen.leftHanded, e);
  return layout;
}

TableLayout LandscapeLayout(const TableScreen& screen) {
  const float zoom = std::max(1.0f, kLandscapeHeight * screen.width / (10.8f * screen.height));
  const Edges e = EdgesOf(screen, zoom);
  TableLayout layout;
  layout.zoom = zoom;
  layout.gameHeight = e.gameHeight;
  layout.handY[0] =
      -e.gameHeight * 0.5f + e.insetBottom + kLandscapeGap + handlayout::kMeldDrop + kHalfCard;
  layout.handY[1] = OpponentHandY(e);
  BetweenTheColumns(layout);

  // The felt beside the table, less what a side's cutout covers: the seats' names and points in
  // one column, each level with its hand; the controls at the ends of the other, the counters
  // between them, each towards its hand.
  const float side = (1080 * zoom - 1080) / 2;
  const float leftRoom = side - e.insetLeft, rightRoom = side - e.insetRight;
  const float scale = std::min(kLandscapeBarScale, (std::min(leftRoom, rightRoom) - 20) / kPlateWidth);
  const float leftX = -(540 + leftRoom / 2), rightX = 540 + rightRoom / 2;
  const float infoX = screen.leftHanded ? rightX : leftX;
  const float controlX = screen.leftHanded ? leftX : rightX;
  const float top = e.gameHeight * 50 - e.insetTop * 100;
  const float bottom = -e.gameHeight * 50 + e.insetBottom * 100;
  const float mine = layout.handY[0] * 100, theirs = layout.handY[1] * 100;
  layout.barScale = scale;
  auto& bar = layout.bar;
  // Pieces are placed in the bar's frame, which is drawn at `scale`.
  const auto at = [scale](float x, float y) { return engine::Vec2{x / scale, y / scale}; };
  bar[static_cast<int32_t>(BarPiece::Deadwood)] = at(infoX, mine + 150 * scale);
  bar[static_cast<int32_t>(BarPiece::MyName)] = at(infoX, mine + 45 * scale);
  bar[static_cast<int32_t>(BarPiece::MyPoints)] = at(infoX, mine - 30 * scale);
  bar[static_cast<int32_t>(BarPiece::TheirName)] = at(infoX, theirs + 45 * scale);
  bar[static_cast<int32_t>(BarPiece::TheirPoints)] = at(infoX, theirs - 30 * scale);
  bar[static_cast<int32_t>(BarPiece::Exit)] = at(controlX, top - 70 * scale);
  bar[static_cast<int32_t>(BarPiece::Settings)] = at(controlX, bottom + 70 * scale);
  bar[static_cast<int32_t>(BarPiece::Hint)] = at(controlX, (mine + theirs) / 2);
  layout.counterHome[0] = {controlX, mine + 130, 0};
  layout.counterHome[1] = {controlX, theirs - 130, 0};
  return layout;
}

}  // namespace

TableLayout LayOutTable(const TableScreen& screen) {
  const float shape = screen.height * 1080 / screen.width;
  TableLayout layout = shape >= kPhoneTallness   ? PhoneLayout(screen)
                       : shape >= kTabletTallness ? TabletLayout(screen)
                                                  : LandscapeLayout(screen);
  if (screen.leftHanded) {
    layout.turnX = kLeftTurnX;
    layout.stockX = kLeftStockX;
  }
  // Tall screens get longer showdown columns and wider steps in them; a zoomed-out screen is as
  // tall as it shows.
  const float tallness = shape / layout.zoom;
  layout.columnCapacity = tallness < 1900 ? 3 : 4;
  layout.showStep = tallness < 1700 ? 0.8f : 1.0f;
  layout.layOffStep = tallness < 1700 ? 0.9f : 1.0f;
  return layout;
}
