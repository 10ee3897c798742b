// One SHOW_MY_CARDS message from the Socket.IO event as the client hands it to the main loop
// (its argument {"data": X} already decoded from the packet) to the end of its handler: the
// argument's message read out, logged, dispatched on "en", its record read, the game state
// written and the table called. The table is the one that does nothing, so only the network
// side is measured; stderr printing is off, as in the player (the log stream still redacts).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "callbreak_network.h"
#include "headless_scene.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace MarloGamesCallBreak;

const char* kMessage =
    R"({"en":"SHOW_MY_CARDS","data":{"cards":["S-1","S-13","S-10","S-5","H-1","H-12","H-4","C-10","C-9","C-2",)"
    R"("D-13","D-11","D-3"],"dealer":3,"currentRound":2}})";

struct Scene : tolvi::bench::HeadlessScene {
  Scene() {
    load("CallBreak", [this](tolvi::core::SceneContext&) {
      network = buildCallBreakNetwork(CallBreakSceneSettings{});
      network.connection->isFirstBackground = true;  // no connection is opened
    });
    network.gs->userinfo.Player_Seat = 0;
  }

  CallBreakNetwork network;
};

void receive(benchmark::State& state, nlohmann::json argument) {
  Scene scene;
  const tolvi::socketio::Event event("SHOW_MY_CARDS", nlohmann::json::array({std::move(argument)}));
  auto& connection = *scene.network.connection;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    connection.OnProtocolEvent(event);
  }
  if (scene.network.gs->CurrentRound != 2 || scene.network.receiver->getShowMyCards.data.cards.size() != 13) {
    state.SkipWithError("the message was not dispatched");
  }
}

// The message as JSON text inside "data" (the server's default form).
void BM_ReceiveShowMyCardsAsText(benchmark::State& state) { receive(state, {{"data", kMessage}}); }
// The message object itself inside "data".
void BM_ReceiveShowMyCardsAsObject(benchmark::State& state) {
  receive(state, {{"data", nlohmann::json::parse(kMessage)}});
}

}  // namespace

BENCHMARK(BM_ReceiveShowMyCardsAsText);
BENCHMARK(BM_ReceiveShowMyCardsAsObject);
BENCHMARK_MAIN();
