// `gin-rummy arena --levels A,B --games N [--seed S] [--jobs J] [--json]`: plays N whole games of
// strength A against strength B through the model of the game, each deal twice with the seats
// swapped, on every core unless --jobs says otherwise, and prints A's share of the games with its
// 95% interval and the Elo difference it means. The same seed gives the same figures whatever the
// number of jobs. Progress goes to standard error.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/command.h"
#include "app/number_flags.h"
#include "engine/quote.h"
#include "opponent/arena.h"

namespace {

// More games than this make no run anyone means to wait for.
constexpr long long kMaxGames = 1000000;
constexpr long long kMaxJobs = 1024;

struct ArenaFlags {
  std::string levels;
  int games = 2000;
  uint32_t seed = 1;
  int jobs = 0;
  bool json = false;
};

// "A,B", each a strength as ParseStrength reads it; false with `error` set otherwise.
bool ParseLevels(const std::string& text, opponent::Strength& a, opponent::Strength& b,
                 std::string& error) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) {
    error = "--levels takes two strengths as A,B, for example Hard,Medium" + app::Got(text);
    return false;
  }
  std::string why;
  for (const auto& [part, strength] : {std::pair{text.substr(0, comma), &a},
                                       std::pair{text.substr(comma + 1), &b}}) {
    if (!opponent::ParseStrength(part, *strength, why)) {
      error = "--levels: " + why + app::Got(part);
      return false;
    }
  }
  return true;
}

int RunArena(const ArenaFlags& flags) {
  opponent::ArenaSetup setup;
  std::string error;
  if (!ParseLevels(flags.levels, setup.a, setup.b, error)) {
    std::fprintf(stderr, "gin-rummy arena: %s\n", error.c_str());
    return 2;
  }
  setup.games = flags.games;
  setup.seed = flags.seed;
  setup.jobs = flags.jobs > 0 ? flags.jobs : static_cast<int>(std::thread::hardware_concurrency());
  const std::string a = opponent::StrengthName(setup.a), b = opponent::StrengthName(setup.b);

  const opponent::ArenaResult result = opponent::RunArena(setup, [&](int32_t done) {
    std::fprintf(stderr, "arena: %d of %d games\n", done, setup.games);
  });

  if (flags.json) {
    const nlohmann::ordered_json answer = {
        {"games", result.games},   {"winRate", result.winRate}, {"low", result.low},
        {"high", result.high},     {"elo", result.elo},         {"a", a},
        {"b", b},                  {"winsA", result.winsA},     {"hands", result.hands},
        {"pointsA", result.pointsA}, {"pointsB", result.pointsB}, {"seed", flags.seed}};
    std::printf("%s\n", answer.dump().c_str());
  } else {
    std::printf("%s against %s: %d of %d games won, %.1f%% (95%% interval %.1f%% to %.1f%%), "
                "Elo %+.0f\n",
                a.c_str(), b.c_str(), result.winsA, result.games, 100 * result.winRate,
                100 * result.low, 100 * result.high, result.elo);
    std::printf("%lld hands; game points %lld to %lld (seed %u)\n",
                static_cast<long long>(result.hands), static_cast<long long>(result.pointsA),
                static_cast<long long>(result.pointsB), flags.seed);
  }
  std::fflush(stdout);
  return 0;
}

const bool registered = app::RegisterCommand(
    "arena", "Play two strengths against each other over whole games and measure the gap",
    [](CLI::App& command) -> app::CommandAction {
      auto flags = std::make_shared<ArenaFlags>();
      command.add_option("--levels", flags->levels,
                         "The two strengths A,B: Easy, Medium, Hard, Expert, Adaptive, 1..5 or "
                         "AIScore:AIMode")
          ->required();
      command.add_option("--games", flags->games, "Number of whole games (default 2000)")
          ->check(app::WholeNumberIn(1, kMaxGames));
      command.add_option("--seed", flags->seed, "Seed of the deals (default 1)")
          ->check(app::WholeNumberIn(0, 4294967295LL));
      command.add_option("--jobs", flags->jobs, "Threads to play on (default: every core)")
          ->check(app::WholeNumberIn(1, kMaxJobs));
      command.add_flag("--json", flags->json, "Print the result as one JSON object");
      return [flags] { return RunArena(*flags); };
    });

}  // namespace
