#include "services/advert_layout.h"

#include <algorithm>

namespace advert_layout {

namespace {

// Upright: the control 220 below the top edge, the block kept a band that deep and the control's
// lower half from the top and the bottom alike, so that it stays in the middle.
constexpr engine::Vec2 kUprightCorner{-110, -220};
constexpr float kUprightSide = 60;
constexpr float kUprightBand = 220 + kCorner.y / 2 + 20;
constexpr float kStackGap = 160;
// Sideways: the control in the corner, the block a margin from every edge.
constexpr engine::Vec2 kSidewaysCorner{-90, -90};
constexpr float kSidewaysMargin = 40;
constexpr float kSideGap = 40;
// What the words keep between them and the control.
constexpr float kCornerGap = 10;

Places Stacked(engine::Vec2 canvas) {
  const engine::Vec2 block{std::max(kFan.x, kWords.x), kFan.y + kStackGap + kWords.y};
  Places p;
  p.scale = std::min({1.0f, (canvas.x - 2 * kUprightSide) / block.x,
                      (canvas.y - 2 * kUprightBand) / block.y});
  p.fan = {0, (block.y - kFan.y) / 2 * p.scale};
  p.words = {0, -(block.y - kWords.y) / 2 * p.scale};
  p.corner = kUprightCorner;
  return p;
}

Places SideBySide(engine::Vec2 canvas) {
  const engine::Vec2 block{kFan.x + kSideGap + kWords.x, std::max(kFan.y, kWords.y)};
  float scale = std::min({1.0f, (canvas.x - 2 * kSidewaysMargin) / block.x,
                          (canvas.y - 2 * kSidewaysMargin) / block.y});
  // The words, at the block's right and middle height, clear the control when their top is below
  // its foot or their right edge short of its left; on a very wide screen neither may hold yet.
  const float controlFoot = -kSidewaysCorner.y + kCorner.y / 2 + kCornerGap;
  const float controlLeft = -kSidewaysCorner.x + kCorner.x / 2 + kCornerGap;
  const float belowIt = (canvas.y - 2 * controlFoot) / kWords.y;
  const float besideIt = (canvas.x / 2 - controlLeft) / (block.x / 2);
  scale = std::min(scale, std::max(belowIt, besideIt));
  Places p;
  p.scale = scale;
  p.fan = {-(block.x - kFan.x) / 2 * scale, 0};
  p.words = {(block.x - kWords.x) / 2 * scale, 0};
  p.corner = kSidewaysCorner;
  return p;
}

}  // namespace

Places For(engine::Vec2 canvas) {
  return canvas.x > canvas.y ? SideBySide(canvas) : Stacked(canvas);
}

}  // namespace advert_layout
