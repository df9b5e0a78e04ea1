#include "app/play_flags.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

constexpr int kMinWindow = 64, kMaxWindow = 16384;
constexpr int kMaxInset = 10000;
constexpr float kMaxSpeed = 100;

// Whole non-negative decimal numbers only: no sign, no spaces, no trailing text.
bool ParseCount(const std::string& text, long long limit, long long* out) {
  if (text.empty() || text.size() > 12) return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > limit) return false;
  *out = value;
  return true;
}

bool ParseReal(const std::string& text, double* out) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) return false;
  *out = value;
  return true;
}

// "<a><separator><b>", both whole numbers within `limit`.
bool ParsePair(const std::string& text, char separator, long long limit, long long* a,
               long long* b) {
  size_t at = text.find(separator);
  if (at == std::string::npos) return false;
  return ParseCount(text.substr(0, at), limit, a) && ParseCount(text.substr(at + 1), limit, b);
}

std::string Got(const std::string& text) { return " (got \"" + text + "\")"; }

// Declares a flag with a value. `take` reads the value into the flags and returns "" when it is
// good, or the complaint CLI11 reports (as "--flag: complaint") when it is not. CLI11 calls it while
// parsing, so a bad value stops the parse before anything runs.
CLI::Option* AddValue(CLI::App& command, const std::string& name, const std::string& type,
                      const std::string& help, std::function<std::string(const std::string&)> take) {
  return command.add_option(name, help)
      ->type_name(type)
      ->check(CLI::Validator([take](std::string& value) { return take(value); }, ""));
}

}  // namespace

void AddPlayFlags(CLI::App& command, PlayFlags& flags) {
  AddValue(command, "--window", "WxH", "window size in points (default 540x1170)",
           [&flags](const std::string& text) -> std::string {
             long long w = 0, h = 0;
             if (!ParsePair(text, 'x', kMaxWindow, &w, &h) || w < kMinWindow || h < kMinWindow)
               return "wants WIDTHxHEIGHT, each 64 to 16384, like 540x1170" + Got(text);
             flags.windowWidth = static_cast<int>(w);
             flags.windowHeight = static_cast<int>(h);
             return "";
           });

  command.add_flag("--fullscreen", flags.fullscreen, "fill the screen");

  command
      .add_option("--data-dir", flags.dataDir,
                  "folder for the player's files (default: the per-user folder of the game)")
      ->type_name("DIR");

  AddValue(command, "--seed", "N", "seed the random source, to replay the same deals",
           [&flags](const std::string& text) -> std::string {
             long long seed = 0;
             if (!ParseCount(text, 4294967295LL, &seed))
               return "wants a whole number from 0 to 4294967295" + Got(text);
             flags.seed = static_cast<uint32_t>(seed);
             return "";
           });

  AddValue(command, "--speed", "X", "time scale of the whole game, 2 for twice as fast (default 1)",
           [&flags](const std::string& text) -> std::string {
             double speed = 0;
             if (!ParseReal(text, &speed) || !(speed > 0) || speed > kMaxSpeed)
               return "wants a time scale above 0 and at most 100, like 2 or 0.5" + Got(text);
             flags.speed = static_cast<float>(speed);
             return "";
           });

  AddValue(command, "--safe-insets", "TOP,BOTTOM",
           "pixels a notch takes at the top and a home bar at the bottom (default 0,0)",
           [&flags](const std::string& text) -> std::string {
             long long top = 0, bottom = 0;
             if (!ParsePair(text, ',', kMaxInset, &top, &bottom))
               return "wants two whole numbers of pixels, like 80,40" + Got(text);
             flags.safeTop = static_cast<int>(top);
             flags.safeBottom = static_cast<int>(bottom);
             return "";
           });

  command.add_flag("--mute", flags.mute, "no sound effects and no music");

  CLI::Option* screenshot =
      AddValue(command, "--screenshot", "FILE",
               "save the frame shown at --at seconds of game time as PNG, then exit",
               [&flags](const std::string& text) -> std::string {
                 if (text.empty()) return "wants a file name";
                 flags.screenshotFile = text;
                 return "";
               });
  AddValue(command, "--at", "SECONDS",
           "game time of the screenshot (default 0: the first frame)",
           [&flags](const std::string& text) -> std::string {
             double at = 0;
             if (!ParseReal(text, &at) || at < 0)
               return "wants seconds of game time, 0 or more, like 1 or 2.5" + Got(text);
             flags.screenshotAt = at;
             return "";
           })
      ->needs(screenshot);

  command.add_flag("--autoplay", flags.autoplay,
                   "the computer plays your seat through the real input");

  command
      .add_option("--trace", flags.traceFile,
                  "write what the table does to FILE, one JSON line per event")
      ->type_name("FILE");
}

PlayFlagsResult ParsePlayFlags(const std::vector<std::string>& args) {
  PlayFlagsResult result;
  CLI::App command{"play"};
  AddPlayFlags(command, result.flags);
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    command.parse(reversed);
    result.ok = true;
  } catch (const CLI::ParseError& error) {
    result.error = error.what();
  }
  return result;
}

}  // namespace app
