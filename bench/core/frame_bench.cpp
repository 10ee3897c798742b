// One headless frame with 1,000 updating components, 1,000 pending delayed calls and 200 routines
// waiting on time.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"

namespace {

using namespace tolvi::core;

struct Worker : Component {
  double sum = 0;
  Worker() { registerOperation("Tick", [this] { sum += 1; }); }
  void onUpdate(const FrameTime& t) override { sum += t.deltaGame; }
};

Routine waiting(Worker* w) {
  while (true) {
    co_await wait::seconds(10);
    w->sum += 1;
  }
}

void BM_Frame(benchmark::State& state) {
  Engine engine;
  std::vector<Worker*> workers;
  for (int i = 0; i < 1000; ++i) workers.push_back(Object::create("W" + std::to_string(i))->addComponent<Worker>());
  for (int i = 0; i < 1000; ++i) workers[static_cast<std::size_t>(i)]->callLater("Tick", 1000.0 + i);
  for (int i = 0; i < 200; ++i) workers[static_cast<std::size_t>(i)]->startRoutine(waiting(workers[static_cast<std::size_t>(i)]));
  engine.stepFrame(1.0 / 60);
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    engine.stepFrame(1.0 / 60);
  }
  benchmark::DoNotOptimize(workers[0]->sum);
  state.counters["pending"] = static_cast<double>(engine.delayedCalls().size());
  state.counters["routines"] = static_cast<double>(engine.coroutines().count());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
