// Intent: everything the game needs from the machine, in one object made at start-up: the window
// and its renderer, text, pictures, sound, the device services and the events, all on SDL2.
//
// Rules kept:
// - Made in two steps because the engine's World needs the services at construction:
//   `SdlHost::Create` opens SDL, the window and the audio; the app then makes its World from
//   `MakeServices(store)` and hands it to `Attach`, which installs the renderer and the input.
// - The window is laid out in points (`--window` sizes) but everything the game sees is real
//   pixels: the renderer draws at the drawable size of a high-DPI window, and that size is the
//   engine's screen size, kept current on every resize (camera and canvas follow).
// - SDL is started here and stopped when the host goes, after everything it made. The World must
//   go before the host (it keeps pointers to the host's renderer and services).
// - Nothing here blocks but `Present` under vsync; the loop (frame_loop.h) decides pacing.
#pragma once

#include <memory>
#include <string>

#include "engine/world.h"
#include "engine/sdl/draw_list_renderer.h"
#include "engine/sdl/event_input.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sdl_platform.h"

namespace engine::sdl {

struct HostConfig {
  std::string title = "Gin Rummy";
  int windowWidth = 540, windowHeight = 1170;  // points
  bool fullscreen = false;
  bool vsync = true;
  bool mute = false;
  // Someone must see the window: without a display, SDL would quietly fall back to drawing
  // offscreen, which only a screenshot run (or an explicit SDL_VIDEODRIVER) wants.
  bool needsDisplay = true;
  std::string dataFolder;      // empty: SDL's per-user folder for the game
  std::string resourceFolder;  // empty: "assets" next to the binary
};

class SdlHost {
 public:
  // Null, with `error` set to one sentence, when SDL or the window cannot start.
  static std::unique_ptr<SdlHost> Create(const HostConfig& config, std::string* error);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  SdlPlatform& platform() { return *platform_; }
  MixerAudio& audio() { return *audio_; }
  MixerMusic& music() { return *music_; }
  // The services a World is made with; `store` is the caller's and must outlive the World.
  Services MakeServices(Store& store) { return {*platform_, *audio_, *music_, store}; }
  DrawListRenderer& renderer() { return *drawer_; }
  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* sdlRenderer() const { return renderer_.get(); }

  // Installs the renderer and the input on `world` and tells it the screen size; a world attached
  // before is let go (it must not run frames any more).
  void Attach(World& world);
  // The picture source asked first (not owned; null: placeholders only).
  void SetPictureSource(PictureSource* source) { drawer_->SetPictureSource(source); }

  // Feeds every waiting event to the attached world's input; a quit event asks the platform to
  // quit, a resize updates the screen size everywhere.
  void PumpEvents();
  // Shows the frame drawn last.
  void Present();
  // Waits (at most a second) until the window system has shown the window at its size. Frames
  // drawn before that may never reach the window; a screenshot taken at once needs this.
  void WaitUntilShown();
  // Whether SDL draws into memory only (its offscreen or dummy video driver).
  static bool DrawsOffscreen();
  // Saves the frame drawn last (call before Present) as PNG.
  bool SaveScreenshot(const std::string& path, std::string* error);

 private:
  struct SdlSession {  // SDL_Quit after every other member is gone
    ~SdlSession() { SDL_Quit(); }
  };
  SdlHost() = default;
  void UpdateSizes();

  SdlSession session_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<DrawListRenderer> drawer_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<MixerAudio> audio_;
  std::unique_ptr<MixerMusic> music_;  // after the mixer it plays through, so it goes first
  World* world_ = nullptr;
  std::unique_ptr<EventInput> events_;
};

}  // namespace engine::sdl
