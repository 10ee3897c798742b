// The Blackjack table's frame cost, headless:
//   MidTurnFrame: one engine frame (1/60 s) of the whole scene with six seats mid-turn: twelve
//                 cards dealt and the shown ones revealed, the turn ring and its seconds running,
//                 the action buttons up, the header with the clock and the frame-rate label, the
//                 panels, menus, history and tutorial built (hidden). Target: under 0.5 ms.
// The turn is started anew every 6 s of game time (outside the timing) so the ring keeps running.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "six_seat_table.h"

namespace {

using namespace Blackjack::testing;

void MidTurnFrame(benchmark::State& state) {
  BlackjackWorld w;
  sixSeatTable(w);
  const std::string turn = message("USER_TURN_TIMER", {{"timer", 8}, {"seatIndex", 0}, {"userId", kUserId}});
  w.receive(turn);
  long frames = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      w.engine.stepFrame(1.0 / 60.0);
    }
    if (++frames % 360 == 0) {
      state.PauseTiming();
      w.log.clear();
      w.receive(turn);
      state.ResumeTiming();
    }
  }
  if (!w.shown("Blackjack/Hud/PlayerTimer") || w.slot(5).playerCards.size() != 2) state.SkipWithError("not a table mid-turn");
}
BENCHMARK(MidTurnFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
