// BM_ReceiveSelectBall: one SELECT_BALL answer from the Socket.IO event as the client hands it to the main loop (its
// one text argument already decoded from the packet) to the table: the envelope unwrapped, the
// log line, the dispatch on "en", the record read and the table called. The table only counts, so
// only the network side is measured; stderr printing is off, as in the player (the log stream
// still redacts). The scene opens no connection (its state starts at NONE).
// BM_DecodeRejoin: one REJOIN snapshot read into its record.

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

// A REJOIN snapshot mid-match: twenty called balls, a free daub under way, icons, marks; its keys
// in the order the server writes them (the reader's key hints follow the record's order).
std::string rejoinSnapshot() {
  nlohmann::ordered_json balls = nlohmann::ordered_json::array();
  for (int k = 0; k < 20; ++k) {
    const int n = 3 + k * 3;
    balls.push_back({{"ballNumber", n}, {"ballType", std::string(1, "BINGO"[(n - 1) / 15])}, {"totalTime", 6}, {"remainingTime", k ? 0 : 4.5}});
  }
  nlohmann::ordered_json board = nlohmann::ordered_json::array();
  for (int i = 0; i < 25; ++i) board.push_back((i % 5) * 15 + i / 5 + 1);
  nlohmann::ordered_json players = {{{"userId", "user-15"}, {"userName", "Meera"}, {"userProfile", "http://127.0.0.1/meera.png"}, {"seatIndex", 0}},
                            {{"userId", "bot-1"}, {"userName", "Rival"}, {"userProfile", ""}, {"seatIndex", 1}}};
  nlohmann::ordered_json data = {
      {"table", {{"tableId", "bingo-table-0007c0ffee"}, {"bootValue", 10}, {"maxPlayers", 2}, {"totalTime", 96}, {"gameStartAt", 0},
                 {"playersArray", players}, {"board", board}, {"isGameStart", true}, {"isWinning", false}}},
      {"user", {{"userId", "user-15"}, {"userScore", 210}, {"selectedBalls", {0, 6, 18, 3, 9}}, {"starBalls", {21}},
                {"listOfSuperPowers", {"ExtraTime", "FreeDaub", "DoubleScore"}}, {"listOfGoldenBall", nlohmann::ordered_json::array()},
                {"bingoIndexesArray", nlohmann::ordered_json::array()}, {"pointsOfSuperPowers", 50}, {"isGameFinished", false}}},
      {"sendBallList", balls},
      {"isBingo", false}, {"isBingoLock", false}, {"isFillBarFull", false},
      {"superPower", {{"isSuperPower", true}, {"powerName", "FreeDaub"}, {"powerTotalTime", 10}, {"powerRemainingTime", 6},
                      {"doubleScoreNoTime", false}, {"isGoldenBallSelected", false}}},
      {"RemainingGameStartTimer", 0}, {"Message", ""}};
  return nlohmann::ordered_json{{"en", "REJOIN"}, {"data", data}}.dump();
}

// The snapshot's text read into its record, as the REJOIN handler does. Target: under 5 us.
void BM_DecodeRejoin(benchmark::State& state) {
  const std::string text = rejoinSnapshot();
  std::size_t balls = 0;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    auto read = tolvi::json::read<RejoinDataClass::RejoinResponse>(text, kMessageReadOptions);
    benchmark::DoNotOptimize(read);
    balls = read ? read->Data.sendBallList.size() : 0;
  }
  if (balls != 20) state.SkipWithError("the snapshot did not read");
}

}  // namespace

BENCHMARK(BM_ReceiveSelectBall);
BENCHMARK(BM_DecodeRejoin);
BENCHMARK_MAIN();
