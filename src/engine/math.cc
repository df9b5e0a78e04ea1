#include "engine/math.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Vec3 Normalized(Vec3 v) {
  float len = v.Length();
  return len > 0 ? v / len : Vec3{};
}

Mat4 Mat4::Translation(Vec3 t) {
  Mat4 r;
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

Mat4 Mat4::Scaling(Vec3 s) {
  Mat4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

namespace {
// cos and sin of an angle in radians; an angle of zero (most axes of most nodes) asks the library
// nothing, and gives the very values it would (sin keeps the sign of a zero).
void CosSin(float radians, float& c, float& s) {
  if (radians == 0) {
    c = 1;
    s = radians;
    return;
  }
  c = std::cos(radians);
  s = std::sin(radians);
}
}  // namespace

// Ry * Rx * Rz, written out: the entries, sums and their order are those of the two 4x4 products
// (each sum starts at +0 and takes its terms by increasing k), without the terms whose factor is a
// structural zero, which add nothing, so the result is the same to the bit.
Mat4 Mat4::RotationEuler(Vec3 degrees) {
  float cx, sx, cy, sy, cz, sz;
  CosSin(degrees.x * kDegToRad, cx, sx);
  CosSin(degrees.y * kDegToRad, cy, sy);
  CosSin(degrees.z * kDegToRad, cz, sz);
  // a = Ry * Rx
  const float a[3][3] = {{0.0f + cy, 0.0f + sy * sx, 0.0f + sy * cx},
                         {0.0f, 0.0f + cx, 0.0f + -sx},
                         {0.0f + -sy, 0.0f + cy * sx, 0.0f + cy * cx}};
  Mat4 r;
  for (int i = 0; i < 3; ++i) {
    r.m[i][0] = (0.0f + a[i][0] * cz) + a[i][1] * sz;
    r.m[i][1] = (0.0f + a[i][0] * -sz) + a[i][1] * cz;
    r.m[i][2] = 0.0f + a[i][2];
  }
  return r;
}

Mat4 Mat4::TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  Mat4 r = RotationEuler(eulerDegrees);
  for (int row = 0; row < 3; ++row) {
    r.m[row][0] *= scale.x;
    r.m[row][1] *= scale.y;
    r.m[row][2] *= scale.z;
  }
  r.m[0][3] = position.x;
  r.m[1][3] = position.y;
  r.m[2][3] = position.z;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
      r.m[i][j] = sum;
    }
  return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
  // Affine: invert the 3x3 part by its adjugate, then the translation.
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  if (std::fabs(det) < 1e-12f) return {};
  const float inv = 1.0f / det;
  Mat4 r;
  r.m[0][0] = A * inv;
  r.m[0][1] = -(b * i - c * h) * inv;
  r.m[0][2] = (b * f - c * e) * inv;
  r.m[1][0] = B * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[1][2] = -(a * f - c * d) * inv;
  r.m[2][0] = C * inv;
  r.m[2][1] = -(a * h - b * g) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  Vec3 t = r.TransformVector(Translation());
  r.m[0][3] = -t.x;
  r.m[1][3] = -t.y;
  r.m[2][3] = -t.z;
  return r;
}

namespace {
// fmod by 360, which is the angle itself inside one turn either way: the common case asks no
// division of the library.
float Mod360(float angle) {
  return angle > -360.0f && angle < 360.0f ? angle : std::fmod(angle, 360.0f);
}
}  // namespace

float ShortestTurn(float current, float target) {
  // Already there within the first turn (most parts of most rotations): what the steps below
  // give then, signed zero included, without their two remainders.
  if (current == target && current >= 0.0f && current < 360.0f) return target - current;
  float from = Mod360(current);
  if (from < 0) from += 360.0f;
  float raw = target - from;
  float delta = Mod360(raw);  // keeps the sign of raw
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  // Exactly half a turn: the sign of (target - current) decides, which the fmod above kept.
  if (std::fabs(std::fabs(delta) - 180.0f) < 1e-4f) delta = raw >= 0 ? 180.0f : -180.0f;
  return delta;
}

bool Near(float a, float b, float epsilon) { return std::fabs(a - b) <= epsilon; }
bool Near(Vec3 a, Vec3 b, float epsilon) {
  return Near(a.x, b.x, epsilon) && Near(a.y, b.y, epsilon) && Near(a.z, b.z, epsilon);
}

}  // namespace engine
