// Intent: a row of buttons of which exactly one is chosen, for a setting with a few named values
// (the computer's level, the game's speed): every value shows at once and is one tap away, each
// target large enough for a thumb.
//
// Rules kept:
// - The chosen button shows the raised orange picture with light words, the others a pale one
//   with dark words; `Choose(index)` changes the look alone, as when a dialog shows the stored
//   value, and an index outside the row chooses the first.
// - A tap on a button not chosen chooses it, then runs `action` with its index; a tap on the
//   chosen one does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/node.h"

class ChoiceStrip : public engine::Behaviour {
 public:
  using engine::Behaviour::Behaviour;

  void Choose(int index);
  int Chosen() const { return chosen_; }
  void OnTap(int index);

  std::vector<engine::Button*> buttons;
  std::function<void(int)> action;

 private:
  int chosen_ = 0;
};

// Lays out a strip `size` across, centred at `centre` in `parent`, one button per caption, the
// first chosen.
ChoiceStrip* BuildChoiceStrip(engine::RectNode& parent, const std::string& name,
                              engine::Vec2 centre, engine::Vec2 size,
                              const std::vector<std::string>& captions);
