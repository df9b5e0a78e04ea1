// Intent: attach a screen, and the game screen's table, to a trace for as long as the screen
// lives: the screen's sounds (every screen), and the table's own steps, the cards' operations and
// the other delayed calls of the world (the game screen) all go to the trace, and everything is
// taken off again when the attachment goes.
//
// Rules kept:
// - Attaching writes the screen's "screen" line; nothing else of the game changes.
// - The attachment must go before the table, the screen and the cards it watches (make it after
//   them, or hold it in a member declared after them); it leaves each as it found it.
// - The trace itself outlives the attachment: one trace may record a whole run of many screens.
//
// Use: `gin-rummy sim` and the tests attach the headless table; with `play --trace FILE` the run's
// trace is handed to the screens, and each screen handed one holds a `ScreenTrace` (the game
// screen a `TableTrace`) as a member declared after what it watches.
#pragma once

#include <vector>

#include "table/trace.h"

class Card;
class CurrentScreen;
class GameDesk;
namespace engine {
class World;
}

class ScreenTrace {
 public:
  ScreenTrace(Trace& trace, CurrentScreen& screen, const char* name);
  ScreenTrace(const ScreenTrace&) = delete;
  ScreenTrace& operator=(const ScreenTrace&) = delete;
  ~ScreenTrace();

 private:
  CurrentScreen& screen_;
};

class TableTrace {
 public:
  TableTrace(Trace& trace, engine::World& world, GameDesk& desk, CurrentScreen& screen);
  TableTrace(const TableTrace&) = delete;
  TableTrace& operator=(const TableTrace&) = delete;
  ~TableTrace();

 private:
  ScreenTrace screen_;
  Trace& trace_;
  GameDesk& desk_;
  Trace::CardWatches watches_;
};
