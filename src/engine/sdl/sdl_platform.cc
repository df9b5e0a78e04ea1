#include "engine/sdl/sdl_platform.h"

#include <filesystem>

#include "engine/log.h"

namespace engine::sdl {

namespace {
// SDL hands out strings it allocated; this copies one and frees it.
std::string TakeSdlString(char* text) {
  if (!text) return {};
  std::string copy(text);
  SDL_free(text);
  return copy;
}
}  // namespace

SdlPlatform::SdlPlatform(SDL_Window* window, std::string dataFolder, std::string resourceFolder)
    : window_(window),
      dataFolder_(dataFolder.empty() ? DefaultDataFolder() : std::move(dataFolder)),
      resourceFolder_(resourceFolder.empty() ? DefaultResourceFolder() : std::move(resourceFolder)) {}

bool SdlPlatform::FullScreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::SetFullScreen(bool on) {
  if (!window_ || on == FullScreen()) return;
  // The desktop's own mode: no mode switch, and the drawable keeps the display's real pixels.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log(std::string("full screen: ") + SDL_GetError());
}

void SdlPlatform::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log(std::string("cannot open an address: ") + SDL_GetError());
}

std::string SdlPlatform::DefaultDataFolder() {
  return TakeSdlString(SDL_GetPrefPath("", "gin-rummy"));
}

std::string SdlPlatform::DefaultResourceFolder() {
  std::string base = TakeSdlString(SDL_GetBasePath());
  return base.empty() ? std::string() : ResourceFolderBeside(base);
}

std::string SdlPlatform::ResourceFolderBeside(const std::string& binaryFolder) {
  namespace fs = std::filesystem;
  const fs::path base(binaryFolder);
  std::error_code error;
  if (fs::is_directory(base / "assets", error)) return (base / "assets").string();
  // Installed: the binary in bin/, its files in share/gin-rummy/ (the relative path comes from the
  // install rules, so the two cannot drift apart).
  const fs::path installed = (base / GIN_INSTALLED_ASSETS).lexically_normal();
  if (fs::is_directory(installed, error)) return installed.string();
  // Neither: the build tree's name, so a missing file is reported where it was looked for.
  return (base / "assets").string();
}

}  // namespace engine::sdl
