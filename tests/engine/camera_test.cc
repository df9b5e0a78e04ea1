/*
 * Checks the camera's mappings between world, screen and canvas, mostly by going there and back.
 * Screen pixels count from the top left with y downward, while world and canvas have y upward and,
 * for the game's camera, their origin at the middle of the screen. The z of a screen point is its
 * depth in front of the camera, and the way back to the world needs it.
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

// The game's set-up: the field of view that makes the screen 10.8 world units wide at the table
// plane, 10 units in front of the camera, where the game screen puts it.
Camera GameCamera(int w, int h) {
  Camera cam;
  cam.SetPixelSize(w, h);
  // Half the screen height in canvas units, at 100 to a world unit, so the 1000 below is the 10
  // units to the table. For 1080 by 1920 it is 960, and 2 * atan(0.96) is about 87.7 degrees from
  // top to bottom.
  const float half = h * 1080.0f / w * 0.5f;
  cam.SetFieldOfView(2 * std::atan(half / 1000.0f) * 180.0f / 3.14159265f);
  return cam;
}

// The tolerance holds for each axis separately. Failures are reported at these lines, so callers
// with several rows name the row through `SCOPED_TRACE`.
void ExpectNear(Vec3 got, Vec3 want, float eps) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

TEST(Camera, Defaults) {
  Camera cam;
  EXPECT_EQ(cam.Position(), Vec3(0, 0, -10));
  EXPECT_FLOAT_EQ(cam.FieldOfView(), 60);
}

// The table is 10.8 units wide on every screen and only the visible height changes: 2340 pixels at
// 1080 wide show 11.7 units above the centre. On the 720-pixel phone 2.7 units are a quarter of
// the width, so 360 + 180 = 540.
TEST(Camera, TablePlaneMapsOntoTheScreen) {
  struct Row {
    const char* name;
    int w, h;
    Vec3 world;
    Vec2 pixel;
  } rows[] = {
      {"centre", 1080, 1920, {0, 0, 0}, {540, 960}},
      {"right edge", 1080, 1920, {5.4f, 0, 0}, {1080, 960}},
      {"left edge", 1080, 1920, {-5.4f, 0, 0}, {0, 960}},
      {"top edge", 1080, 1920, {0, 9.6f, 0}, {540, 0}},
      {"bottom-left", 1080, 1920, {-5.4f, -9.6f, 0}, {0, 1920}},
      {"small phone", 720, 1280, {2.7f, 0, 0}, {540, 640}},
      {"tall phone", 1080, 2340, {0, 11.7f, 0}, {540, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Camera cam = GameCamera(r.w, r.h);
    Vec3 s = cam.WorldToScreenPoint(r.world);
    EXPECT_NEAR(s.x, r.pixel.x, 0.05f);
    EXPECT_NEAR(s.y, r.pixel.y, 0.05f);
    EXPECT_NEAR(s.z, 10, 1e-4f);  // depth: the table is 10 in front of the camera
    // Back again, at that depth.
    ExpectNear(cam.ScreenToWorldPoint(s), r.world, 1e-3f);
    // The ray through the pixel meets the table plane at the point.
    engine::Ray ray = cam.ScreenPointToRay(r.pixel);
    EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
    // Solves `origin.z + t * direction.z = 0`, the crossing with the table, wherever on the line
    // of sight the ray starts.
    float t = -ray.origin.z / ray.direction.z;
    ExpectNear(ray.origin + ray.direction * t, r.world, 1e-3f);
  }
}

// At half the distance the offset from the centre doubles: x = 1 shows at pixel 640 on the table
// and at 740 when lifted. A point at z = -20 lies 10 behind the camera, hence the negative depth.
TEST(Camera, NearerPointsLookBiggerAndBehindIsNegativeDepth) {
  Camera cam = GameCamera(1080, 1920);
  Vec3 onTable = cam.WorldToScreenPoint({1, 0, 0});
  Vec3 lifted = cam.WorldToScreenPoint({1, 0, -5});  // halfway to the camera
  EXPECT_NEAR(lifted.x - 540, 2 * (onTable.x - 540), 0.05f);
  EXPECT_NEAR(lifted.z, 5, 1e-4f);
  EXPECT_LT(cam.WorldToScreenPoint({0, 0, -20}).z, 0);
}

// Guards the turn itself: depth must follow the viewing direction rather than world z, and the
// camera's right side becomes -x.
TEST(Camera, TurnedCameraLooksTheOtherWay) {
  Camera cam;
  cam.SetPixelSize(1000, 1000);
  cam.SetPosition({0, 0, 10});
  cam.SetEulerAngles({0, 180, 0});  // looking along -z
  Vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 500, 0.01f);
  EXPECT_NEAR(centre.z, 10, 1e-4f);
  EXPECT_LT(cam.WorldToScreenPoint({1, 0, 0}).x, 500);  // +x appears on the left
  engine::Ray ray = cam.ScreenPointToRay({500, 500});
  ExpectNear(ray.direction, {0, 0, -1}, 1e-5f);
}

// The canvas is 1080 units wide on any screen and its height follows the aspect ratio: 1920 by
// 1080 gives 607.5, so its top edge is at 303.75. The field of view is left at its default, as
// this mapping must not depend on it.
TEST(Camera, CanvasMapping) {
  struct Row {
    const char* name;
    int w, h;
    Vec2 canvas;
    Vec2 pixel;
  } rows[] = {
      {"centre", 1080, 1920, {0, 0}, {540, 960}},
      {"right middle", 1080, 1920, {540, 0}, {1080, 960}},
      {"top left", 1080, 1920, {-540, 960}, {0, 0}},
      {"half-size screen", 540, 960, {540, -960}, {540, 960}},
      {"wide screen", 1920, 1080, {0, 303.75f}, {960, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Camera cam;
    cam.SetPixelSize(r.w, r.h);
    Vec2 p = cam.CanvasToScreenPoint(r.canvas);
    EXPECT_NEAR(p.x, r.pixel.x, 1e-3f);
    EXPECT_NEAR(p.y, r.pixel.y, 1e-3f);
    Vec2 back = cam.ScreenToCanvasPoint(r.pixel);
    EXPECT_NEAR(back.x, r.canvas.x, 1e-3f);
    EXPECT_NEAR(back.y, r.canvas.y, 1e-3f);
    EXPECT_FLOAT_EQ(cam.CanvasSize().x, 1080);
    EXPECT_NEAR(cam.CanvasSize().y, 1080.0f * r.h / r.w, 1e-3f);
  }
}

// Ties the two mappings together, so that something on the canvas can be laid over a card on the
// table. It holds only for points at z = 0 and with the game's field of view.
TEST(Camera, CanvasAndTableAgreeAtHundredUnitsPerWorldUnit) {
  Camera cam = GameCamera(1080, 2340);
  for (Vec2 c : {Vec2{100, 0}, Vec2{-250, 700}, Vec2{445, -1100}}) {
    Vec2 fromCanvas = cam.CanvasToScreenPoint(c);
    Vec3 fromWorld = cam.WorldToScreenPoint({c.x / 100, c.y / 100, 0});
    EXPECT_NEAR(fromCanvas.x, fromWorld.x, 0.05f);
    EXPECT_NEAR(fromCanvas.y, fromWorld.y, 0.05f);
  }
}

// Only the sign is pinned, not the value that replaces a zero or negative size.
TEST(Camera, DegenerateScreenSizeIsKeptPositive) {
  Camera cam;
  cam.SetPixelSize(0, -5);
  EXPECT_GT(cam.PixelWidth(), 0);
  EXPECT_GT(cam.PixelHeight(), 0);
}

}  // namespace
