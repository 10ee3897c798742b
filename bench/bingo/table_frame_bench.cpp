// The Bingo table's frame cost, headless:
//   MidMatchFrame: one engine frame (1/60 s) of the whole scene mid-match: 25 dealt cells (three
//                  daubed), the ball in play with its ring running, four balls in the strip, the
//                  gain text counting and flying and the daub banner animating, the header,
//                  footer, panels and popups built. Target: under 0.5 ms.
//                  A new daub answer comes every 1.5 s of game time (outside the timing), so a
//                  count and the banner always run.
//   FreeDaubFrame: one frame with a free daub under way: its banner, the timer counting, three
//                  icons on the stack with the glow repeating, the ball's ring paused, the clock
//                  stopped. Target: under 0.5 ms.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "bingo_all_super_power_click.h"
#include "bingo_ball_prefab.h"
#include "bingo_super_power_stack.h"
#include "table_scene.h"
#include "tolvi/core/log.h"

namespace {

using namespace Bingo;
using namespace Bingo::testing;

// The seats taken, the board dealt and four balls in the strip.
void seatWithFourStripBalls(TableScene& scene) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  scene.seatAndStart();
  for (int i = 0; i < 4; ++i) {
    scene.ball(20 + i, 0.2f, 0.2f);
    scene.world.run(0.3, 0.05);
  }
}

void MidMatchFrame(benchmark::State& state) {
  TableScene scene;
  seatWithFourStripBalls(scene);
  scene.world.run(1, 0.05);
  scene.ball(boardNumber(0), 1e6f, 1e6f);
  for (int cell : {0, 6, 18}) scene.answer(boardNumber(cell), 30);
  scene.world.run(0.1, 0.05);
  if (scene.balls().ballInEmptyObjList.size() != 4 || !scene.world.manager().ballPrefabScript ||
      !scene.world.manager().ballPrefabScript->ringRunning()) {
    state.SkipWithError("the table is not mid-match");
    return;
  }
  const int cells[] = {1, 2, 3, 4, 5, 7, 8, 9};
  long frames = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      scene.world.engine.stepFrame(1.0 / 60.0);
    }
    if (++frames % 90 == 0) {
      state.PauseTiming();
      scene.world.log.clear();
      scene.answer(boardNumber(cells[(frames / 90) % 8]), 30, 0, (frames / 90) % 2 ? "GOOD" : "PERFECT");
      state.ResumeTiming();
    }
  }
  if (scene.balls().ballInEmptyObjList.size() != 4) state.SkipWithError("the strip did not keep four balls");
}
BENCHMARK(MidMatchFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void FreeDaubFrame(benchmark::State& state) {
  TableScene scene;
  seatWithFourStripBalls(scene);
  scene.ball(boardNumber(0), 6, 6);
  scene.world.manager().MainTimer(90);
  for (const char* power : {"ExtraTime", "DoubleScore", "FreeDaub"}) {
    scene.receive("SELECT_BALL", {{"seatIndex", 0}, {"selectedBall", 99}, {"addScore", -1}, {"isSuperPower", true},
                                  {"typeOfSuperPower", power}, {"superPowerFillBar", 40}});
    scene.world.run(1.4, 0.05);
  }
  scene.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_FREE_DAUB;
  scene.receive("FREE_DAUB", {{"seatIndex", 0}, {"freeDaub", true}, {"isDestroy", false}, {"remainingTime", 1000000}});
  scene.world.run(0.5, 0.05);
  auto* ball = scene.world.manager().ballPrefabScript.get();
  if (scene.table().superPowers->superPowerCloneList.size() != 3 || ball == nullptr || ball->ringRunning() ||
      !scene.world.shown("Bingo/PowerPanels/FreeDaub/Banner")) {
    state.SkipWithError("no free daub under way");
    return;
  }
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    scene.world.engine.stepFrame(1.0 / 60.0);
  }
  if (scene.world.manager().boardNumberEnum != BoardNumberEnum::SELECT_FREE_DAUB) state.SkipWithError("the free daub ended");
}
BENCHMARK(FreeDaubFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
