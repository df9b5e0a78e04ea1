/*
 * Turns the words of a command line into a PlayFlags, or into one error message. ParsePlayFlags
 * declares the flags on a CLI11 command and runs the parse; AddPlayFlags binds each flag to its
 * field. Flags with a checked value go through AddValue, whose callback both judges the text and
 * stores the result, while plain switches and paths are bound straight to their fields. The
 * callbacks hold a reference to the flags, so the order is declare, parse, then read the fields
 * once the result is ok.
 */
#include "app/play_flags.h"

#include <algorithm>
#include <cctype>

#include "app/number_flags.h"

namespace app {

namespace {

constexpr long long kMinWindow = 64, kMaxWindow = 16384;
constexpr long long kMaxInset = 1000;
// The largest value a uint32_t holds, so the narrowing cast of an accepted seed loses nothing.
constexpr long long kMaxSeed = 4294967295LL;
// A tenth of the normal pace to a hundred times it; a screenshot within an hour of game time.
// Outside these a run is one no player means, and a screenshot could wait for ever.
constexpr double kMinSpeed = 0.1, kMaxSpeed = 100;
constexpr double kMaxScreenshotAt = 3600;

// "<a><separator><b>", both whole numbers from `least` to `most`.
bool ReadPair(const std::string& text, char separator, long long least, long long most,
              long long* a, long long* b) {
  // Splits at the first separator only. When the second number is bad, *a may already be written,
  // so the callers read into locals and copy to the flags after the whole text has passed.
  const size_t at = text.find(separator);
  if (at == std::string::npos) return false;
  return ReadWholeNumber(text.substr(0, at), least, most, a) &&
         ReadWholeNumber(text.substr(at + 1), least, most, b);
}

// Declares a flag with a value. `take` reads the value into the flags and returns "" when it is
// good, or the complaint CLI11 reports (as "--flag: complaint") when it is not. CLI11 calls it while
// parsing, so a bad value stops the parse before anything runs.
CLI::Option* AddValue(CLI::App& command, const std::string& name, const std::string& type,
                      const std::string& help, std::function<std::string(const std::string&)> take) {
  // The option has no variable of its own: the validator does the storing through `take`. It holds
  // a copy of `take`, because parsing happens after this function has returned.
  return command.add_option(name, help)
      ->type_name(type)
      ->check(CLI::Validator([take](std::string& value) { return take(value); }, ""));
}

}  // namespace

void AddPlayFlags(CLI::App& command, PlayFlags& flags) {
  AddValue(command, "--window", "WxH", "window size in points (default 540x1170)",
           [&flags](const std::string& text) -> std::string {
             long long w = 0, h = 0;
             if (!ReadPair(text, 'x', kMinWindow, kMaxWindow, &w, &h))
               return "wants WIDTHxHEIGHT, each " + RangeWords(kMinWindow, kMaxWindow) +
                      ", like 540x1170" + Got(text);
             flags.windowWidth = static_cast<int>(w);
             flags.windowHeight = static_cast<int>(h);
             return "";
           });

  command.add_flag("--fullscreen", flags.fullscreen, "fill the screen");

  // Taken as typed, with no check here; leaving the flag out keeps the field empty.
  command
      .add_option("--data-dir", flags.dataDir,
                  "folder for the player's files (default: the per-user folder of the game)")
      ->type_name("DIR");

  AddValue(command, "--seed", "N", "seed the random source, to replay the same deals",
           [&flags](const std::string& text) -> std::string {
             long long seed = 0;
             if (!ReadWholeNumber(text, 0, kMaxSeed, &seed))
               return "wants a whole number " + RangeWords(0, kMaxSeed) + Got(text);
             flags.seed = static_cast<uint32_t>(seed);
             return "";
           });

  AddValue(command, "--speed", "X", "time scale of the whole game, 2 for twice as fast (default 1)",
           [&flags](const std::string& text) -> std::string {
             double speed = 0;
             if (!ReadRealNumber(text, kMinSpeed, kMaxSpeed, &speed))
               return "wants a time scale " + RangeWords(kMinSpeed, kMaxSpeed) +
                      ", like 2 or 0.5" + Got(text);
             flags.speed = static_cast<float>(speed);
             return "";
           });

  AddValue(command, "--safe-insets", "TOP,BOTTOM[,LEFT,RIGHT]",
           "pixels a notch takes at the top and a home bar at the bottom, and at the sides of a "
           "phone turned on its side (default 0,0,0,0)",
           [&flags](const std::string& text) -> std::string {
             long long top = 0, bottom = 0, left = 0, right = 0;
             // Finds the second comma, which tells the two forms apart. For "0,40,80,0" it is at
             // index 4, giving "0,40" and "80,0"; "80,40" has none and is read as a single pair.
             // With no comma at all, npos + 1 wraps to 0, the search finds nothing again, and
             // ReadPair then refuses the text. Three numbers fail too, as the second half has no
             // comma.
             const size_t sides = text.find(',', text.find(',') + 1);
             const bool read =
                 sides == std::string::npos
                     ? ReadPair(text, ',', 0, kMaxInset, &top, &bottom)
                     : ReadPair(text.substr(0, sides), ',', 0, kMaxInset, &top, &bottom) &&
                           ReadPair(text.substr(sides + 1), ',', 0, kMaxInset, &left, &right);
             if (!read)
               return "wants two or four whole numbers of pixels, each " +
                      RangeWords(0, kMaxInset) + ", like 80,40 or 0,40,80,0" + Got(text);
             // In the two-number form left and right are still 0 here, so the sides get no inset.
             flags.safeTop = static_cast<int>(top);
             flags.safeBottom = static_cast<int>(bottom);
             flags.safeLeft = static_cast<int>(left);
             flags.safeRight = static_cast<int>(right);
             return "";
           });

  command.add_flag("--mute", flags.mute, "no sound effects and no music");

  CLI::Option* screenshot =
      AddValue(command, "--screenshot", "FILE",
               "save the frame shown at --at seconds of game time as PNG, then exit",
               [&flags](const std::string& text) -> std::string {
                 // An empty name would read as "no screenshot" later, so it is refused here.
                 if (text.empty()) return "wants a file name";
                 flags.screenshotFile = text;
                 return "";
               });
  AddValue(command, "--at", "SECONDS",
           "game time of the screenshot (default 0: the first frame)",
           [&flags](const std::string& text) -> std::string {
             double at = 0;
             if (!ReadRealNumber(text, 0, kMaxScreenshotAt, &at))
               return "wants seconds of game time " + RangeWords(0, kMaxScreenshotAt) +
                      ", like 1 or 2.5" + Got(text);
             flags.screenshotAt = at;
             return "";
           })
      ->needs(screenshot);

  command.add_flag("--autoplay", flags.autoplay,
                   "the computer plays your seat through the real input");

  AddValue(command, "--level", "NAME",
           "the computer's strength for this run: Adaptive, Easy, Medium, Hard or Expert, 1..5, or "
           "a band AIScore:AIMode such as 6:8 (default: the level chosen in the settings)",
           [&flags](const std::string& text) -> std::string {
             opponent::Strength strength;
             std::string error;
             if (!opponent::ParseStrength(text, strength, error)) return error + Got(text);
             // Text without a digit counts as a name. The character is taken as unsigned because
             // isdigit is undefined for negative values other than EOF.
             const bool named = std::none_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) != 0;
             });
             // "Adaptive" sets adaptiveFromRecord and leaves level unset, so a reader must look at
             // the bool before taking an unset level to mean the settings' choice. "Hard" is a
             // name but not Adaptive, and "6:8" has digits, so both keep their parsed strength in
             // level.
             flags.adaptiveFromRecord = named && strength.level == opponent::Level::Adaptive;
             flags.level = strength;
             if (flags.adaptiveFromRecord) flags.level.reset();
             return "";
           });

  command
      .add_option("--trace", flags.traceFile,
                  "write what the table does to FILE, one JSON line per event")
      ->type_name("FILE");
}

PlayFlagsResult ParsePlayFlags(const std::vector<std::string>& args) {
  PlayFlagsResult result;
  CLI::App command{"play"};
  AddPlayFlags(command, result.flags);
  // For "--speed 2" the vector holds "2", then "--speed", since CLI11 takes arguments off the
  // back.
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    command.parse(reversed);
    result.ok = true;
  } catch (const CLI::ParseError& error) {
    // The flags may already hold values accepted before the failure, so they mean something only
    // when ok is true.
    result.error = error.what();
  }
  return result;
}

}  // namespace app
