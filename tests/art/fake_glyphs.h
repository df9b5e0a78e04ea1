// A glyph source for tests without a font: each byte of the text is a column of eight bands, one
// per bit, as tall as a capital letter of the size asked for, so different words give different
// ink and a word's width grows with its length.
#pragma once

#include <cmath>
#include <string>

#include "art/glyphs.h"

namespace art_test {

class BitGlyphs : public art::GlyphSource {
 public:
  bool Render(const std::string& text, int pixelSize, bool, int outline,
              art::GlyphRun& out) const override {
    const int column = pixelSize / 8 > 0 ? pixelSize / 8 : 1;
    const int cap = static_cast<int>(std::lround(pixelSize * 0.729));
    art::Mask& m = out.coverage;
    m.width = static_cast<int>(text.size()) * column + 2 * outline;
    m.height = cap + 2 * outline;
    m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0.0f);
    for (size_t i = 0; i < text.size(); ++i)
      for (int bit = 0; bit < 8; ++bit) {
        if (!((static_cast<unsigned char>(text[i]) >> bit) & 1)) continue;
        const int y0 = bit * cap / 8, y1 = (bit + 1) * cap / 8 + 2 * outline;
        for (int y = y0; y < y1; ++y)
          for (int x = 0; x < column + 2 * outline; ++x) m.At(static_cast<int>(i) * column + x, y) = 1;
      }
    out.baseline = static_cast<float>(cap + outline);
    return true;
  }
};

}  // namespace art_test
