/*
 * Builds a row of equal buttons and keeps exactly one drawn as chosen. A tap goes through OnTap,
 * which repaints the row by Choose and then tells the owner; Choose called directly repaints
 * without running `action`.
 */
#include "ui/choice_strip.h"

#include "art/picture_names.h"
#include "ui/widgets.h"

namespace {
constexpr float kGap = 8;
// The words of every strip at one size, small enough for "Adaptive" in a fifth of a dialog's row.
constexpr int kCaptionFont = 32;
}  // namespace

void ChoiceStrip::Choose(int index) {
  chosen_ = index >= 0 && index < static_cast<int>(buttons.size()) ? index : 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const bool on = static_cast<int>(i) == chosen_;
    buttons[i]->SetPicture(on ? art::kChoiceOn : art::kChoiceOff);
    auto* caption = static_cast<engine::Label*>(buttons[i]->Find("Caption"));
    caption->SetColor(on ? shell::kLightInk : shell::kInk);
  }
}

void ChoiceStrip::OnTap(int index) {
  if (index == chosen_) return;
  // Choose comes first, so an `action` that asks Chosen() already gets the new index.
  Choose(index);
  if (action) action(index);
}

ChoiceStrip* BuildChoiceStrip(engine::RectNode& parent, const std::string& name,
                              engine::Vec2 centre, engine::Vec2 size,
                              const std::vector<std::string>& captions) {
  auto* root = parent.AddChild<engine::RectNode>(name);
  root->SetAnchoredPosition(centre);
  root->SetSize(size);
  auto* strip = root->AddChild<ChoiceStrip>(name);
  const float count = static_cast<float>(captions.size());
  // The gaps come off before the width is shared out: five captions in 632 units leave 600, so
  // each button is 120 wide, with centres at -256, -128, 0, 128 and 256.
  const float width = (size.x - kGap * (count - 1)) / count;
  for (size_t i = 0; i < captions.size(); ++i) {
    const float x = -size.x / 2 + width / 2 + static_cast<float>(i) * (width + kGap);
    const int index = static_cast<int>(i);
    engine::Button* button =
        shell::AddPictureButton(*root, name + std::to_string(i), art::kChoiceOff, captions[i],
                                {x, 0}, {width, size.y}, [strip, index] { strip->OnTap(index); });
    static_cast<engine::Label*>(button->Find("Caption"))->SetFontSize(kCaptionFont);
    strip->buttons.push_back(button);
  }
  strip->Choose(0);
  return strip;
}
