#include "app/game_speed.h"

#include "engine/world.h"
#include "records/setting.h"
#include "table/game_desk.h"

namespace app {

namespace {

// Reads the stored pace every frame, so no screen needs to tell it of a change; its own binding
// answers from its last read while the store has not changed.
class GameSpeed : public engine::Behaviour {
 public:
  GameSpeed(GameDesk& desk, Setting settings) : desk_(desk), settings_(settings) {}

 protected:
  void Update() override { Follow(); }

 private:
  void Follow() {
    desk_.SetTimeScale(GameSpeedScale(settings_.Get(Setting::GameSpeed)));
  }
  GameDesk& desk_;
  Setting settings_;
};

}  // namespace

float GameSpeedScale(int32_t stored) { return stored == 1 ? kFastGameSpeed : 1.0f; }

void FollowGameSpeed(engine::World& world, const GameSceneParts& parts) {
  world.Root().AddChild<GameSpeed>(*parts.desk, Setting(world.GetStore()));
}

}  // namespace app
