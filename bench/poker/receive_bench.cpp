// One USER_TURN_STARTED text as the socket hands it over, to the end of its handler: quotes
// trimmed, "data" and "en" taken, the name looked up, the filter, the message logged, the record
// read, the dispatch effects, the seat found and the table called (the tests' recording table,
// cleared outside the timing now and then). stderr printing is off, as in the player (the log
// stream still redacts). Target: under 5 µs.

#include <benchmark/benchmark.h>

#include <string>

#include "counted.h"
#include "poker_network.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Merge_Poker;

constexpr const char* kTurn =
    R"({"data":{"en":"USER_TURN_STARTED","data":{"seatIndex":3,"time":"15","raiseStartWith":20,"maxRaiseAmount":480,)"
    R"("balance":480,"collectedAmount":35,"needToCallAmount":10,"playButtonActive":{"allIn":true,"raise":true,)"
    R"("call":true,"check":false,"fold":true},"msg":""}}})";

struct Scene {
  Scene() {
    tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
    auto* bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->sdkConfig.data.lobbyData.IsFTUE = true;  // the tutorial flag holds the connection
    engine.scenes().registerScene("Poker_Texas", [this](tolvi::core::SceneContext&) {
      network = buildPokerNetwork(PokerSceneSettings{});
      network.attachTable(table);
    });
    engine.scenes().load("Poker_Texas");
    engine.stepFrame(0);
    network.state->userinfo.ID = "user-asha";
    network.state->userinfo.Player_Seat = 2;
    network.state->myPlayingState = MyPlayingState::playing;
    network.gameManager->setseatindex(2);
  }
  ~Scene() { network.attachTable(PokerTable::none()); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine};
  Merge_Poker::testing::RecordingTable table;
  PokerNetwork network;
};

void BM_ReceiveUserTurnStarted(benchmark::State& state) {
  Scene scene;
  const std::string text = kTurn;
  Poker_SocketEventReceiver& receiver = *scene.network.receiver;
  long received = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      receiver.SocketResponse(text);
    }
    if (++received % 256 == 0) {
      state.PauseTiming();
      scene.table.calls.clear();
      state.ResumeTiming();
    }
  }
  if (receiver.userTurnData.seatIndex != 3 || scene.table.named("StartTurnTimer(1").empty()) {
    state.SkipWithError("the message was not dispatched");
  }
}

}  // namespace

BENCHMARK(BM_ReceiveUserTurnStarted);
BENCHMARK_MAIN();
