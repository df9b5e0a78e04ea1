// Intent: say where the table's rows lie on a screen of a given shape: both hand lines, the
// centre line of the stock and the discard pile with the turn indicator between them, the seats'
// badges, the showdown's columns, the deadwood counters and the bar of labels and controls. One
// function picks the layout by the shape; each layout is a plain function of the screen's size,
// its safe insets and the player's hand.
//
// Rules kept:
// - The hands lie across a table 10.8 world units wide. A screen is 10.8 wide too, and the
//   canvas 1080 units, except in landscape, where the screen shows `zoom` times as much and the
//   table's part of the canvas is drawn 1/zoom as large, so one world unit stays 100 of its units.
// - A phone-shaped screen (at least 1800 tall for 1080 wide) is laid out from the edges inward:
//   each hand keeps its distance from its screen edge and the centre line its place, whatever
//   the height.
// - A shorter screen down to 3:4 has no room for that: its rows are stacked from the foot up
//   (the bar drawn smaller, the player's hand just above it with room for its dropped melds),
//   the computer's hand keeps the top edge, and each seat's badge is shown on its own hand. At
//   the showdown the computer's columns start on its hand line, and the centre line lies
//   midway in the felt the two seats' columns leave free, so the turn indicator stays clear of
//   them as it stays clear of the hands in play.
// - A screen wider than 3:4 (landscape) is zoomed out until it is kLandscapeHeight world units
//   tall: the table's column is stacked as on a short screen with no bar below it, and the bar's
//   pieces stand in the felt beside the table: the seats' names and points on one side, each
//   level with its hand, the controls and the deadwood counters on the other.
// - The bar's pieces keep out of the safe insets on every side: the controls at the bar's ends
//   move in from a side's cutout, and the landscape's columns stand in the felt the cutouts
//   leave.
// - Left-handed, the controls are on the left: the turn indicator at the left end of the centre
//   row (the stock moved right to make room), the settings control at the left end of the bar,
//   the landscape's control column on the left.
// The game logic and the screen's content both read the rows from here, so they agree.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math.h"

struct TableScreen {
  float width = 0, height = 0;           // pixels
  float insetTop = 0, insetBottom = 0;   // safe insets, pixels
  bool leftHanded = false;
  float insetLeft = 0, insetRight = 0;   // a phone on its side: the notch's end, pixels
};

// The bar's pieces, each placed in the bar's own frame (canvas units of the table's part).
enum class BarPiece : int32_t { Deadwood, MyName, MyPoints, TheirName, TheirPoints, Exit, Settings, Hint };
inline constexpr int32_t kBarPieces = 8;

struct TableLayout {
  float zoom = 1;                      // how much more than 10.8 world units the screen shows
  float gameHeight = 0;                // the visible height, world units
  std::array<float, 2> handY{0, 0};    // world units, by seat (Myself, Opponent)
  float centerY = 0;                   // world units: the stock, the pile, the turn indicator
  float stockX = -2.5f, pileX = 2.5f;  // world units
  float turnX = 0;                     // canvas units: the turn indicator
  std::array<float, 2> badgeY{0, 0};   // canvas units, by seat: a seat's action badge
  float barScale = 1;                  // the bar's scale about its origin
  engine::Vec2 barOrigin{0, 0};        // canvas units: where the bar's frame lies
  std::array<engine::Vec2, kBarPieces> bar{};  // the bar's pieces, by BarPiece
  std::array<engine::Vec3, 2> counterHome{};   // canvas units, by seat: the deadwood counters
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
