// Intent: the small vector, colour and matrix types every other part of the engine speaks in.
//
// Rules kept: angles are degrees; Euler angles are applied z first, then x, then y
// (R = Ry * Rx * Rz for column vectors), so a card's turn in the plane (z) composes with its
// flip (y) the way an editor-laid scene expects. Matrices are affine 4x4, row-major, acting on
// column vectors (p' = M * p). Colours are (r, g, b, a) in 0..1, opaque white by default.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 Normalized(Vec3 v);  // the zero vector stays zero
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }  // transparent white
  static constexpr Color Black() { return {0, 0, 0, 1}; }
};
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Affine transform; m[row][col], last row always (0, 0, 0, 1).
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 Identity() { return {}; }
  static Mat4 Translation(Vec3 t);
  static Mat4 Scaling(Vec3 s);
  static Mat4 RotationEuler(Vec3 degrees);  // Ry * Rx * Rz
  // Translation * Rotation * Scale: the local matrix of a node.
  static Mat4 TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);

  Mat4 operator*(const Mat4& o) const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 TransformVector(Vec3 v) const;  // no translation
  Vec3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  Mat4 Inverse() const;  // a singular matrix (zero scale) yields the identity
};

// Shortest signed turn from `current` to `target`, in degrees, in -180..180. The current angle is
// read in 0..360 first; a turn of exactly 180 keeps the sign of (target - current), so a body at 0
// turned to -180 goes through negative angles and one at 0 turned to +180 through positive ones.
float ShortestTurn(float current, float target);

// The same bits, unlike ==, which takes 0 and -0 for one value: what a setter that skips a value
// already there must compare, so that skipping changes nothing at all.
inline uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
inline bool SameBits(Vec2 a, Vec2 b) { return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y); }
inline bool SameBits(Vec3 a, Vec3 b) {
  return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z);
}

bool Near(float a, float b, float epsilon = 1e-4f);
bool Near(Vec3 a, Vec3 b, float epsilon = 1e-4f);

}  // namespace engine
