// Intent: turn the window system's events into the per-frame touch and key state the game reads.
//
// Rules kept: the backend injects events whenever they arrive; the World samples them once at the
// start of each frame, so a frame sees one consistent state. A touch that begins and ends between
// two frames is still seen as Began in one frame and Ended in the next. A touch seen as Ended or
// Canceled is gone the frame after. With multi-touch off only the first finger down is tracked.
// On a desktop the mouse acts as the first touch (the backend feeds it as touch id 0). A key is
// "down" in the frame after it was pressed, for that frame only. Escape is the phone's back key.
// A mouse wheel's turns are summed over the frame they are sampled in, with the pixel the pointer
// was at; they belong to no touch, so a wheel never presses or drags anything.
#pragma once

#include <cstdint>
#include <array>
#include <deque>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position;  // screen pixels, y down from the top
  TouchPhase phase = TouchPhase::Began;
};

enum class Key : int {
  Unknown = 0,
  Escape,
  Enter,
  Space,
  Backspace,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};
// '0'..'9' and 'a'..'z' (either case) to their key; anything else is Key::Unknown.
Key KeyForChar(char c);

class Input {
 public:
  // ---- what the game reads during a frame
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  bool GetKeyDown(Key key) const {  // asked for many keys every frame: kept inline
    const auto slot = static_cast<size_t>(key);
    return slot < keysDown_.size() && keysDown_[slot];
  }
  // This frame's wheel turns in notches (a precise wheel or a touchpad gives fractions), positive
  // away from the user; 0 without a wheel event. `WheelPixel()`: where the pointer was.
  float WheelNotches() const { return wheelNotches_; }
  Vec2 WheelPixel() const { return wheelPixel_; }
  bool MultiTouch() const { return multiTouch_; }
  void SetMultiTouch(bool on) { multiTouch_ = on; }

  // ---- what the backend (or the headless host) feeds, at any time between frames
  void TouchBegan(int id, Vec2 pixel);
  void TouchMoved(int id, Vec2 pixel);
  void TouchEnded(int id, Vec2 pixel);
  void TouchCanceled(int id);
  void KeyPressed(Key key);
  void WheelScrolled(Vec2 pixel, float notches);

  // Turns the events fed since the last frame into this frame's state. Called by World.
  void Sample();
  bool HasPendingEvents() const { return !events_.empty(); }

 private:
  enum class EventKind { Began, Moved, Ended, Canceled, Key, Wheel };
  struct Event {
    EventKind kind;
    int id;
    Vec2 pixel;
    Key key;
    float notches;
  };
  Touch* FindTouch(int id);

  std::deque<Event> events_;
  std::vector<Touch> touches_;
  std::array<bool, static_cast<size_t>(Key::Count)> keysDown_{};
  float wheelNotches_ = 0;
  Vec2 wheelPixel_;
  bool multiTouch_ = true;
};

}  // namespace engine
