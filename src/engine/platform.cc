// The recording services of the headless host: they do nothing but remember what they were asked.
#include "engine/platform.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void RecordingAudio::PlaySound(const std::string& clipPath) {
  // A path without a clip plays nothing, so it is not recorded as played.
  if (restricted_ && known_.count(clipPath) == 0) return;
  played_.Add(clipPath);
  counts_[clipPath] += 1;
}

int RecordingAudio::CountOf(const std::string& clipPath) const {
  const auto it = counts_.find(clipPath);
  return it == counts_.end() ? 0 : it->second;
}

void RecordingAudio::Clear() {
  played_.Clear();
  counts_.clear();
}

void RecordingMusic::SetTrack(const std::string& track) {
  track_ = track;
  calls_.Add("track " + track);
}

void RecordingMusic::Play() {
  playing_ = true;
  calls_.Add("play");
}

void RecordingMusic::Pause() {
  playing_ = false;
  calls_.Add("pause");
}

void RecordingMusic::Stop() {
  playing_ = false;
  calls_.Add("stop");
}

void RecordingMusic::SetLoop(bool loop) { calls_.Add(loop ? "loop 1" : "loop 0"); }

void RecordingMusic::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  char text[32];
  std::snprintf(text, sizeof text, "volume %g", static_cast<double>(volume_));
  calls_.Add(text);
}

}  // namespace engine
