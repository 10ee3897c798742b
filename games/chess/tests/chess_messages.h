/*
 * Builds server messages as JSON text from the few values a test cares about, with fixed defaults
 * for the rest. The builders that return a string assemble a data object and pass it to message(),
 * which wraps and serialises it. Those that return json make parts to put inside such a message:
 * players, pieces and the starting board.
 */
#pragma once
// The server's messages as the tests feed them to the receiver: {"en", "data", "message"} texts
// with the members the client reads.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quick_Classic::testing {

using json = nlohmann::json;

inline std::string message(const std::string& en, json data) {
  return json{{"en", en}, {"data", std::move(data)}, {"message", ""}}.dump();
}

inline json player(const std::string& userId, const std::string& name, const std::string& colour, int seat,
                   const std::string& picture = "") {
  // nlohmann::json turns a braced list into an object when each item is a pair that begins with a
  // string; an item of another shape would make the whole an array.
  return {{"userId", userId}, {"userName", name}, {"seatIndex", seat}, {"color", colour}, {"userProfile", picture}};
}

inline std::string signUp(const std::string& userId, const std::string& mode, const std::string& tableId = "") {
  return message("SIGN_UP", {{"userId", userId}, {"userName", "Asha"}, {"userProfile", "http://127.0.0.1/asha.png"},
                             {"tableId", tableId}, {"mode", mode}, {"token", "echoed-token"}});
}

// The 32 pieces of the start in the shared numbering: white's unique ids 0..15 (back rank from
// x 0, then the pawns), black's 16..31; PieceID counts each colour and type from the left.
inline json startBoard() {
  const int backRank[8] = {1, 2, 3, 4, 5, 3, 2, 1};
  json board = json::array();
  for (int colour = 0; colour < 2; ++colour) {
    // Counted afresh for each colour. Type 1 stands at x 0 and x 7, so those two pieces get
    // PieceID 0 and 1. Slot 0 stays unused, because the pawns take their x as PieceID.
    int seen[6] = {0, 0, 0, 0, 0, 0};
    for (int x = 0; x < 8; ++x) {
      const int type = backRank[x];
      // Black's piece at x 3 gets uniqueId 1 * 16 + 3 = 19 and stands on y 7.
      board.push_back({{"uniqueId", colour * 16 + x}, {"piecetype", type}, {"teamcolor", colour}, {"PieceID", seen[type]++},
                       {"x", x}, {"y", colour == 0 ? 0 : 7}});
    }
    for (int x = 0; x < 8; ++x) {
      // The extra 8 skips the colour's back rank: black's pawn at x 3 gets 16 + 8 + 3 = 27.
      board.push_back({{"uniqueId", colour * 16 + 8 + x}, {"piecetype", 0}, {"teamcolor", colour}, {"PieceID", x}, {"x", x},
                       {"y", colour == 0 ? 1 : 6}});
    }
  }
  return board;
}

// The default board is built anew for each call, so a test may pass a changed copy without
// affecting others.
inline std::string selectTable(json players, const std::string& tableId = "64f00000000000000000abcd",
                               json board = startBoard()) {
  return message("SELECT_TABLE", {{"_id", tableId},
                                  {"entryFee", 10},
                                  {"playerList", std::move(players)},
                                  {"board", std::move(board)},
                                  {"MatchMakingTimer", 30},
                                  {"total_Moves", 20},
                                  {"globalTimer", 300},
                                  {"total_Time", 15}});
}

inline std::string turnInfo(const std::string& userId, const std::string& colour, json extra = json::object()) {
  json data = {{"userId", userId}, {"colorType", colour}, {"UserTime", 15}, {"RemainingTime", 280},
               {"remainingMoves", 18}, {"oppositeRemainingMoves", 19}, {"total_Time", 15}};
  // Merged last, so `extra` can replace a default, such as a RemainingTime other than 280, as well
  // as add members. It must be a JSON object, since update() throws on other kinds.
  data.update(extra);
  return message("TURN_INFO", std::move(data));
}

inline json piece(int colour, int type, int id, int x, int y) {
  return {{"x", x}, {"y", y}, {"teamcolor", colour}, {"piecetype", type}, {"PieceID", id}};
}

inline std::string checkMove(const std::string& userId, int colour, int type, int id, int x, int y,
                             json extra = json::object()) {
  json data = {{"isCheckMoves", true},
               {"isCastle", false},
               {"isKill", false},
               {"castlePostion", json::array()},
               {"currentMove",
                {{"userId", userId}, {"tableId", "t"}, {"target_position", {{"x", x}, {"y", y}}}, {"piecetype", type},
                 {"teamcolor", colour}, {"PieceID", id}}},
               {"totalScore", 5},
               {"remainingMoves", 17}};
  // Only top-level members are merged: an `extra` with its own currentMove replaces that whole
  // object, so it has to bring the user, target square and piece fields along.
  data.update(extra);
  return message("CHECK_MOVE", std::move(data));
}

inline std::string moveReply(json squares) { return message("MOVE", {{"possible_positions", std::move(squares)}}); }

// The first id wins unless `draw` is set: it gets rank "1" and score 12.5, the second rank "2" and
// 3.0. In a draw both entries carry rank "2", score 3.0 and isWinner false. Price is 18.5 for both
// in either case, and the id doubles as the name.
inline std::string winning(const std::string& first, const std::string& second, bool draw) {
  auto entry = [](const std::string& id, bool winner) {
    return json{{"rank", winner ? "1" : "2"}, {"name", id}, {"playerId", id}, {"ProfilePic", ""},
                {"Price", 18.5},        {"isWinner", winner}, {"score", winner ? 12.5 : 3.0}};
  };
  return message("WINNING", {{"PLAYER1", entry(first, !draw)}, {"PLAYER2", entry(second, false)}, {"Draw", draw}});
}

}  // namespace Quick_Classic::testing
