// The online Teen Patti table's frame cost, headless:
//   MidHandFrame: one engine frame (1/60 s) of the whole scene as the player builds it, mid-hand
//                 (tests/mid_hand.h): six seats, every card dealt and the own three seen, another
//                 player's turn ring running, a chaal's chip in flight to the pot, the HUD and the
//                 popups built (hidden), with the UI system's layout, draw order and hit-test
//                 structure of every frame (portrait; no bundle, so pictures are plain shapes).
//                 Target: under 0.5 ms.
// Outside the timing a new chaal starts every 0.5 s and the turn every 10 s, so that a chip is
// always in the air and the ring always runs.
//   ResultScreenFrame: one engine frame of a two-seat table under the result screen, its new-battle
//                 countdown, exit timer and rematch window running and the rematch spinner turning
//                 (the countdown and the window are hours long). Target: under 0.5 ms.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "mid_hand.h"
#include "tolvi/ui/ui_system.h"

namespace {

using namespace TeenPatti::testing;

void MidHandFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  TableWorld w;
  tolvi::ui::UiSystem ui(w.engine, tolvi::ui::Orientation::Portrait);
  playToMidHand(w);
  TeenPatti::TCP_ChipThrow_Anim& chips = *w.table().chips;
  if (chips.chipsInFlight() != 1 || !w.slot(2).playerTurnRing->shown) {
    state.SkipWithError("the hand did not reach its middle");
    return;
  }
  long frames = 0;
  for (auto _ : state) {
    ++frames;
    if (frames % 30 == 0) {
      state.PauseTiming();
      if (frames % 600 == 0) {
        w.receive("USER_TURN_STARTED", R"({"playerId":"b","seatIndex":4,"time":15,"totalTime":20})");
        w.log.clear();
      }
      w.receive("MATCH", R"({"playerId":"a","mainPotBalance":80,"playerBalance":470,"lastCallAmount":20})");
      state.ResumeTiming();
    }
    tolvi::bench::Counted counted;
    w.engine.stepFrame(1.0 / 60.0);
  }
}
BENCHMARK(MidHandFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void ResultScreenFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  TableWorld w;
  tolvi::ui::UiSystem ui(w.engine, tolvi::ui::Orientation::Portrait);
  w.load([](nlohmann::json& settings) { settings["gameConfig"]["SocketErrorTimeout"] = 100000; });
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", nlohmann::json::array({player("me", 0), player("a", 1)})));
  w.receive("RESULT_SCREEN", R"({"winner":{"name":"Asha","availableChips":680,"entityId":"me","avtarUrl":""},
    "losser":{"name":"Bot a","availableChips":320,"entityId":"a","avtarUrl":""},"resultReason":"Asha wins",
    "winAmount":180,"tolviWallet":2500,"buttonAmount":100,"timerInfo":{"time":36000,"totalTime":36000},
    "reMatchTimer":{"time":36000,"totalTime":36000},"reMatchAllowed":true,"reMatchButtonText":"REMATCH","reMatchAccepted":true})");
  w.run(0.5);
  const TeenPatti::ResultScreenViewer& screen = *w.table().resultScreen;
  const TeenPatti::TCP_ResultsScreenRematch& rematch = *w.table().rematch;
  if (!screen.countdownRunning() || !screen.exitTimerRunning() || !rematch.windowRunning() || !rematch.spinning()) {
    state.SkipWithError("the result screen's timers are not running");
    return;
  }
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    w.engine.stepFrame(1.0 / 60.0);
  }
}
BENCHMARK(ResultScreenFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
