// Intent: let a touch find the object under it by casting a ray from the camera, nearest first.
//
// Rules kept: a hit box is a node whose box (`Center()` offset and `Size()`, both in the node's
// own space, so it turns and scales with it) can be hit only while `Enabled()` and active in the
// hierarchy. `World::Raycast` returns the enabled box with the smallest distance along the ray;
// a card's box centre carries a small depth offset (z = -order * 0.00001) so that of overlapping
// cards the one drawn on top is nearer. A box of zero depth is a flat rectangle. Cast from a
// screen pixel, the ray meets nothing where the canvas takes the touch (it is drawn on top).
#pragma once

#include "engine/node.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class HitBox : public Node {
 public:
  using Node::Node;
  HitBox(const HitBox&) = default;
  HitBox* AsHitBox() override { return this; }

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 c) {
    center_ = c;
    NoteChange();
  }
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 s) {
    size_ = s;
    NoteChange();
  }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) {
    enabled_ = e;
    NoteChange();
  }

  // Distance along `ray` (in world units) to where it enters the box, or a negative number
  // when it misses. Ignores the enabled and active flags.
  float Intersect(const Ray& ray) const;

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<HitBox>(*this); }

 private:
  Vec3 center_;
  Vec3 size_{1, 1, 0};
  bool enabled_ = true;
};

struct RaycastHit {
  HitBox* box = nullptr;  // nullptr: nothing hit
  float distance = 0;
  Vec3 point;
  explicit operator bool() const { return box != nullptr; }
};

}  // namespace engine
