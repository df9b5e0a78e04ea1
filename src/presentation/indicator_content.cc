#include "presentation/indicator_content.h"

#include <vector>

#include "art/picture_names.h"

TurnButton* BuildTurnButton(engine::RectNode& parent) {
  auto* button = parent.AddChild<TurnButton>("turnBtn");
  // Narrow enough to sit between the stock and the discard pile (2.5 world units apart) at the
  // faces' own aspect, so it never covers a card a player taps.
  constexpr engine::Vec2 kFace{240, 240 * 13.0f / 33};
  button->SetSize(kFace);
  // The turn faces only say whose turn it is: a tap on them falls through to the table.
  button->imageEnemy = AddDecor(*button, "imageEnemy", art::kTurnEnemy, kFace);
  button->imageYour = AddDecor(*button, "imageYour", art::kTurnYour, kFace);
  button->imagePass = AddPicture<engine::Button>(*button, "imagePass", art::kTurnPass, kFace);
  button->imageKnock = AddPicture<engine::Button>(*button, "imageKnock", art::kTurnKnock, kFace);
  button->imageGin = AddPicture<engine::Button>(*button, "imageGin", art::kTurnGin, kFace);
  button->imageBigGin =
      AddPicture<engine::Button>(*button, "imageBigGin", art::kTurnBigGin, kFace);
  // Switched off after a knock, an action face still shows what the player chose, so it keeps
  // its look instead of a button's greyed one.
  for (engine::Button* face :
       {button->imagePass, button->imageKnock, button->imageGin, button->imageBigGin})
    face->SetDisabledTint(engine::Color::White());
  button->ResetFaces();
  return button;
}

DeadwoodFrame* BuildDeadwoodFrame(engine::RectNode& parent, const std::string& name) {
  auto* label = parent.AddChild<engine::Label>(name + "/text");
  label->SetSize({100, 70});
  label->SetFontSize(44);
  label->SetBold(true);
  label->SetText("0");
  auto* frame = parent.AddChild<DeadwoodFrame>(name, *label);
  frame->SetPicture(art::kDeadwoodFrame);
  frame->SetSize({100, 100});  // the merge of two counters reckons with this size
  label->SetAsLastSibling();
  return frame;
}

Border* BuildBorder(engine::Node& parent, const std::string& name) {
  auto* border = parent.AddChild<Border>(name);
  // `left` waits on the right (x = 487) and slides in to 0, so it carries the arm that rests on
  // the right of the centre piece, drawn from its inner end; `right` is its mirror. The arms go
  // first, so the centre piece lies over the ends they meet it with.
  border->left = AddDecor(*border, "left", art::kBorderRight, {480, 40});
  border->left->SetPivot({0, 0.5f});
  border->right = AddDecor(*border, "right", art::kBorderLeft, {480, 40});
  border->right->SetPivot({1, 0.5f});
  border->center = AddDecor(*border, "center", art::kBorderCenter, {120, 60});
  border->Reset();
  return border;
}

Hammer* BuildHammer(engine::RectNode& parent) {
  // Frames evenly spaced so that the strike frame lands when the table plays the strike's sound.
  const float step = Hammer::kStrikeSeconds / art::kHammerStrikeFrame;
  std::vector<Hammer::Frame> frames;
  for (int i = 0; i < art::kHammerFrames; ++i)
    frames.push_back({step * static_cast<float>(i), art::HammerFrame(i)});
  const float length = step * art::kHammerFrames + Hammer::kFadeSeconds;
  auto* hammer = parent.AddChild<Hammer>("animHammer", std::move(frames), length);
  hammer->SetSize({260, 260});
  return hammer;
}
