// One REJOIN snapshot as the socket hands it over, to the end of its restore on the real table
// (no views): a hand in ROUND_STARTED at the local player's turn, six players with their cards and
// last actions, three board cards and two side pots. The table is reset outside the timing before
// each restore, so every iteration rebuilds the same hand. Target: under 0.5 ms.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "poker_event_manager.h"
#include "poker_network.h"
#include "poker_socket_event_receiver.h"
#include "poker_table_state.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Merge_Poker;
using json = nlohmann::json;

std::string snapshot() {
  json players = json::array();
  const char* actions[] = {"CALL", "RAISE", "SmallBlind", "BIGBLIND", "FOLD", "CHECK"};
  for (int s = 0; s < 6; ++s) {
    players.push_back({{"seatIndex", s}, {"userId", "u" + std::to_string(s)}, {"username", "P" + std::to_string(s)},
                       {"profilePicture", ""}, {"userStatus", s == 4 ? "fold" : "playing"}, {"playingStatus", actions[s]},
                       {"lastCallAmount", 20}, {"balance", 900},
                       {"currentCards", s == 0 ? json{"QH", "QS"} : json::array()}});
  }
  return json{{"data",
               {{"en", "REJOIN"}, {"isRejoin", true}, {"tableId", "table-0123456789abcdef"}, {"seatIndex", 0},
                {"myUserID", "u0"}, {"tableState", "ROUND_STARTED"}, {"limitType", "potLimit"}, {"mode", "texas"},
                {"variant", "Normal"}, {"bootValue", 10}, {"totalPlayers", 6}, {"maxPlayers", 6},
                {"communityCurrentCards", {"AS", "KD", "7C"}}, {"boardCardIndex", {0, 1, 2}}, {"dealerPlayer", 3},
                {"smallBlindPlayer", 4}, {"bigBlindPlayer", 5}, {"tempCollectedAmount", 152.5},
                {"sidePot", {120, 32.5}}, {"playarDetail", players}, {"currentTurn", 0}, {"userTurnTimer", 15},
                {"currentTurnTimer", 6}, {"raiseStartWith", 40}, {"maxRaiseAmount", 152.5}, {"needToCallAmount", 20},
                {"playButtonActive", {{"call", true}, {"raise", true}, {"fold", true}, {"allIn", true}}},
                {"iswinningreceived", false}, {"isExitButtonDisable", false},
                {"autoActionData", {{"isCallMark", true}}}}}}
      .dump();
}

void BM_RejoinRestoreOwnTurn(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine};
  auto* bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
  bridge->sdkConfig.data.lobbyData.IsFTUE = true;  // the tutorial flag holds the connection
  PokerNetwork network;
  Poker_TableState* table = nullptr;
  engine.scenes().registerScene("Poker_Texas", [&](tolvi::core::SceneContext&) {
    network = buildPokerNetwork(PokerSceneSettings{});
    table = tolvi::core::Object::create("Poker_Table")->addComponent<Poker_TableState>();
    network.attachTable(*table);
  });
  engine.scenes().load("Poker_Texas");
  engine.stepFrame(0);
  const std::string text = snapshot();
  for (auto _ : state) {
    state.PauseTiming();
    Poker_EventManager::ResetAll();
    state.ResumeTiming();
    network.receiver->SocketResponse(text);
  }
  if (table->CardsPlaced.size() != 3 || table->sidePots.size() != 2 || !table->footer.CallButton.shown) {
    state.SkipWithError("the snapshot was not restored");
  }
  network.attachTable(PokerTable::none());
}

}  // namespace

BENCHMARK(BM_RejoinRestoreOwnTurn);
BENCHMARK_MAIN();
