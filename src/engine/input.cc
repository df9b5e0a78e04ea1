// Sampling the queued events into the frame's state (see input.h for the rules).
//
// Each touch changes phase at most once per frame: an event that would make a second change (an end
// right after the begin, a new begin right after an end) waits, with every event queued after it,
// for the next frame. So a tap faster than a frame is still seen as Began, then Ended.
#include "engine/input.h"

#include <algorithm>

namespace engine {

Key KeyForChar(char c) {
  if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
  if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
  return Key::Unknown;
}

void Input::TouchBegan(int id, Vec2 pixel) { events_.push_back({EventKind::Began, id, pixel, {}, 0}); }
void Input::TouchMoved(int id, Vec2 pixel) { events_.push_back({EventKind::Moved, id, pixel, {}, 0}); }
void Input::TouchEnded(int id, Vec2 pixel) { events_.push_back({EventKind::Ended, id, pixel, {}, 0}); }
void Input::TouchCanceled(int id) { events_.push_back({EventKind::Canceled, id, {}, {}, 0}); }
void Input::KeyPressed(Key key) { events_.push_back({EventKind::Key, 0, {}, key, 0}); }
void Input::WheelScrolled(Vec2 pixel, float notches) {
  events_.push_back({EventKind::Wheel, 0, pixel, {}, notches});
}

Touch* Input::FindTouch(int id) {
  for (Touch& t : touches_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

void Input::Sample() {
  // Touches that ended last frame are gone; the others rest unless an event moves them.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended ||
                                         t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
  std::fill(keysDown_.begin(), keysDown_.end(), false);
  wheelNotches_ = 0;

  auto ended = [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  };
  while (!events_.empty()) {
    const Event& e = events_.front();
    const bool touch = e.kind != EventKind::Key && e.kind != EventKind::Wheel;
    Touch* t = touch ? FindTouch(e.id) : nullptr;
    bool wait = false;
    switch (e.kind) {
      case EventKind::Key: {
        const auto slot = static_cast<size_t>(e.key);
        if (slot < keysDown_.size() && e.key != Key::Unknown) keysDown_[slot] = true;
        break;
      }
      case EventKind::Wheel:
        wheelNotches_ += e.notches;
        wheelPixel_ = e.pixel;
        break;
      case EventKind::Began:
        if (t) {
          // The same finger down again: after its end this frame, next frame; otherwise the
          // backend lost an end, and the touch simply starts over where it is.
          if (ended(*t)) {
            wait = true;
          } else {
            t->position = e.pixel;
          }
        } else if (multiTouch_ || touches_.empty()) {
          touches_.push_back({e.id, e.pixel, TouchPhase::Began});
        }
        // With multi-touch off a second finger is not tracked at all.
        break;
      case EventKind::Moved:
        if (t) {
          if (ended(*t)) {
            wait = true;
          } else {
            t->position = e.pixel;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
          }
        }
        break;
      case EventKind::Ended:
      case EventKind::Canceled:
        if (t) {
          if (t->phase == TouchPhase::Began || ended(*t)) {
            wait = true;
          } else {
            if (e.kind == EventKind::Ended) t->position = e.pixel;
            t->phase = e.kind == EventKind::Ended ? TouchPhase::Ended : TouchPhase::Canceled;
          }
        }
        break;
    }
    if (wait) break;
    events_.pop_front();
  }
}

}  // namespace engine
