// Intent: say where the table's rows lie on a screen of a given shape: both hand lines, the
// centre line of the stock and the discard pile, the seats' badges and the size of the bar of
// labels and controls along the foot of the screen. One function picks the layout by the shape;
// each layout is a plain function of the screen's size and safe insets.
//
// Rules kept:
// - The table is 10.8 world units wide on every screen; only the rows move.
// - A phone-shaped screen (at least 1800 tall for 1080 wide) is laid out from the edges inward:
//   each hand keeps its distance from its screen edge and the centre line its place, whatever
//   the height.
// - A shorter screen down to 3:4 has no room for that: its rows are stacked from the foot up
//   (the bar drawn smaller, the player's hand just above it with room for its dropped melds),
//   the computer's hand keeps the top edge, and each seat's badge is shown on its own hand. At
//   the showdown the computer's columns start on its hand line, and the centre line lies
//   midway in the felt the two seats' columns leave free, so the turn indicator stays clear of
//   them as it stays clear of the hands in play.
// - Screens wider than 3:4 have no layout of their own yet and take the phone's.
// The game logic and the screen's content both read the rows from here, so they agree.
#pragma once

#include <array>
#include <cstdint>

struct TableScreen {
  float width = 0, height = 0;           // pixels
  float insetTop = 0, insetBottom = 0;   // safe insets, pixels
};

struct TableLayout {
  std::array<float, 2> handY{0, 0};    // world units, by seat (Myself, Opponent)
  float centerY = 0;                   // world units: the stock, the pile, the turn indicator
  std::array<float, 2> badgeY{0, 0};   // canvas units, by seat: a seat's action badge
  float barScale = 1;                  // the bar's scale about the screen's safe lower edge
  float computerColumnDrop = 0;        // world units below its line: the computer's showdown
  // The showdown's columns: cards in one before it splits, and the steps between them when
  // shown and after a lay-off (world units).
  int32_t columnCapacity = 3;
  float showStep = 0.8f;
  float layOffStep = 0.9f;
};

// The bar along the foot of the screen, in canvas units above its safe lower edge at scale 1:
// both seats' points with the exit and settings controls, the seats' names above them, the
// player's deadwood above those; `kBarTop` is where its highest row ends.
namespace tablebar {
constexpr float kPointsRow = 80;
constexpr float kNamesRow = 150;
constexpr float kDeadwoodRow = 250;
constexpr float kBarTop = kDeadwoodRow + 44;
}  // namespace tablebar

TableLayout LayOutTable(const TableScreen& screen);
