// BM_OwnMoveFrame: one headless engine frame (1/60 s) of the scene during the player's own
// accepted move: the 49 pieces of the 7 x 7 board, the answer's effects in flight (a colour burst
// and a score spark for each of the seven cleared cells of row 3, piece bursts and booster sparks
// for the own colour, an arrow's two rockets, a spark's rockets to its targets), the cleared
// pieces shrinking, then the refill landing (the rows above falling one cell, new pieces in row
// 0), and both players' turn timers running. A new answer comes every second of game time (outside
// the timing, with the turn going on), so every frame of the cycle is measured in turn. The scene
// opens no connection (developer mode); stderr printing and the log file are off, as in the
// player. Target: under 0.5 ms. BM_BoosterRocketsFrame below: the same scene under the play
// booster's five rockets.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "headless_scene.h"
#include "swapfire_board.h"
#include "swapfire_game_config.h"
#include "swapfire_scene_builder.h"
#include "swapfire_socket_event_receiver.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/ui_system.h"

namespace {

using namespace Swapfire;
using json = nlohmann::json;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kAnswerEvery = 60;  // the refill settles 1.0 s after an own answer
constexpr const char* kSelf = "user-17";

json seat(const std::string& userId, int si) {
  return {{"userId", userId}, {"si", si}, {"name", si == 0 ? "Meera" : "Rival"}, {"pp", ""},
          {"playBoosterDetails", {{"defaultPiece", 0}, {"currentPieceCount", 3}, {"totalPieceCount", 10}, {"boosterType", "ROCKET"}}},
          {"hintsCount", 3}, {"totalPoints", 40}, {"remainingMove", 2}};
}

std::string message(const char* en, const json& data) { return json{{"en", en}, {"data", data}}.dump(); }

struct Scene : tolvi::bench::HeadlessScene {
  Scene() : HeadlessScene({.reachability = tolvi::device::Reachability::NotReachable}) {
    bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/swapfire.bundle");
    // The scene's own settings document, in developer mode without the log file.
    std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/swapfire/settings/Swapfire.json");
    json settings = json::parse(in, nullptr, false);
    settings["gameRunOnSDK"] = false;
    settings["writeLogToFile"] = false;
    settings["checkInternetWithHeartBeat"] = false;
    useSettings(settings.dump());
    load("Swapfire", [](tolvi::core::SceneContext& context) { buildSwapfireScene(context, {}); });
    for (int r = 0; r < 7; ++r) {
      board.emplace_back();
      for (int c = 0; c < 7; ++c) board.back().push_back(3 + (r * 2 + c) % 4);
    }
    json info = {{"userTurnTimer", 25}, {"isRejoin", true}, {"totalUserTurnTimer", 30}, {"tableId", "swapfire-table-0001"},
                 {"currentRound", 2}, {"currentTurnSI", 0}, {"seats", {seat(kSelf, 0), seat("bot-7", 1)}}, {"gameBoard", 7},
                 {"boardArray", board}, {"tableState", "GAME_STARTED"}, {"seatIndex", 0}, {"gameStartTimer", 0}};
    receive(message("SIGNUP", {{"SIGNUP", {{"_id", "u1"}, {"userId", kSelf}, {"name", "Meera"}, {"pp", ""}, {"balance", 120.5}}},
                               {"GAME_TABLE_INFO", info}}));
    for (int k = 0; k < 30; ++k) engine.stepFrame(kFrame);
  }
  ~Scene() { tolvi::bundle::releaseAllNow(); }

  void receive(const std::string& text) { Swapfire_SocketEventReceiver::Inst()->ReceiveDataFromServerEnd(text); }

  // The own valid move clearing row 3 (an arrow and a spark among its pieces, three of the own
  // colour), the rows above falling one cell and new values in row 0; then the turn goes on.
  void ownAnswer() {
    ++answers;
    for (int r = 3; r > 0; --r) board[r] = board[r - 1];
    for (int c = 0; c < 7; ++c) board[0][c] = 3 + (answers + c) % 4;
    json cleared = json::array();
    for (int c = 0; c < 7; ++c) cleared.push_back({3, c});
    const json none = {{"positions", json::array()}, {"value", json::array()}};
    receive(message("MOVE", {{"isValidMove", true}, {"tableId", "swapfire-table-0001"}, {"userId", kSelf}, {"seatIndex", 0},
                             {"currentRound", 2}, {"remainingMove", 1}, {"currentRoundPoints", 35}, {"totalPoints", 75},
                             {"previousPoints", 40}, {"validPiecesArray", cleared},
                             {"validSparkPosition", {{3, 0}, {3, 3}, {3, 6}}}, {"updatedBoard", board},
                             {"pieceValue", {1, 1, 13, 4, 1, 41, 6}}, {"from", {{"row", 3}, {"column", 2}}},
                             {"to", {{"row", 2}, {"column", 2}}}, {"isAutoMove", false}, {"isBoosterActivates", false},
                             {"isExtraMove", false}, {"arrowData", none}, {"bombData", none}, {"sparkData", none},
                             {"playBoosterDetails", {{"defaultPiece", 0}, {"currentPieceCount", 6}, {"totalPieceCount", 10},
                                                     {"boosterType", "ROCKET"}}}}));
    receive(message("USER_TURN_STARTED", {{"currentTurnUserId", kSelf}, {"currentTurnSI", 0}, {"turnTimer", 25},
                                          {"tableId", "swapfire-table-0001"}, {"currentRound", 2}, {"remainingMove", 1},
                                          {"isNewRound", false}}));
  }

  // The own play booster on five cells of row 3 (columns 0, 1, 3, 5, 6): five rockets, the
  // columns above falling one cell, new values in row 0; then the turn goes on.
  static constexpr int kTargetColumns[5] = {0, 1, 3, 5, 6};
  void boosterAnswer() {
    ++answers;
    json cleared = json::array();
    json values = json::array();
    for (int c : kTargetColumns) {
      cleared.push_back({3, c});
      values.push_back(board[3][c]);
      for (int r = 3; r > 0; --r) board[r][c] = board[r - 1][c];
      board[0][c] = 3 + (answers + c) % 4;
    }
    receive(message("BOOSTER_ACTIVATES", {{"tableId", "swapfire-table-0001"}, {"userId", kSelf}, {"currentRoundPoints", 25},
                                          {"totalPoints", 65}, {"previousPoints", 40}, {"validPiecesArray", cleared},
                                          {"validSparkPosition", json::array()}, {"updatedBoard", board}, {"pieceValue", values},
                                          {"isBoosterActivates", true},
                                          {"playBoosterDetails", {{"defaultPiece", 0}, {"currentPieceCount", 10},
                                                                  {"totalPieceCount", 10}, {"boosterType", "ROCKET"}}}}));
  }
  void turnGoesOn() {
    receive(message("USER_TURN_STARTED", {{"currentTurnUserId", kSelf}, {"currentTurnSI", 0}, {"turnTimer", 25},
                                          {"tableId", "swapfire-table-0001"}, {"currentRound", 2}, {"remainingMove", 1},
                                          {"isNewRound", false}}));
  }

  tolvi::tween::TweenManager tweens{engine};
  tolvi::ui::UiSystem ui{engine, tolvi::ui::Orientation::Portrait};
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  std::vector<std::vector<int>> board;
  int answers = 0;
};

// True when every cell holds the piece of the answers' board.
bool boardIs(const std::vector<std::vector<int>>& expected) {
  auto& table = *Swapfire_Board::Inst();
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      auto* piece = table.CellAt(r, c)->GetMyPiece();
      if (piece == nullptr || piece->mydata.myValue != expected[r][c]) return false;
    }
  }
  return true;
}

void BM_OwnMoveFrame(benchmark::State& state) {
  Scene scene;
  auto& table = *Swapfire_Board::Inst();
  if (table.CellAt(6, 6) == nullptr || table.CellAt(6, 6)->GetMyPiece() == nullptr) {
    state.SkipWithError("no board");
    return;
  }
  scene.ownAnswer();
  long frames = 3;
  for (int k = 0; k < frames; ++k) scene.engine.stepFrame(kFrame);
  if (table.arrowRocketList.size() != 2 || table.sparkRocketList.size() != 3 || !table.Removing()) {
    state.SkipWithError("the answer's rockets are not in flight");
    return;
  }
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      scene.engine.stepFrame(kFrame);
    }
    if (++frames % kAnswerEvery == 0) {
      state.PauseTiming();
      scene.ownAnswer();
      state.ResumeTiming();
    }
  }
  // Every refill reproduced the answer's board: the last one settled, the cells hold its values.
  for (int k = 0; k < 120 && table.Removing(); ++k) scene.engine.stepFrame(kFrame);
  if (!boardIs(scene.board)) state.SkipWithError("the board differs from the answers'");
}
BENCHMARK(BM_OwnMoveFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// BM_BoosterRocketsFrame: a headless frame of the own play booster over the full board: the five
// rockets flying their two legs (1 s), the removal of their five cells from 0.9 s with its
// effects, the refill landing, the covers shown and the turn timers running. A new answer every
// 1.5 s of game time (outside the timing, with the turn going on first), so each frame of the
// cycle is measured in turn. Target: under 0.5 ms.
void BM_BoosterRocketsFrame(benchmark::State& state) {
  Scene scene;
  auto& table = *Swapfire_Board::Inst();
  if (table.CellAt(6, 6) == nullptr || table.CellAt(6, 6)->GetMyPiece() == nullptr) {
    state.SkipWithError("no board");
    return;
  }
  constexpr int kCycle = 90;
  scene.boosterAnswer();
  scene.engine.stepFrame(kFrame);
  if (table.RocketsFlying() != 5) {
    state.SkipWithError("the five rockets are not in flight");
    return;
  }
  long frames = 1;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      scene.engine.stepFrame(kFrame);
    }
    if (++frames % kCycle == 0) {
      state.PauseTiming();
      scene.turnGoesOn();
      scene.boosterAnswer();
      state.ResumeTiming();
    }
  }
  for (int k = 0; k < 180 && (table.Removing() || table.RocketsFlying() > 0); ++k) scene.engine.stepFrame(kFrame);
  if (!boardIs(scene.board)) state.SkipWithError("the board differs from the answers'");
}
BENCHMARK(BM_BoosterRocketsFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
