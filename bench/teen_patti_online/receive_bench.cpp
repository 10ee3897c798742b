// One USER_TURN_STARTED (the own turn with its allowed actions and seven raise steps) from the
// connection's listener, as the Socket.IO client hands the event to the main loop, to the end of
// its handler: the text taken out of the event, logged, its name trimmed and checked, dispatched,
// and read into its record by the table's turn handler. stderr printing is off, as in the player
// (the log stream still redacts). Target: under 5 µs.

#include <benchmark/benchmark.h>

#include <string>

#include "counted.h"
#include "headless_scene.h"
#include "tcp_utils.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"
#include "trivella_network.h"

namespace {

using namespace TeenPatti;

// The turn handler's first step: the record read.
class TurnTable : public TCP_Table {
 public:
  void UserTurnChanged(std::string_view text) override {
    auto turn = TCP_Utils::ConvertStringToModelClass<TCP_UserTurnChanged_Model>(text, "TCP_UserTurnChanged");
    if (turn && turn->allowedActions && turn->allowedActions->allowedActionRaise) {
      steps += turn->allowedActions->allowedActionRaise->sliderValue.size();
    }
  }
  std::size_t steps = 0;
};

struct Scene : tolvi::bench::HeadlessScene {
  explicit Scene(bool writeLog) {
    bridge->sdkConfig.data.socketDetails.portNumber = "none";  // no connection is opened
    load("Trivella", [this, writeLog](tolvi::core::SceneContext&) {
      TrivellaSceneSettings settings = TrivellaSceneSettings::read(std::nullopt);
      settings.writeLogToFile = writeLog;
      network = buildTrivellaNetwork(settings);
      network.attachTable(table);
    });
  }
  ~Scene() { network.attachTable(TCP_Table::none()); }

  TurnTable table;
  TrivellaNetwork network;
};

const char* kTurn =
    R"({"seatIndex":0,"playerId":"p-user-asha","time":19.5,"totalTime":20,"allowedActions":{)"
    R"("allowedActionRaise":{"allowed":true,"minAmount":20,"maxAmount":640,"message":"MAX",)"
    R"("sliderValue":[20,40,80,160,320,480,640]},"allowedActionMatch":{"allowed":true,"amount":10},)"
    R"("allInRequired":false,"allowedActionAllin":true,"allowedActionSideShow":true,"sideShowButtonMessage":"SIDE SHOW"}})";

// state.range(0): the line log writes every message to its file (1) or is off (0).
void BM_ReceiveUserTurnStarted(benchmark::State& state) {
  Scene scene(state.range(0) != 0);
  const tolvi::socketio::Event event("USER_TURN_STARTED", nlohmann::json::array({std::string(kTurn)}));
  auto& listener = scene.network.connection->link.on_message;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    listener(event);
  }
  if (scene.table.steps != 7 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("the turn was not read");
}
BENCHMARK(BM_ReceiveUserTurnStarted)->Arg(0)->Arg(1);

}  // namespace
BENCHMARK_MAIN();
