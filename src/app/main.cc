// The command line of gin-rummy: every subcommand registers itself (command.h); this file parses
// and dispatches. With no subcommand the game opens, as `play` does.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command.h"
#include "engine/quote.h"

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

namespace {

// More than any message of the parser's needs, less than a screenful.
constexpr size_t kMessageChars = 240;

int Refuse(const std::string& message) {
  std::fprintf(stderr, "gin-rummy: %s (see gin-rummy --help)\n", message.c_str());
  return 2;
}

}  // namespace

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
  } catch (const CLI::ExtrasError&) {
    // CLI11 would list every argument it did not expect, each whole: the first, short, is enough.
    const std::vector<std::string> extras = cli.remaining(true);
    std::string more;
    if (extras.size() > 1) more = " and " + std::to_string(extras.size() - 1) + " more";
    return Refuse("unexpected argument " + engine::Quote(extras.empty() ? "" : extras.front()) + more);
  } catch (const CLI::ParseError& error) {
    // The values the commands check are quoted short where they are checked; this guards the rest.
    return Refuse(engine::Excerpt(error.what(), kMessageChars));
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
