// BM_ReceiveMoveAcknowledgement: one MOVE acknowledgement with a full 7 x 7 board, from its text
// as the Socket.IO client hands it to the main loop to the table: the sign-up flag, the log line,
// the dispatch on "en", the record read, the owner swap for seat 1 and the table called. The
// table only counts, so only the network side is measured; stderr printing is off, as in the
// player (the log stream still redacts). The scene opens no connection (developer mode).
// Target: under 5 us. BM_ReceiveBoosterActivates below: the play booster's answer the same way.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "swapfire_game_config.h"
#include "swapfire_message_records.h"
#include "swapfire_null_table.h"
#include "swapfire_scene_builder.h"
#include "swapfire_socket_event_manager.h"
#include "swapfire_socket_event_receiver.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Swapfire;

class CountingTable final : public NullTable {
 public:
  int removals = 0;
  int corner = 0;
  int rockets = 0;
  void BoosterAnimationHandle(const std::vector<CellPosition>& targets) override { rockets += static_cast<int>(targets.size()); }
  void RemoveMatchingPieces(const Board& board, const std::vector<CellPosition>&, const std::vector<int>&, std::string_view,
                            const std::vector<CellPosition>&, double) override {
    ++removals;
    corner = board[0][0];
  }
};

// A full 7 x 7 board as the server numbers it, a 1 (the seat-1 swap's witness) in the corner.
nlohmann::ordered_json fullBoard() {
  nlohmann::ordered_json board = nlohmann::ordered_json::array();
  for (int r = 0; r < 7; ++r) {
    nlohmann::ordered_json row = nlohmann::ordered_json::array();
    for (int c = 0; c < 7; ++c) row.push_back(r == 0 && c == 0 ? 1 : 1 + (r * 7 + c) % 6);
    board.push_back(row);
  }
  return board;
}

// The answer as the server writes it: the own valid move, three pieces removed, an arrow made.
std::string moveAnswer() {
  const nlohmann::ordered_json board = fullBoard();
  nlohmann::ordered_json data = {
      {"isValidMove", true}, {"tableId", "swapfire-table-0001"}, {"userId", "user-17"}, {"seatIndex", 1}, {"currentRound", 2},
      {"remainingMove", 1}, {"currentRoundPoints", 15}, {"totalPoints", 45}, {"previousPoints", 30},
      {"validPiecesArray", {{3, 2}, {3, 3}, {3, 4}}}, {"validSparkPosition", nlohmann::ordered_json::array()},
      {"updatedBoard", board}, {"pieceValue", {2, 2, 2}}, {"to", {{"row", 3}, {"column", 3}}},
      {"from", {{"row", 2}, {"column", 3}}}, {"isAutoMove", false}, {"isBoosterActivates", false}, {"isExtraMove", false},
      {"arrowData", {{"positions", {{3, 3}}}, {"value", {12}}}},
      {"bombData", {{"positions", nlohmann::ordered_json::array()}, {"value", nlohmann::ordered_json::array()}}},
      {"sparkData", {{"positions", nlohmann::ordered_json::array()}, {"value", nlohmann::ordered_json::array()}}},
      {"playBoosterDetails", {{"defaultPiece", 0}, {"currentPieceCount", 4}, {"totalPieceCount", 10}, {"boosterType", "ROCKET"}}}};
  return nlohmann::ordered_json{{"en", "MOVE"}, {"data", data}}.dump();
}

// The play booster's answer as the server writes it: five targets, the board after the refill.
std::string boosterAnswer() {
  const nlohmann::ordered_json board = fullBoard();
  nlohmann::ordered_json data = {
      {"tableId", "swapfire-table-0001"}, {"userId", "user-17"}, {"currentRoundPoints", 25}, {"totalPoints", 70},
      {"previousPoints", 45}, {"validPiecesArray", {{0, 4}, {2, 1}, {3, 6}, {5, 2}, {6, 5}}},
      {"validSparkPosition", nlohmann::ordered_json::array()}, {"updatedBoard", board}, {"pieceValue", {2, 4, 3, 2, 6}},
      {"isBoosterActivates", false},
      {"playBoosterDetails", {{"defaultPiece", 0}, {"currentPieceCount", 0}, {"totalPieceCount", 10}, {"boosterType", "ROCKET"}}}};
  return nlohmann::ordered_json{{"en", "BOOSTER_ACTIVATES"}, {"data", data}}.dump();
}

struct Scene {
  Scene() {
    tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
    tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    engine.scenes().setSettingsProvider([](std::string_view) {
      return std::optional<std::string>(R"({"gameRunOnSDK":false,"writeLogToFile":false})");
    });
    engine.scenes().registerScene("Swapfire", [this](tolvi::core::SceneContext& context) {
      buildSwapfireScene(context, {.table = &table});
    });
    engine.scenes().load("Swapfire");
    engine.stepFrame(0);
    Swapfire_GameConfig::selfData.userId = "user-17";
    Swapfire_GameConfig::selfData.seatIndex = 1;
  }

  // A second of game time (a frame's game time is capped at 1/3 s).
  void runWaits() {
    for (int k = 0; k < 4; ++k) engine.stepFrame(0.3);
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine};
  CountingTable table;
};

void BM_ReceiveMoveAcknowledgement(benchmark::State& state) {
  Scene scene;
  const std::string answer = moveAnswer();
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    Swapfire_SocketEventManager::PieceMoveAcknowledgement(answer);
  }
  if (scene.table.removals == 0 || scene.table.corner != 2) state.SkipWithError("the answer was not dispatched and swapped");
}

// BM_ReceiveBoosterActivates: one BOOSTER_ACTIVATES message with a full board, from its text to
// the table: the log line, the dispatch, the record read, the covers and timers, the rockets'
// targets handed over, the owner swap for seat 1 and the 0.9 s wait started. The waits are run
// out every 256 answers, outside the timing (each then removes through the counting table).
// Target: under 5 us.
void BM_ReceiveBoosterActivates(benchmark::State& state) {
  Scene scene;
  const std::string answer = boosterAnswer();
  auto& receiver = *Swapfire_SocketEventReceiver::Inst();
  long n = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      receiver.ReceiveDataFromServerEnd(answer);
    }
    if (++n % 256 == 0) {
      state.PauseTiming();
      scene.runWaits();
      state.ResumeTiming();
    }
  }
  scene.runWaits();
  if (scene.table.rockets != 5 * n || scene.table.removals == 0 || scene.table.corner != 2) {
    state.SkipWithError("the answer was not dispatched and swapped");
  }
}

// The answer's text read into its record alone, as the MOVE handler does.
void BM_DecodeMove(benchmark::State& state) {
  const std::string answer = moveAnswer();
  std::size_t rows = 0;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    auto read = tolvi::json::read<MovePieceResponse>(answer, kMessageReadOptions);
    benchmark::DoNotOptimize(read);
    rows = read ? read->data.updatedBoard.size() : 0;
  }
  if (rows != 7) state.SkipWithError("the answer did not read");
}

}  // namespace

BENCHMARK(BM_ReceiveMoveAcknowledgement);
BENCHMARK(BM_ReceiveBoosterActivates);
BENCHMARK(BM_DecodeMove);
BENCHMARK_MAIN();
