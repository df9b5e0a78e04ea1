// Intent: a short line of words pointing at a place on the screen, drawn over the table: a coach
// mark for a new player, or the reason a tap did nothing. It only shows: it never catches a touch
// and never acts, so the table under it plays as if it were not there.
//
// Rules kept:
// - Comes hidden (opacity 0, inactive); `Show` fades it in within kFade seconds with its pointer's
//   tip at the given place, the bubble above or below the tip; `Hide` fades it out and then
//   makes it inactive. Showing the words already shown at the same place does nothing, so a
//   caller may ask every frame.
// - The words wrap to a second line inside the bubble when they do not fit one; the bubble stays
//   within the canvas's width, sliding along its pointer when the tip is near an edge.
#pragma once

#include <string>

#include "engine/canvas.h"

class CoachBubble : public engine::Group {
 public:
  using engine::Group::Group;
  CoachBubble(const CoachBubble&) = default;

  static constexpr engine::Vec2 kSize{900, 150};
  static constexpr engine::Vec2 kPointer{70, 44};
  // How far the bubble reaches from its pointer's tip.
  static constexpr float kReach = kSize.y + kPointer.y;
  static constexpr float kFade = 0.2f;

  // Builds a hidden bubble under `parent`.
  static CoachBubble* Add(engine::RectNode& parent, const std::string& name);

  // `tip` is in the parent's frame, from its centre.
  void Show(const std::string& text, engine::Vec2 tip, bool above);
  void Hide();
  bool Shown() const { return shown_; }
  const std::string& Text() const;
  engine::Vec2 Tip() const { return tip_; }

 protected:
  std::shared_ptr<engine::Node> CloneSelf() const override {
    return std::make_shared<CoachBubble>(*this);
  }

 private:
  engine::Image* bubble_ = nullptr;
  engine::Image* pointer_ = nullptr;
  engine::Label* words_ = nullptr;
  bool shown_ = false;
  bool above_ = false;
  engine::Vec2 tip_;
};
