/*
 * Feeds SDL events to the Input it refers to. Handle takes one event at a time, turns mouse and
 * finger positions into drawable pixels, and reports touches as begun, moved, ended or cancelled
 * under small integer ids. Both kinds of position depend on the sizes stored by SetSizes, so the
 * caller has to set them first and again after a Resized outcome. mouseDown_ and fingers_ record
 * which touches are open, so a move or release without a matching press starts nothing.
 */
#include "engine/sdl/event_input.h"

namespace engine::sdl {

namespace {
constexpr int kMouseTouchId = 0;
}

// A drawable 2560 wide behind a window of 1280 points gives a ratio of 2, so mouse x 100 becomes
// pixel 200. A window size of zero or less falls back to a ratio of 1 instead of dividing by it.
void EventInput::SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
  pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
  pointToPixelX_ = windowWidth > 0 ? static_cast<float>(pixelWidth_) / windowWidth : 1;
  pointToPixelY_ = windowHeight > 0 ? static_cast<float>(pixelHeight_) / windowHeight : 1;
}

Vec2 EventInput::MousePixel(int x, int y) const {
  return {x * pointToPixelX_, y * pointToPixelY_};
}

// Forgetting the touches matters as much as cancelling them: a release that arrives later finds
// nothing open and is ignored, so no touch is both cancelled and ended.
void EventInput::CancelAll() {
  if (mouseDown_) input_.TouchCanceled(kMouseTouchId);
  mouseDown_ = false;
  for (auto& [finger, id] : fingers_) input_.TouchCanceled(id);
  fingers_.clear();
}

Key EventInput::KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    // SDL gives keys without a character codes far above 127, so the range check must come before
    // the narrowing cast.
    default:
      // Letter and digit keys are their lower-case ASCII codes in SDL.
      return code > 0 && code < 128 ? KeyForChar(static_cast<char>(code)) : Key::Unknown;
  }
}

EventInput::Outcome EventInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return Outcome::Quit;

    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // A second press with no release between them cancels the open touch first, so id 0 is not
      // begun twice.
      if (mouseDown_) input_.TouchCanceled(kMouseTouchId);
      mouseDown_ = true;
      mousePixel_ = MousePixel(event.button.x, event.button.y);
      input_.TouchBegan(kMouseTouchId, mousePixel_);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      // Stored even with the button up, because a wheel event is reported at this pixel.
      mousePixel_ = MousePixel(event.motion.x, event.motion.y);
      if (mouseDown_) input_.TouchMoved(kMouseTouchId, mousePixel_);
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.preciseY == 0) break;
      input_.WheelScrolled(mousePixel_, event.wheel.preciseY);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_)
        break;
      mouseDown_ = false;
      mousePixel_ = MousePixel(event.button.x, event.button.y);
      input_.TouchEnded(kMouseTouchId, mousePixel_);
      break;

    case SDL_FINGERDOWN: {
      Vec2 at{event.tfinger.x * pixelWidth_, event.tfinger.y * pixelHeight_};
      // emplace leaves an existing entry alone, so a repeated finger-down keeps its id and the
      // counter advances only for a new finger.
      auto [it, fresh] = fingers_.emplace(event.tfinger.fingerId, nextFingerId_);
      if (fresh) ++nextFingerId_;
      input_.TouchBegan(it->second, at);
      break;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(event.tfinger.fingerId);
      if (it != fingers_.end())
        input_.TouchMoved(it->second, {event.tfinger.x * pixelWidth_, event.tfinger.y * pixelHeight_});
      break;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(event.tfinger.fingerId);
      if (it == fingers_.end()) break;
      input_.TouchEnded(it->second, {event.tfinger.x * pixelWidth_, event.tfinger.y * pixelHeight_});
      fingers_.erase(it);
      // Numbering restarts only when no finger is left, so an id still held is not handed out
      // again: with 1 and 2 down and 1 lifted, the next finger gets 3.
      if (fingers_.empty()) nextFingerId_ = 1;
      break;
    }

    case SDL_KEYDOWN:
      if (!event.key.repeat) {
        Key key = KeyFor(event.key.keysym.sym);
        if (key != Key::Unknown) input_.KeyPressed(key);
      }
      break;

    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return Outcome::Resized;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          CancelAll();
          break;
        default:
          break;
      }
      break;

    default:
      break;
  }
  return Outcome::None;
}

}  // namespace engine::sdl
