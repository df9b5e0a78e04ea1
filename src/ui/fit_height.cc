/*
 * Two measures, one for a screen's content and one for a dialog box, are each wrapped in a
 * behaviour hung under the node they resize, so they run once at set-up and again on every update.
 * They set size, scale and position outright from the screen's current size, so repeating them
 * never adds up. The behaviour holds `screen` by reference, so `screen` must outlive it.
 */
#include "ui/fit_height.h"

#include <algorithm>

namespace shell {

namespace {

constexpr float kDialogMargin = 20;

void Fit(const engine::RectNode& screen, engine::RectNode& content, float designHeight,
         const SideCutouts& sides) {
  const engine::Vec2 size = screen.Size();
  const engine::Vec2 cut = sides ? sides() : engine::Vec2{0, 0};
  const float s = std::min(1.0f, size.y / designHeight);
  // Dividing by the scale gives back the full width once shrunk: a 1000 by 960 screen with a
  // `designHeight` of 1920 gives s 0.5 and a content of 2000 by 1920.
  content.SetSize({(size.x - cut.x - cut.y) / s, std::max(size.y, designHeight)});
  content.SetLocalScale({s, s, 1});
  content.SetAnchoredPosition({(cut.x - cut.y) / 2, 0});
}

void Keep(const engine::RectNode& screen, engine::RectNode& box, engine::Vec2 size) {
  const engine::Vec2 room = screen.Size() - engine::Vec2{2 * kDialogMargin, 2 * kDialogMargin};
  const float s = std::min({1.0f, room.x / size.x, room.y / size.y});
  box.SetLocalScale({s, s, 1});
}

// Runs `fit` every frame: the screen may change shape at any moment.
template <class Fitting>
class Follow : public engine::Behaviour {
 public:
  explicit Follow(Fitting fit) : fit_(fit) {}

 protected:
  void Update() override { fit_(); }

 private:
  Fitting fit_;
};

template <class Fitting>
void FollowEveryFrame(engine::RectNode& node, Fitting fit) {
  fit();
  node.AddChild<Follow<Fitting>>(fit);
}

}  // namespace

void FitToHeight(const engine::RectNode& screen, engine::RectNode& content, float designHeight,
                 SideCutouts sides) {
  content.SetAnchor({0.5f, 0.5f});
  FollowEveryFrame(content, [&screen, &content, designHeight, sides] {
    Fit(screen, content, designHeight, sides);
  });
}

void KeepInside(const engine::RectNode& screen, engine::RectNode& box, engine::Vec2 size) {
  FollowEveryFrame(box, [&screen, &box, size] { Keep(screen, box, size); });
}

}  // namespace shell
