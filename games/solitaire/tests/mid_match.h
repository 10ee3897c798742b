#pragma once
// A mid-match board without a server, for the screenshot and the frame benchmark: the sign-up and
// a rejoin snapshot fed to the receiver. Every card once: columns of 1 to 7 cards with the last
// four of column 7 a face-up run (the spade king, heart queen, club jack, diamond ten), two cards
// on the spade foundation, three in the waste, the rest in the stock; the clock at 95 seconds.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "table_world.h"

namespace Solitaire::testing {

inline nlohmann::json cardEntry(const std::string& name, bool up) { return {{"cardName", name}, {"isFaceup", up}}; }

inline nlohmann::json midMatchSnapshot() {
  using nlohmann::json;
  const std::vector<std::string> run = {"Spade-13", "Heart-12", "Club-11", "Diamond-10"};
  const std::vector<std::string> foundation = {"Spade-1", "Spade-2"};
  std::vector<std::string> deck;
  for (const char* suit : {"Spade", "Heart", "Club", "Diamond"}) {
    for (int rank = 1; rank <= 13; ++rank) {
      const std::string name = std::string(suit) + "-" + std::to_string(rank);
      const bool placed = std::find(run.begin(), run.end(), name) != run.end() ||
                          std::find(foundation.begin(), foundation.end(), name) != foundation.end();
      if (!placed) deck.push_back(name);
    }
  }
  std::size_t next = 0;
  json tab = json::array();
  for (int c = 1; c <= 7; ++c) {
    json column = json::array();
    const int down = c == 7 ? 3 : c - 1;
    for (int j = 0; j < down; ++j) column.push_back(cardEntry(deck[next++], false));
    if (c == 7) {
      for (const std::string& name : run) column.push_back(cardEntry(name, true));
    } else {
      column.push_back(cardEntry(deck[next++], true));
    }
    tab.push_back(column);
  }
  json waste = json::array();
  for (int i = 0; i < 3; ++i) waste.push_back(cardEntry(deck[next++], true));
  json stock = json::array();
  while (next < deck.size()) stock.push_back(cardEntry(deck[next++], false));
  json spades = json::array();
  for (const std::string& name : foundation) spades.push_back(cardEntry(name, true));
  const json players = json::array(
      {{{"profile", {{"userId", kUserId}, {"username", "Asha"}, {"profilePic", ""}}}, {"seatIndex", 0}, {"score", 25},
        {"userStatus", "PLAYING"}},
       {{"profile", {{"userId", "bot-meera"}, {"username", "Meera"}, {"profilePic", ""}}}, {"seatIndex", 1},
        {"score", 15}, {"userStatus", "PLAYING"}}});
  return {{"rejoinData",
           {{"tableId", "table-solitaire-mid-match"}, {"seatIndex", 0}, {"remainingTimer", 95},
            {"tableState", "ROUND_STARTED"}, {"playersDetail", players}, {"stock", stock}, {"waste", waste},
            {"foundationCards",
             {{"Spade", spades}, {"Heart", json::array()}, {"Diamond", json::array()}, {"Club", json::array()}}},
            {"tab", tab}, {"message", ""}, {"undoCard", true}, {"autoPlayButton", false}, {"reconnect", true},
            {"timeBonusPopUp", false}}}};
}

// The scene loaded without a connection and the board built from the snapshot, settled.
inline void playToMidMatch(TableWorld& w) {
  w.load({}, false);
  w.receive("SIGNUP", {{"_id", kUserId}, {"username", "Asha"}, {"profilePic", ""}, {"tableId", "table-solitaire-mid-match"}});
  w.receive("USER_GAME_REJOINED", midMatchSnapshot());
  w.run(1.0);
}

}  // namespace Solitaire::testing
