// The Tambola play screen's frame cost, headless:
//   MidGameFrame: one engine frame (1/60 s) of the whole scene mid-game: three tickets on the
//                 pager, the board slid in with its lit frames, four balls in the strip, the
//                 newest ball's ring running and its board frame pulsing, the header, claim
//                 panel, players, menus and popups built. Target: under 0.5 ms.
// A new ball comes every 15 s of game time (outside the timing), so a ring always runs and the
// strip stays at four.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "play_scene.h"
#include "tolvi/core/log.h"

namespace {

using namespace Tambola;
using namespace Tambola::testing;

void MidGameFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  PlayScene scene;
  scene.midGame();
  scene.world.driver.tap("Tambola/GamePlay/Center/BoardArrow");
  scene.world.run(1.1, 0.05);
  if (!scene.screen().isAllDigitPanelMove || scene.balls().stripBalls().size() != 4) {
    state.SkipWithError("the table is not mid-game");
    return;
  }
  const int numbers[] = {28, 55, 66, 81, 9, 34, 71, 90};
  long frames = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      scene.world.engine.stepFrame(1.0 / 60.0);
    }
    if (++frames % 900 == 0) {
      state.PauseTiming();
      scene.world.log.clear();
      scene.ball(numbers[(frames / 900) % 8], 20, "red");
      state.ResumeTiming();
    }
  }
  if (scene.balls().stripBalls().size() != 4) state.SkipWithError("the strip did not keep four balls");
}
BENCHMARK(MidGameFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
