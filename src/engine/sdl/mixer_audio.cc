#include "engine/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/log.h"

namespace engine::sdl {

namespace {
constexpr int kEffectChannels = 16;  // enough for every effect of a busy moment to overlap

std::string Join(const std::string& folder, const std::string& path) {
  return folder.empty() ? path : (std::filesystem::path(folder) / path).string();
}

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// ---- music

MixerMusic::MixerMusic(std::string resourceFolder, bool audible)
    : folder_(std::move(resourceFolder)), audible_(audible) {}

MixerMusic::~MixerMusic() {
  if (music_) Mix_HaltMusic();
}

void MixerMusic::Load() {
  if (music_) Mix_HaltMusic();
  music_.reset();
  if (!audible_ || track_.empty()) return;
  for (const char* extension : {".ogg", ".wav"}) {
    std::string file = Join(folder_, track_ + extension);
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) continue;
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (music_) return;
    Log("music: cannot read " + file + ": " + Mix_GetError());
  }
  if (missingLogged_.insert(track_).second) Log("music: no track \"" + track_ + "\"");
}

void MixerMusic::SetTrack(const std::string& track) {
  // The next Play starts the new track from its beginning.
  track_ = track;
  playing_ = paused_ = false;
  Load();
}

void MixerMusic::Play() {
  if (playing_) return;
  playing_ = true;
  if (!music_) return;
  if (paused_) {
    Mix_ResumeMusic();
  } else {
    Mix_VolumeMusic(MixerVolume(volume_));
    Mix_PlayMusic(music_.get(), loop_ ? -1 : 0);
  }
  paused_ = false;
}

void MixerMusic::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (music_) Mix_PauseMusic();
}

void MixerMusic::Stop() {
  playing_ = false;
  paused_ = false;
  if (music_) Mix_HaltMusic();
}

void MixerMusic::SetLoop(bool loop) {
  // Takes effect the next time the track starts; SDL2_mixer cannot change the loops of a
  // playing track.
  loop_ = loop;
}

void MixerMusic::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (music_) Mix_VolumeMusic(MixerVolume(volume_));
}

// ---- effects

MixerAudio::MixerAudio(std::string resourceFolder, bool muted) : folder_(std::move(resourceFolder)) {
  if (!muted) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log(std::string("sound off: no audio device (") + SDL_GetError() + ")");
    } else {
      openedSubsystem_ = true;
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log(std::string("sound off: the mixer did not start (") + Mix_GetError() + ")");
      } else {
        audible_ = true;
        Mix_AllocateChannels(kEffectChannels);
      }
    }
  }
}

MixerAudio::~MixerAudio() {
  // Everything the mixer made must go before the mixer itself.
  if (audible_) Mix_HaltChannel(-1);
  clips_.clear();
  if (audible_) Mix_CloseAudio();
  if (openedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Clip(const std::string& clipPath) {
  auto it = clips_.find(clipPath);
  if (it != clips_.end()) return it->second.get();
#ifdef __EMSCRIPTEN__
  // The browser's download carries the clips as Ogg Vorbis, a fraction of the WAV files' size.
  std::string file = Join(folder_, clipPath + ".ogg");
#else
  std::string file = Join(folder_, clipPath + ".wav");
#endif
  ChunkPtr chunk(Mix_LoadWAV(file.c_str()));
  if (!chunk) Log("sound: no clip \"" + clipPath + "\" (" + file + ")");
  Mix_Chunk* raw = chunk.get();
  clips_.emplace(clipPath, std::move(chunk));
  return raw;
}

void MixerAudio::PlaySound(const std::string& clipPath) {
  if (!audible_) return;
  Mix_Chunk* clip = Clip(clipPath);
  // Every channel busy: this effect is dropped, which is what a phone does too.
  if (clip && Mix_PlayChannel(-1, clip, 0) >= 0) ++started_;
}

}  // namespace engine::sdl
