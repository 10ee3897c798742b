#pragma once
// A table in the middle of a trick, from messages alone: four seats seen from seat 0, the deal
// landed, every bid shown, three cards of the trick thrown (the third trumps the led heart) and
// the own turn running, its playable cards marked. The same every time: fixed frames, no server.

#include "table_messages.h"
#include "table_world.h"

namespace MarloGamesCallBreak::testing {

inline const std::vector<std::string> kMidTrickHand = {"S-1", "S-11", "S-6", "H-13", "H-5", "H-2", "C-1",
                                                       "C-10", "C-7", "C-3", "D-12", "D-8", "D-4"};

inline void playToMidTrick(TableWorld& w) {
  w.load(false);
  w.receive(signUp(0));
  w.receive(message("ROUND_TIMER_STARTED", {{"timer", 0}}));
  w.receive(message("SHOW_MY_CARDS", {{"cards", kMidTrickHand}, {"dealer", 0}, {"currentRound", 1}}));
  w.run(5.5);
  w.receive(message("USER_BID_TURN_STARTED", {{"seatIndexList", {1, 2, 3, 0}}, {"time", 30}}));
  w.run(1.3);
  const int bids[4] = {4, 3, 2, 5};
  for (int seat = 1; seat <= 4; ++seat) w.receive(message("USER_BID_SHOW", {{"seatIndex", seat % 4}, {"bid", bids[seat % 4]}}));
  w.run(0.6);
  w.receive(turnStarted(1, "N", {}));
  w.receive(thrown(1, "H-9"));
  w.receive(turnStarted(2, "H", {"H-9"}));
  w.receive(thrown(2, "H-12"));
  w.receive(turnStarted(3, "H", {"H-9", "H-12"}));
  w.receive(thrown(3, "S-3"));
  w.receive(turnStarted(0, "H", {"H-9", "H-12", "S-3"}));
  w.run(1.0);
}

}  // namespace MarloGamesCallBreak::testing
