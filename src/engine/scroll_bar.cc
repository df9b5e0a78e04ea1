/*
 * Builds a scroll view's bar from two rectangles, then on each update derives their visibility,
 * height and position from the view's size and scroll range.
 */
#include "engine/scroll_bar.h"

#include <algorithm>

namespace engine {

namespace {

Image& AddBarPiece(ScrollView& view, const char* name, float width, Color color) {
  auto* piece = view.AddChild<Image>(name);
  piece->SetAnchor({1, 1});
  piece->SetPivot({1, 1});
  piece->SetSize({width, view.Size().y});
  piece->SetColor(color);
  piece->SetCatchesTouches(false);
  // Hidden until an update finds content to scroll.
  piece->SetActive(false);
  return *piece;
}

}  // namespace

ScrollBar& ScrollBar::Add(ScrollView& view, float width, Color color) {
  Image& track = AddBarPiece(view, "scrollTrack", width, color.WithAlpha(color.a / 5));
  Image& thumb = AddBarPiece(view, "scrollThumb", width, color);
  return *view.AddChild<ScrollBar>(view, track, thumb);
}

ScrollBar::ScrollBar(ScrollView& view, Image& track, Image& thumb)
    : Behaviour("scrollBar"), view_(view), track_(track), thumb_(thumb) {}

void ScrollBar::Update() {
  const float shown = view_.Size().y;
  const float hidden = view_.MaxScrollOffset().y;
  track_.SetActive(hidden > 0);
  thumb_.SetActive(hidden > 0);
  // Also keeps the division by `hidden` below from dividing by zero.
  if (hidden <= 0) return;
  track_.SetSize({track_.Size().x, shown});
  // With 400 shown and 600 hidden, the thumb is 400 * 400 / 1000 = 160 long.
  const float length = std::max(kMinThumb, shown * shown / (shown + hidden));
  thumb_.SetSize({thumb_.Size().x, length});
  // Negative y moves down from the top: there, offset 300 gives -(400 - 160) * 300 / 600 = -120.
  thumb_.SetAnchoredPosition({0, -(shown - length) * view_.ScrollOffset().y / hidden});
}

}  // namespace engine
