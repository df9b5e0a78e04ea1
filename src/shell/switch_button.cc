#include "shell/switch_button.h"

#include "art/picture_names.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace {

constexpr engine::Vec2 kTrackSize{240, 110};
constexpr engine::Vec2 kKnobSize{100, 100};

bool Inside(const engine::RectNode& rect, engine::Vec2 canvasPoint) {
  engine::Vec3 local = rect.InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
  engine::Vec2 min = rect.RectMin(), size = rect.Size();
  return local.x >= min.x && local.x <= min.x + size.x && local.y >= min.y &&
         local.y <= min.y + size.y;
}

// The slide's tween, or an inactive handle when the move is immediate.
engine::Tween PlaceX(engine::Node& node, float x, float seconds) {
  engine::KillTweens(node);
  if (seconds > 0) return engine::LocalMoveX(node, x, seconds);
  engine::Vec3 p = node.LocalPosition();
  node.SetLocalPosition({x, p.y, p.z});
  return {};
}

}  // namespace

void SwitchButton::SetOn(bool on, bool isAnim) {
  isOn = on;
  const float d = isAnim ? kSlideSeconds : 0;
  // The track of the state lies just under the knob, the other one under it.
  engine::Image* above = on ? backOn : backOff;
  engine::Image* below = on ? backOff : backOn;
  above->SetSiblingIndex(button->SiblingIndex() - 1);
  PlaceX(*button, on ? kKnobX : -kKnobX, d);
  PlaceX(*above, 0, d);
  engine::Tween aside = PlaceX(*below, on ? kTrackAside : -kTrackAside, d);
  // Waiting aside, the other track still reaches into the clip, and its square end would show
  // past the rounded end of the track in use: it is seen only while the two slide.
  above->SetActive(true);
  if (aside.IsActive())
    aside.OnComplete([below] { below->SetActive(false); });
  else
    below->SetActive(false);
}

void SwitchButton::OnPointerClick() {
  SetOn(!isOn, true);
  if (action) action();
}

// The engine's buttons report only a completed tap; the grey knob follows the touch itself.
void SwitchButton::Update() {
  engine::Input& input = GetWorld()->GetInput();
  if (input.TouchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  // Only the tint's own tween: the knob may be sliding at the same time.
  auto tint = [this](engine::Color to) {
    tint_.Kill();
    tint_ = engine::ColorTo(*button, to, kTintSeconds);
  };
  if (touch.phase == engine::TouchPhase::Began) {
    engine::Vec2 p = GetWorld()->GetCamera().ScreenToCanvasPoint(touch.position);
    if (hitArea->Interactable() && hitArea->ActiveInHierarchy() && Inside(*hitArea, p)) {
      pressed_ = true;
      tint(kPressedTint);
    }
  } else if (pressed_ && (touch.phase == engine::TouchPhase::Ended ||
                          touch.phase == engine::TouchPhase::Canceled)) {
    pressed_ = false;
    tint(engine::Color::White());
  }
}

SwitchButton* BuildSwitchButton(engine::RectNode& parent, const std::string& name,
                                engine::Vec2 centre) {
  auto* root = parent.AddChild<engine::RectNode>(name);
  root->SetAnchoredPosition(centre);
  root->SetSize(kTrackSize);
  // A scroll view that never scrolls: the engine's one clipping rectangle.
  auto* clip = root->AddChild<engine::ScrollView>("Track");
  clip->Stretch();
  clip->SetVertical(false);
  engine::RectNode& inside = clip->Content();
  inside.SetSize(kTrackSize);
  auto addPart = [&inside](const char* partName, const char* picture, engine::Vec2 size) {
    auto* image = inside.AddChild<engine::Image>(partName);
    image->SetPicture(picture);
    image->SetSize(size);
    image->SetCatchesTouches(false);
    return image;
  };
  auto* control = root->AddChild<SwitchButton>(name);
  control->backOff = addPart("backOff", art::kSwitchOff, kTrackSize);
  control->backOn = addPart("backOn", art::kSwitchOn, kTrackSize);
  control->button = addPart("knob", art::kSwitchKnob, kKnobSize);
  control->hitArea = root->AddChild<engine::Button>("hit");
  control->hitArea->Stretch();
  control->hitArea->SetColor(engine::Color::Clear());
  control->hitArea->SetOnClick([control] { control->OnPointerClick(); });
  control->SetOn(true, false);
  return control;
}
