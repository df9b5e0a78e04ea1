// One engine frame with 52 card-like trees (root, body with back and front, shadow, marker, hit
// box), each running the ten-track deal motion on three sequences, restarted as soon as it ends:
// the heaviest steady load the table puts on the engine. The time column is nanoseconds per frame
// (one iteration is one frame); it is printed, never asserted. `allocs_per_frame` counts the heap
// allocations of the frames (and of the restarts between them) through this program's own
// operator new (engine_allocations.h), once the first run of the motion has warmed the engine up.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/headless_host.h"
#include "engine_allocations.h"
#include "engine/hitbox.h"
#include "engine/sprite.h"
#include "engine/tween.h"

namespace {

using engine::Ease;
using engine::Node;
using engine::Sequence;
using engine::Sprite;
using engine::Vec3;

struct BenchCard {
  Node* root;
  Node* body;
  Sprite* shadow;
  Sequence seqCard, seqBody, seqShadow;
};

BenchCard MakeCard(Node& table, int i) {
  BenchCard c{};
  c.root = table.AddChild<Node>("card");
  c.root->SetLocalPosition({-4 + 0.15f * i, 0, 0});
  c.body = c.root->AddChild<Node>("body");
  for (const char* side : {"back", "front"}) {
    auto* s = c.body->AddChild<Sprite>(side);
    s->SetPicture(side);
    s->SetSize({2.5f, 3.42f});
    s->SetOrder(200 + 2 * i);
  }
  c.body->Child(1)->SetLocalEuler({0, 180, 0});
  c.shadow = c.root->AddChild<Sprite>("shadow");
  c.shadow->SetPicture("shadow");
  c.shadow->SetOrder(199 + 2 * i);
  auto* flag = c.root->AddChild<Sprite>("flag");
  flag->SetOrder(201 + 2 * i);
  auto* box = c.root->AddChild<engine::HitBox>("hit");
  box->SetSize({2.5f, 3.42f, 0});
  return c;
}

// The motion of a card dealt face up into the lower hand: 2 + 3 + 5 tracks.
void SendTo(BenchCard& c, Vec3 pt) {
  for (Sequence* s : {&c.seqCard, &c.seqBody, &c.seqShadow})
    if (s->IsActive()) s->Complete();
  Vec3 p = c.root->LocalPosition();
  c.seqCard = engine::NewSequence(*c.root);
  c.seqCard.Insert(0, engine::LocalMove(*c.root, p + Vec3{3.5f, -0.7f, 0}, 0.3f).SetEase(Ease::Linear))
      .Insert(0.3f, engine::LocalMove(*c.root, pt, 0.3f));
  c.seqBody = engine::NewSequence(*c.body);
  c.seqBody.Insert(0, engine::Scale(*c.body, 1.16f, 0.3f).SetEase(Ease::Linear))
      .Insert(0.05f, engine::LocalRotate(*c.body, {0, -180, 0}, 0.25f).SetEase(Ease::Linear))
      .Insert(0.4f, engine::Scale(*c.body, 1, 0.2f));
  c.seqShadow = engine::NewSequence(*c.shadow);
  c.seqShadow.Insert(0, engine::LocalMove(*c.shadow, {-0.7f, -0.6f, 0}, 0.3f).SetEase(Ease::Linear))
      .Insert(0.05f, engine::Scale(*c.shadow, 1.16f, 0.3f).SetEase(Ease::Linear))
      .Insert(0.05f, engine::LocalRotate(*c.shadow, {0, -180, 0}, 0.25f).SetEase(Ease::Linear))
      .Insert(0.4f, engine::LocalMove(*c.shadow, {0, 0, 0}, 0.2f))
      .Insert(0.4f, engine::Scale(*c.shadow, 1, 0.2f));
}

void RunTable(benchmark::State& state, bool draw) {
  engine::HeadlessHost host;
  Node& table = host.GetWorld().Root();
  std::vector<BenchCard> cards;
  for (int i = 0; i < 52; ++i) cards.push_back(MakeCard(table, i));
  long frame = 0;
  const auto oneFrame = [&] {
    if (frame++ % 36 == 0)  // 0.6 s at 60 fps: the motion has just ended
      for (size_t i = 0; i < cards.size(); ++i)
        SendTo(cards[i], {-4 + 0.16f * static_cast<float>(i), -3 + (frame % 72 ? 0.0f : 1.0f), 0});
    host.Step();
    if (draw) benchmark::DoNotOptimize(host.GetWorld().BuildDrawList().sprites.size());
  };
  for (int i = 0; i < 72; ++i) oneFrame();  // warm-up: both targets once
  const long before = HeapAllocations();
  for (auto _ : state) oneFrame();
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(HeapAllocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_EngineFrame52Cards(benchmark::State& state) { RunTable(state, false); }
void BM_EngineFrame52CardsWithDrawList(benchmark::State& state) { RunTable(state, true); }

}  // namespace

BENCHMARK(BM_EngineFrame52Cards);
BENCHMARK(BM_EngineFrame52CardsWithDrawList);
BENCHMARK_MAIN();
