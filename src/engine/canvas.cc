/*
 * Rectangles are resolved on demand: nothing is cached here, and a stretched node's size asks its
 * parent's size, up the chain until a node with coinciding anchors or no rectangle parent. The
 * matrix builds on those sizes to place a node's pivot in its parent's space. The scroll view uses
 * the same sizes to bound how far its content may move, and keeps its offset solely in the
 * content's local position.
 */
#include "engine/canvas.h"

#include <algorithm>

namespace engine {

namespace {
const RectNode* ParentRect(const Node& n) { return dynamic_cast<const RectNode*>(n.Parent()); }
}  // namespace

Vec2 RectNode::Size() const {
  if (anchorMin_ == anchorMax_) return sizeDelta_;
  const RectNode* parent = ParentRect(*this);
  // With no rectangle as parent the span is zero and the size is the delta alone. Otherwise
  // anchors 0 and 1 in a parent 1080 wide with a delta of -40 give 1040.
  Vec2 span = parent ? parent->Size() : Vec2{};
  return {span.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          span.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void RectNode::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetSize({0, 0});
  SetPivot({0.5f, 0.5f});
  SetLocalPosition({0, 0, LocalPosition().z});
}

Vec2 RectNode::RectMin() const {
  Vec2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y};
}

Mat4 RectNode::LocalMatrix() const {
  Mat4 local = Node::LocalMatrix();
  const RectNode* parent = ParentRect(*this);
  if (!parent) return local;
  // The point of the parent's rectangle the anchors name (between them, by the pivot, when apart).
  Vec2 pmin = parent->RectMin(), psize = parent->Size();
  // Anchors 0 and 1 with pivot 0.5 give 0.5, the parent's middle; coinciding anchors give the
  // anchor itself.
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return Mat4::Translation({pmin.x + psize.x * ax, pmin.y + psize.y * ay, 0}) * local;
}

void Button::Click() {
  if (!onClick_) return;
  auto fn = onClick_;  // the handler may replace itself
  fn();
}

ScrollView::ScrollView(std::string name) : RectNode(std::move(name)) {
  content_ = AddChild<RectNode>("Content");
  content_->SetAnchor({0, 1});
  content_->SetPivot({0, 1});
  content_->SetLocalPosition({0, 0, 0});
}

ScrollView::ScrollView(const ScrollView& other)
    : RectNode(other), vertical_(other.vertical_), horizontal_(other.horizontal_) {}

void ScrollView::OnCloned() { content_ = dynamic_cast<RectNode*>(Find("Content")); }

Vec2 ScrollView::ScrollOffset() const {
  Vec3 p = content_->LocalPosition();
  return {-p.x, p.y};
}

Vec2 ScrollView::MaxScrollOffset() const {
  Vec2 view = Size(), content = content_->Size();
  return {horizontal_ ? std::max(0.0f, content.x - view.x) : 0.0f,
          vertical_ ? std::max(0.0f, content.y - view.y) : 0.0f};
}

void ScrollView::SetScrollOffset(Vec2 offset) {
  Vec2 max = MaxScrollOffset();
  // MaxScrollOffset is never negative, as clamp requires. Content 1500 high in a view of 600 turns
  // an offset of 1000 into 900; a disabled axis goes to 0.
  float x = std::clamp(offset.x, 0.0f, max.x), y = std::clamp(offset.y, 0.0f, max.y);
  content_->SetLocalPosition({-x, y, content_->LocalPosition().z});
}

}  // namespace engine
