// Intent: turning a finished clip into the bytes of a WAV file the mixer reads: RIFF, 16-bit PCM,
// mono or stereo interleaved, little-endian whatever the host.
//
// Rules kept: samples are clamped to [-1, 1] and rounded to the nearest step, so the file holds
// what was finished and never wraps around; the write is all or nothing (a temporary file renamed),
// so an interrupted build leaves no half clip for the next one to trust.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/synth/mixdown.h"

namespace art::synth {

std::vector<std::uint8_t> EncodeWav(const Clip& clip);
// False (and nothing at `path`) when the file cannot be written.
bool WriteWav(const Clip& clip, const std::string& path);

}  // namespace art::synth
