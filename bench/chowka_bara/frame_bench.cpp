// Headless frames of the Chowka Bara scene, the one the game's tests build:
//   BoardFrame: one engine frame (1/60 s) of a four-seat table with its 16 tokens on the board,
//               one token walking and a seat's cowries being thrown, the own turn's ring running,
//               the profiles, panels and popups built. Target: under 0.5 ms.
// Every second of game time (outside the timing) the next throw and the next move are fed, so a
// walk and a throw are always running.

#include <benchmark/benchmark.h>

#include "chowka_ftue_manager.h"
#include "chowka_ftue_player.h"
#include "chowka_ftue_token_digit.h"
#include "chowka_ftue_token_move.h"
#include "counted.h"
#include "scene_world.h"
#include "table_messages.h"

namespace {

using namespace Quelvar::Chowka_Bara::testing;

void seatFour(SceneWorld& w) {
  w.receive(signUp());
  w.receive(table("CREATE_TABLE", 4, {seat(1, "user-7", "Asha")}));
  const char* names[] = {"Aarav", "Diya", "Kabir"};
  for (int s = 2; s <= 4; ++s) w.receive(newUser(s, "bot-" + std::to_string(s), names[s - 2]));
  w.receive(message("GAME_START", {{"timer", 1}}));
  w.run(1.5);
}

void BoardFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  SceneWorld w;
  w.config().lobbyData.IsFTUE = true;  // no connection; the table messages are fed
  w.load();
  seatFour(w);
  w.receive(turnInfo(1, {0}, 0, false, 3600, 3600));
  // Seat 2's first token walks two tiles a second round its outer ring (15 -> 0 wraps).
  int tile = 0;
  auto next = [&] {
    const int to = tile + 2 > 15 ? 0 : tile + 2;
    w.receive(dice(3, {2}, 1));
    w.receive(move(2, 1, 2, to + 1));
    tile = to;
  };
  next();
  long frames = 0;
  int moved = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      w.engine.stepFrame(1.0 / 60.0);
    }
    if (++frames % 60 == 0) {
      state.PauseTiming();
      if (w.token(1, 1) != nullptr && w.token(1, 1)->currentPos == tile) ++moved;
      w.log.clear();
      next();
      state.ResumeTiming();
    }
  }
  if (w.gm().playingControllerList.size() != 4) state.SkipWithError("the table is not seated");
  if (frames >= 600 && moved < frames / 120) state.SkipWithError("the token does not walk");
}
BENCHMARK(BoardFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void tap(SceneWorld& w, tolvi::core::Object* object) {
  if (auto* rect = object->getComponent<tolvi::ui::RectTransform>()) w.driver.tapAt(rect->screenRect().center());
}

// The tutorial from its start to the first walk's first step.
Quelvar::Chowka_Bara::FTUETokenMove* startWalk(SceneWorld& w) {
  using namespace Quelvar::Chowka_Bara;
  auto* ftue = w.driver.find("ChowkaBara/FTUEPanel")->getComponent<FTUEManager>();
  tap(w, &ftue->diceButton->object());
  w.run(1);
  tap(w, &ftue->diceButton->object());
  w.run(1.2);
  FTUETokenMove* token = ftue->player->playerToken.front();
  tap(w, &token->object());
  if (!token->digitObjList.empty()) tap(w, &token->digitObjList.front()->object());
  w.run(0.1);
  return token;
}

void TutorialFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  SceneWorld w;
  w.config().lobbyData.IsFTUE = true;
  w.load();
  auto* token = startWalk(w);
  long frames = 0;
  int walked = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      w.engine.stepFrame(1.0 / 60.0);
    }
    // The eight steps take about 4.8 s; the scene starts again before the walk ends.
    if (++frames % 240 == 0) {
      state.PauseTiming();
      walked = std::max(walked, token->currentPos);
      w.log.clear();
      w.engine.scenes().load("ChowkaBara");
      w.frame();
      w.frame();
      token = startWalk(w);
      state.ResumeTiming();
    }
  }
  if (frames >= 240 && walked == 0) state.SkipWithError("the tutorial's token did not walk");
}
BENCHMARK(TutorialFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
