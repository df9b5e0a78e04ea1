// Intent: the store the game in progress is kept in, a file of its own beside the record, with
// the record's atomic writes and lock: a phone killing the game, or a reload of the page, loses
// at most the move being made.
//
// Rules kept: a file that holds a game which cannot be played on (a move the rules refuse, a deck
// that is not the 52 cards) is set aside as an unreadable store file is, with one log line, and
// the game starts afresh; the record is never touched.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/store.h"

namespace app {

// The game in progress's file in the data folder.
inline constexpr const char* kGameFile = "game.txt";

std::unique_ptr<engine::FileStore> OpenGameStore(const std::filesystem::path& file);

}  // namespace app
