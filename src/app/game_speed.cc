#include "app/game_speed.h"

#include "engine/world.h"
#include "records/setting.h"
#include "table/game_desk.h"

namespace app {

namespace {

// Reads the stored pace every frame: one lookup, and no screen needs to tell it of a change.
class GameSpeed : public engine::Behaviour {
 public:
  explicit GameSpeed(GameDesk& desk) : desk_(desk) {}

 protected:
  void Update() override { Follow(); }

 private:
  void Follow() {
    desk_.SetTimeScale(GameSpeedScale(Setting(GetWorld()->GetStore()).Get(Setting::GameSpeed)));
  }
  GameDesk& desk_;
};

}  // namespace

float GameSpeedScale(int32_t stored) { return stored == 1 ? kFastGameSpeed : 1.0f; }

void FollowGameSpeed(engine::World& world, const GameSceneParts& parts) {
  world.Root().AddChild<GameSpeed>(*parts.desk);
}

}  // namespace app
