// Intent: the WAV encoding and the file write; see wav.h.
#include "art/synth/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art::synth {

namespace {
// Builds the whole file in memory, then writes it under a temporary name and renames it to the
// target. The Put helpers only append, so the order of the calls is the layout of the file.
// Numbers go out low byte first by shifting, whatever the host's own order.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> EncodeWav(const Clip& clip) {
  const std::uint32_t channels = static_cast<std::uint32_t>(clip.channels.size());
  const std::uint32_t frames = static_cast<std::uint32_t>(clip.Frames());
  const std::uint32_t dataBytes = frames * channels * 2;
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  Put(out, "RIFF");
  // Counts what follows this field: the 44 header bytes less the 8 of the tag and the size itself.
  Put(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, 16, 4);  // the plain PCM format block
  Put(out, 1, 2);   // PCM
  Put(out, channels, 2);
  Put(out, static_cast<std::uint32_t>(clip.rate), 4);
  Put(out, static_cast<std::uint32_t>(clip.rate) * channels * 2, 4);  // bytes a second
  Put(out, channels * 2, 2);                                            // bytes a frame
  Put(out, 16, 2);                                                      // bits a sample
  Put(out, "data");
  Put(out, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // The frame count comes from the first channel, so no other may be shorter.
    for (const auto& channel : clip.channels) {
      // Scaling by 32767 makes -1 into -32767, so both ends fit in 16 bits.
      long step = std::lround(std::clamp(channel[i], -1.0f, 1.0f) * 32767.0f);
      Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(step)) & 0xffffu, 2);
    }
  }
  return out;
}

bool WriteWav(const Clip& clip, const std::string& path) {
  std::vector<std::uint8_t> bytes = EncodeWav(clip);
  std::string temporary = path + ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out a failed open or a late write error before the rename can replace the
    // target.
    if (!file.flush()) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code error;
  // The block above has closed the stream by now, and the error_code form reports failure instead
  // of throwing.
  std::filesystem::rename(temporary, path, error);
  if (error) std::remove(temporary.c_str());
  return !error;
}

}  // namespace art::synth
