// Intent: the game screen's clock at the pace the player chose in the settings, normal or fast,
// following a change made in the settings dialog from the next frame on.
//
// Rules kept: fast runs the table's clock `kFastGameSpeed` times as fast, every timeline with it
// (a hand keeps its steps, only sooner); anything stored but 1 is normal. Only the play command
// sets the pace: `sim` jumps from step to step in game time, where a faster clock would gain
// nothing and would step past what is due.
#pragma once

#include <cstdint>

#include "engine/world.h"
#include "game_screen/game_scene_content.h"

namespace app {

inline constexpr float kFastGameSpeed = 1.6f;

// The table's time scale for a stored `Setting::GameSpeed`.
float GameSpeedScale(int32_t stored);

// Keeps the screen's table at the stored pace, every frame from the next while the screen lives.
void FollowGameSpeed(engine::World& world, const GameSceneParts& parts);

}  // namespace app
