// Intent: how the table plane and the canvas map onto screen pixels, both ways.
//
// The camera is perspective: by default at (0, 0, -10), looking along +z at the table plane z = 0,
// y up, x right, vertical field of view 60 degrees (the game sets it so the screen is 10.8 world
// units wide at the table). Screen points are pixels with y DOWN from the top-left corner, as SDL
// gives them. WorldToScreenPoint returns (x px, y px, depth), depth being the distance in front of
// the camera along its view axis; ScreenToWorldPoint takes such a triple back to the world.
//
// The canvas is mapped orthographically: canvas units (origin at the screen centre, y up, 1080 units
// across the screen's width) to pixels and back.
#pragma once

#include <cstdint>

#include "engine/hitbox.h"
#include "engine/math.h"

namespace engine {

class Camera {
 public:
  Vec3 Position() const { return position_; }
  void SetPosition(Vec3 p) { position_ = p; Changed(); }
  // Orientation as Euler degrees (same convention as nodes); (0, 0, 0) looks along +z.
  Vec3 EulerAngles() const { return euler_; }
  void SetEulerAngles(Vec3 e) { euler_ = e; Changed(); }
  // Vertical field of view in degrees.
  float FieldOfView() const { return fovY_; }
  void SetFieldOfView(float degrees) { fovY_ = degrees; Changed(); }
  float NearClip() const { return near_; }
  float FarClip() const { return far_; }
  void SetClipPlanes(float nearClip, float farClip) { near_ = nearClip; far_ = farClip; Changed(); }

  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  void SetPixelSize(int width, int height);
  float Aspect() const { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }

  // Moves on at every change of the camera (what a kept ray cast is checked against).
  uint64_t Version() const { return version_; }

  Mat4 CameraToWorld() const;
  Mat4 WorldToCamera() const;

  // The ray from the camera through a screen pixel (y down).
  Ray ScreenPointToRay(Vec2 pixel) const;
  // World point -> (pixel x, pixel y, depth). Points behind the camera get a negative depth.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // (pixel x, pixel y, depth) -> world point.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  // ---- canvas mapping
  // (1080, 1080 * height / width).
  Vec2 CanvasSize() const;
  // Pixels per canvas unit (width / 1080).
  float CanvasScale() const { return width_ / 1080.0f; }
  Vec2 CanvasToScreenPoint(Vec2 canvas) const;
  Vec2 ScreenToCanvasPoint(Vec2 pixel) const;

 private:
  // The matrices and the field of view's tangent are worked out again only after a change: the
  // draw list projects four corners of every sprite every frame.
  void Refresh() const;
  void Changed() {
    dirty_ = true;
    ++version_;
  }

  Vec3 position_{0, 0, -10};
  Vec3 euler_{};
  float fovY_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  int width_ = 1080;
  int height_ = 1920;
  mutable bool dirty_ = true;
  uint64_t version_ = 0;
  mutable Mat4 cameraToWorld_, worldToCamera_;
  mutable float tanHalf_ = 0;
};

}  // namespace engine
