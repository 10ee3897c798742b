/*
 * Builds, as JSON text, the server messages a test hands to the client's receiver itself. The
 * complete messages go through message(), which wraps a record in the name-and-data envelope. The
 * table and deal builders take server seats plus the own seat and get user ids from userOf(), so a
 * table and a later deal made with the same own seat agree on who is who.
 */
#pragma once
// Server messages for the tests that feed the event receiver directly: {"eventName", "data"}.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "blackjack_world.h"

namespace Blackjack::testing {

using nlohmann::json;

inline const char* const kNames[6] = {"Asha", "Aarav", "Diya", "Kabir", "Meera", "Rohan"};
inline constexpr const char* kTableId = "65000000000000000000c0de";

inline std::string message(const std::string& name, json data) { return json{{"eventName", name}, {"data", std::move(data)}}.dump(); }

inline std::string userOf(int seat, int ownSeat) { return seat == ownSeat ? std::string(kUserId) : "bot-" + std::to_string(seat); }

// The players of `seats`, the own one at `ownSeat` (named Asha, the others after it).
inline json playerList(const std::vector<int>& seats, int ownSeat, const std::string& status = "PLAYING") {
  json list = json::array();
  for (int seat : seats) {
    // The + 6 keeps the index from going negative: with own seat 4, seat 1 gives (1 - 4 + 6) % 6 =
    // 3, Kabir.
    list.push_back({{"playerName", kNames[(seat - ownSeat + 6) % 6]},
                    {"userId", userOf(seat, ownSeat)},
                    {"profilePic", ""},
                    {"maxAmount", 500},
                    {"seatIndex", seat},
                    {"userStatus", status}});
  }
  return list;
}

inline std::string signUp(double balance = 500) {
  return message("SIGNUP", {{"userId", kUserId}, {"balance", balance}, {"accessToken", kAccessToken}});
}

inline std::string table(const std::string& name, const std::vector<int>& seats, int ownSeat, const std::string& state,
                         int gameTimer = 0) {
  return message(name, {{"tableId", kTableId}, {"playerList", playerList(seats, ownSeat)}, {"state", state},
                        {"gameTimer", gameTimer}, {"colletedAmount", 0}});
}

// Only the own entry carries card keys and a total; the others get an empty list and 0. `sum` is
// sent as given, not worked out from `own`.
inline std::string deal(const std::vector<int>& seats, int ownSeat, const std::vector<std::string>& own, int sum) {
  json data = json::array();
  for (int seat : seats) {
    data.push_back({{"seatIndex", seat}, {"userId", userOf(seat, ownSeat)},
                    {"cardkey", seat == ownSeat ? json(own) : json::array()}, {"sumOfCard", seat == ownSeat ? sum : 0}});
  }
  return message("CARD_DISTRIBUTE", {{"CardData", data}});
}

inline std::string action(const std::string& name, int seat, const std::string& status, json more = json::object()) {
  json data = {{"seatIndex", seat}, {"status", status}};
  // A key in `more` replaces a base field of the same name.
  data.update(more);
  return message(name, data);
}

}  // namespace Blackjack::testing
