#pragma once
// A six-seat table mid-hand without a server, for the screenshot and the frame benchmark: the
// snapshot, the boot, the dealer and the deal fed to the receiver and played out, the own cards
// seen, then a turn of another player running and a chaal's chip in flight.

#include <nlohmann/json.hpp>

#include "table_world.h"

namespace TeenPatti::testing {

// Six players, the own seat 2; the watchdog's check far off so that the missing server opens no
// popup while the hand is set up.
inline void playToMidHand(TableWorld& w) {
  w.load([](nlohmann::json& settings) { settings["gameConfig"]["SocketErrorTimeout"] = 100000; });
  nlohmann::json players = nlohmann::json::array();
  const char* ids[] = {"me", "a", "b", "c", "d", "e"};
  for (int i = 0; i < 6; ++i) players.push_back(player(ids[i], (2 + i) % 6, {{"userName", i == 0 ? "Asha" : std::string("Bot ") + ids[i]}}));
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", players));
  w.receive("COLLECT_BOOT", R"({"deductedAmount":10,"totalDeductedAmount":60,"message":"Boot collected",
    "playerDetail":[{"playerId":"me","remainingPlayerAmount":490},{"playerId":"a","remainingPlayerAmount":490},
                    {"playerId":"b","remainingPlayerAmount":490},{"playerId":"c","remainingPlayerAmount":490},
                    {"playerId":"d","remainingPlayerAmount":490},{"playerId":"e","remainingPlayerAmount":490}]})");
  w.run(2.0);
  w.receive("DEALER", R"({"dealerId":"c","handId":"h-7"})");
  w.receive("OPEN_ONE_CARD", R"({"playerId":"me","cards":[],"isBlind":true})");
  w.run(3.0);
  w.table().buttons->OnClick_SeeCardsButton();
  w.table().buttons->Ack_ActionButton(R"({"data":{"playerId":"me","cards":["H-1","H-13","H-12"]}})", Enum_CustomEvents::SEE_CARD);
  w.receive("SEE_CARD", R"({"playerId":"me"})");
  w.run(1.0);
  w.receive("USER_TURN_STARTED", R"({"playerId":"b","seatIndex":4,"time":15,"totalTime":20})");
  w.receive("MATCH", R"({"playerId":"a","mainPotBalance":80,"playerBalance":470,"lastCallAmount":20})");
  w.run(0.6);
}

}  // namespace TeenPatti::testing
