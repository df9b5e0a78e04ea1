// Intent: where the game's own advert puts its pieces on a screen of any shape, so that it reads
// whole on a phone held upright, on a tablet and in a window turned sideways.
//
// Rules kept:
// - A screen no wider than it is high stacks the fan of cards over the words, as drawn for a
//   phone; a wider one sets the words beside the fan. Either way the pieces stand as one block
//   centred on the screen, at their drawn size where it fits, else shrunk together (never grown).
// - The block keeps a margin from every edge and never meets the corner control. On an upright
//   screen the control stands lower than any phone's notch strip reaches, and the block keeps
//   below it; sideways, the control sits in the corner and the words keep clear of it.
// All measures are canvas units, on a canvas 1080 wide; positions are from its centre, y up, but
// the control's, which is from the top-right corner.
#pragma once

#include "engine/math.h"

namespace advert_layout {

// The pieces' drawn sizes: the fan's and the words' pictures, the corner control.
inline constexpr engine::Vec2 kFan{800, 640};
inline constexpr engine::Vec2 kWords{960, 200};
inline constexpr engine::Vec2 kCorner{130, 130};

struct Places {
  engine::Vec2 fan, words;
  // Of the fan and the words alike.
  float scale = 1;
  engine::Vec2 corner;
};

Places For(engine::Vec2 canvas);

}  // namespace advert_layout
