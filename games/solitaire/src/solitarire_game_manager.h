#pragma once
// The Solitaire game manager's state: the ids, seats and flags that the event receiver, the board
// and the screens read and write. Its operations (clock, scores, moves, leaving) are the table's.

#include <span>
#include <string>

#include "tolvi/core/single_component.h"
#include "tolvi/json/enum_names.h"

namespace Solitaire {

enum class TableState {
  Wait = 0,
  TimerStart = 1,
  WinnerDeclare = 2,
  CollectAmount = 3,
  RoundStart = 4,
  GameFinish = 5,
  LeaveTable = 6,
  WaitingForWinnerDeclare = 7,
};

inline constexpr tolvi::json::EnumName<TableState> kTableStateNames[] = {
    {"Wait", TableState::Wait},
    {"TimerStart", TableState::TimerStart},
    {"WinnerDeclare", TableState::WinnerDeclare},
    {"CollectAmount", TableState::CollectAmount},
    {"RoundStart", TableState::RoundStart},
    {"GameFinish", TableState::GameFinish},
    {"LeaveTable", TableState::LeaveTable},
    {"WaitingForWinnerDeclare", TableState::WaitingForWinnerDeclare},
};
constexpr std::span<const tolvi::json::EnumName<TableState>> enumNames(TableState) { return kTableStateNames; }

class SolitarireGameManager
    : public tolvi::core::SingleComponent<SolitarireGameManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static SolitarireGameManager* instance() { return current(); }

  int mySeatIndex = 0, opponentSeatIndex = 0;
  int timerSecond = 0;
  bool onPointerClick = false;
  bool isUndo = false;
  bool allcardSet = false;
  bool isDragged = false;
  bool autoPlayBtn = false;
  bool isCardSelected = false;
  bool isSoundOff = true;
  bool undoMove = false;
  bool isExitOnPopup = false;
  bool isAutoPlay = false;
  std::string myUserId, opponentUserId, tableId;
  std::string userName;
  TableState tableState = TableState::Wait;
  bool cardDisk = true;
  int timeInSecond = 0;
};

}  // namespace Solitaire
