// Intent: a picture on the table plane, placed by its node and drawn in a chosen order.
//
// Rules kept: the sprite is a rectangle of `Size()` world units centred on its node, facing the
// camera (its front is the node's -z side); seen from behind it is not drawn, which is how a card
// shows its back or its face. A higher `Order()` is drawn on top; equal orders keep hierarchy
// order. An empty picture draws nothing. The colour tints the picture, its alpha is the opacity.
#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

class Sprite : public Node {
 public:
  using Node::Node;
  Sprite(const Sprite&) = default;
  Sprite* AsSprite() override { return this; }

  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<Sprite>(*this); }

 private:
  std::string picture_;
  Color color_;
  int order_ = 0;
  Vec2 size_{1, 1};
};

}  // namespace engine
