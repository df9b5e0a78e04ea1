// Intent: attach one game screen's table to a trace for as long as the screen lives: the table's
// own steps, the cards' operations, the screen's sounds and the other delayed calls of the world
// all go to the trace, and everything is taken off again when the attachment goes.
//
// Rules kept:
// - Attaching writes the "screen" line of the game screen; nothing else of the game changes.
// - The attachment must go before the table, the screen and the cards it watches (make it after
//   them, or hold it in a member declared after them); it leaves each as it found it.
// - The trace itself outlives the attachment: one trace may record a whole run of many screens.
//
// Use: `gin-rummy sim` and the tests attach the headless table; the game screen, when
// `Trace::Current()` is set (`play --trace FILE`), attaches the drawn one the same way.
#pragma once

#include <vector>

#include "table/trace.h"

class Card;
class CurrentScreen;
class GameDesk;
namespace engine {
class World;
}

class TableTrace {
 public:
  TableTrace(Trace& trace, engine::World& world, GameDesk& desk, CurrentScreen& screen);
  TableTrace(const TableTrace&) = delete;
  TableTrace& operator=(const TableTrace&) = delete;
  ~TableTrace();

 private:
  Trace& trace_;
  GameDesk& desk_;
  CurrentScreen& screen_;
  Trace::CardWatches watches_;
};
