#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Mat4;
using engine::Near;
using engine::Vec3;

TEST(Math, EulerTurnsZThenXThenY) {
  // z 90 takes x to y; then y 90 takes that y ... stays y (y axis); x 90 then takes y to z.
  struct Row {
    const char* name;
    Vec3 euler, point, expected;
  } rows[] = {
      {"z alone turns x to y", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {"y alone turns x to -z", {0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
      {"x alone turns y to z", {90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      // z first: x -> y, then x 90: y -> z, then y 90: z -> x.
      {"z, x, y in that order", {90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
      // z first: x -> y; then y 90 leaves y alone. (y first would give (0, 0, -1) -> (0, 0, -1).)
      {"z before y", {0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& r : rows) {
    Vec3 got = Mat4::RotationEuler(r.euler).TransformPoint(r.point);
    EXPECT_TRUE(Near(got, r.expected)) << r.name << ": " << got.x << "," << got.y << "," << got.z;
  }
}

// Every position the game computes goes through this matrix: it must be the very product of the
// three turns, to the bit (a replayed game must not drift), zero angles and -0 included.
TEST(Math, EulerTurnIsTheProductOfTheThreeTurnsToTheBit) {
  const auto turn = [](int axis, float degrees) {  // the plain turn about one axis
    const float r = degrees * (3.14159265358979323846f / 180.0f), c = std::cos(r), s = std::sin(r);
    const int a = axis == 0 ? 1 : 0, b = axis == 2 ? 1 : 2;  // the plane it turns
    Mat4 m;
    m.m[a][a] = c;
    m.m[b][b] = c;
    m.m[a][b] = axis == 1 ? s : -s;
    m.m[b][a] = axis == 1 ? -s : s;
    return m;
  };
  const float angles[] = {0.0f, -0.0f, 90, -180, 180, 35.5f, -1e-3f, 271.25f, 1e6f};
  for (float x : angles)
    for (float y : angles)
      for (float z : angles) {
        const Mat4 product = turn(1, y) * turn(0, x) * turn(2, z);
        const Mat4 written = Mat4::RotationEuler({x, y, z});
        for (int i = 0; i < 4; ++i)
          for (int j = 0; j < 4; ++j)
            ASSERT_EQ(engine::Bits(written.m[i][j]), engine::Bits(product.m[i][j]))
                << x << "," << y << "," << z << " at " << i << "," << j;
      }
}

TEST(Math, InverseUndoesTranslationRotationAndScale) {
  Mat4 m = Mat4::TRS({1, -2, 3}, {10, 200, -35}, {2, 0.5f, 3});
  Vec3 p{0.3f, 4, -1};
  EXPECT_TRUE(Near(m.Inverse().TransformPoint(m.TransformPoint(p)), p));
  EXPECT_TRUE(Near((m * m.Inverse()).TransformPoint(p), p));
}

TEST(Math, ShortestTurn) {
  struct Row {
    const char* name;
    float current, target, turn;
  } rows[] = {
      {"already there", 0, 0, 0},
      {"half turn to -180 goes negative", 0, -180, -180},
      {"half turn to +180 goes positive", 0, 180, 180},
      {"180 back to 0 comes back the way it came", 180, 0, -180},
      {"current read in 0..360: -180 to 0", -180, 0, -180},
      {"across 360 forwards", 350, 10, 20},
      {"across 0 backwards", 10, 350, -20},
      {"a full turn of difference is none", 0, 360, 0},
      {"current beyond 360", 725, 0, -5},
      {"face up -180 to -180 does not turn", -180, -180, 0},
      {"quarter turn", 0, -90, -90},
  };
  for (const auto& r : rows)
    EXPECT_NEAR(engine::ShortestTurn(r.current, r.target), r.turn, 1e-4) << r.name;
}

}  // namespace
