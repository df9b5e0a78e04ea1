// Intent: hand out any picture of the game by its name, drawn at the pixel size it will be
// shown at, so a renderer, a tool or a test needs to know nothing but the names in
// picture_names.h.
//
// Rules kept: every name that `ForEachPicture` lists is known here and nothing else; an unknown
// name or a size below one pixel gives an empty image, never a failure. Drawing is pure: the same
// name, size and glyphs give the same pixels, and nothing is kept between calls (whoever shows
// the pictures caches them per size).
#pragma once

#include <string>

#include "art/canvas.h"
#include "art/glyphs.h"

namespace art {

bool KnowsPicture(const std::string& name);

// `name` at `width` x `height` pixels, text set through `glyphs` (null: pictures without their
// words).
Image DrawPicture(const std::string& name, int width, int height, const GlyphSource* glyphs);

}  // namespace art
