// The command line of gin-rummy: every subcommand registers itself (command.h); this file parses
// and dispatches. With no subcommand the game opens, as `play` does.
#include <cstdio>
#include <memory>
#include <vector>

#include "app/command.h"

namespace app {
namespace {
struct Registered {
  std::string name;
  std::string description;
  CommandSetup setup;
};

std::vector<Registered>& Commands() {
  static std::vector<Registered> commands;
  return commands;
}
}  // namespace

bool RegisterCommand(std::string name, std::string description, CommandSetup setup) {
  Commands().push_back({std::move(name), std::move(description), std::move(setup)});
  return true;
}

}  // namespace app

#ifndef GIN_VERSION
#define GIN_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
  CLI::App cli{"Gin Rummy: one player against the computer."};
  cli.set_version_flag("--version", std::string("gin-rummy ") + GIN_VERSION);
  cli.require_subcommand(0, 1);

  std::vector<std::pair<CLI::App*, app::CommandAction>> actions;
  for (auto& command : app::Commands()) {
    CLI::App* sub = cli.add_subcommand(command.name, command.description);
    actions.emplace_back(sub, command.setup(*sub));
  }

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return cli.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return cli.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return cli.exit(version);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "gin-rummy: %s (see gin-rummy --help)\n", error.what());
    return 2;
  }

  for (auto& [sub, action] : actions) {
    if (sub->parsed()) return action();
  }
  // No subcommand: open the game, as `play` would, with its defaults.
  for (auto& [sub, action] : actions) {
    if (sub->get_name() == "play") return action();
  }
  std::fprintf(stderr, "gin-rummy: this build has no play command\n");
  return 1;
}
