// Intent: one answer, for every command, to where the player's files live and what the store's
// file is called, so `play` and `stats` read the same record.
#pragma once

#include <string>

namespace app {

// The store's file in the data folder.
inline constexpr const char* kStoreFile = "store.txt";

// `chosen` (a --data-dir) when given, else the per-user folder SDL names, else the current folder
// (SDL knows no per-user folder here: the files are kept beside us).
std::string PlayerDataFolder(const std::string& chosen);

// `folder`, made if missing; empty (with `error`) when it cannot be used.
std::string MakeDataFolder(const std::string& folder, std::string* error);

}  // namespace app
