#include "shell/shell_screens.h"

#include <memory>

#include "table/current_screen.h"

namespace shell {

void RegisterShellScreens(engine::World& world, const ShellOptions& options) {
  // Whether the menu has shown in this run belongs to the run's screens, not to the program.
  auto shown = std::make_shared<bool>(false);
  world.RegisterScene(CurrentScreen::SceneName(CurrentScreen::StartScene),
                      [options, shown](engine::World& w) {
                        BuildStartScreen(w, options, !*shown);
                        *shown = true;
                      });
  world.RegisterScene(CurrentScreen::SceneName(CurrentScreen::HelpScene),
                      [services = options.screenServices](engine::World& w) {
                        BuildHelpScreen(w, services);
                      });
}

}  // namespace shell
