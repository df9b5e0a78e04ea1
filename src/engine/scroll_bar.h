// Intent: tell at a glance that a scroll view holds more than it shows, and where in it the view
// stands: a thumb along the view's right edge on a faint track, as long as the share of the
// content that shows and placed by the scroll offset; nothing while everything fits.
//
// Rules kept:
// - Track and thumb are plain rectangles, children of the view pinned to its top right corner, so
//   the view clips them and they never move with the content; they catch no touch, so a drag that
//   begins on them still scrolls the view.
// - The bar follows the offset in the frame the content moved: behaviours run after the canvas
//   input. The thumb is never shorter than `kMinThumb` canvas units.
// Main thread only; the bar lives under the view it follows.
#pragma once

#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

class ScrollBar : public Behaviour {
 public:
  static constexpr float kMinThumb = 40;

  // Puts a bar `width` canvas units wide on `view`: the thumb in `color`, the track in it too at a
  // fifth of its opacity.
  static ScrollBar& Add(ScrollView& view, float width, Color color);

  ScrollBar(ScrollView& view, Image& track, Image& thumb);
  Image& Thumb() const { return thumb_; }

 protected:
  void Update() override;

 private:
  ScrollView& view_;
  Image& track_;
  Image& thumb_;
};

}  // namespace engine
