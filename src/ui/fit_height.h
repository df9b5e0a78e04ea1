// Intent: keep a layout drawn for screens of a given height whole on a shorter screen, and leave
// it exactly as it is on a taller one.
//
// Rules kept:
// - `content`, centred in `screen`, is as wide as `screen` and as high as it or `designHeight`,
//   whichever is more: on a screen at least that high, whatever is pinned to its edges follows the
//   screen's edges at full size.
// - On a shorter screen it is shrunk about the screen's middle until it is as high as the screen,
//   so the layout keeps every gap it has at `designHeight`, only smaller.
// - It follows the screen every frame, as turning a phone or resizing a window changes its height.
#pragma once

#include "engine/canvas.h"

namespace shell {

void FitToHeight(const engine::RectNode& screen, engine::RectNode& content, float designHeight);

}  // namespace shell
