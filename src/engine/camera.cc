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
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

Mat4 Camera::CameraToWorld() const { return Mat4::TRS(position_, euler_, Vec3::One()); }

Mat4 Camera::WorldToCamera() const { return CameraToWorld().Inverse(); }

// Camera-space direction (z = 1) of the pixel's line of sight.
static Vec3 ViewDirection(const Camera& cam, Vec2 pixel) {
  const float tanHalf = std::tan(cam.FieldOfView() * 0.5f * kDegToRad);
  const float ndcX = 2.0f * pixel.x / static_cast<float>(cam.PixelWidth()) - 1.0f;
  const float ndcY = 1.0f - 2.0f * pixel.y / static_cast<float>(cam.PixelHeight());
  return {ndcX * tanHalf * cam.Aspect(), ndcY * tanHalf, 1.0f};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  Vec3 dir = CameraToWorld().TransformVector(ViewDirection(*this, pixel));
  return {position_, Normalized(dir)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToCamera().TransformPoint(world);
  const float depth = v.z;
  // A point in the camera's own plane has no projection; keep it finite (at the centre).
  const float d = std::fabs(depth) < kMinDepth ? (depth < 0 ? -kMinDepth : kMinDepth) : depth;
  const float tanHalf = std::tan(fovY_ * 0.5f * kDegToRad);
  const float ndcX = v.x / (d * tanHalf * Aspect());
  const float ndcY = v.y / (d * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * static_cast<float>(width_),
          (1.0f - ndcY) * 0.5f * static_cast<float>(height_), depth};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 dir = ViewDirection(*this, {screen.x, screen.y});
  return CameraToWorld().TransformPoint(dir * screen.z);
}

Vec2 Camera::CanvasSize() const {
  return {kCanvasWidthUnits, kCanvasWidthUnits * static_cast<float>(height_) /
                                 static_cast<float>(width_)};
}

Vec2 Camera::CanvasToScreenPoint(Vec2 canvas) const {
  const float s = CanvasScale();
  return {static_cast<float>(width_) * 0.5f + canvas.x * s,
          static_cast<float>(height_) * 0.5f - canvas.y * s};
}

Vec2 Camera::ScreenToCanvasPoint(Vec2 pixel) const {
  const float s = CanvasScale();
  return {(pixel.x - static_cast<float>(width_) * 0.5f) / s,
          (static_cast<float>(height_) * 0.5f - pixel.y) / s};
}

}  // namespace engine
