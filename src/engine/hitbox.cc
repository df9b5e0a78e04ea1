#include "engine/hitbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

float HitBox::Intersect(const Ray& ray) const {
  // Into the box's own space, where it is axis-aligned; distances stay those of the world ray
  // because the direction is carried over unnormalised.
  const Mat4& toLocal = WorldToLocalMatrix();
  Vec3 o = toLocal.TransformPoint(ray.origin) - center_;
  Vec3 d = toLocal.TransformVector(ray.direction);
  const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
  const float half[3] = {std::fabs(size_.x) / 2, std::fabs(size_.y) / 2, std::fabs(size_.z) / 2};
  float tMin = -INFINITY, tMax = INFINITY;
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(dir[a]) < 1e-12f) {
      if (origin[a] < -half[a] || origin[a] > half[a]) return -1;
      continue;
    }
    float t1 = (-half[a] - origin[a]) / dir[a], t2 = (half[a] - origin[a]) / dir[a];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return -1;
  }
  if (tMax < 0) return -1;
  return tMin >= 0 ? tMin : 0;  // a ray starting inside the box hits at once
}

}  // namespace engine
