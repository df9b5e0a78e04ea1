/*
 * Builds the shared pieces by adding nodes under the given parent and returns bare pointers, so
 * that a caller can adjust them further. `AddTitleBar` does just that: it makes its title and back
 * button with the helpers above it, then pins both to the top edge.
 */
#include "ui/widgets.h"

#include "art/picture_names.h"

namespace shell {

engine::Label* AddCaption(engine::RectNode& parent, const std::string& name,
                          const std::string& text, engine::Vec2 centre, engine::Vec2 size,
                          int fontSize, engine::Color color) {
  auto* label = parent.AddChild<engine::Label>(name);
  label->SetAnchoredPosition(centre);
  label->SetSize(size);
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  return label;
}

engine::Button* AddPictureButton(engine::RectNode& parent, const std::string& name,
                                 const std::string& picture, const std::string& caption,
                                 engine::Vec2 centre, engine::Vec2 size,
                                 std::function<void()> onClick) {
  auto* button = parent.AddChild<engine::Button>(name);
  button->SetPicture(picture);
  button->SetAnchoredPosition(centre);
  button->SetSize(size);
  button->SetOnClick(std::move(onClick));
  // An empty caption adds no label at all, as with the title bar's back button.
  if (!caption.empty()) {
    // The label's box is as large as the button, and its font follows the button's height: 130
    // high gives 46, the fraction being dropped.
    engine::Label* label = AddCaption(*button, "Caption", caption, {0, 6}, size,
                                      static_cast<int>(size.y * 0.36f), kLightInk);
    label->SetBold(true);
  }
  return button;
}

engine::Image* AddBackdrop(engine::RectNode& parent, const std::string& name,
                           const std::string& picture) {
  auto* image = parent.AddChild<engine::Image>(name);
  image->Stretch();
  image->SetPicture(picture);
  return image;
}

TitleBar AddTitleBar(engine::RectNode& canvas, const std::string& titleName,
                     const std::string& title, float below, std::function<void()> onBack) {
  // Measured from the top edge to the bar's middle, downwards being negative: a `below` of 80
  // gives -205.
  const float barY = -kTitleBarHeight / 2 - below;
  TitleBar bar;
  bar.title = AddCaption(canvas, titleName, title, {0, barY}, {700, 120}, 76, kLightInk);
  bar.title->SetAnchor({0.5f, 1});
  bar.title->SetBold(true);
  bar.back = AddPictureButton(canvas, "btnBack", art::kIconBack, "", {110, barY}, {130, 130},
                              std::move(onBack));
  // From the left edge the centre at 110 leaves a gap of 45 beside a button 130 wide.
  bar.back->SetAnchor({0, 1});
  return bar;
}

}  // namespace shell
