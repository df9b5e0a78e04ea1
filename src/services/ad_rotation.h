// Intent: the busy spinner shown while an advert is on its way: it turns in steps of 45 degrees
// about the axis facing the viewer, about 13 times a second, on the game's own clock.
//
// Rules kept: every frame the countdown loses the frame's length; when it falls below 0 the node
// turns by 45 degrees and the countdown starts again at 0.075 s. A frame never turns it twice.
#pragma once

#include "engine/node.h"

class AdRotation : public engine::Behaviour {
 public:
  static constexpr float kStepSeconds = 0.075f;
  static constexpr float kStepDegrees = 45;

  using engine::Behaviour::Behaviour;
  AdRotation(const AdRotation&) = default;

  float countdown = kStepSeconds;

 protected:
  std::shared_ptr<engine::Node> CloneSelf() const override {
    return std::make_shared<AdRotation>(*this);
  }
  void Update() override;
};
