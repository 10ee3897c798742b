#pragma once
// The game configuration's tutorial flag (CallBreak_GameConfig) and the tutorial
// (CallBreak_FTUEManager), as the connection sees them.
// One of the table's narrow interfaces; their common rules are in callbreak_table.h.

namespace MarloGamesCallBreak {

class CallBreak_TableTutorial {
 public:
  virtual ~CallBreak_TableTutorial() = default;
  // The part of the table that does nothing (of `CallBreak_Table::none()`).
  static CallBreak_TableTutorial& none();

  // `isFTUEFinished` (none: true) and its write; the tutorial's start.
  virtual bool isFTUEFinished() = 0;
  virtual void setFTUEFinished(bool finished) = 0;
  virtual void StartFUTE() = 0;
};

}  // namespace MarloGamesCallBreak
