// The Solitaire table's frame cost, headless:
//   DragFrame: one engine frame (1/60 s) of the whole scene as the player builds it, mid-match:
//              the 52 cards on the board (tests/mid_match.h: a face-up run of four), the match
//              clock running, the run dragged over the next column with the overlap pass of its
//              hit areas, the panels and popups built (hidden). Target: under 0.5 ms.
// The drag goes back and forth 8 units a frame, so the run keeps touching and leaving cards.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "mid_match.h"
#include "solitaire_card_move_maker.h"

namespace {

using namespace Solitaire::testing;

void DragFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  TableWorld w;
  playToMidMatch(w);
  // The clock keeps running through the timing.
  w.table->SetGamePlayTimer(100000);
  tolvi::core::Object* column = w.board().columeObjectsList[6];
  if (w.board().cardObjectList.size() != 52 || column->childCount() != 7) {
    state.SkipWithError("the snapshot did not build the board");
    return;
  }
  auto* king = column->child(3)->getComponent<Solitaire::SolitaireCardMOveMaker>();
  tolvi::ui::PointerEvent e;
  king->onPointerDown(e);
  king->onBeginDrag(e);
  if (!king->isBanchMovePossible) {
    state.SkipWithError("the run did not start dragging");
    return;
  }
  long frames = 0;
  for (auto _ : state) {
    e.delta = {(frames / 20) % 2 == 0 ? -8.0f : 8.0f, 0};
    ++frames;
    tolvi::bench::Counted counted;
    king->onDrag(e);
    w.engine.stepFrame(1.0 / 60.0);
    if (frames % 600 == 0) {
      state.PauseTiming();
      w.log.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
