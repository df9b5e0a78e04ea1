// Intent: name a step of the table's timeline by its method, so a step that does not exist does
// not compile and the name it is traced and cancelled by is always the method's own.
// For the table's own files only.
#pragma once

#include "table/game_desk.h"

// Each step is a constant that lives for the whole run, so a scheduled step holds only its address.
#define DESK_STEP(method)                                              \
  ([]() -> const GameDesk::Step& {                                     \
    static constexpr GameDesk::Step kStep{&GameDesk::method, #method}; \
    return kStep;                                                      \
  }())
