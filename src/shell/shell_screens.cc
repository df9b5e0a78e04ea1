#include "shell/shell_screens.h"

#include "table/current_screen.h"

namespace shell {

void RegisterShellScreens(engine::World& world, const ShellOptions& options) {
  world.RegisterScene(CurrentScreen::SceneName(CurrentScreen::StartScene),
                      [options](engine::World& w) { BuildStartScreen(w, options); });
  world.RegisterScene(CurrentScreen::SceneName(CurrentScreen::HelpScene), BuildHelpScreen);
}

}  // namespace shell
