// The Chess table's frame cost, headless:
//   MidSlideFrame: one engine frame (1/60 s) of the whole scene as the player builds it, in quick
//                  mode on the own turn: the quick timer's fill running, a piece sliding with its
//                  raised drawing order, the 32 pieces, the panels and popups built (hidden), the
//                  sound controller and the log saver writing. Target: under 0.5 ms.
// A new slide starts every 20 frames and a new turn every 10 s of game time, outside the timing.

#include <benchmark/benchmark.h>

#include "chess_log_saver.h"
#include "chess_messages.h"
#include "chess_sound_controller.h"
#include "counted.h"
#include "table_world.h"

namespace {

using Quick_Classic::Chess_Log_Saver;
using Quick_Classic::SoundController;
using Quick_Classic::kBlack;
using Quick_Classic::Pawn;
using namespace Quick_Classic::testing;

void MidSlideFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  TableWorld w;
  w.load(false);
  const json players = json::array({player(kUserId, "Asha", "WHITE", 0), player("bot-kabir", "Kabir", "BLACK", 1)});
  w.receive(signUp(kUserId, "quick", "64f00000000000000000abcd"));
  w.receive(selectTable(players));
  w.receive(message("GAME_START", {{"playerList", players}, {"timer", 0}}));
  w.receive(turnInfo(kUserId, "WHITE"));
  w.run(0.3);
  if (w.engine.findComponent<Chess_Log_Saver>(true) == nullptr || !w.engine.findComponent<Chess_Log_Saver>(true)->logging() ||
      SoundController::instance() == nullptr) {
    state.SkipWithError("the scene has no log saver or sound controller running");
    return;
  }
  long frames = 0;
  int row = 5;
  for (auto _ : state) {
    if (frames % 20 == 0) {
      state.PauseTiming();
      w.log.clear();
      if (frames % 600 == 0) w.receive(turnInfo(kUserId, "WHITE"));
      // The black pawn of column a slides between its two squares.
      w.receive(checkMove("bot-kabir", kBlack, Pawn, 0, 0, row));
      row = row == 5 ? 6 : 5;
      state.ResumeTiming();
    }
    ++frames;
    tolvi::bench::Counted counted;
    w.engine.stepFrame(1.0 / 60.0);
  }
}
BENCHMARK(MidSlideFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
