// Intent: the few surfaces the game's pictures share (gold, a raised button, a dark plate, a
// word in white), made in one place so every badge, button and banner belongs to one set.
//
// Rules kept: each helper paints in the caller's design units through the canvas's transform and
// touches nothing outside the rectangle it is given, so a picture's transparent margin stays
// transparent. Hairlines go through `AtLeastPixels`, so small pictures keep their edges.
#pragma once

#include <string>

#include "art/canvas.h"
#include "art/text.h"

namespace art {

// Maps a design `width` units wide onto the whole canvas width with one scale for both axes, for
// pictures drawn for any aspect; returns the design height that then fills the canvas.
float UseDesignWidth(Canvas& c, float width);

// Polished gold running top to bottom over `r`.
Paint Gold(Rect r);
// Gold lit along the middle of `r` and darker at its top and bottom, for pieces that must look
// the same after a half turn.
Paint GoldBand(Rect r);
inline constexpr Rgba kGoldDark = Hex(0x6e4a12);
inline constexpr Rgba kGoldLight = Hex(0xffe9a0);
inline constexpr Rgba kCream = Hex(0xfdf6e3);

// A button that stands up from the table: a darker lip under its face, the face lit from above,
// a fine light line along its top. `lip` is the lip's height in design units (0: flat).
void RaisedPill(Canvas& c, Rect r, Rgba color, float lip);
// A dark, gold-rimmed plate with rounded corners `radius`.
void GoldRimPlate(Canvas& c, Rect r, float radius, Rgba fill, float rim);
// A bold word in `color` with a soft dark shadow below it, fitted into `box` by its capitals.
void ShadowedWord(Canvas& c, const std::string& word, Rect box, Rgba color);
// The word a ribbon of `ribbon` colour carries: white warming to cream, rimmed in the ribbon's
// darkest shade and lifted by a shadow, so it reads at a glance on any of the ribbons' colours.
// `align` places it in `box` as TextStyle::align does.
void RibbonWord(Canvas& c, const std::string& word, Rect box, Rgba ribbon, float align = 0);

}  // namespace art
