/*
 * Picks the folder for the player's files and, as a separate step, creates it, so a caller that
 * only reads can ask where it is without making anything.
 */
#include "app/data_folder.h"

#include <filesystem>
#include <system_error>

#include "engine/quote.h"
#include "engine/sdl/sdl_platform.h"

namespace app {

std::string PlayerDataFolder(const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  std::string folder = engine::sdl::SdlPlatform::DefaultDataFolder();
  return folder.empty() ? "." : folder;
}

std::string MakeDataFolder(const std::string& folder, std::string* error) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  // An existing plain file need not give an error code, so the result is checked too.
  if (failure || !std::filesystem::is_directory(folder)) {
    *error = "cannot use " + engine::Quote(folder) + " as the data folder: " +
             (failure ? failure.message() : std::string("not a folder"));
    return {};
  }
  return folder;
}

}  // namespace app
