#pragma once
// A six-seat Blackjack table (own seat 0) signed up, seated, dealt and revealed, for the
// benchmarks: the scene of the table's tests, no connection, stderr printing off.

#include "table_messages.h"

namespace Blackjack::testing {

inline const std::vector<int> kSixSeats = {0, 1, 2, 3, 4, 5};

inline void seatSixAndDeal(BlackjackWorld& w) {
  w.receive(table("ACTIVE_PLAYER", kSixSeats, 0, "ROUND_TIMER_STARTED", 5));
  w.receive(deal(kSixSeats, 0, {"H-9", "S-3"}, 12));
  w.run(2.6);  // the two passes of the deal, 12 cards of 0.2 s
  json shown = json::array();
  for (int seat : kSixSeats) {
    shown.push_back({{"seatIndex", seat}, {"card", seat == 0 ? "S-3" : "D-" + std::to_string(seat + 1)},
                     {"opponentSum", seat + 1}, {"sumOfCard", seat == 0 ? 12 : 0}});
  }
  w.receive(message("SHOW_ONE_CARD", {{"playerResData", shown}}));
  w.run(0.6);
}

// `logFile` off: the test device is the developer's, on which the log saver writes nothing.
inline void sixSeatTable(BlackjackWorld& w, bool logFile = true) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  w.load(false, [logFile](json& s) {
    if (!logFile) s["Tolvi_CustomLogSaver"]["developerDeviceId"] = tolvi::testkit::kTestDeviceId;
  });
  w.receive(signUp());
  seatSixAndDeal(w);
}

}  // namespace Blackjack::testing
