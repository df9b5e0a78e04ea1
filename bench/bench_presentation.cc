// What one frame of a full table costs on the headless host: 52 card sprites with tap handlers
// and a finger resting on the screen (every card runs its tap test), eleven cards in motion at
// any moment (ten dealt back and forth between the hands, one thrown onto the pile), the draw list
// built as a renderer would ask for it. A frame must leave a phone nearly all of its 16.7 ms.
#include <benchmark/benchmark.h>

#include "engine/headless_host.h"
#include "presentation/card_table.h"

namespace {

constexpr int kDealt = 10;
constexpr int kThrown = kDealt;  // the card index of the one thrown onto the pile
constexpr int kRestartFrames = 48;  // 0.8 s: the longest of the motions

void StartMotions(CardTable& cards, bool outward) {
  for (int i = 0; i < kDealt; ++i) {
    const float x = -4.0f + 0.8f * static_cast<float>(i);
    cards.CardAt(i).SetSortOrder(200 + 2 * i);
    cards.CardAt(i).SendTo({x, outward ? -6.0f : 6.0f, 0}, outward ? 0 : 1);
  }
  Card& thrown = cards.CardAt(kThrown);
  thrown.SetSortOrder(221);
  thrown.SetLocalPosition({0, 6, 0});
  thrown.TurnFaceDownInHandAtOnce();
  thrown.OutAndTurnTo({1.5f, 0, 0}, outward ? 3.0f : -3.0f);
}

void BM_TableFrame(benchmark::State& state) {
  engine::HeadlessHost host;
  engine::Node& table = *host.GetWorld().Root().AddChild<engine::Node>("table");
  CardTable cards(table);
  for (int i = 0; i < Deck::kSize; ++i) {
    Card& card = cards.CardAt(i);
    card.SetSortOrder(i);
    card.SetClickable(true);
    card.OnClick = [](Card*) {};
  }
  host.GetWorld().GetInput().TouchBegan(0, host.WorldToPixel({3, -2, 0}));
  long frame = 0;
  bool outward = true;
  for (auto _ : state) {
    if (frame++ % kRestartFrames == 0) {
      StartMotions(cards, outward);
      outward = !outward;
    }
    host.Step();
    benchmark::DoNotOptimize(host.GetWorld().BuildDrawList().sprites.size());
  }
}
BENCHMARK(BM_TableFrame);

}  // namespace

BENCHMARK_MAIN();
