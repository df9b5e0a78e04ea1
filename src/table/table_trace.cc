#include "table/table_trace.h"

#include "engine/world.h"
#include "table/game_desk.h"

TableTrace::TableTrace(Trace& trace, engine::World& world, GameDesk& desk, CurrentScreen& screen)
    : trace_(trace), desk_(desk), screen_(screen) {
  trace.Screen(CurrentScreen::SceneName(CurrentScreen::GameScene));
  desk.trace = &trace;
  watches_ = trace.WatchCards(desk.gameCards);
  // The table writes its own steps, with their seats; the scheduler reports everyone else's.
  trace.ObserveScheduler(world.Calls(), &desk);
  screen.SetSoundListener([&trace](const std::string& name) { trace.Sound(name); });
}

TableTrace::~TableTrace() {
  screen_.SetSoundListener(nullptr);
  trace_.StopObserving();
  desk_.trace = nullptr;
}
