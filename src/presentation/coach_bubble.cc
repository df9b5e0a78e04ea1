#include "presentation/coach_bubble.h"

#include <algorithm>

#include "art/picture_names.h"
#include "engine/tween.h"
#include "presentation/indicator_content.h"

namespace {
constexpr int kFontSize = 42;
}  // namespace

CoachBubble* CoachBubble::Add(engine::RectNode& parent, const std::string& name) {
  auto* bubble = parent.AddChild<CoachBubble>(name);
  bubble->SetBlocksInput(false);
  bubble->SetInteractable(false);
  bubble->SetAlpha(0);
  bubble->bubble_ = AddDecor(*bubble, "bubble", art::kCoachBubble, kSize);
  bubble->pointer_ = AddDecor(*bubble, "pointer", art::kCoachPointer, kPointer);
  bubble->words_ = bubble->bubble_->AddChild<engine::Label>("words");
  bubble->words_->SetSize({kSize.x - 70, kSize.y - 20});
  bubble->words_->SetFontSize(kFontSize);
  bubble->words_->SetColor({1, 0.97f, 0.88f, 1});
  bubble->SetActive(false);
  return bubble;
}

void CoachBubble::Show(const std::string& text, engine::Vec2 tip, bool above) {
  if (shown_ && text == Text() && tip.x == tip_.x && tip.y == tip_.y && above == above_) return;
  shown_ = true;
  above_ = above;
  tip_ = tip;
  words_->SetText(text);
  SetAnchoredPosition(tip);
  // The pointer is drawn pointing down; below its tip, the bubble has it turned to point up.
  const float side = above ? 1.0f : -1.0f;
  pointer_->SetAnchoredPosition({0, side * kPointer.y / 2});
  pointer_->SetLocalEuler({0, 0, above ? 0.0f : 180.0f});
  // The bubble slides along its pointer to stay on the screen when the tip is near an edge.
  const float room = (engine::kCanvasWidth - kSize.x) / 2;
  const float across = std::clamp(tip.x, -room, room) - tip.x;
  bubble_->SetAnchoredPosition({across, side * (kPointer.y + kSize.y / 2 - 4)});
  engine::KillTweens(*this);
  SetActive(true);
  engine::Fade(*this, 1, kFade);
}

void CoachBubble::Hide() {
  if (!shown_) return;
  shown_ = false;
  engine::KillTweens(*this);
  engine::Fade(*this, 0, kFade).OnComplete([this] { SetActive(false); });
}

const std::string& CoachBubble::Text() const { return words_->Text(); }
