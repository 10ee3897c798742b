// Frames of the Snakes and Ladders scene, headless, one engine frame (1/60 s) each, with the log
// file's saver subscribed:
//   FourSeatFrameMidWalk: four seats with four pawns each on the board, the own turn's timer
//                         running, about four pawns walking at any time (a walk of four steps,
//                         0.48 s, starts every 7 frames),
//                         the header, toasts, dialogs, result and tutorial built and hidden.
//                         Target: under 0.5 ms.
//   TutorialPageFrame:    the tutorial on its page with the most parts lifted (the board cells and
//                         pawns). Target: under 0.5 ms.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "duz_ftue_manager.h"
#include "table_messages.h"

namespace {

using namespace DUZ_MARLO_TOLVI::testing;

void FourSeatFrameMidWalk(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  SnakesWorld w;
  w.load();
  w.run(0.3);
  TableMessages m(w);
  m.fourSeats();
  for (int seat = 1; seat <= 4; ++seat) {
    for (int pawn = 1; pawn <= 4; ++pawn) m.place(seat, pawn, 3 + seat * 11 + pawn * 5);
  }
  m.turn(1, 6, false, 1e6);
  w.run(1);
  long frames = 0;
  int next = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      w.engine.stepFrame(1.0 / 60.0);
    }
    if (++frames % 7 == 0) {
      state.PauseTiming();
      // Keep four walks going: one pawn starts a four-step walk every 7 frames.
      const int seat = 1 + next % 4, pawn = 1 + (next / 4) % 4;
      ++next;
      auto* token = w.pawn(seat, pawn);
      if (token->tokenCurrentPosition > 90) token->SetTokenPositionOnReconnect(3 + seat * 11 + pawn * 5);
      w.gm().diceValue = 4;
      w.send(m.move(seat, pawn, token->tokenCurrentPosition + 4));
      w.log.clear();
      state.ResumeTiming();
    }
  }
  int walking = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    for (int pawn = 1; pawn <= 4; ++pawn) walking += w.pawn(seat, pawn)->walking() ? 1 : 0;
  }
  if (frames >= 100 && walking < 3) state.SkipWithError("fewer than three pawns were walking");
}
BENCHMARK(FourSeatFrameMidWalk)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void TutorialPageFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  SnakesWorld w;
  w.config().lobbyData.IsFTUE = true;
  w.load();
  w.run(0.3);
  auto& tutorial = *w.gm().ftueManager;
  tutorial.NextStep();
  tutorial.NextStep();
  w.run(0.5);
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    w.engine.stepFrame(1.0 / 60.0);
  }
  if (tutorial.currentStep != 2) state.SkipWithError("the tutorial left its page");
}
BENCHMARK(TutorialPageFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
