#pragma once
// The automatic actions: while others act, the local player ticks one of four buttons (check or
// fold, call, check, check or call any); the choice goes to the server with AUTO_CHECKMARK and
// fires at the start of the local turn when the turn allows it, then clears.
//
// Rules:
// - One tick at a time; a second tap on the ticked button clears the choice. Every tap sends
//   AUTO_CHECKMARK for the resulting choice (userId, tableId, isCheckFoldMark, isCheckMark,
//   isCallMark, isCheckCallAnyMark in that order) and plays sound 1.
// - AUTO_TURN sets which buttons may be ticked; for a folded local seat or one showing "₹ 0" it
//   hides the buttons and sends nothing; after its entries a choice of none sends all marks false.
// - A ticked call fires only while the amount to call is at most the one shown when it was ticked;
//   a larger amount clears the choice and the player acts by hand. Check or call any calls any
//   amount.
// - A raise shown at a seat clears a ticked call.
// - Clearing does nothing while the app is minimised.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "poker_message_records.h"

namespace Merge_Poker {

class Poker_FooterButtons;

enum class AutoTurnBtnAction { None = 0, Check_Fold = 1, Call = 2, Check = 3, Check_CallAny = 4 };

struct AutoTurnButton {
  const char* name;
  bool interactable = true;
  bool tick = false;
};

class Poker_AutoTurnButtons {
 public:
  AutoTurnBtnAction autoTurnBtnAction = AutoTurnBtnAction::None;
  // In this order: check or fold, call, check, check or call any (named after the member).
  std::array<AutoTurnButton, 4> autoTurnBtnList{{{"Check_Fold"}, {"Call"}, {"Check"}, {"Check_CallAny"}}};
  std::string callButtonText = "Call";
  bool holderShown = false;
  // The amount to call the call button showed (the last AUTO_TURN), and when the call was ticked.
  double shownCallAmount = 0;
  double tickedCallAmount = 0;

  std::function<void(int)> playSound;
  // Sends one AUTO_CHECKMARK body (the table's connection).
  std::function<void(const std::string&)> send;

  // A tap on the button of that object name; other names are logged and change nothing.
  void OnSelectAutoTurnButton(std::string_view name);
  void CheckMarkSetFalse();
  static AutoCheckMarkData AutoCheckmarkSendData(AutoTurnBtnAction action);
  // AUTO_TURN: the local seat's status and chips texts, its server seat, the table's variant.
  void SetAutoTurnData(const AUTO_TURN& message, const std::string& ownStatus, const std::string& ownChips,
                       float ownChipsAmount, int ownSeat, bool aif, Poker_FooterButtons& footer);
  // At the local turn's start; true when an action fired.
  bool MoveTurnOnBasedAutoTurnSelection(const USER_TURN_STARTED& turn, Poker_FooterButtons& footer);
  // A RAISE shown at a seat.
  void OnRaiseShown();
  // The choice from a rejoin snapshot.
  void Restore(const AutoActionData& marks, double needToCallAmount);
  void ResetAllAfterNewGame();

 private:
  AutoTurnButton& button(AutoTurnBtnAction action) { return autoTurnBtnList[static_cast<std::size_t>(action) - 1]; }
  void sendChoice();
};

}  // namespace Merge_Poker
