// Intent: answer the game's questions about the device (screen, frame rate, folders) and carry out
// its requests to it (full screen, open an address, quit) with SDL's portable calls only.
//
// Rules kept: the screen size is the drawable size in real pixels (a high-DPI window reports more
// pixels than points); the host keeps it current as the window changes. The data folder is the
// one given, else SDL's per-user folder for the game; the resource folder is the one given, else
// "assets" next to the binary (SDL_GetBasePath) in the build tree, or the installed share folder
// the install rules name relative to the binary's (../share/gin-rummy). The multi-touch switch is kept and read back; SDL
// delivers every finger either way, and the engine's input tracks only the first one while off.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/platform.h"

namespace engine::sdl {

class SdlPlatform : public Platform {
 public:
  // `window` may be null (tests); it must outlive the platform.
  SdlPlatform(SDL_Window* window, std::string dataFolder, std::string resourceFolder);

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  void SetScreenSize(int width, int height) { width_ = width; height_ = height; }
  bool FullScreen() const override;
  void SetFullScreen(bool on) override;
  int TargetFrameRate() const override { return fps_; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }
  bool MultiTouch() const override { return multiTouch_; }
  void SetMultiTouch(bool on) override { multiTouch_ = on; }
  void OpenURL(const std::string& url) override;
  void Quit() override { quit_ = true; }

  bool QuitRequested() const { return quit_; }
  // Where the player's files go (the store, analytics); empty when SDL knows no such folder.
  const std::string& DataFolder() const { return dataFolder_; }
  // Where the game's own files are (sounds, fonts); empty: the current folder.
  const std::string& ResourceFolder() const { return resourceFolder_; }

  // SDL's per-user folder for the game's files (created if needed); empty when SDL has none.
  static std::string DefaultDataFolder();
  // The game's files for the running binary (ResourceFolderBeside); empty when SDL cannot tell
  // where the binary is.
  static std::string DefaultResourceFolder();
  // "assets" in `binaryFolder` when it is there (the build tree), else the installed folder
  // relative to it when that is there, else "assets" again.
  static std::string ResourceFolderBeside(const std::string& binaryFolder);

 private:
  SDL_Window* window_;
  std::string dataFolder_, resourceFolder_;
  int width_ = 0, height_ = 0;
  int fps_ = 60;
  bool multiTouch_ = true, quit_ = false;
};

}  // namespace engine::sdl
