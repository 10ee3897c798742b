// The Call Break table's frame cost, headless:
//   MidTrickFrame: one engine frame (1/60 s) of the whole table in the middle of a trick: four
//                  panels with the own turn's ring and seconds running, thirteen cards in hand,
//                  three on the table, the header, menus, board and popups built (hidden), the
//                  frame-rate label, the log savers. Target: under 0.5 ms.
// The turn is started anew every 20 s of game time (outside the timing) so the ring keeps
// running.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "mid_trick.h"

namespace {

using namespace MarloGamesCallBreak::testing;

void MidTrickFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  TableWorld w;
  playToMidTrick(w);
  long frames = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      w.engine.stepFrame(1.0 / 60.0);
    }
    if (++frames % 1200 == 0) {
      state.PauseTiming();
      w.log.clear();
      w.receive(turnStarted(0, "H", {"H-9", "H-12", "S-3"}));
      state.ResumeTiming();
    }
  }
}
BENCHMARK(MidTrickFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
