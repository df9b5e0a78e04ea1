// The play command's flags: good values land where the game reads them; every malformed one is
// refused with one line that names the flag.
#include <gtest/gtest.h>

#include <functional>

#include "app/play_flags.h"

namespace {

using app::ParsePlayFlags;
using app::PlayFlags;
using opponent::Level;
using opponent::Strength;

TEST(PlayFlags, DefaultsPlayAsShipped) {
  auto parsed = ParsePlayFlags({});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const PlayFlags& f = parsed.flags;
  EXPECT_EQ(f.windowWidth, 540);
  EXPECT_EQ(f.windowHeight, 1170);
  EXPECT_FALSE(f.fullscreen);
  // The seed is optional rather than zero by default, because 0 is itself a valid seed, as the
  // next test checks.
  EXPECT_FALSE(f.seed.has_value());
  EXPECT_FLOAT_EQ(f.speed, 1);
  EXPECT_EQ(f.safeTop, 0);
  EXPECT_EQ(f.safeBottom, 0);
  EXPECT_TRUE(f.screenshotFile.empty());
  EXPECT_TRUE(f.dataDir.empty());
}

// Each case pairs a command line with a condition on the parsed flags. Edge values such as 16384,
// 0.1, 100 and 3600 are here because the ranges include their ends.
TEST(PlayFlags, GoodValues) {
  struct Case {
    std::vector<std::string> args;
    // Returns whether the one setting under test came out right; the other flags are not looked
    // at.
    std::function<bool(const PlayFlags&)> holds;
  };
  // Order and spelling matter less than they seem: --at may come before the --screenshot it needs,
  // so that pairing cannot be judged until all arguments are read, and HARD works like Hard. For
  // levels, a plain 3 becomes the band {4, 4}, while 6:8 is taken as the band {6, 8}.
  const Case cases[] = {
      {{"--window", "600x900"}, [](auto& f) { return f.windowWidth == 600 && f.windowHeight == 900; }},
      {{"--window", "64x16384"}, [](auto& f) { return f.windowHeight == 16384; }},
      {{"--fullscreen"}, [](auto& f) { return f.fullscreen; }},
      {{"--data-dir", "/tmp/gin"}, [](auto& f) { return f.dataDir == "/tmp/gin"; }},
      {{"--seed", "0"}, [](auto& f) { return f.seed == 0u; }},
      {{"--seed", "4294967295"}, [](auto& f) { return f.seed == 4294967295u; }},
      {{"--speed", "0.5"}, [](auto& f) { return f.speed == 0.5f; }},
      {{"--speed", "100"}, [](auto& f) { return f.speed == 100.0f; }},
      {{"--speed", "0.1"}, [](auto& f) { return f.speed == 0.1f; }},
      {{"--screenshot", "s.png", "--at", "3600"}, [](auto& f) { return f.screenshotAt == 3600; }},
      {{"--safe-insets", "80,40"}, [](auto& f) { return f.safeTop == 80 && f.safeBottom == 40; }},
      {{"--safe-insets", "0,40,80,10"},
       [](auto& f) {
         // Four insets are read as top, bottom, left, right; the two-number form sets top and
         // bottom only.
         return f.safeTop == 0 && f.safeBottom == 40 && f.safeLeft == 80 && f.safeRight == 10;
       }},
      {{"--mute"}, [](auto& f) { return f.mute; }},
      {{"--screenshot", "shot.png"},
       [](auto& f) { return f.screenshotFile == "shot.png" && f.screenshotAt == 0; }},
      {{"--screenshot", "s.png", "--at", "2.5"}, [](auto& f) { return f.screenshotAt == 2.5; }},
      {{"--at", "1", "--screenshot", "s.png"}, [](auto& f) { return f.screenshotAt == 1; }},
      {{"--autoplay"}, [](auto& f) { return f.autoplay; }},
      {{"--trace", "events.jsonl"}, [](auto& f) { return f.traceFile == "events.jsonl"; }},
      {{}, [](auto& f) { return !f.level.has_value(); }},
      {{"--level", "expert"}, [](auto& f) { return f.level == Strength{Level::Expert, {}}; }},
      // Adaptive by name plays at the record's band, which the play command reads; 0:0 is fixed.
      {{"--level", "adaptive"}, [](auto& f) { return !f.level && f.adaptiveFromRecord; }},
      {{"--level", "0:0"},
       [](auto& f) { return f.level == Strength{Level::Adaptive, {0, 0}} && !f.adaptiveFromRecord; }},
      {{"--level", "HARD"}, [](auto& f) { return f.level == Strength{Level::Hard, {}}; }},
      {{"--level", "3"}, [](auto& f) { return f.level == Strength{Level::Adaptive, {4, 4}}; }},
      {{"--level", "6:8"}, [](auto& f) { return f.level == Strength{Level::Adaptive, {6, 8}}; }},
  };
  for (const Case& c : cases) {
    // Names the failing command line, since the conditions themselves print nothing useful.
    SCOPED_TRACE(testing::PrintToString(c.args));
    auto parsed = ParsePlayFlags(c.args);
    // A refusal here ends the whole test, so later cases are not tried.
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_TRUE(c.holds(parsed.flags));
  }
}

TEST(PlayFlags, MalformedValuesAreRefusedWithOneLineNamingTheFlag) {
  struct Case {
    std::vector<std::string> args;
    // Usually the flag itself, but a bad level must list the names to choose from, and 6:7 must be
    // answered with 6:8.
    const char* named;  // what the message must mention
  };
  // Covers missing values, trailing text, stray spaces, wrong counts and values just past a limit:
  // 4294967296 is one more than the largest 32-bit seed. Insets come in twos or fours, so one,
  // three and five numbers are refused. A lone --at is blamed on --screenshot, the flag that is
  // absent. A level of 0 is refused although 0:0 is accepted as a band.
  const Case cases[] = {
      {{"--window", "12"}, "--window"},
      {{"--window", "600x"}, "--window"},
      {{"--window", "x900"}, "--window"},
      {{"--window", "0x900"}, "--window"},
      {{"--window", "600x900x2"}, "--window"},
      {{"--window", "600 x 900"}, "--window"},
      {{"--window", "99999x900"}, "--window"},
      {{"--window"}, "--window"},
      {{"--seed", "-3"}, "--seed"},
      {{"--seed", "4294967296"}, "--seed"},
      {{"--seed", "12abc"}, "--seed"},
      {{"--speed", "-1"}, "--speed"},
      {{"--speed", "0"}, "--speed"},
      {{"--speed", "fast"}, "--speed"},
      {{"--speed", "nan"}, "--speed"},
      {{"--speed", "1000"}, "--speed"},
      {{"--safe-insets", "a,b"}, "--safe-insets"},
      {{"--safe-insets", "80"}, "--safe-insets"},
      {{"--safe-insets", "80,-4"}, "--safe-insets"},
      {{"--safe-insets", "80,40,5"}, "--safe-insets"},
      {{"--safe-insets", "80,40,5,6,7"}, "--safe-insets"},
      {{"--at", "1"}, "--screenshot"},  // a time with nothing to take
      {{"--screenshot", "s.png", "--at", "-1"}, "--at"},
      {{"--screenshot", "s.png", "--at", "soon"}, "--at"},
      {{"--fullscreen=maybe"}, "--fullscreen"},
      {{"--frobnicate"}, "--frobnicate"},
      {{"--level", "superb"}, "Adaptive, Easy, Medium, Hard or Expert"},
      {{"--level", "6:7"}, "6:8"},
      {{"--level", "0"}, "--level"},
      {{"--level", "8:10"}, "--level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    auto parsed = ParsePlayFlags(c.args);
    EXPECT_FALSE(parsed.ok);
    EXPECT_NE(parsed.error.find(c.named), std::string::npos) << parsed.error;
    // The message must fit one line of terminal output, so it may not contain a line break, not
    // even at its end.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
}

// Numbers no player means, which once hung a run, ran it at another speed than asked or drew a
// sheet of labels: each is refused with its range in words and a short, printable quote.
TEST(PlayFlags, ANumberOutOfItsRangeIsRefusedWithTheRangeInWords) {
  struct Case {
    std::vector<std::string> args;
    // The words the message must contain, so that the player learns the permitted range and not
    // just that the value was wrong.
    const char* range;
  };
  // A million digits overflow the number types and would also flood the message if it were quoted
  // whole.
  const std::string huge(1'000'000, '9');
  // 1e-300 is too small for a float and 1e308 still fits a double, so a range check has to catch
  // them where a conversion might not. Comparisons with nan are all false, so a test for "below or
  // above" alone would let it through. 0.09 and 3600.5 lie just outside the limits that the good
  // values touch.
  const Case cases[] = {
      {{"--speed", "1e-300"}, "from 0.1 to 100"},
      {{"--speed", "1e-30", "--screenshot", "x.png", "--at", "0.5"}, "from 0.1 to 100"},
      {{"--speed", "0.09"}, "from 0.1 to 100"},
      {{"--speed", "inf"}, "from 0.1 to 100"},
      {{"--speed", huge}, "from 0.1 to 100"},
      {{"--screenshot", "x.png", "--at", "1e308"}, "from 0 to 3600"},
      {{"--screenshot", "x.png", "--at", "3600.5"}, "from 0 to 3600"},
      {{"--screenshot", "x.png", "--at", "nan"}, "from 0 to 3600"},
      {{"--window", "16385x900"}, "from 64 to 16384"},
      {{"--window", "\x1b[2J"}, "from 64 to 16384"},
      {{"--safe-insets", "80,99999"}, "from 0 to 1000"},
      {{"--seed", huge}, "from 0 to 4294967295"},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters because the trace would otherwise print the million digits.
    SCOPED_TRACE(testing::PrintToString(c.args).substr(0, 80));
    auto parsed = ParsePlayFlags(c.args);
    EXPECT_FALSE(parsed.ok);
    EXPECT_NE(parsed.error.find(c.range), std::string::npos) << parsed.error;
    // Holds for the million-digit values too, so the quoted value must be shortened.
    EXPECT_LT(parsed.error.size(), 200u) << parsed.error.substr(0, 300);
  }
  // The value starts with the escape character, which a terminal would obey if it were echoed. The
  // message must show it as the four visible characters \x1b, followed by the rest unchanged.
  auto escaped = ParsePlayFlags({"--window", "\x1b[2J"});
  EXPECT_EQ(escaped.error.find('\x1b'), std::string::npos);
  EXPECT_NE(escaped.error.find("\\x1b[2J"), std::string::npos) << escaped.error;
}

}  // namespace
