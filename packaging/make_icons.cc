// Intent: the build step that makes the game's desktop icon at every size a desktop looks for,
// drawn by the game's own picture code as the window draws its pictures. Run as
//   gin-icons <folder> <icon name>
// it writes <folder>/<N>x<N>/apps/<icon name>.png for each size, the layout of an icon theme.
//
// It fails (exit 1, one line saying which) if a size draws nothing or a file cannot be written,
// so a broken icon stops the build instead of shipping a blank.
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/game_pictures.h"
#include "art/picture_names.h"

namespace {

// The hicolor theme's usual sizes, from a panel's 16 to a software centre's 512.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gin-icons <folder> <icon name>\n";
    return 2;
  }
  app::GamePictures pictures;
  for (int size : kSizes) {
    const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file =
        std::filesystem::path(argv[1]) / sizeName / "apps" / (std::string(argv[2]) + ".png");
    engine::sdl::SurfacePtr icon = pictures.Render(art::kAppIcon, size, size);
    if (!icon) {
      std::cerr << "gin-icons: the icon drew nothing at " << sizeName << "\n";
      return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (IMG_SavePNG(icon.get(), file.string().c_str()) != 0) {
      std::cerr << "gin-icons: cannot write " << file.string() << ": " << IMG_GetError() << "\n";
      return 1;
    }
  }
  return 0;
}
