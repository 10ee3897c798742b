// One DISCARD_CARD answer (13 ids in four groups, an open deck of two) from the Socket.IO event as
// the client hands it to the main loop (its one text argument already decoded from the packet) to
// the end of its handler: the text taken out of the event and logged, dispatched on "en", read
// into its record from "data", the response watchdog disarmed, the table interface called and the
// card sound asked for (off). The table is the tests' recording one, cleared outside the timing
// now and then; stderr printing is off, as in the player (the log stream still redacts).
// Target: under 5 µs.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "headless_scene.h"
#include "pool_rummy_network.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace PoolRummy;
using json = nlohmann::json;

struct Scene : tolvi::bench::HeadlessScene {
  explicit Scene(bool logFile = false) {
    load("PointRummy", [this](tolvi::core::SceneContext&) {
      PoolRummySceneSettings settings;
      settings.gameRunOnSDK = false;  // no connection is opened
      network = buildPoolRummyNetwork(settings);
      network.attachTable(table);
    });
    network.gameManager->playerUniqueId = "user-asha";
    // The log file's open-append-close per line is the saver's cost, not the receive path's.
    network.logSaver->setEnabled(logFile);
  }
  ~Scene() { network.attachTable(PoolRummyTable::none()); }

  testing::RecordingTable table;
  PoolRummyNetwork network;
};

std::string discardAnswer() {
  const json groups = json::array({
      {{"group", {"S_3_0_1", "S_4_0_1", "S_5_0_2"}}, {"groupType", "Pure Sequence"}, {"cardPoints", 0}},
      {{"group", {"H_9_0_1", "H_10_0_1", "H_11_0_2", "J_J_J_1"}}, {"groupType", "Impure Sequence"}, {"cardPoints", 0}},
      {{"group", {"D_7_0_1", "C_7_0_2", "S_7_J_1"}}, {"groupType", "Set"}, {"cardPoints", 0}},
      {{"group", {"C_12_0_1", "D_2_0_2", "H_14_0_1"}}, {"groupType", "Invalid"}, {"cardPoints", 22}},
  });
  return json{{"en", "DISCARD_CARD"},
              {"data",
               {{"userId", "user-asha"},
                {"tableId", "65a0000000000000000a0b1c"},
                {"seatIndex", 0},
                {"totalPoints", 22},
                {"cards", groups},
                {"discardCard", {"D_13_0_1"}},
                {"opendDeck", {"S_8_0_2", "D_13_0_1"}}}}}
      .dump();
}

void receiveDiscardCard(benchmark::State& state, bool logFile) {
  Scene scene(logFile);
  const tolvi::socketio::Event event("DISCARD_CARD", json::array({discardAnswer()}));
  auto& link = scene.network.connection->Manager;
  long received = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      if (link.on_message) link.on_message(event);
    }
    if (++received % 256 == 0) {
      state.PauseTiming();
      scene.table.calls.clear();
      state.ResumeTiming();
    }
  }
  if (scene.network.receiver->discardButtonClickEventRecievedData.cards.size() != 4 || scene.table.calls.empty()) {
    state.SkipWithError("the message was not dispatched");
  }
}

void BM_ReceiveDiscardCard(benchmark::State& state) { receiveDiscardCard(state, false); }

// The same with the log file on: each of the message's two log lines opens, appends to and closes
// the file.
void BM_ReceiveDiscardCardWithLogFile(benchmark::State& state) { receiveDiscardCard(state, true); }

}  // namespace

BENCHMARK(BM_ReceiveDiscardCard);
BENCHMARK(BM_ReceiveDiscardCardWithLogFile);
BENCHMARK_MAIN();
