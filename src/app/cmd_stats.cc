// `gin-rummy stats [--json] [--data-dir DIR]`: the player's lifetime record without a window. It
// prints the statistics screen's eleven rows as the screen shows them, one "title  value" line
// each; with --json, one object keyed by the rows' store keys plus "games_win_ratio" and
// "hands_win_ratio" (whole percent), and "computer": the level the next game starts at and, for
// Adaptive, the band the record gives it ("AIScore" and "AIMode"; null for a fixed level).
//
// It changes no value and no file: it reads the store as it is, even while a game plays on the
// same folder, and an unreadable store is shown as a fresh record and left where it is for the
// game to deal with. A folder where the game has never kept anything shows the record of a fresh
// install. A --data-dir that is not a folder is refused (exit 1), as a mistyped folder would
// otherwise read as an empty record.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "app/command.h"
#include "app/data_folder.h"
#include "engine/store.h"
#include "opponent/opponent.h"
#include "records/record_rules.h"
#include "records/setting.h"
#include "scoring/statistics.h"

namespace {

struct StatsOptions {
  bool json = false;
  std::string dataDir;
};

// What the next game sets for the computer from the store.
nlohmann::ordered_json ComputerJson(const Setting& settings) {
  const opponent::Level level = opponent::StoredLevel(settings.Get(Setting::ComputerLevel));
  nlohmann::ordered_json computer{{"level", opponent::LevelName(level)},
                                  {"AIScore", nullptr},
                                  {"AIMode", nullptr}};
  if (level == opponent::Level::Adaptive) {
    const records::RecordBand band = records::AdaptiveBand(settings);
    computer["AIScore"] = band.aiScore;
    computer["AIMode"] = band.aiMode;
  }
  return computer;
}

int RunStats(const StatsOptions& options) {
  const std::string folder = app::PlayerDataFolder(options.dataDir);
  std::error_code failure;
  if (!std::filesystem::is_directory(folder, failure)) {
    std::fprintf(stderr, "gin-rummy stats: %s is not a folder of the game's data\n",
                 folder.c_str());
    return 1;
  }

  engine::FileStore store(std::filesystem::path(folder) / app::kStoreFile,
                          engine::StoreAccess::kReadOnly);
  const Setting settings = Setting::Open(store);
  const auto rows = scoring::ReadScoreRows(settings);
  const nlohmann::ordered_json computer = ComputerJson(settings);

  std::string out;
  if (options.json) {
    nlohmann::ordered_json record;
    for (const scoring::ScoreRow& row : rows) record[row.key] = row.value;
    record["computer"] = computer;
    out = record.dump() + '\n';
  } else {
    for (const scoring::ScoreRow& row : rows) {
      std::string line = row.title;
      line.resize(20, ' ');
      out += line + row.Text() + '\n';
    }
  }
  std::fputs(out.c_str(), stdout);
  return 0;
}

const bool registered = app::RegisterCommand(
    "stats", "Print the player's lifetime record as the statistics screen shows it",
    [](CLI::App& command) -> app::CommandAction {
      auto options = std::make_shared<StatsOptions>();
      command.add_flag("--json", options->json, "One JSON object keyed by the store keys");
      command.add_option("--data-dir", options->dataDir,
                         "Folder of the player's files (default: the game's per-user folder)")
          ->type_name("DIR");
      return [options] { return RunStats(*options); };
    });

}  // namespace
