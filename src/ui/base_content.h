// Intent: the parts every screen lays out on top of its own content: the busy panel with its
// spinner, and the transition cover with its see-through window.
//
// Rules kept: the cover is a full-screen, see-through panel that catches every touch, with four
// black bars around a square window; the window's scale says how much of the screen shows (0:
// none, 5: more than the tallest phone). The bars are laid out by `LayOutCover` from the window's
// scale, never by a frame late, so the cover never lets a frame of the next screen through. Both
// are built last, so they lie above the screen's content; the cover comes active and closed, the
// rotate panel inactive.
#pragma once

#include <array>

#include "engine/canvas.h"

struct BaseContent {
  engine::Image* maskPanel = nullptr;   // the cover
  engine::RectNode* maskImage = nullptr;  // its window
  std::array<engine::Image*, 4> coverBars{};  // above, below, left and right of the window
  engine::Image* imageRotatePanel = nullptr;
  engine::RectNode* spinner = nullptr;  // turned in steps while the rotate panel shows
};

// The window's side in canvas units at scale 1.
inline constexpr float kCoverWindowSide = 640;

// Builds the rotate panel and the cover as the last children of `canvas`.
BaseContent BuildBaseContent(engine::RectNode& canvas);

// Lays the bars around the window as its scale now stands.
void LayOutCover(const BaseContent& content);
