// Intent: easing curves as pure functions of the tween's progress t in [0, 1].
//
// Every curve maps 0 to 0 and 1 to 1 (Back overshoots in between). OutQuad is the default of a tween
// that names none. A custom Curve is given as keyframes (time, value, tangents), evaluated as a cubic
// Hermite spline between them like an editor's animation curve; outside its keys it holds the first
// or last value.
#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack,
  OutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);
// "OutQuad" etc.
const char* EaseName(Ease ease);

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class Curve {
 public:
  Curve() = default;
  // Keys in any order (sorted by time here).
  explicit Curve(std::vector<Keyframe> keys);
  // Keys through the points (time, value) with smooth (Catmull-Rom style) tangents.
  static Curve Smooth(const std::vector<Vec2>& points);
  float Evaluate(float t) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
