// One JOIN_TABLE from the "res" event as the client hands it to the main loop (its one text
// argument, wrapped in double quotes as the server sends it): the quotes trimmed, the envelope
// read, the log line, the dispatch on "EVENT", the record read and the handler run (the table id
// label, the players' set-up started). stderr printing is off, as in the player (the log stream
// still redacts). The scene opens no connection: it starts without a network.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "headless_scene.h"
#include "yahtzee_scene_builder.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_socket_handler.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"

namespace {

using namespace Yahtzee;

const std::string kMessage =
    "\"" +
    std::string(R"({"EVENT":"JOIN_TABLE","data":{"tableId":"yz-table-0001a3f","userJoinData":[)"
                R"({"seatIndex":0,"userId":"user-16","username":"Anushka","profilePic":"","score":0},)"
                R"({"seatIndex":1,"userId":"bot-1","username":"Robodice","profilePic":"","score":0}]}})") +
    "\"";

struct Scene : tolvi::bench::HeadlessScene {
  Scene() : HeadlessScene({.reachability = tolvi::device::Reachability::NotReachable}) {
    useSettings(R"({"writeLogToFile":false})");
    load("Yahtzee", [](tolvi::core::SceneContext& context) { buildYahtzeeScene(context); });
  }

  tolvi::tween::TweenManager tweens{engine};
};

void BM_ReceiveQuotedJoinTable(benchmark::State& state) {
  Scene scene;
  const tolvi::socketio::Event event("res", nlohmann::json::array({kMessage}));
  auto& connection = *Yahtzee_Socket_Handler::instance();
  auto& data = *Yahtzee_Serialize_Data::instance();
  std::size_t n = 0;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    connection.socketManager.on_message(event);
    // The tweens and routines each message starts end in the frames the player would run.
    if (++n % 256 == 0) {
      state.PauseTiming();
      scene.engine.stepFrame(1.0 / 60.0);
      state.ResumeTiming();
    }
  }
  if (data.tableId != "yz-table-0001a3f" || data.joinTable.userJoinData.size() != 2) {
    state.SkipWithError("the message was not dispatched");
  }
}

}  // namespace

BENCHMARK(BM_ReceiveQuotedJoinTable);
BENCHMARK_MAIN();
