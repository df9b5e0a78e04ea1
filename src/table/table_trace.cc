/*
 * Hooks a screen's sounds, the desk's steps, the scheduler's calls and the deck's card views to
 * one trace on construction, and unhooks them on destruction.
 */
#include "table/table_trace.h"

#include "engine/world.h"
#include "table/game_desk.h"

ScreenTrace::ScreenTrace(Trace& trace, CurrentScreen& screen, const char* name) : screen_(screen) {
  trace.Screen(name);
  screen.SetSoundListener([&trace](const std::string& sound) { trace.Sound(sound); });
}

ScreenTrace::~ScreenTrace() { screen_.SetSoundListener(nullptr); }

TableTrace::TableTrace(Trace& trace, engine::World& world, GameDesk& desk, CurrentScreen& screen)
    : screen_(trace, screen, CurrentScreen::SceneName(CurrentScreen::GameScene)),
      trace_(trace),
      desk_(desk) {
  desk.SetTrace(&trace);
  watches_ = trace.WatchCards(desk.Deck());
  // The table writes its own steps, with their seats; the scheduler reports everyone else's.
  trace.ObserveScheduler(world.Calls(), &desk);
}

// After this body the members go in reverse order: the card views come back first, the sound
// listener goes last.
TableTrace::~TableTrace() {
  trace_.StopObserving();
  desk_.SetTrace(nullptr);
}
