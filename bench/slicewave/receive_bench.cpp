// One REMOVE_FRUITS ("No combo Fruits") from the "res" event as the client hands it to the main
// loop: the envelope read, RUNNING, the hub to the receiver, the dispatch on "EVENT" and its two
// log lines, the record read and the handler run (the cut window closed, the score shown). stderr
// printing is off, as in the player (the log stream still redacts). The scene opens no connection:
// it starts without a network and its poll is stopped.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "headless_scene.h"
#include "slicewave_scene_builder.h"
#include "slicewave_socket_master.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"

namespace {

using namespace Slicewave;

const std::string kMessage = R"({"EVENT":"REMOVE_FRUITS","data":{"score":128,"combo":"No combo Fruits"}})";

struct Scene : tolvi::bench::HeadlessScene {
  Scene() : HeadlessScene({.reachability = tolvi::device::Reachability::NotReachable}) {
    useSettings(R"({"writeLogToFile":false})");
    load("Slicewave", [](tolvi::core::SceneContext& context) { buildSlicewaveScene(context); });
    SocketMaster::Instance()->StopPoll();
  }

  tolvi::tween::TweenManager tweens{engine};
};

void BM_ReceiveRemoveFruits(benchmark::State& state) {
  Scene scene;
  const tolvi::socketio::Event event("res", nlohmann::json::array({kMessage}));
  auto& connection = *SocketMaster::Instance();
  std::size_t n = 0;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    connection.socketManager.on_message(event);
    if (++n % 256 == 0) {
      state.PauseTiming();
      scene.engine.stepFrame(1.0 / 60.0);
      state.ResumeTiming();
    }
  }
  const auto* score = UIManager::instance()->currentScoreText;
  if (score == nullptr || score->text() != "128") state.SkipWithError("the message was not dispatched");
}

}  // namespace

BENCHMARK(BM_ReceiveRemoveFruits);
BENCHMARK_MAIN();
