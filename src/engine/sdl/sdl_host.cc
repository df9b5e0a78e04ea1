/*
 * Start-up builds the SDL objects in the order they depend on each other, and a failed step
 * returns null while the half-built host cleans up after itself. Attach then connects a world,
 * after which PumpEvents passes events to its input and sends size changes through UpdateSizes to
 * the platform, the input and the world. A frame is saved from the renderer before Present shows
 * it.
 */
#include "engine/sdl/sdl_host.h"

#include "engine/log.h"
#include "engine/sdl/screenshot.h"

namespace engine::sdl {

namespace {
// The best renderer that will start: accelerated with vsync, then any, then software (the offscreen
// and dummy video drivers of CI have only that).
RendererPtr MakeRenderer(SDL_Window* window, bool vsync) {
  const Uint32 accelerated = SDL_RENDERER_ACCELERATED;
  const Uint32 synced = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
  // The later tries drop the vsync request, so a renderer may start unsynced even when vsync was
  // asked for. Flags of 0 leave the choice to SDL.
  const Uint32 tries[] = {accelerated | synced, 0u, SDL_RENDERER_SOFTWARE};
  for (Uint32 flags : tries) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return RendererPtr(renderer);
  }
  return nullptr;
}
}  // namespace

std::unique_ptr<SdlHost> SdlHost::Create(const HostConfig& config, std::string* error) {
  // Touches are ours to read; SDL must not turn them into mouse events or the other way round.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::unique_ptr<SdlHost> host(new SdlHost());  // from here on, SDL stops when it goes
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    *error = std::string("cannot open a window: ") + SDL_GetError() +
             " (on a machine without a display, run it under xvfb-run)";
    return nullptr;
  }
  // This has to follow SDL_Init, because only then has SDL picked a video driver. A driver named
  // in the environment counts as a deliberate choice and passes.
  if (config.needsDisplay && !SDL_getenv("SDL_VIDEODRIVER") && DrawsOffscreen()) {
    *error = "no display to open the game window on: run it under xvfb-run, or set "
             "SDL_VIDEODRIVER=offscreen to run without one";
    return nullptr;
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  host->window_.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, config.windowWidth,
                                       config.windowHeight, flags));
  if (!host->window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  host->renderer_ = MakeRenderer(host->window_.get(), config.vsync);
  if (!host->renderer_) {
    *error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }

  // The platform comes before fonts and sound because it turns an empty resource folder into the
  // default one, and they load from its answer.
  host->platform_ = std::make_unique<SdlPlatform>(host->window_.get(), config.dataFolder,
                                                  config.resourceFolder);
  const std::string& resources = host->platform_->ResourceFolder();
  host->fonts_ = std::make_unique<Fonts>(resources);
  host->drawer_ = std::make_unique<DrawListRenderer>(host->renderer_.get(), *host->fonts_);
  host->audio_ = std::make_unique<MixerAudio>(resources, config.mute);
  // Music is told whether the mixer is audible, so the audio must exist first.
  host->music_ = std::make_unique<MixerMusic>(resources, host->audio_->Audible());
  // No world or input is attached yet, so this sets just the platform's size, ready for the World
  // the app makes next.
  host->UpdateSizes();
  return host;
}

// Members go in reverse order of declaration: the drawer before the renderer it draws with, the
// renderer before its window, and the session last.
SdlHost::~SdlHost() = default;

void SdlHost::Attach(World& world) {
  world_ = &world;
  events_ = std::make_unique<EventInput>(world.GetInput());
  world.SetRenderer(drawer_.get());
  // The new EventInput has not been given any sizes yet, so they are sent again even if the window
  // has not changed.
  UpdateSizes();
}

void SdlHost::UpdateSizes() {
  int pixelW = 0, pixelH = 0, windowW = 0, windowH = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pixelW, &pixelH);
  SDL_GetWindowSize(window_.get(), &windowW, &windowH);
  if (pixelW <= 0 || pixelH <= 0) return;  // minimised: keep the last real size
  // SyncScreenSize is passed no size, so the platform must hold the new one before the world is
  // told.
  platform_->SetScreenSize(pixelW, pixelH);
  if (events_) events_->SetSizes(pixelW, pixelH, windowW, windowH);
  if (world_) world_->SyncScreenSize();  // camera and canvas follow at once, not next frame
}

void SdlHost::PumpEvents() {
  SDL_Event event;
  // Before Attach a quit still works, while a resize is ignored; Attach reads the current sizes
  // itself.
  while (SDL_PollEvent(&event)) {
    EventInput::Outcome outcome = events_ ? events_->Handle(event)
                                  : event.type == SDL_QUIT ? EventInput::Outcome::Quit
                                                           : EventInput::Outcome::None;
    if (outcome == EventInput::Outcome::Quit) platform_->Quit();
    if (outcome == EventInput::Outcome::Resized) UpdateSizes();
  }
}

bool SdlHost::DrawsOffscreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // The driver name is null while SDL video is not running, which counts as not offscreen.
  return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

void SdlHost::WaitUntilShown() {
  if (DrawsOffscreen()) return;  // nothing to wait for
  const Uint64 giveUp = SDL_GetTicks64() + 1000;
  while (SDL_GetTicks64() < giveUp) {
    // SDL_PeepEvents does not gather events from the window system itself, so without this call
    // the loop would not see the exposure arrive.
    SDL_PumpEvents();
    // Look without taking: the host reads these events later as usual.
    SDL_Event queued[64];
    int count = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
      if (queued[i].window.event == SDL_WINDOWEVENT_EXPOSED) return;
    SDL_Delay(5);
  }
}

void SdlHost::Present() { SDL_RenderPresent(renderer_.get()); }

bool SdlHost::SaveScreenshot(const std::string& path, std::string* error) {
  SurfacePtr frame = ReadFrame(renderer_.get(), error);
  // When the read fails, the save is skipped and ReadFrame's message stays in `error`.
  return frame && SavePng(frame.get(), path, error);
}

}  // namespace engine::sdl
