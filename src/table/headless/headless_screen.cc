/*
 * Carries out scene changes and sounds through the engine's world: `SceneIn` notes the request at
 * once, and after the cover delay either `onSceneChange` runs or, when none is set, the world
 * loads the scene by name.
 */
#include "table/headless/headless_screen.h"

#include "engine/world.h"
#include "scoring/setting.h"

HeadlessScreen::HeadlessScreen(float insetTop, float insetBottom)
    : engine::Node("HeadlessScreen"), insetTop_(insetTop), insetBottom_(insetBottom) {}

void HeadlessScreen::SceneIn(int32_t index) {
  sceneRequested = index;
  Invoke("SceneChange", kCoverSeconds, [this, index] {
    if (onSceneChange) {
      onSceneChange(index);
    } else {
      GetWorld()->LoadScene(SceneName(index));
    }
  });
}

void HeadlessScreen::DoPlaySound(const std::string& name) {
  if (Setting::Get(Setting::IsSoundOn) > 0) GetWorld()->GetAudio().PlaySound("Sound/" + name);
}
