// Intent: let each subcommand of `gin-rummy` live in a file of its own.
//
// A command file registers itself at start-up with a setup function that declares the command's
// options on its CLI11 subcommand and returns the action to run once parsing has succeeded. The
// action returns the process exit code: 0 for success, 1 for a failure of the work itself, 2 for
// bad input.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace app {

using CommandAction = std::function<int()>;
using CommandSetup = std::function<CommandAction(CLI::App& command)>;

// Returns true so that a command file can register from a namespace-scope initialiser.
bool RegisterCommand(std::string name, std::string description, CommandSetup setup);

}  // namespace app
