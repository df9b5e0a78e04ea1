// Intent: letters as shapes like any other: DejaVu Sans set into a box of the picture, sized by
// the box and not by a point size, so a word fills its badge the same at 1x and at 2x.
//
// Rules kept:
// - `Cap` fitting makes the height of a capital letter the box's height and sits the baseline on
//   the box's bottom (descenders hang below), so words of one size line up whatever their letters.
//   `Ink` fitting makes the drawn letters themselves fill the box (a rank, a big letter).
// - A word too wide for its box is first narrowed, down to `squeeze` of its width, then shrunk.
// - The letters are rendered at the pixel size they are shown at; outlines come from the font's
//   own stroker, so they stay round at every size.
#pragma once

#include <string>

#include "art/canvas.h"

namespace art {

enum class TextFit { Cap, Ink };

struct TextStyle {
  bool bold = true;
  Paint fill = Rgba{1, 1, 1, 1};
  TextFit fit = TextFit::Cap;
  float align = 0;      // -1 left, 0 centre, 1 right within the box
  float squeeze = 0.8f; // the narrowest a word may be pressed, as a share of its width
  float outline = 0;    // design units; 0: none
  Rgba outlineColor{0, 0, 0, 1};
  Rgba shadowColor{0, 0, 0, 0};  // opacity 0: no shadow
  Vec2 shadowOffset{0, 0};
  float shadowBlur = 0;
};

// Draws `text` into `box` (design units) through the canvas's transform. Nothing happens without
// fonts.
void DrawText(Canvas& canvas, const std::string& text, Rect box, const TextStyle& style);

}  // namespace art
