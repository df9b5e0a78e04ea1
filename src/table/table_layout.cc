#include "table/table_layout.h"

#include "cards/card.h"
#include "table/hand_layout.h"

namespace {

// Screen heights for a screen 1080 wide: from here up a screen is phone-shaped; below the
// second, wider than 3:4.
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

struct Edges {
  float gameHeight;              // the visible height, world units
  float insetTop, insetBottom;   // world units
};

Edges EdgesOf(const TableScreen& screen) {
  const float toWorld = 1080.0f / screen.width / 100.0f;
  return {screen.height * 10.8f / screen.width, screen.insetTop * toWorld,
          screen.insetBottom * toWorld};
}

// The computer's hand keeps its distance from the top edge on every shape.
float OpponentHandY(const Edges& e) { return e.gameHeight * 0.5f - 2.7f + 0.91f - e.insetTop; }

// Each seat's badge just inside its hand, towards the table's centre.
void BadgesInsideHands(TableLayout& layout) {
  const float halfCard = kHalfCard * 100;
  layout.badgeY[0] = layout.handY[0] * 100 + halfCard + 100;
  layout.badgeY[1] = layout.handY[1] * 100 - halfCard - 100;
}

TableLayout PhoneLayout(const TableScreen& screen) {
  const Edges e = EdgesOf(screen);
  TableLayout layout;
  layout.handY[0] = kHalfCard - e.gameHeight * 0.5f + 4.3f + e.insetBottom;
  layout.handY[1] = OpponentHandY(e);
  layout.centerY = (-e.insetTop - 2.09f + kHalfCard + 4.1f + e.insetBottom) * 0.5f;
  layout.computerColumnDrop = kHalfCard + 0.3f;
  BadgesInsideHands(layout);
  return layout;
}

TableLayout TabletLayout(const TableScreen& screen) {
  const Edges e = EdgesOf(screen);
  TableLayout layout;
  layout.barScale = kTabletBarScale;
  const float barTop =
      -e.gameHeight * 0.5f + e.insetBottom + tablebar::kBarTop * kTabletBarScale / 100;
  layout.handY[0] = barTop + kTabletGap + handlayout::kMeldDrop + kHalfCard;
  layout.handY[1] = OpponentHandY(e);
  layout.computerColumnDrop = 0;
  const float playerColumnsTop = layout.handY[0] - handlayout::kMeldDrop + kColumnReach;
  const float computerColumnsFoot = layout.handY[1] - kColumnReach;
  layout.centerY = (playerColumnsTop + computerColumnsFoot) * 0.5f;
  // No felt is left between a hand and the centre row for a badge: it shows on its own hand.
  layout.badgeY[0] = layout.handY[0] * 100;
  layout.badgeY[1] = layout.handY[1] * 100;
  return layout;
}

}  // namespace

TableLayout LayOutTable(const TableScreen& screen) {
  const float tallness = screen.height * 1080 / screen.width;
  TableLayout layout = tallness < kPhoneTallness && tallness >= kTabletTallness
                           ? TabletLayout(screen)
                           : PhoneLayout(screen);
  // Tall screens get longer showdown columns and wider steps in them.
  layout.columnCapacity = tallness < 1900 ? 3 : 4;
  layout.showStep = tallness < 1700 ? 0.8f : 1.0f;
  layout.layOffStep = tallness < 1700 ? 0.9f : 1.0f;
  return layout;
}
