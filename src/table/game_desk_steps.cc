// The table's scheduled steps. Every step of a hand that runs some seconds after another is
// scheduled here under its method's name, so the chain can be cancelled by name (the hints), all
// at once (a new hand) and traced as it runs.
#include "table/game_desk.h"
#include "table/trace.h"

void GameDesk::After(const Step& step, float delay) {
  // Two pointers: small enough for the call to be kept without a block of its own.
  Invoke(step.name, delay, [this, &step] {
    TraceCall(step.name);
    (this->*step.run)();
  });
}

void GameDesk::TraceCall(const char* name, int32_t seat) const {
  if (trace) trace->Call(name, seat);
}

void GameDesk::TraceInput(const char* name, const Card* card) const {
  if (trace) trace->Input(name, card);
}
