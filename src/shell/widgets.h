// Intent: the few interface pieces every screen and dialog of the shell lays out the same way: a
// picture button with its caption, a caption alone, a full-screen picture.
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

}  // namespace shell
