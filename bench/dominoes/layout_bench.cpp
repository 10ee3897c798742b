// A full layout of a 28-tile board: fourteen tiles on the main chain with the spinner in its row,
// seven on each of the spinner's arms (the turned ends past the arms' capacity included), each
// tile's running tweens killed and its move, turn and scale started. Target: under 50 µs.

#include <benchmark/benchmark.h>

#include <vector>

#include "counted.h"
#include "dominoes_pattern_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/manager.h"

namespace {

using namespace Dominoes;

struct Board {
  Board() {
    tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
    chain = tolvi::core::Object::create("DominoesPatternManager")->addComponent<DominoesPatternManager>();
    const auto add = [&](int upper, int lower, bool left, bool arm) {
      auto* t = tolvi::core::Object::create("tile")->addComponent<DominoesDiceController>();
      t->ResetDice();
      t->SetUpperLowerDiceValues(upper, lower);
      t->attachedTO = upper;
      t->AttachedLeftSide = left;
      t->IsAttachedtoSpinner = arm;
      (arm ? chain->DominoesSpinner : chain->Dominoes).push_back(t);
      return t;
    };
    DominoesDiceController* spinner = add(6, 6, false, false);
    spinner->IsSpinner = true;
    chain->SpinnerObject = spinner;
    for (int i = 1; i < 14; ++i) add(i % 6, (i + 1) % 6, i % 2 == 0, false);
    for (int i = 0; i < 14; ++i) add(i % 5, (i + 2) % 5, i % 2 == 0, true);
  }

  tolvi::core::Engine engine;
  tolvi::tween::TweenManager tweens{engine};
  DominoesPatternManager* chain = nullptr;
};

void BM_LayOutA28TileBoard(benchmark::State& state) {
  Board board;
  long runs = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      board.chain->SetTwoPlayer();
    }
    if (++runs % 64 == 0) {
      state.PauseTiming();
      board.engine.stepFrame(0);  // the killed tweens leave the manager
      state.ResumeTiming();
    }
  }
  if (!board.chain->DominoesSpinner.back()->layoutTweens[0].isActive()) state.SkipWithError("no tween started");
}

}  // namespace

BENCHMARK(BM_LayOutA28TileBoard);
BENCHMARK_MAIN();
