#include "ui/fit_height.h"

#include <algorithm>

namespace shell {

namespace {

void Fit(const engine::RectNode& screen, engine::RectNode& content, float designHeight) {
  const engine::Vec2 size = screen.Size();
  content.SetSize({size.x, std::max(size.y, designHeight)});
  const float s = std::min(1.0f, size.y / designHeight);
  content.SetLocalScale({s, s, 1});
}

class FollowHeight : public engine::Behaviour {
 public:
  FollowHeight(const engine::RectNode& screen, engine::RectNode& content, float designHeight)
      : screen_(screen), content_(content), designHeight_(designHeight) {}

 protected:
  void Update() override { Fit(screen_, content_, designHeight_); }

 private:
  const engine::RectNode& screen_;
  engine::RectNode& content_;
  float designHeight_;
};

}  // namespace

void FitToHeight(const engine::RectNode& screen, engine::RectNode& content, float designHeight) {
  content.SetAnchor({0.5f, 0.5f});
  Fit(screen, content, designHeight);
  content.AddChild<FollowHeight>(screen, content, designHeight);
}

}  // namespace shell
