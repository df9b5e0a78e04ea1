// Intent: say where a rectangle of the canvas lies after every scale and move above it, so layout
// tests can ask whether two things touch in the words a player would use: top, foot, a line between.
#pragma once

#include "engine/canvas.h"

namespace rect_edges {

// The canvas height of the line `share` of the way up the rectangle: 0 its foot, 1 its top.
inline float HeightAt(const engine::RectNode& n, float share) {
  return n.TransformPoint({0, n.RectMin().y + n.Size().y * share, 0}).y;
}
inline float Top(const engine::RectNode& n) { return HeightAt(n, 1); }
inline float Bottom(const engine::RectNode& n) { return HeightAt(n, 0); }

}  // namespace rect_edges
