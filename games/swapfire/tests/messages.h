/*
 * Builds the records and message texts that tests feed to the client, the small builders filling
 * the larger ones. The board and the seats go into the table record, that goes into the sign-up,
 * and a common envelope of name and data turns the result into text. Records come back as fresh
 * JSON values, so a test can change or erase keys before wrapping them. The conversions stand in
 * the same namespace as the board type so that the JSON library finds them by argument-dependent
 * lookup.
 */
#pragma once
// Messages as the server writes them, for the tests that feed the receiver directly.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "swapfire_board_grid.h"

namespace Swapfire {

// A board to and from the lists of lists the tests write and the server's state holds.
inline void to_json(nlohmann::json& j, const Board& board) {
  // Starting from an array makes an empty board come out as [] and not as null.
  j = nlohmann::json::array();
  for (auto row : board) j.push_back(std::vector<int>(row.begin(), row.end()));
}
inline void from_json(const nlohmann::json& j, Board& board) {
  // Clearing first lets a board that is already filled be read into again. Rows of different
  // lengths are taken as they come, and an entry that is text makes get throw.
  board.clear();
  for (const auto& row : j) {
    board.startRow();
    for (const auto& v : row) board.add(v.get<int>());
    board.endRow();
  }
}
// Failed comparisons show the rows.
inline void PrintTo(const Board& board, std::ostream* out) {
  *out << nlohmann::json(board).dump() << (board.uneven() ? " (uneven)" : "");
}

}  // namespace Swapfire

namespace Swapfire::testing {

using nlohmann::json;

// Values run from 3 to 6 and rise by one, wrapping round, along rows and columns, so no two side
// neighbours are equal: row 0 is 1, 4, 5, 6, 3, 4, 5. Only the corner differs, taking the argument
// in place of 3.
inline json board7(int first = 1) {
  json rows = json::array();
  for (int r = 0; r < 7; ++r) {
    json row = json::array();
    for (int c = 0; c < 7; ++c) row.push_back(r == 0 && c == 0 ? first : 3 + (r + c) % 4);
    rows.push_back(row);
  }
  return rows;
}

inline json seat(const std::string& userId, int si, int remainingMove = 2) {
  return {{"userId", userId}, {"si", si}, {"name", userId == "user-17" ? "Meera" : "Rival"}, {"pp", ""},
          {"playBoosterDetails", {{"defaultPiece", 0}, {"currentPieceCount", 1}, {"totalPieceCount", 10}, {"boosterType", "ROCKET"}}},
          {"hintsCount", 3}, {"totalPoints", 0}, {"remainingMove", remainingMove}};
}

// The opponent gets seat 1 - seatIndex, so the index must be 0 or 1. The turn stays with seat 1
// whatever is passed: by default that is bot-7.
inline json tableInfo(int seatIndex = 0, bool rejoin = false) {
  return {{"userTurnTimer", 17}, {"isRejoin", rejoin}, {"totalUserTurnTimer", 30}, {"tableId", "swapfire-table-0001"},
          {"currentRound", 2}, {"currentTurnSI", 1}, {"seats", {seat("user-17", seatIndex), seat("bot-7", 1 - seatIndex)}},
          {"gameBoard", 7}, {"boardArray", board7()}, {"tableState", "GAME_STARTED"}, {"seatIndex", seatIndex},
          {"gameStartTimer", 0}};
}

// The name is JSON and not a string, so that a test can also send one of the wrong type, such as
// the number 16.
inline std::string message(const json& en, const json& data) { return json{{"en", en}, {"data", data}}.dump(); }

inline std::string signUp(const json& info = tableInfo()) {
  return message("SIGNUP", {{"SIGNUP", {{"_id", "u1"}, {"userId", "user-17"}, {"name", "Meera"}, {"pp", "http://p/m.png"}, {"balance", 120.5}}},
                            {"GAME_TABLE_INFO", info}});
}

// The valid flag changes only isValidMove; the removed cells, points and boosters stay in the
// record either way. The three removed cells come with three piece values.
inline json moveData(const std::string& userId, int seatIndex, bool valid) {
  return {{"isValidMove", valid}, {"userId", userId}, {"seatIndex", seatIndex}, {"remainingMove", 1}, {"totalPoints", 15},
          {"previousPoints", 10}, {"validPiecesArray", {{0, 0}, {0, 1}, {0, 2}}}, {"validSparkPosition", json::array()},
          {"updatedBoard", board7(1)}, {"pieceValue", {1, 2, 11}}, {"from", {{"row", 0}, {"column", 0}}},
          {"to", {{"row", 0}, {"column", 1}}}, {"isAutoMove", false}, {"isBoosterActivates", true}, {"isExtraMove", false},
          {"arrowData", {{"positions", {{1, 1}}}, {"value", {12}}}}, {"bombData", {{"positions", json::array()}, {"value", json::array()}}},
          {"sparkData", {{"positions", {{2, 2}}}, {"value", {41}}}},
          {"playBoosterDetails", {{"defaultPiece", 0}, {"currentPieceCount", 4}, {"totalPieceCount", 10}, {"boosterType", "ROCKET"}}}};
}

}  // namespace Swapfire::testing
