// Intent: lay out the table's indicators as the game screen shows them: the turn indicator with
// its six faces, a deadwood counter with its number, a border strip, the knock hammer. Each
// builder makes the element's whole subtree under the parent it is given and hands back the
// controller, so the game screen, the score sheet and the tests all get the same element.
//
// Rules kept:
// - Sizes are the pictures' design sizes in canvas units (art/picture_names.h), so nothing is
//   stretched; positions are left to the caller.
// - Every element comes in its resting state: the indicator upright on `Enemy`, the counter and
//   the hammer hidden, the strip closed.
// - The action faces of the indicator are buttons without a press handler; the screen wires them
//   to the table.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "presentation/border.h"
#include "presentation/deadwood_frame.h"
#include "presentation/hammer.h"
#include "presentation/turn_button.h"

TurnButton* BuildTurnButton(engine::RectNode& parent);

// The counter's frame and its number label, both children of `parent` (the number a sibling of
// the frame, above it), `name` naming the frame.
DeadwoodFrame* BuildDeadwoodFrame(engine::RectNode& parent, const std::string& name);

Border* BuildBorder(engine::Node& parent, const std::string& name);

Hammer* BuildHammer(engine::RectNode& parent);
