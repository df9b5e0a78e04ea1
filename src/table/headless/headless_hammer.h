// Intent: the knock hammer as a picture that shows for the length of its strike and then hides
// itself, as the real animation does when it ends.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "table/knock_hammer.h"

class HeadlessHammer : public engine::Image, public KnockHammer {
 public:
  // The strike, from the start of the animation to the hammer hiding itself.
  static constexpr float kStrikeSeconds = 1.0f;

  explicit HeadlessHammer(std::string name) : engine::Image(std::move(name)) { SetActive(false); }

  void Play() override {
    SetActive(true);
    ++strikes;
    CancelInvoke("OnClose");
    Invoke("OnClose", kStrikeSeconds, [this] { Hide(); });
  }
  void Hide() override { SetActive(false); }

  int strikes = 0;
};
