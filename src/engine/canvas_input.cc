// The first touch on the canvas: buttons pressed by a touch that begins and ends on them, and
// scroll views dragged by a touch that begins inside them; the mouse wheel scrolls the scroll view
// a drag begun under the pointer would move. A touch the canvas takes is not the table's: the
// table's ray cast asks here first.
#include <cmath>

#include "engine/world.h"

namespace engine {

namespace {

// A drag longer than this (pixels) inside a scroll view is a scroll, not a press.
constexpr float kPressSlop = 12;
// Canvas units one wheel notch scrolls: about three lines of body text.
constexpr float kWheelStep = 150;

bool Inside(const RectNode& r, Vec2 canvasPoint) {
  Vec3 local = r.InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
  Vec2 min = r.RectMin(), size = r.Size();
  return local.x >= min.x && local.x <= min.x + size.x && local.y >= min.y &&
         local.y <= min.y + size.y;
}

using detail::CanvasHit;

// The topmost image under the point (the last in hierarchy order), with the button and scroll
// view it belongs to.
void Visit(Node& n, Vec2 p, bool interactable, Button* button, ScrollView* scroll, CanvasHit& hit) {
  if (!n.ActiveSelf() || n.IsDestroyed()) return;
  RectNode* rect = n.AsRectNode();
  switch (rect ? rect->GetTouchRole() : RectNode::TouchRole::None) {
    case RectNode::TouchRole::Group: {
      const auto& g = static_cast<const Group&>(*rect);
      if (!g.BlocksInput()) return;
      interactable = interactable && g.Interactable();
      break;
    }
    case RectNode::TouchRole::ScrollView: {
      auto* s = static_cast<ScrollView*>(rect);
      if (!Inside(*s, p)) return;  // its content is clipped to it
      scroll = hit.anyScroll = s;
      break;
    }
    case RectNode::TouchRole::Button: {
      auto* b = static_cast<Button*>(rect);
      button = (interactable && b->Interactable()) ? b : nullptr;
      [[fallthrough]];
    }
    case RectNode::TouchRole::Image: {
      auto* img = static_cast<Image*>(rect);
      if (img->CatchesTouches() && Inside(*img, p)) {
        hit.image = img;
        hit.button = button;
        hit.scroll = scroll;
      }
      break;
    }
    case RectNode::TouchRole::None:
      break;
  }
  for (size_t i = 0; i < n.ChildCount(); ++i) Visit(*n.Child(i), p, interactable, button, scroll, hit);
}

}  // namespace

CanvasHit World::CanvasHitAt(Vec2 p) {
  if (keptCanvasHit_ && keptCanvasHit_->point == p && keptCanvasHit_->changeCount == changeCount_)
    return keptCanvasHit_->hit;
  CanvasHit hit;
  Visit(*canvas_, p, true, nullptr, nullptr, hit);
  keptCanvasHit_ = KeptCanvasHit{p, changeCount_, hit};
  return hit;
}

Button* World::ButtonAt(Vec2 screenPixel) {
  return CanvasHitAt(camera_.ScreenToCanvasPoint(screenPixel)).button;
}

bool World::CanvasTakesTouch(Vec2 screenPixel) {
  const CanvasHit hit = CanvasHitAt(camera_.ScreenToCanvasPoint(screenPixel));
  return hit.image != nullptr || hit.anyScroll != nullptr;
}

void World::HandleCanvasInput() {
  if (const float notches = input_.WheelNotches(); notches != 0) {
    CanvasHit hit = CanvasHitAt(camera_.ScreenToCanvasPoint(input_.WheelPixel()));
    if (ScrollView* s = hit.Dragged()) {
      // Turned away from the user, the wheel shows what lies above, as a finger dragging down.
      const float step = -notches * kWheelStep;
      s->SetScrollOffset(s->ScrollOffset() + (s->Vertical() ? Vec2{0, step} : Vec2{step, 0}));
    }
  }
  if (input_.TouchCount() == 0) return;
  const Touch& t = input_.GetTouch(0);
  Vec2 p = camera_.ScreenToCanvasPoint(t.position);
  switch (t.phase) {
    case TouchPhase::Began: {
      CanvasHit hit = CanvasHitAt(p);
      pressedButton_.reset();
      draggedScroll_.reset();
      if (hit.button) pressedButton_ = hit.button->weak_from_this();
      if (ScrollView* s = hit.Dragged()) draggedScroll_ = s->weak_from_this();
      dragStartPixel_ = lastDragPixel_ = t.position;
      break;
    }
    case TouchPhase::Moved: {
      if (auto node = draggedScroll_.lock()) {
        auto& scroll = static_cast<ScrollView&>(*node);
        float scale = camera_.CanvasScale();
        Vec2 d = (t.position - lastDragPixel_) / scale;  // canvas units, y still down
        scroll.SetScrollOffset(scroll.ScrollOffset() + Vec2{-d.x, -d.y});
        if ((t.position - dragStartPixel_).Length() > kPressSlop) pressedButton_.reset();
      }
      lastDragPixel_ = t.position;
      break;
    }
    case TouchPhase::Ended: {
      auto pressed = pressedButton_.lock();
      pressedButton_.reset();
      draggedScroll_.reset();
      if (!pressed) break;
      CanvasHit hit = CanvasHitAt(p);
      if (hit.button == pressed.get() && pressed->ActiveInHierarchy()) hit.button->Click();
      break;
    }
    case TouchPhase::Canceled:
      pressedButton_.reset();
      draggedScroll_.reset();
      break;
    case TouchPhase::Stationary:
      break;
  }
}

}  // namespace engine
