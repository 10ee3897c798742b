// The Ludo table's frame cost, headless:
//   FourPlayerDiceFrame: one engine frame (1/60 s) of the whole scene as the player builds it, a
//                        four-player DICE match on the own turn: the own turn ring ticking, the
//                        match clock running, a bot's token walking square by square, the 32
//                        tokens, the board's squares and the panels built (hidden). Target: under
//                        0.5 ms.
// A new move starts every 60 frames and a new own turn every 600, outside the timing.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "ludo_number_gs_new.h"
#include "ludo_world.h"

namespace {

using namespace LudoClassic;
using namespace LudoClassic::testing;
using nlohmann::json;

json seats() {
  json players = json::array();
  const char* names[4] = {"Asha", "Kabir", "Meera", "Rohan"};
  for (int seat = 0; seat < 4; ++seat) {
    players.push_back({{"playerSeatIndex", seat}, {"userId", seat == 0 ? kUserId : "bot-" + std::to_string(seat)},
                       {"username", names[seat]}, {"userProfile", ""}});
  }
  return players;
}

void FourPlayerDiceFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  LudoWorld w;
  w.config().lobbyData.gameModeName = "DICE";
  w.load();
  const json answer = {{"data", {{"isAbleToReconnect", false}, {"thisPlayerSeatIndex", 0}, {"turnTimer", 15}, {"extraTimer", 5},
                                 {"tableState", "WAITING_FOR_PLAYERS"}, {"gameType", "DICE"}}},
                       {"userId", kUserId}, {"tableId", "table-1"}};
  w.answers().SignUpAcknowledged(answer.dump());
  w.deliver("JOIN_TABLE", {{"en", "JOIN_TABLE"},
                           {"data", {{"playerInfo", seats()}, {"thisPlayerSeatIndex", 0}, {"tableId", "table-1"}, {"maxPlayerCount", 4},
                                     {"winningAmount", "36"}}}});
  w.deliver("MAIN_GAME_TIMER_START", {{"en", "MAIN_GAME_TIMER_START"}, {"data", {{"waitingTimer", 600}}}});
  auto ownTurn = [&] {
    w.deliver("USER_TURN_START", {{"en", "USER_TURN_START"},
                                  {"data", {{"startTurnSeatIndex", 0}, {"diceValue", 4}, {"movesLeft", 0}, {"userTurnCount", 1}}}});
  };
  ownTurn();
  w.run(0.5);
  LudoNumberGsNew* table = LudoNumberGsNew::instance();
  if (table == nullptr || table->ludoNumberPlayerControl[0]->timer == nullptr || !table->ludoNumberPlayerControl[0]->timer->running()) {
    state.SkipWithError("the own turn ring does not run");
    return;
  }
  long frames = 0;
  int steps = 0;
  for (auto _ : state) {
    if (frames % 60 == 0) {
      state.PauseTiming();
      w.log.clear();
      if (frames % 600 == 0) ownTurn();
      // Seat 2's first token walks on; back to the start before it would pass the last square.
      CoockieMovement* token = table->ludoNumberPlayerControl[2]->ludoNumbersUserData.playerCoockie[0];
      if (token->myLastBoxIndex > 44) token->myLastBoxIndex = 0;
      w.receiver().userStartIndex = 2;
      w.deliver("MOVE_TOKEN", {{"en", "MOVE_TOKEN"},
                               {"data", {{"tokenMove", 0}, {"movementValue", 5}, {"updatedScore", {{{"seatIndex", 2}, {"score", steps}}}}}}});
      w.receiver().userStartIndex = 0;
      steps += 5;
      state.ResumeTiming();
    }
    ++frames;
    tolvi::bench::Counted counted;
    w.engine.stepFrame(1.0 / 60.0);
  }
}
BENCHMARK(FourPlayerDiceFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
