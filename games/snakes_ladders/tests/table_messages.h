#pragma once
// Messages of the protocol written the way the server writes them, fed straight to the scene's
// connection (no server): the tests of the table's behaviour step the manual clock and compare.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "snakes_world.h"

namespace DUZ_MARLO_TOLVI::testing {

struct TableMessages {
  explicit TableMessages(SnakesWorld& world) : w(world) {}

  static nlohmann::json pawns(std::vector<int> cells) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < cells.size(); ++i) out.push_back({{"pawnNumber", i + 1}, {"pawnPosition", cells[i]}});
    return out;
  }
  static nlohmann::json player(int seat, std::vector<int> cells = {0, 0, 0, 0}) {
    static const char* kNames[] = {"Asha", "Kabir", "Meera", "Rohan"};
    return {{"userId", seat == 1 ? kUserId : "bot-" + std::to_string(seat)},
            {"userName", kNames[(seat - 1) % 4]},
            {"seatIndex", seat},
            {"timeOut", 0},
            {"score", 0},
            {"moveLeft", 8},
            {"isLeave", false},
            {"userProfile", ""},
            {"pawnsArray", pawns(std::move(cells))}};
  }

  void signUp() { w.send({{"en", "SIGNUP"}, {"Data", {{"userId", kUserId}, {"userName", "Asha"}, {"mobileNumber", 900000001}}}}); }

  // A table of `players` with the given player rows.
  nlohmann::json table(int players, nlohmann::json rows, bool mode = true, int board = 0) {
    return {{"tableId", "65f0a1b2c3d4e5f6a7b8c9d0"}, {"maxPlayers", players}, {"totalMoves", 8}, {"gameBoardNo", board},
            {"baseTurnTimerValue", 15}, {"extraTurnTimerValue", 5}, {"mode", mode}, {"playersArray", std::move(rows)}};
  }

  // Signed up and seated at a full table of four (own seat 1), pawns at home.
  void fourSeats(bool mode = true) {
    signUp();
    nlohmann::json rows = nlohmann::json::array();
    for (int s = 1; s <= 4; ++s) rows.push_back(player(s));
    w.send({{"en", "CREATE_TABLE"}, {"Data", table(4, rows, mode)}});
    w.frame();
  }

  void turn(int seat, int dice, bool extra = false, float remaining = 15) {
    w.send({{"en", "TURN_INFO"},
            {"Data", {{"currentTurn", seat}, {"totalTime", 15}, {"remainingTime", remaining}, {"diseNumber", dice},
                      {"isExtraTurn", extra}, {"diseNumberArray", {dice, 2, 3}}}}});
  }

  nlohmann::json move(int seat, int pawn, int end, nlohmann::json more = nlohmann::json::object()) {
    nlohmann::json data = {{"seatIndex", seat}, {"pawn", pawn}, {"pawnPosition", end}, {"isLadder", false}, {"isSnake", false},
                           {"isKill", false}, {"killScore", 0}, {"bonusPoint", 0}, {"scoreDifference", 0},
                           {"allUserScore", nlohmann::json::array()}};
    data.update(more);
    return {{"en", "MOVE"}, {"Data", data}};
  }

  // Puts a pawn on a cell without a walk (the rejoin placement).
  void place(int seat, int pawn, int cell) { w.pawn(seat, pawn)->SetTokenPositionOnReconnect(cell); }

  SnakesWorld& w;
};

}  // namespace DUZ_MARLO_TOLVI::testing
