// Intent: change one property of one node smoothly over time, alone or on a timeline with others,
// without the caller keeping any state per frame.
//
// Rules kept:
// - A tween goes from the property's value AT ITS START (read when its delay, or its place on a
//   sequence's timeline, is reached) to an end value over a duration along an easing (out-quad
//   unless another is set). It starts counting at the moment it is made: inside a delayed call,
//   routine or completion that is that step's own time, otherwise the frame's time.
// - Each tween is bound to its node: when the node is destroyed the tween is dropped without
//   completion. Handles (`Tween`, `Sequence`) only name a tween: a handle to a finished, killed or
//   dropped tween is simply inactive and every call on it does nothing.
// - `Complete()` puts the end value at once and runs the completion; `Kill()` drops the tween with
//   no completion. A sequence completed puts every tween's end value in timeline order (each later
//   tween on the same property starting from the earlier one's end) and runs its callbacks.
// - Tweens advance in the frame's tween step; a tween made during that step (in a completion)
//   first advances on the next frame, from its own start time, so chains stay exact.
// - Rotation tweens turn each axis the shortest way (see `ShortestTurn` in math.h); a part already
//   at its target does not turn.
// - Sequences: `Append` places a tween after everything so far, `Join` at the start of the last
//   placed one, `Insert` at a given time; callbacks likewise. Items on one timeline are advanced in
//   the order of their start times (ties in the order placed), each consuming the time that falls
//   within it, so a 0.3 s tween followed by another is exact to the frame at 1/60 s steps. A tween
//   placed on a sequence belongs to it and can no longer be completed or killed on its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ease.h"
#include "engine/math.h"

namespace engine {

class Node;
class Sprite;
class Image;
class Label;
class Group;
class RectNode;
class World;
namespace detail {
struct TweenCore;
struct SequenceCore;
struct TweenSlot;
struct SequenceSlot;
}  // namespace detail

// Handles name a step by its slot and the slot's generation (see tween_pool.h): copying one is
// copying two words, and a handle to a step that is gone is simply inactive.
class Tween {
 public:
  Tween() = default;  // inactive
  explicit Tween(detail::TweenCore* core);

  Tween& SetEase(Ease ease);
  Tween& SetEase(Curve curve);  // a custom shape (keyframes)
  Tween& SetDelay(float seconds);
  Tween& OnComplete(std::function<void()> fn);
  bool IsActive() const;
  float Duration() const;  // without the delay; 0 when inactive
  void Complete();
  void Kill();

 private:
  friend class Sequence;
  detail::TweenCore* Core() const;  // null when gone
  detail::TweenSlot* slot_ = nullptr;
  uint32_t generation_ = 0;
};

class Sequence {
 public:
  Sequence() = default;  // inactive
  explicit Sequence(detail::SequenceCore* core);

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float atTime, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atTime, std::function<void()> fn);
  Sequence& SetDelay(float seconds);
  Sequence& OnComplete(std::function<void()> fn);
  bool IsActive() const;
  float Duration() const;  // end of the last item, without the delay
  void Complete();
  void Kill();

 private:
  detail::SequenceCore* Core() const;  // null when gone
  detail::SequenceSlot* slot_ = nullptr;
  uint32_t generation_ = 0;
};

// ---- making tweens. Each is bound to (and dies with) the node it changes; a node outside any
// world gives an inactive handle and one log line.
Sequence NewSequence(Node& owner);

Tween LocalMove(Node& node, Vec3 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween LocalMoveZ(Node& node, float to, float duration);
Tween Move(Node& node, Vec3 to, float duration);  // world position
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveZ(Node& node, float to, float duration);
Tween LocalRotate(Node& node, Vec3 toEulerDegrees, float duration);  // shortest way per axis
Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float toUniform, float duration);
Tween AnchorMove(RectNode& node, Vec2 to, float duration);
Tween AnchorMoveX(RectNode& node, float to, float duration);
Tween AnchorMoveY(RectNode& node, float to, float duration);

Tween ColorTo(Sprite& sprite, Color to, float duration);
Tween ColorTo(Image& image, Color to, float duration);
Tween ColorTo(Label& label, Color to, float duration);
Tween Fade(Sprite& sprite, float toAlpha, float duration);
Tween Fade(Image& image, float toAlpha, float duration);
Tween Fade(Label& label, float toAlpha, float duration);
Tween Fade(Group& group, float toAlpha, float duration);

// Any number: `get` is read at the start, `set` is called every frame. Bound to `owner`.
Tween To(Node& owner, std::function<float()> get, std::function<void(float)> set, float to,
         float duration);

// What a tween writes of its node. Two tweens of one channel on one node fight over it (the later
// one wins each frame); tweens of different channels leave each other alone.
enum class Channel : uint8_t { Position, Rotation, Scale, Look, Custom };

// True while a tween that writes `channel` of `node` runs or waits to start, its own or placed on
// a sequence (one made by `To` counts for every channel: what it writes is its caller's). A caller
// that would tween a part to where it already is learns here whether that tween could matter.
bool IsTweening(const Node& node, Channel channel);

// ---- acting on every tween of a node (top-level tweens whose node it is; tweens placed on a
// sequence belong to the sequence). Return how many were affected.
int CompleteTweens(Node& node, bool runCompletions = true);
int KillTweens(Node& node);

}  // namespace engine
