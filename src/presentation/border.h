// Intent: a decorative strip that opens above or below a panel: a centre ornament that turns and
// fades in, then two end pieces that slide in from the far sides onto it; closing runs the same
// way back.
//
// Rules kept:
// - The strip is three pictures, children of this node: `center`, `left` and `right`. At rest
//   (shown) the two ends lie at local x = 0; hidden, `left` waits at x = 487 and `right` at
//   x = -487, each end picture drawn from its pivot outwards, so sliding to 0 lays it beside the
//   ornament.
// - `Reset()` (also run on the strip's first frame) hides the strip at once: every piece white
//   with opacity 0, the ornament unturned, the ends at their far places.
// - `Show()` puts the ends opaque at their far places at once, then turns the ornament to 180 in
//   the plane while it fades in (0.2 s) and slides the ends in over the next 0.2 s.
// - `Hide()` slides the ends out (0.3 s, linear), then turns the ornament back the way it came
//   while it fades out (0.1 s).
// - Show and Hide are routines of this node; a Hide right after a Show does not stop the Show, so
//   the ends may slide out while they still slide in, as a player tapping quickly would expect.
// Main thread only.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "engine/coroutine.h"
#include "engine/node.h"

class Border : public engine::Behaviour {
 public:
  // Where the end pieces wait while the strip is closed, in canvas units.
  static constexpr float kEndOffset = 487;

  explicit Border(std::string name = "Border");

  void Reset();
  void Show();
  void Hide();

  engine::Image* center = nullptr;
  engine::Image* left = nullptr;
  engine::Image* right = nullptr;

 protected:
  void Start() override { Reset(); }

 private:
  engine::Routine ShowRoutine();
  engine::Routine HideRoutine();
};
