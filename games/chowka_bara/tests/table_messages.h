#pragma once
// Server messages for the table's tests, fed straight to the receiver: the seating of a table and
// the turn messages, with the members the scripted server writes.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quelvar::Chowka_Bara::testing {

using nlohmann::json;

inline json message(const std::string& en, json data = json::object()) { return {{"en", en}, {"Data", std::move(data)}}; }

// Positions 1 to 25 of a seat's four tokens, numbered 1 to 4.
inline json pawns(std::vector<int> positions = {1, 1, 1, 1}) {
  json list = json::array();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    list.push_back({{"pawnNumber", static_cast<int>(i) + 1}, {"pawnPosition", positions[i]}, {"pawnPositionNew", positions[i]}});
  }
  return list;
}

inline json seat(int index, const std::string& userId, const std::string& name, std::vector<int> positions = {1, 1, 1, 1},
                 bool kill = false, int timeOut = 0, bool left = false) {
  return {{"userId", userId}, {"userName", name}, {"userProfile", ""}, {"seatIndex", index}, {"timeOut", timeOut},
          {"isLeave", left}, {"pawnsArray", pawns(std::move(positions))}, {"kill", kill}};
}

inline json signUp(int players = 4, const std::string& userId = "user-7", const std::string& name = "Asha") {
  return message("SIGNUP", {{"userId", userId}, {"userName", name}, {"userProfile", ""}, {"playerCount", players},
                            {"socketId", "socket-1"}, {"tableId", "table-1"}});
}

// The seats as a list: a braced json of one element is an array to GCC but a copy to clang.
inline json table(const std::string& en, int players, std::vector<json> seats) {
  return message(en, {{"tableId", "table-1"}, {"maxPlayers", players}, {"turnStartAt", 1700000000000LL}, {"playersArray", json(std::move(seats))}});
}

inline json newUser(int index, const std::string& userId, const std::string& name) {
  return message("NEW_USER", {{"userId", userId}, {"userName", name}, {"userProfile", ""}, {"seatIndex", index}, {"pawnsArray", pawns()}});
}

inline json turnInfo(int current, std::vector<int> throws, int rolled, bool kill = false, int total = 30, int remaining = 30) {
  return message("TURN_INFO", {{"currentTurn", current}, {"totalTime", total}, {"remainingTime", remaining},
                               {"diseNumberArr", std::move(throws)}, {"diseRolledCount", rolled}, {"kill", kill},
                               {"isExtraTurn", false}});
}

inline json dice(int current, std::vector<int> throws, int rolled, bool four = false, bool eight = false) {
  return message("DICE_ANIMATION_STARTED", {{"currentTurn", current}, {"diseNumberArr", std::move(throws)}, {"diseRolledCount", rolled},
                                            {"isExtraTurn", false}, {"numberFour", four}, {"numberEight", eight}});
}

inline json move(int seatIndex, int pawn, int moveNumber, int positionNew, bool kill = false, int killSeat = 0, int killPawn = 0) {
  return message("MOVE", {{"seatIndex", seatIndex}, {"pawn", pawn}, {"moveNumber", moveNumber}, {"pawnPositionNew", positionNew},
                          {"isKill", killSeat != 0}, {"killSeatIndex", killSeat}, {"killPawnNumber", killPawn}, {"kill", kill}});
}

}  // namespace Quelvar::Chowka_Bara::testing
