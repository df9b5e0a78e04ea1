/*
 * Tries the saved game as soon as the store is opened, reading it into throwaway locals just to
 * learn whether it loads.
 */
#include "app/game_file.h"

#include "table/saved_game.h"

namespace app {

std::unique_ptr<engine::FileStore> OpenGameStore(const std::filesystem::path& file) {
  auto store = std::make_unique<engine::FileStore>(file);
  SavedGame game;
  model::Hand hand;
  if (HoldsSavedGame(*store) && !ReadSavedGame(*store, game, hand))
    store->SetAside("its game cannot be played on");
  return store;
}

}  // namespace app
