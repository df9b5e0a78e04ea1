// The perspective camera and the canvas mapping (see camera.h for the conventions).
#include "engine/camera.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kMinDepth = 1e-6f;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kCanvasWidthUnits = 1080.0f;  // canvas units across the screen (canvas.h)
}  // namespace

void Camera::SetPixelSize(int width, int height) {
  // Sizes below 1 become 1, so Aspect and the canvas mapping never divide by zero.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  Changed();
}

void Camera::Refresh() const {
  // Setters only mark the camera dirty, so whatever reads the matrices or tanHalf_ must call this
  // first.
  if (!dirty_) return;
  cameraToWorld_ = Mat4::TRS(position_, euler_, Vec3::One());
  worldToCamera_ = cameraToWorld_.Inverse();
  // Half the view's height at depth 1: about 0.577 for 60 degrees.
  tanHalf_ = std::tan(fovY_ * 0.5f * kDegToRad);
  dirty_ = false;
}

Mat4 Camera::CameraToWorld() const {
  Refresh();
  return cameraToWorld_;
}

Mat4 Camera::WorldToCamera() const {
  Refresh();
  return worldToCamera_;
}

// Camera-space direction (z = 1) of the pixel's line of sight.
static Vec3 ViewDirection(const Camera& cam, Vec2 pixel, float tanHalf) {
  // Pixel x 0 gives -1 and the full width +1; y is reversed, as pixels count down.
  const float ndcX = 2.0f * pixel.x / static_cast<float>(cam.PixelWidth()) - 1.0f;
  const float ndcY = 1.0f - 2.0f * pixel.y / static_cast<float>(cam.PixelHeight());
  return {ndcX * tanHalf * cam.Aspect(), ndcY * tanHalf, 1.0f};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  Refresh();
  Vec3 dir = cameraToWorld_.TransformVector(ViewDirection(*this, pixel, tanHalf_));
  return {position_, Normalized(dir)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Refresh();
  const Vec3 v = worldToCamera_.TransformPoint(world);
  const float depth = v.z;
  // A point in the camera's own plane has no projection; keep it finite (at the centre).
  const float d = std::fabs(depth) < kMinDepth ? (depth < 0 ? -kMinDepth : kMinDepth) : depth;
  const float ndcX = v.x / (d * tanHalf_ * Aspect());
  // At depth 10 and 60 degrees half the view's height is about 5.77, so a point that far above the
  // axis lands on pixel row 0.
  const float ndcY = v.y / (d * tanHalf_);
  // The true depth, not d, is returned, so its sign survives.
  return {(ndcX + 1.0f) * 0.5f * static_cast<float>(width_),
          (1.0f - ndcY) * 0.5f * static_cast<float>(height_), depth};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Refresh();
  // Not normalised: with z = 1, multiplying by the depth lands exactly that far along the view
  // axis.
  const Vec3 dir = ViewDirection(*this, {screen.x, screen.y}, tanHalf_);
  return cameraToWorld_.TransformPoint(dir * screen.z);
}

Vec2 Camera::CanvasSize() const {
  return {kCanvasWidthUnits, kCanvasWidthUnits * static_cast<float>(height_) /
                                 static_cast<float>(width_)};
}

Vec2 Camera::CanvasToScreenPoint(Vec2 canvas) const {
  const float s = CanvasScale();
  // Canvas y runs up, hence the minus: on a 720 x 1280 screen canvas (0, 300) becomes pixel (360,
  // 440).
  return {static_cast<float>(width_) * 0.5f + canvas.x * s,
          static_cast<float>(height_) * 0.5f - canvas.y * s};
}

Vec2 Camera::ScreenToCanvasPoint(Vec2 pixel) const {
  const float s = CanvasScale();
  return {(pixel.x - static_cast<float>(width_) * 0.5f) / s,
          (static_cast<float>(height_) * 0.5f - pixel.y) / s};
}

}  // namespace engine
