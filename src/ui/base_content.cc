// The cover and the rotate panel every screen lays over its own content.
#include "ui/base_content.h"

#include <cmath>
#include <string>

#include "art/picture_names.h"
#include "services/ad_rotation.h"

namespace {

// Each bar reaches this far from the window: beyond any phone's canvas, whatever its aspect.
constexpr float kBarReach = 5000;

engine::Image* AddFullScreenImage(engine::RectNode& parent, const std::string& name,
                                  engine::Color color) {
  auto* image = parent.AddChild<engine::Image>(name);
  image->Stretch();
  image->SetColor(color);
  return image;
}

// The spinner picture is a ring of dots fading round: turned in 45 degree steps, the brightest
// dot seems to run round. The turning node holds the picture at the panel's centre.
engine::RectNode* AddSpinner(engine::RectNode& panel) {
  auto* turner = panel.AddChild<AdRotation>("SpinnerTurn");
  auto* spinner = turner->AddChild<engine::Image>("Spinner");
  spinner->SetSize({160, 160});
  spinner->SetPicture(art::kSpinner);
  spinner->SetCatchesTouches(false);
  return spinner;
}

}  // namespace

BaseContent BuildBaseContent(engine::RectNode& canvas) {
  BaseContent c;
  c.imageRotatePanel = AddFullScreenImage(canvas, "RotatePanel", {1, 1, 1, 0.55f});
  c.imageRotatePanel->SetPicture(art::kVeil);
  c.spinner = AddSpinner(*c.imageRotatePanel);
  c.imageRotatePanel->SetActive(false);

  // See-through itself: only the bars are drawn, but the panel catches every touch.
  c.maskPanel = AddFullScreenImage(canvas, "MaskPanel", {0, 0, 0, 0});
  c.maskImage = c.maskPanel->AddChild<engine::RectNode>("MaskWindow");
  c.maskImage->SetSize({kCoverWindowSide, kCoverWindowSide});
  c.maskImage->SetLocalScale(0);
  const char* const names[] = {"CoverAbove", "CoverBelow", "CoverLeft", "CoverRight"};
  for (size_t i = 0; i < c.coverBars.size(); ++i) {
    c.coverBars[i] = c.maskPanel->AddChild<engine::Image>(names[i]);
    c.coverBars[i]->SetColor({0, 0, 0, 1});
  }
  LayOutCover(c);
  return c;
}

void LayOutCover(const BaseContent& c) {
  if (!c.maskImage) return;
  const float half = kCoverWindowSide / 2 * std::fabs(c.maskImage->LocalScale().x);
  auto place = [](engine::Image* bar, engine::Vec2 centre, engine::Vec2 size) {
    if (!bar) return;
    bar->SetAnchoredPosition(centre);
    bar->SetSize(size);
  };
  // Above and below span the whole width; left and right fill the window's height between them.
  place(c.coverBars[0], {0, half + kBarReach / 2}, {2 * kBarReach, kBarReach});
  place(c.coverBars[1], {0, -half - kBarReach / 2}, {2 * kBarReach, kBarReach});
  place(c.coverBars[2], {-half - kBarReach / 2, 0}, {kBarReach, 2 * half});
  place(c.coverBars[3], {half + kBarReach / 2, 0}, {kBarReach, 2 * half});
}
