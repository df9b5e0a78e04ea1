// The recording services of the headless host: they do nothing but remember what they were asked.
#include "engine/platform.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void RecordingAudio::PlaySound(const std::string& clipPath) {
  // A path without a clip plays nothing, so it is not recorded as played.
  if (restricted_ && known_.count(clipPath) == 0) return;
  played_.push_back(clipPath);
}

int RecordingAudio::CountOf(const std::string& clipPath) const {
  return static_cast<int>(std::count(played_.begin(), played_.end(), clipPath));
}

void RecordingMusic::SetTrack(const std::string& track) {
  track_ = track;
  calls_.push_back("track " + track);
}

void RecordingMusic::Play() {
  playing_ = true;
  calls_.push_back("play");
}

void RecordingMusic::Pause() {
  playing_ = false;
  calls_.push_back("pause");
}

void RecordingMusic::Stop() {
  playing_ = false;
  calls_.push_back("stop");
}

void RecordingMusic::SetLoop(bool loop) { calls_.push_back(loop ? "loop 1" : "loop 0"); }

void RecordingMusic::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  char text[32];
  std::snprintf(text, sizeof text, "volume %g", static_cast<double>(volume_));
  calls_.push_back(text);
}

}  // namespace engine
