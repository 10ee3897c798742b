// One SELECT_BALL answer from the Socket.IO event as the client hands it to the main loop (its
// one text argument already decoded from the packet) to the table: the envelope unwrapped, the
// log line, the dispatch on "en", the record read and the table called. The table only counts, so
// only the network side is measured; stderr printing is off, as in the player (the log stream
// still redacts). The scene opens no connection (its state starts at NONE).

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "bingo_null_table.h"
#include "bingo_scene_builder.h"
#include "bingo_socket_connection.h"
#include "counted.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Bingo;

const char* kMessage =
    R"({"en":"SELECT_BALL","data":{"seatIndex":0,"selectedBall":42,"addScore":30,"removeScore":0,"daubType":"PERFECT",)"
    R"("isSuperPower":false,"isFillBarFull":false,"typeOfSuperPower":"","superPowerFillBar":40,"isBingo":true}})";

class CountingTable final : public NullBingoTable {
 public:
  int daubs = 0;
  int lastBall = 0;
  void SelectBallResponseHandler(const SelectBallDataClass::SelectedBallResponseData& d) override {
    ++daubs;
    lastBall = d.selectedBall;
  }
};

struct Scene {
  Scene() {
    tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
    tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    engine.scenes().setSettingsProvider([](std::string_view) {
      return std::optional<std::string>(R"({"socketState":"NONE","writeLogToFile":false})");
    });
    engine.scenes().registerScene("Bingo", [this](tolvi::core::SceneContext& context) {
      buildBingoScene(context, {.table = &table});
    });
    engine.scenes().load("Bingo");
    engine.stepFrame(0);
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine};
  CountingTable table;
};

void BM_ReceiveSelectBall(benchmark::State& state) {
  Scene scene;
  const tolvi::socketio::Event event("SELECT_BALL", nlohmann::json::array({kMessage}));
  auto& connection = *SocketConnection::Instance();
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    connection.socketManager.on_message(event);
  }
  if (scene.table.daubs == 0 || scene.table.lastBall != 42) state.SkipWithError("the message was not dispatched");
}

}  // namespace

BENCHMARK(BM_ReceiveSelectBall);
BENCHMARK_MAIN();
