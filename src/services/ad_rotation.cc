/*
 * Turns the node in fixed steps on game time, wrapping at 360: 315 + 45 gives 0.
 */
#include "services/ad_rotation.h"

#include <cmath>

#include "engine/world.h"

void AdRotation::Update() {
  countdown -= GetWorld()->Time().DeltaTime();
  if (countdown >= 0) return;
  engine::Vec3 euler = LocalEuler();
  euler.z = std::fmod(euler.z + kStepDegrees, 360.0f);
  SetLocalEuler(euler);
  countdown = kStepSeconds;
}
