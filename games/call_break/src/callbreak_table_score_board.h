#pragma once
// The score board (CallBreak_Scoreboard).
// One of the table's narrow interfaces; their common rules are in callbreak_table.h.

#include <string>

namespace MarloGamesCallBreak {

class CallBreak_TableScoreBoard {
 public:
  virtual ~CallBreak_TableScoreBoard() = default;
  // The part of the table that does nothing (of `CallBreak_Table::none()`).
  static CallBreak_TableScoreBoard& none();

  // Round rows on the board (none: 0).
  virtual int ScoreBoardRowCount() = 0;
  virtual void SetRoundData(const std::string& reason, int timer) = 0;
  virtual void Close_Score_Board(float closeTime) = 0;
};

}  // namespace MarloGamesCallBreak
