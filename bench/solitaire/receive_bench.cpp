// One PLAYING_CARD_VALIDATION (a run of three cards moving, a few cards in each list) from the
// connection's listener to the end of its handler: the state set, the text logged with its
// arrival time, dispatched on "EVENT", logged again as received, read into its record, kept, and
// the table interface called. The table is the tests' recording one, cleared outside the timing
// now and then; stderr printing is off, as in the player (the log stream still redacts). The
// scene's log file is off (the developer device) except in the `Logged` variant, which shows
// what the file's open, append and close per line adds (few iterations: the file grows).
// Target: under 5 µs.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "headless_scene.h"
#include "recording_table.h"
#include "solitaire_network.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Solitaire;
using json = nlohmann::json;

struct Scene : tolvi::bench::HeadlessScene {
  explicit Scene(bool logFile = false) {
    load("Solitaire", [this, logFile](tolvi::core::SceneContext&) {
      SolitaireSceneSettings settings;
      if (!logFile) settings.developerDeviceModel = scope.device.model();
      network = buildSolitaireNetwork(settings);
      network.attachTable(table);
      network.connection->isFirstBackground = true;  // no connection is opened
    });
    network.gameManager->myUserId = "user-asha";
    network.gameManager->tableId = "65a000000000000012345678";
  }
  ~Scene() { network.attachTable(SolitaireTable::none()); }

  testing::RecordingTable table;
  SolitaireNetwork network;
};

json card(const std::string& name, bool up) { return {{"cardName", name}, {"isFaceup", up}}; }

std::string validation() {
  return json{{"EVENT", "PLAYING_CARD_VALIDATION"},
              {"data",
               {{"userId", "user-asha"},
                {"tableId", "65a000000000000012345678"},
                {"message", ""},
                {"validCard", true},
                {"from", "Column_5"},
                {"selectedCard", "Heart-9"},
                {"isMultiple", true},
                {"previousCard", false},
                {"fromArray", json::array({card("Club-4", false), card("Spade-12", false), card("Diamond-2", true)})},
                {"to", "Column_2"},
                {"toArray", json::array({card("Spade-10", true), card("Heart-9", true), card("Club-8", true),
                                         card("Diamond-7", true)})},
                {"Score", 45},
                {"scoreValue", 5}}}}
      .dump();
}

void receiveValidations(benchmark::State& state, bool logFile) {
  Scene scene(logFile);
  const std::string text = validation();
  SolitaireSocketConnection& connection = *scene.network.connection;
  long received = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      connection.GetSocketResponse(text);
    }
    if (++received % 256 == 0) {
      state.PauseTiming();
      scene.table.calls.clear();
      state.ResumeTiming();
    }
  }
  if (scene.network.receiver->cardValidationResponse.data.toArray.size() != 4 || scene.table.calls.empty()) {
    state.SkipWithError("the message was not dispatched");
  }
}

void BM_ReceivePlayingCardValidation(benchmark::State& state) { receiveValidations(state, false); }
void BM_ReceivePlayingCardValidationLogged(benchmark::State& state) { receiveValidations(state, true); }

// The same from the Socket.IO event, its argument taken out by the connection's listener.
void BM_ReceivePlayingCardValidationEvent(benchmark::State& state) {
  Scene scene;
  const tolvi::socketio::Event event("PLAYING_CARD_VALIDATION", json::array({validation()}));
  auto& link = scene.network.connection->socketManager;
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
  if (scene.table.calls.empty()) state.SkipWithError("the message was not dispatched");
}

}  // namespace

BENCHMARK(BM_ReceivePlayingCardValidation);
BENCHMARK(BM_ReceivePlayingCardValidationEvent);
BENCHMARK(BM_ReceivePlayingCardValidationLogged)->Iterations(500);
BENCHMARK_MAIN();
