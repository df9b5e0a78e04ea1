// Intent: let the art code set words in the game's typeface without knowing how a font file is
// read, so the drawing library stays free of any platform library and its tests can run with a
// stand-in.
//
// Rules kept: a source renders a run of UTF-8 text, DejaVu Sans (bold or regular) at a pixel
// size, as coverage 0..1 in a grid of its own; `outline` > 0 asks for the same run fattened by
// that many pixels on every side (the grid then starts that many pixels further up and left).
// `baseline` is the baseline's row in the grid. A source that cannot answer returns false.
#pragma once

#include <string>

#include "art/mask.h"

namespace art {

struct GlyphRun {
  Mask coverage;  // x0, y0 unused: the grid is the run's own
  float baseline = 0;
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual bool Render(const std::string& text, int pixelSize, bool bold, int outline,
                      GlyphRun& out) const = 0;
};

}  // namespace art
