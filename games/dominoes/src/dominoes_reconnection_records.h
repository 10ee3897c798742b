#pragma once
// The rejoin snapshot turned into the records the normal handlers expect: the running turn, the
// round end and the result. Each list holds the local player's entry first, then the other's;
// every detail whose id is not the local one counts as the other's.

#include <string>

#include "dominoes_message_records.h"

namespace Dominoes {

// The running turn: both entries with one second less than the snapshot's "currentTurnTimer".
struct DominoesReconnectionUserTurn {
  static UserTurnStarted LoadTurn(const GAMETABLEINFO& table, const std::string& me);
};

// Between rounds: the next round announced without a countdown (a start time of 100).
struct DominoesReconnectionRoundEnd {
  static RoundEndEvent SetRoundEndData(const std::vector<PlayerDetail>& details, const std::string& me);
};

struct DominoesReconnectionWinnerDeclare {
  static WinnerDeclare SetWinnerDeclareData(const GAMETABLEINFO& table, const std::string& me);
};

// A winning amount as its plain decimal text ("18", "12.5").
std::string plainDecimal(double value);

}  // namespace Dominoes
