// Intent: the identifiers, addresses and file names of the outside services, read from a JSON
// settings file, so none of them is written in code and each can change without a build.
//
// Rules kept:
// - Every field has a default (empty identifiers and addresses, the local files' usual names,
//   an interstitial that always fills); a missing file, a file that is not a JSON object or a field
//   of the wrong type keeps the defaults, with one log line (naming the field, if any).
// - The SDK key must be 86 letters, digits or hyphens and the advert unit 16 lowercase hexadecimal
//   digits; a malformed one is dropped with one log line. No log line ever holds a value read
//   here, nor the settings file's own path.
// - Each file is found on its own: the settings file and a relative remote settings file are the
//   data folder's copy when the player put one there (to try other advert fills, or other remote
//   values), else the one shipped in the resource folder; a relative analytics file is inside the
//   data folder.
#pragma once

#include <filesystem>
#include <string>

struct InterstitialSettings {
  // The share of loads that fill, 0..1 (1: every load fills).
  double fill = 1;
  // The first this many loads fail, and the first this many shows fail to display.
  int failedLoads = 0;
  int failedShows = 0;
  // Seconds a load takes before it reports.
  double loadSeconds = 1;
};

// Where the player's files are, and where the game's own files are.
struct ServiceFolders {
  std::filesystem::path data;
  std::filesystem::path resources;
};

struct ServiceSettings {
  static constexpr const char* kFileName = "services.json";

  std::string sdkKey;
  std::string interstitialAdUnitId;
  std::string privacyPolicy;
  std::string rateLinkAndroid;
  std::string emailUrl;
  std::filesystem::path remoteSettingsFile = "remote_settings.json";
  std::filesystem::path analyticsFile = "analytics.jsonl";
  InterstitialSettings interstitial;

  // Reads the settings file of `folders`; relative file names there are made absolute (see above).
  static ServiceSettings Load(const ServiceFolders& folders);
  // `name` in the data folder when there is such a file there, else in the resource folder.
  static std::filesystem::path Resolve(const std::filesystem::path& name,
                                       const ServiceFolders& folders);
  static bool IsSdkKey(const std::string& text);
  static bool IsAdUnitId(const std::string& text);
};
