// Intent: no line fed to the card commands (meld, decide, showdown) may crash or hang them, and
// each line must get exactly one answer line, as the commands promise, short and with no control
// character in it (an error quotes the input escaped and cut short). The first byte of the
// input chooses the command and whether it answers in JSON; the rest is its standard input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command.h"

namespace {

struct Registered {
  std::string name;
  app::CommandSetup setup;
};

std::vector<Registered>& Commands() {
  static std::vector<Registered> commands;
  return commands;
}

}  // namespace

// The game's main() keeps the registry; here it is ours.
bool app::RegisterCommand(std::string name, std::string, CommandSetup setup) {
  Commands().push_back({std::move(name), std::move(setup)});
  return true;
}

// The commands unsync the standard streams for speed, which swaps their buffers once: done here
// first, the buffers swapped in below for each input stay.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::ios::sync_with_stdio(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || Commands().empty()) return 0;
  const Registered& command = Commands()[data[0] % Commands().size()];
  const bool json = (data[0] / Commands().size()) % 2 == 1;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

  CLI::App cli;
  const app::CommandAction action = command.setup(cli);
  std::vector<std::string> args;
  if (json) args.push_back("--json");
  cli.parse(args);

  std::istringstream in(input);
  std::ostringstream out;
  std::streambuf* const oldIn = std::cin.rdbuf(in.rdbuf());
  std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
  const int code = action();
  std::cin.rdbuf(oldIn);
  std::cout.rdbuf(oldOut);

  // One answer line per input line, as getline counts them.
  size_t lines = 0;
  std::istringstream count(input);
  for (std::string line; std::getline(count, line);) ++lines;
  // The longest answer, a JSON arrangement of eleven cards, is far shorter than this.
  constexpr size_t kLongestLine = 1000;
  size_t answers = 0, longest = 0, length = 0;
  bool printable = true;
  for (char c : out.str()) {
    if (c == '\n') {
      ++answers;
      length = 0;
      continue;
    }
    longest = std::max(longest, ++length);
    printable &= static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
  }
  if (answers != lines || (code != 0 && code != 2) || longest > kLongestLine || !printable) {
    std::fprintf(stderr, "%s%s: %zu lines, %zu answers, exit code %d, longest %zu%s\n%s",
                 command.name.c_str(), json ? " --json" : "", lines, answers, code, longest,
                 printable ? "" : ", a control character", out.str().c_str());
    std::abort();
  }
  return 0;
}
