#pragma once
// Server messages for the table's tests that feed the event receiver directly: a fresh seat at a
// table of four or two, a dealt hand, turns, throws, a rejoin snapshot that rebuilds a hand, and
// round results.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "call_break_world.h"
#include "table_world.h"

namespace MarloGamesCallBreak::testing {

using nlohmann::json;

inline const char* const kNames[4] = {"Asha", "Aarav", "Diya", "Kabir"};

// Everybody seated: the own player at `ownSeat`, the bots after it in seat order.
inline std::string signUp(int ownSeat, int seats = 4, const std::string& tableId = "6a1f00000000000000c0ffee", double boot = 10) {
  json list = json::array();
  for (int seat = 0; seat < seats; ++seat) {
    const bool own = seat == ownSeat;
    list.push_back({{"_id", "s" + std::to_string(seat)},
                    {"userId", own ? std::string(kUserId) : "bot-" + std::to_string(seat)},
                    {"username", kNames[(seat - ownSeat + seats) % seats]},
                    {"profilePicture", ""},
                    {"seatIndex", seat}});
  }
  json info = {{"isRejoin", false},    {"bootValue", boot == 0 ? "0" : "10"}, {"potValue", 40},
               {"userTurnTimer", 30},  {"winningScores", {-13, 13}},          {"roundTableId", tableId + "-R1"},
               {"tableId", tableId},   {"totalPlayers", seats},               {"totalRound", 5},
               {"currentRound", 1},    {"winnningAmonut", "36"},              {"noOfPlayer", std::to_string(seats)},
               {"seats", list},        {"seatIndex", ownSeat}};
  return json{{"en", "SIGNUP"},
              {"data", {{"SIGNUP", {{"_id", "u"}, {"userId", kUserId}, {"username", "Asha"}, {"balance", 500}}},
                        {"GAME_TABLE_INFO", info}}},
              {"userId", kUserId},
              {"tableId", tableId}}
      .dump();
}

inline std::string message(const std::string& en, json data) { return json{{"en", en}, {"data", std::move(data)}}.dump(); }

inline std::string turnStarted(int seat, const std::string& led, const std::vector<std::string>& table, int time = 30) {
  return message("USER_TURN_STARTED", {{"seatIndex", seat}, {"time", time}, {"cardSequence", led}, {"card", table}});
}

inline std::string thrown(int seat, const std::string& card) {
  return message("USER_THROW_CARD_SHOW", {{"seatIndex", seat}, {"card", card}, {"breakingSpades", false}, {"turnTimeout", false}});
}

// A snapshot of a four-seat table in play, own seat 0 holding `hand`, the turn at `turn` with
// `left` seconds, the trick `onTable` indexed by seat ("U-0" for none).
inline std::string rejoin(const std::vector<std::string>& hand, int turn = 1, int left = 25,
                          std::vector<std::string> onTable = {"U-0", "U-0", "U-0", "U-0"}, const std::string& led = "N",
                          int currentRound = 1, int totalRound = 5) {
  json players = json::array();
  for (int seat = 0; seat < 4; ++seat) {
    players.push_back({{"userId", seat == 0 ? std::string(kUserId) : "bot-" + std::to_string(seat)},
                       {"username", kNames[seat]},
                       {"profilePicture", ""},
                       {"seatIndex", seat},
                       {"currentCards", seat == 0 ? hand : std::vector<std::string>{}},
                       {"bid", 3},
                       {"bidTurn", true},
                       {"hands", 1},
                       {"point", 2.5},
                       {"isAuto", false},
                       {"isLeft", false}});
  }
  json snapshot = {{"en", "REJOIN"},        {"statusFlag", false},         {"roundTableId", "r-1"},
                   {"userBalance", "480"},  {"isRejoin", true},            {"bootValue", "10"},
                   {"userTurnTimer", 30},   {"winningScores", {-13, 13}},  {"seatIndex", 0},
                   {"tableId", "6b2e000000000000feedface"}, {"tableState", "ROUND_STARTED"}, {"totalPlayers", 4},
                   {"noOfPlayer", 4},       {"totalRound", totalRound},    {"currentRound", currentRound},
                   {"winnningAmonut", "36"}, {"turnCurrentCards", onTable}, {"turnCardSequence", led},
                   {"currentTurn", turn},   {"dealerPlayer", 3},           {"isBidTurn", false},
                   {"currentTurnTimer", left}, {"potValue", 40},           {"remaningRoundTimer", 0},
                   {"playarDetail", players}, {"massage", ""}};
  return snapshot.dump();
}

// The own hand rebuilt from a snapshot during another seat's turn, on a table seen from seat 0.
inline void holdHand(TableWorld& w, const std::vector<std::string>& hand) {
  w.store.setString("UID", kUserId);
  w.receive(signUp(0));
  w.receive(rejoin(hand));
  w.frame();
}

}  // namespace MarloGamesCallBreak::testing
