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
//   to the table. Switched off, they are drawn as they are: only their presses stop.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "presentation/border.h"
#include "presentation/deadwood_frame.h"
#include "presentation/hammer.h"
#include "presentation/turn_button.h"

// A picture of its design `size` centred at `at` in `parent`.
template <class T = engine::Image>
T* AddPicture(engine::Node& parent, const std::string& name, const std::string& picture,
              engine::Vec2 size, engine::Vec2 at = {}) {
  auto* image = parent.AddChild<T>(name);
  image->SetPicture(picture);
  image->SetSize(size);
  image->SetAnchoredPosition(at);
  return image;
}

// The same, for a picture that only decorates: a touch passes through it to what lies below.
inline engine::Image* AddDecor(engine::Node& parent, const std::string& name,
                               const std::string& picture, engine::Vec2 size,
                               engine::Vec2 at = {}) {
  engine::Image* image = AddPicture(parent, name, picture, size, at);
  image->SetCatchesTouches(false);
  return image;
}

TurnButton* BuildTurnButton(engine::RectNode& parent);

// The counter's frame and its number label, both children of `parent` (the number a sibling of
// the frame, above it), `name` naming the frame.
DeadwoodFrame* BuildDeadwoodFrame(engine::RectNode& parent, const std::string& name);

Border* BuildBorder(engine::Node& parent, const std::string& name);

Hammer* BuildHammer(engine::RectNode& parent);
