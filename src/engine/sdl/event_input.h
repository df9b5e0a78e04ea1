// Intent: turn SDL's mouse, finger and key events into the engine's touch and key input, so the
// game sees the same touches from a desktop mouse, a touch screen and a phone.
//
// Rules kept:
// - The mouse is the first touch (id 0) while its left button is held; fingers get ids 1, 2, ...
//   in the order they go down. Mouse events SDL synthesises from fingers are ignored, so a finger
//   is never seen twice.
// - Positions are real pixels, y down: mouse coordinates come in window points and are scaled by
//   the drawable/window ratio (high-DPI); finger coordinates come normalised 0..1 and are scaled
//   by the drawable size.
// - A window losing focus cancels the touches in progress, so no control stays half pressed. (The
//   mouse leaving the window does not: SDL keeps a held mouse captured, so a drag may pass outside.)
// - The mouse wheel (never one SDL makes from fingers) is fed with the pixel the mouse was last
//   seen at, held or not, in notches as the system reports them (fractions from a touchpad), so a
//   system set to "natural" scrolling keeps it.
// - Escape and the phone's back key are the back key; letters, digits, Enter, Space, Backspace map
//   to their keys; key repeats are not new presses.
// - The event says whether it asked the app to quit or the window changed size; the host acts.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/input.h"

namespace engine::sdl {

class EventInput {
 public:
  enum class Outcome { None, Quit, Resized };

  explicit EventInput(Input& input) : input_(input) {}

  // Drawable pixels and window points, to scale mouse and finger positions.
  void SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);

  Outcome Handle(const SDL_Event& event);

  // The key an SDL key stands for (Key::Unknown for keys the game does not read).
  static Key KeyFor(SDL_Keycode code);

 private:
  Vec2 MousePixel(int x, int y) const;
  void CancelAll();

  Input& input_;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  float pointToPixelX_ = 1, pointToPixelY_ = 1;
  bool mouseDown_ = false;
  Vec2 mousePixel_;  // where the mouse was last seen
  std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch id
  int nextFingerId_ = 1;
};

}  // namespace engine::sdl
