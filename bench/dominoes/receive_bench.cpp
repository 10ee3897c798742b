// One USER_TURN_STARTED from the Socket.IO event as the client hands it to the main loop (its
// argument {"data": text} already decoded from the packet) to the end of its handler: the text
// taken out of "data", the state set, logged, dispatched by the event name, read into its record,
// its tile names checked and the table interface called. The table is the tests' recording one,
// cleared outside the timing now and then; stderr printing is off, as in the player (the log
// stream still redacts). Target: under 5 µs.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "dominoes_scene_builder.h"
#include "dominoes_socket_connection.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Dominoes;

struct Scene {
  Scene() {
    tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
    auto* bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    // A port nothing listens on: the connection exists and keeps trying.
    bridge->sdkConfig.data.socketDetails.hostURL = "http://127.0.0.1";
    bridge->sdkConfig.data.socketDetails.portNumber = "1";
    // The log file is the line log's own cost (an open, an append and a close per line): not
    // this figure's.
    engine.scenes().setSettingsProvider([](std::string_view) { return std::optional<std::string>(R"({"writeLogFile":false})"); });
    engine.scenes().registerScene("Dominoes", [this](tolvi::core::SceneContext& context) { buildDominoesScene(context, &table); });
    engine.scenes().load("Dominoes");
    engine.stepFrame(0);
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  testing::RecordingTable table;
};

std::string turnText() {
  nlohmann::json own = {{"userId", "user-asha"}, {"currentTurn", "user-asha"}, {"time", 15}, {"point", 20},
                        {"pileLength", 6},     {"boneYard", 12},           {"board", 10}, {"movePiles", {"5,2", "6-3"}},
                        {"movePilesLength", 2}};
  nlohmann::json other = own;
  other["userId"] = "bot-kabir";
  other["movePiles"] = nlohmann::json::array();
  other["movePilesLength"] = 0;
  return nlohmann::json{{"userTurnStartData", {own, other}}, {"gameRemainingTime", 240.5}, {"isBufferTime", false},
                        {"BufferTime", 0}}
      .dump();
}

void BM_ReceiveUserTurnStarted(benchmark::State& state) {
  Scene scene;
  const tolvi::socketio::Event event("USER_TURN_STARTED", nlohmann::json::array({{{"data", turnText()}}}));
  auto* link = DominoesSocketConnection::instance()->manager();
  if (link == nullptr || !link->on_message) {
    state.SkipWithError("no connection");
    return;
  }
  long received = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      link->on_message(event);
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

BENCHMARK(BM_ReceiveUserTurnStarted);
BENCHMARK_MAIN();
