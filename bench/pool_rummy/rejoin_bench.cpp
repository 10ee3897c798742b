// RejoinTurnStarted: one REJOIN_TABLE snapshot in TURN_STARTED (six seats, another player's turn,
// 13 cards in four groups, a wild card and an open deck of two) from the connection's listener to
// the end of the restore, in the whole scene the table's tests build: the event's text unwrapped
// and logged, dispatched on "en", read into its record, the header and buttons set, the wallet,
// the six seats, the centre, the dealer, the hand's 13 views built and laid out in their groups,
// the turn ring started and the loader's close scheduled. Target: under 0.5 ms.
// logFile:0 has the log file off, as BM_ReceiveDiscardCard; logFile:1 writes it as the player does.
// Outside the timing, a second of frames lets the restore's flights, turn tick and loader close
// run and removes the previous restore's card views.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "pool_rummy_custom_log_saver.h"
#include "table_world.h"
#include "tolvi/socketio/args.h"

namespace {

using namespace PoolRummy;
using namespace PoolRummy::testing;
using json = nlohmann::json;

std::string turnStartedSnapshot() {
  const char* names[] = {"Asha", "Kabir", "Meera", "Arjun", "Zoya", "Ravi"};
  json seats = json::array();
  for (int i = 0; i < 6; ++i) {
    seats.push_back({{"userId", i == 0 ? std::string(kUserId) : "bot-" + std::to_string(i)}, {"username", names[i]},
                     {"seatIndex", i}, {"userStatus", "PLAYING"}, {"gameScore", 10 * i}, {"avatar", ""}});
  }
  const auto group = [](std::vector<std::string> ids, const std::string& type, int points) {
    return json{{"group", std::move(ids)}, {"groupType", type}, {"cardPoints", points}};
  };
  const json cards = json::array({group({"S_3_0_1", "S_4_0_1", "S_5_0_2"}, "Pure Sequence", 0),
                                  group({"H_9_0_1", "H_10_0_1", "H_11_0_2", "J_J_J_1"}, "Impure Sequence", 0),
                                  group({"D_7_0_1", "C_7_0_2", "S_7_J_1"}, "Set", 0),
                                  group({"C_12_0_1", "D_2_0_2", "H_14_0_1"}, "Invalid", 22)});
  const json data = {{"tableId", "65a0000000000000000a0b1c"}, {"tableState", "TURN_STARTED"}, {"timer", 25},
                     {"balance", 480}, {"bootAmount", 10}, {"winPrice", 54}, {"currentRound", 2}, {"dealerIndex", 3},
                     {"currentTurnSeatIndex", 2}, {"currentTurnUserId", "bot-2"}, {"userTotalTurnTimer", 30},
                     {"isSecondaryTurn", false}, {"totalPoints", 22}, {"trumpCard", {"H_5_0_1"}},
                     {"opendDeck", {"S_2_0_1", "C_9_0_2"}}, {"finishDeck", json::array()},
                     {"selfPlayerDetails", seats[0]}, {"playersDetails", seats}, {"cards", cards}};
  return json{{"en", "REJOIN_TABLE"}, {"data", data}}.dump();
}

void RejoinTurnStarted(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  TableWorld w;
  w.load(false);
  w.gm().playerUniqueId = kUserId;
  w.gm().rummyType = "POOL_RUMMY";
  w.gm().TableSetting(6, 6);
  // The log file's open-append-close per line is the saver's cost; the second run keeps it on.
  if (state.range(0) == 0) PoolRummy_CustomLogSaver::current()->setEnabled(false);
  const tolvi::socketio::Event event("REJOIN_TABLE", json::array({turnStartedSnapshot()}));
  auto& link = w.connection().Manager;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      if (link.on_message) link.on_message(event);
    }
    state.PauseTiming();
    w.run(1.0, 0.25);
    w.log.clear();
    state.ResumeTiming();
  }
  if (w.handCards().size() != 13 || w.hand().groupTypeList.size() != 4 || w.gm().isMyturn) {
    state.SkipWithError("the snapshot was not restored: not 13 cards in four groups on another's turn");
  }
}
BENCHMARK(RejoinTurnStarted)->ArgName("logFile")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
