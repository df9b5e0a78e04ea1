// Strength names as the settings, the command line and the trace spell them.
#include <array>
#include <cctype>
#include <charconv>

#include "opponent/opponent.h"

namespace opponent {
namespace {

// ParseStrength tries these names in turn, so a level left out of this list cannot be chosen by
// name.
constexpr std::array<Level, 5> kLevels{Level::Adaptive, Level::Easy, Level::Medium, Level::Hard,
                                       Level::Expert};

// The casts matter: std::tolower is undefined for a negative char other than EOF, which a
// non-ASCII byte can be.
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Succeeds only if the number fills the whole text: "6x" stops early and fails, though `value` is
// then already 6. Empty or overflowing text leaves `value` as it was.
bool ReadWhole(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, value);
  return problem == std::errc() && stop == end && !text.empty();
}

bool IsBandValue(int32_t value) { return value >= 0 && value <= 8 && value % 2 == 0; }

}  // namespace

// Relies on Expert being the highest Level value; a stored number outside the range falls back to
// Adaptive.
Level StoredLevel(int32_t stored) {
  const bool known = stored >= 0 && stored <= static_cast<int32_t>(Level::Expert);
  return known ? static_cast<Level>(stored) : Level::Adaptive;
}

const char* LevelName(Level level) {
  switch (level) {
    case Level::Adaptive: return "Adaptive";
    case Level::Easy: return "Easy";
    case Level::Medium: return "Medium";
    case Level::Hard: return "Hard";
    case Level::Expert: return "Expert";
  }
  return "Adaptive";
}

// Only Adaptive carries its band: {6, 8} gives "Adaptive 6:8".
std::string StrengthName(const Strength& strength) {
  std::string name = LevelName(strength.level);
  if (strength.level == Level::Adaptive) {
    // Appended piece by piece: g++ 12 warns (-Wrestrict) on a temporary built from " " + ....
    name += ' ';
    name += std::to_string(strength.band.aiScore);
    name += ':';
    name += std::to_string(strength.band.aiMode);
  }
  return name;
}

// Writes `strength` only on success and `error` only on failure, so a caller's earlier strength
// survives bad text.
bool ParseStrength(std::string_view text, Strength& strength, std::string& error) {
  for (const Level level : kLevels) {
    if (SameWord(text, LevelName(level))) {
      strength = Strength{level, {}};
      return true;
    }
  }
  int32_t number = 0;
  if (ReadWhole(text, number) && number >= 1 && number <= 5) {
    // Spreads 1 to 5 over the even band values: 4 gives 2 * 3 = 6, the band 6:6.
    const int32_t value = 2 * (number - 1);
    strength = Strength{Level::Adaptive, {value, value}};
    return true;
  }
  const size_t colon = text.find(':');
  int32_t score = 0, mode = 0;
  // The mode equals the score or lies one step above it: 6:8 passes, 8:6 and 2:6 do not, and 8:10
  // fails the range check.
  if (colon != std::string_view::npos && ReadWhole(text.substr(0, colon), score) &&
      ReadWhole(text.substr(colon + 1), mode) && IsBandValue(score) && IsBandValue(mode) &&
      (mode == score || mode == score + 2)) {
    strength = Strength{Level::Adaptive, {score, mode}};
    return true;
  }
  error = "a strength is Adaptive, Easy, Medium, Hard or Expert, a number from 1 to 5, or a band "
          "AIScore:AIMode such as 6:8 (0:0, 0:2, 2:2, 2:4, 4:4, 4:6, 6:6, 6:8 or 8:8)";
  return false;
}

}  // namespace opponent
