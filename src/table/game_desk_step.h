// Intent: name a step of the table's timeline by its method, so a step that does not exist does
// not compile and the name it is traced and cancelled by is always the method's own.
// For the table's own files only.
#pragma once

#include "table/game_desk.h"

#define DESK_STEP(method) (GameDesk::Step{&GameDesk::method, #method})
