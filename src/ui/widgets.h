// Intent: the few interface pieces every screen and dialog of the shell lays out the same way: a
// picture button with its caption, a caption alone, a full-screen picture, a screen's title bar.
//
// Rules kept: captions never catch touches, so a tap on a button's words presses the button; every
// piece is placed by its centre relative to its parent's centre unless the caller re-anchors it.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas.h"

namespace shell {

// Dark ink on the cream dialog box and light ink on the green menu.
inline constexpr engine::Color kInk{0.13f, 0.2f, 0.16f, 1};
inline constexpr engine::Color kLightInk{1, 0.97f, 0.88f, 1};

engine::Label* AddCaption(engine::RectNode& parent, const std::string& name,
                          const std::string& text, engine::Vec2 centre, engine::Vec2 size,
                          int fontSize, engine::Color color);

// A button showing `picture` with `caption` (may be empty) centred on it in light ink.
engine::Button* AddPictureButton(engine::RectNode& parent, const std::string& name,
                                 const std::string& picture, const std::string& caption,
                                 engine::Vec2 centre, engine::Vec2 size,
                                 std::function<void()> onClick);

// A picture over the whole of `parent`.
engine::Image* AddBackdrop(engine::RectNode& parent, const std::string& name,
                           const std::string& picture);

// A screen's title bar, `below` canvas units under the top edge of `canvas` (a notch's inset):
// the title across the top and the back button at its left, both pinned to the top edge.
inline constexpr float kTitleBarHeight = 250;
struct TitleBar {
  engine::Label* title;
  engine::Button* back;
};
TitleBar AddTitleBar(engine::RectNode& canvas, const std::string& titleName,
                     const std::string& title, float below, std::function<void()> onBack);

}  // namespace shell
