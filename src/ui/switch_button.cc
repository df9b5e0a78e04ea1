/*
 * Runs the switch's two motions: `SetOn` slides the knob and fades one track in over the other,
 * while `Update` greys the knob under a held touch. A tap comes through the hit button to
 * `OnPointerClick`, which turns the state over. `SetOn` uses the part pointers unchecked, so all
 * of them must be filled in before its first call, as `BuildSwitchButton` does.
 */
#include "ui/switch_button.h"

#include "art/picture_names.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace {

constexpr engine::Vec2 kTrackSize{240, 110};
constexpr engine::Vec2 kKnobSize{100, 100};

// The point is taken into the rect's own space first, so the test allows for where the rect lies
// and how it is scaled. The edges count as inside.
bool Inside(const engine::RectNode& rect, engine::Vec2 canvasPoint) {
  engine::Vec3 local = rect.InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
  engine::Vec2 min = rect.RectMin(), size = rect.Size();
  return local.x >= min.x && local.x <= min.x + size.x && local.y >= min.y &&
         local.y <= min.y + size.y;
}

// Slides the node to `x` over `seconds`, or puts it there at once.
void PlaceX(engine::Node& node, float x, float seconds) {
  engine::KillTweens(node);
  if (seconds > 0) {
    engine::LocalMoveX(node, x, seconds);
    return;
  }
  engine::Vec3 p = node.LocalPosition();
  node.SetLocalPosition({x, p.y, p.z});
}

}  // namespace

void SwitchButton::SetOn(bool on, bool isAnim) {
  isOn = on;
  const float d = isAnim ? kSlideSeconds : 0;
  engine::Image* above = on ? backOn : backOff;
  engine::Image* below = on ? backOff : backOn;
  // Turned back mid-slide both tracks show; over a fully drawn track, the one on top at share a
  // looks as the other on top at 1 - a.
  const bool crossing = above->ActiveSelf() && below->ActiveSelf();
  // Turned back when the incoming track has reached 0.3, the other one goes on top at 0.7, which
  // shows the same blend. This must be read before `below` is made white further down.
  const float shown = crossing ? 1 - below->GetColor().a : 0;
  // Left running, an unfinished fade would end by hiding the track that is now wanted on top.
  engine::KillTweens(*above);
  engine::KillTweens(*below);
  // One below the knob's index puts this track over the other one but still under the knob.
  above->SetSiblingIndex(button->SiblingIndex() - 1);
  PlaceX(*button, on ? kKnobX : -kKnobX, d);
  below->SetColor(engine::Color::White());
  above->SetActive(true);
  // When the switch already rests in the state asked for, the lower track is hidden and the other
  // branch runs, so the shown track does not fade in from nothing.
  if (d > 0 && below->ActiveSelf()) {
    engine::Color start = engine::Color::White();
    start.a = shown;
    above->SetColor(start);
    engine::Fade(*above, 1, d).OnComplete([below] { below->SetActive(false); });
  } else {
    above->SetColor(engine::Color::White());
    below->SetActive(false);
  }
}

void SwitchButton::OnPointerClick() {
  SetOn(!isOn, true);
  // Runs after the state has turned, so an action that asks `IsOn` gets the new state.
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
    // A release counts wherever the finger has moved to, since `pressed_` and not the position
    // decides.
    pressed_ = false;
    tint(engine::Color::White());
  }
}

SwitchButton* BuildSwitchButton(engine::RectNode& parent, const std::string& name,
                                engine::Vec2 centre) {
  auto* root = parent.AddChild<engine::RectNode>(name);
  root->SetAnchoredPosition(centre);
  root->SetSize(kTrackSize);
  auto addPart = [root](const char* partName, const char* picture, engine::Vec2 size) {
    auto* image = root->AddChild<engine::Image>(partName);
    image->SetPicture(picture);
    image->SetSize(size);
    image->SetCatchesTouches(false);
    return image;
  };
  auto* control = root->AddChild<SwitchButton>(name);
  control->backOff = addPart("backOff", art::kSwitchOff, kTrackSize);
  control->backOn = addPart("backOn", art::kSwitchOn, kTrackSize);
  control->button = addPart("knob", art::kSwitchKnob, kKnobSize);
  // Added last to lie over the tracks and the knob, which catch no touches themselves.
  control->hitArea = root->AddChild<engine::Button>("hit");
  control->hitArea->Stretch();
  control->hitArea->SetColor(engine::Color::Clear());
  control->hitArea->SetOnClick([control] { control->OnPointerClick(); });
  control->SetOn(true, false);
  return control;
}
