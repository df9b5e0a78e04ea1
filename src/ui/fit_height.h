// Intent: keep a layout drawn for screens of a given height whole on a shorter screen, and leave
// it exactly as it is on a taller one.
//
// Rules kept:
// - `content`, centred in `screen`, is as wide as `screen` and as high as it or `designHeight`,
//   whichever is more: on a screen at least that high, whatever is pinned to its edges follows the
//   screen's edges at full size.
// - On a shorter screen it is shrunk about the screen's middle until it is as high as the screen,
//   so the layout keeps every gap it has at `designHeight`, only smaller; it is made wider in
//   the same measure, so what is pinned to its sides still reaches the screen's sides.
// - Given the screen's side cutouts (a phone turned on its side has its notch at one end),
//   `content` is as wide as the screen between them and centred there, so what is pinned to its
//   sides stays clear of them.
// - `KeepInside` shrinks `box` (a dialog, drawn `size` large) about its own centre until it
//   fits in `screen` with a margin, and leaves it at full size where it fits.
// - Both follow the screen every frame, as turning a phone or resizing a window changes its
//   shape.
#pragma once

#include <functional>

#include "engine/canvas.h"

namespace shell {

// The left and the right cutouts of the screen, in the screen's canvas units; asked every frame.
using SideCutouts = std::function<engine::Vec2()>;

void FitToHeight(const engine::RectNode& screen, engine::RectNode& content, float designHeight,
                 SideCutouts sides = nullptr);
void KeepInside(const engine::RectNode& screen, engine::RectNode& box, engine::Vec2 size);

}  // namespace shell
