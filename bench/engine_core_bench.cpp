// Frame-loop and event costs of the engine core.

#include <benchmark/benchmark.h>

#include "platform/engine/core/runtime.h"

namespace {

class Counter : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// One frame of 10,000 objects, each with one trivially updating component.
void BM_FrameOf10kObjects(benchmark::State& a_state) {
  engine::Runtime runtime;
  for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("o")->AddComponent<Counter>();
  runtime.RunFrame(1.0 / 60.0);  // starts them
  for (auto _ : a_state) runtime.RunFrame(1.0 / 60.0);
  a_state.SetItemsProcessed(a_state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10kObjects)->Unit(benchmark::kMicrosecond);

struct Sink {
  long sum = 0;
  void OnValue(int a_v) { sum += a_v; }
};

// The raise of an event with 1,000 member handlers.
void BM_RaiseWith1000Handlers(benchmark::State& a_state) {
  std::vector<Sink> sinks(1000);
  engine::Event<int> event;
  for (Sink& sink : sinks) event.Add(&sink, &Sink::OnValue);
  for (auto _ : a_state) event.Raise(1);
  benchmark::DoNotOptimize(sinks.front().sum);
  a_state.SetItemsProcessed(a_state.iterations() * 1000);
}
BENCHMARK(BM_RaiseWith1000Handlers)->Unit(benchmark::kMicrosecond);

}  // namespace
