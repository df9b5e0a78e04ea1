// The easing curves (formulas as the common tweening libraries define them) and keyframe curves.
#include "engine/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// With this value InBack dips to about -0.1 near t = 0.42, and OutBack peaks at about 1.1 near t =
// 0.58.
constexpr float kBackOvershoot = 1.70158f;

// Four arcs of one parabola, meeting at height 1. As n is d squared, the first reaches 1 at t = 1
// / d. The second is 1 / d wide, so its ends rise 7.5625 * (0.5 / 2.75)^2 = 0.25 above its low
// point of 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

// A NaN t fails the first test too and gives 0.
float Evaluate(Ease ease, float t) {
  // The ends are exact whatever the formula's rounding: a tween that ends sets its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float halfPi = kPi * 0.5f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * halfPi);
    case Ease::OutSine:
      return std::sin(t * halfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      // The second half is shifted to end at u = 0: t = 0.75 gives u = -0.5 and 0.9375.
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::OutBounce:
      return OutBounce(t);
  }
  // Reached only by a value that is no enumerator, which then runs as Linear.
  return t;
}

const char* EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::OutBounce: return "OutBounce";
  }
  return "?";
}

// Evaluate's binary search needs time order. Inner keys of equal time keep their given order and
// make a step: from that time on the last of them counts.
Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  std::vector<Vec2> p = points;
  std::stable_sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  std::vector<Keyframe> keys;
  keys.reserve(p.size());
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    // Catmull-Rom style slope: through the neighbours, one-sided at the ends.
    size_t lo = i > 0 ? i - 1 : i;
    size_t hi = i + 1 < n ? i + 1 : i;
    float dt = p[hi].x - p[lo].x;
    // A lone point, or neighbours at one time, gets a flat slope instead of a division by zero.
    // For (0, 0), (1, 2), (3, 3) the middle slope is 3 / 3 = 1.
    float slope = dt > 0 ? (p[hi].y - p[lo].y) / dt : 0.0f;
    keys.push_back({p[i].x, p[i].y, slope, slope});
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float t) const {
  // No keys: the identity, so an empty custom curve behaves as Linear.
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // First key with a time above t; the segment is [k - 1, k].
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                             [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& k1 = *it;
  const Keyframe& k0 = *(it - 1);
  float dt = k1.time - k0.time;
  if (!(dt > 0)) return k1.value;
  float s = (t - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  // Cubic Hermite basis.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. From (0,
  // 0) leaving at slope 2 to (2, 4) arriving flat, t = 1 gives 0.125 * 2 * 2 + 0.5 * 4 = 2.5.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
