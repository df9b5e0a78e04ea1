// Intent: the build step that makes the game's icon at every size a desktop looks for, drawn by
// the game's own picture code as the window draws its pictures. Run as
//   gin-icons [--maskable] <folder> <icon name> [SIZE...]
// it writes <folder>/<N>x<N>/apps/<icon name>.png for each size, the layout of an icon theme; the
// sizes are a desktop's unless given (the browser version asks for a phone's). --maskable draws
// the form a phone's launcher cuts to its own shape.
//
// It fails (exit 1, one line saying which) if a size draws nothing or a file cannot be written,
// so a broken icon stops the build instead of shipping a blank.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/game_pictures.h"
#include "art/picture_names.h"

namespace {

// The hicolor theme's usual sizes, from a panel's 16 to a software centre's 512.
const std::vector<int> kDesktopSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr int kLargestSize = 1024;

}  // namespace

int main(int argc, char** argv) {
  const bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
  if (maskable) {
    --argc;
    ++argv;
  }
  std::vector<int> sizes;
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > kLargestSize) {
      std::cerr << "gin-icons: a size is a whole number of pixels from 1 to " << kLargestSize
                << ", not " << argv[i] << "\n";
      return 2;
    }
    sizes.push_back(size);
  }
  if (argc < 3) {
    std::cerr << "usage: gin-icons [--maskable] <folder> <icon name> [SIZE...]\n";
    return 2;
  }
  app::GamePictures pictures;
  for (int size : sizes.empty() ? kDesktopSizes : sizes) {
    const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file =
        std::filesystem::path(argv[1]) / sizeName / "apps" / (std::string(argv[2]) + ".png");
    engine::sdl::SurfacePtr icon = pictures.Render(maskable ? art::kMaskableAppIcon : art::kAppIcon, size, size);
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
