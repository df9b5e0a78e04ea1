// How long the game's own pictures take to draw: the renderer asks for each picture once per
// size step and keeps the texture, so these costs fall on the first frames that show a picture
// (the deal shows all 52 faces). Reports the time to draw all 52 faces at a 540-pixel-wide and a
// 1080-pixel-wide window's card size, the felt at both screen sizes, and every picture of the
// game at half its design size. The counter is a checksum of the pixels: a change to any
// drawing shows in it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/game_pictures.h"
#include "art/picture_names.h"
#include "art/pictures.h"

namespace {

app::GamePictures& Pictures() {
  static app::GamePictures pictures;
  return pictures;
}

uint64_t Checksum(const art::Image& image) {
  uint64_t sum = 0;
  for (uint8_t byte : image.rgba) sum = sum * 31 + byte;
  return sum;
}

void AllFaces(benchmark::State& state) {
  const float scale = static_cast<float>(state.range(0)) / 1080;
  const int w = static_cast<int>(250 * scale), h = static_cast<int>(342 * scale);
  uint64_t checksum = 0;
  for (auto _ : state) {
    checksum = 0;
    for (int color = 1; color <= 4; ++color)
      for (int value = 1; value <= 13; ++value)
        checksum ^= Checksum(art::DrawPicture(art::CardFace(value, color), w, h, &Pictures().Glyphs()));
  }
  state.counters["checksum"] = static_cast<double>(checksum % 1000000007);
}
BENCHMARK(AllFaces)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void Felt(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = w * 2340 / 1080;
  uint64_t checksum = 0;
  for (auto _ : state) checksum = Checksum(art::DrawPicture(art::kFelt, w, h, &Pictures().Glyphs()));
  state.counters["checksum"] = static_cast<double>(checksum % 1000000007);
}
BENCHMARK(Felt)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void EveryPicture(benchmark::State& state) {
  uint64_t checksum = 0;
  for (auto _ : state) {
    checksum = 0;
    art::ForEachPicture([&](const std::string& name, float width, float height) {
      checksum ^= Checksum(art::DrawPicture(name, static_cast<int>(width / 2), static_cast<int>(height / 2),
                                            &Pictures().Glyphs()));
    });
  }
  state.counters["checksum"] = static_cast<double>(checksum % 1000000007);
}
BENCHMARK(EveryPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
