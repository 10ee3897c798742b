#pragma once
// The hand's result: WINNER_STARTED locks the side buttons; WINNER shows every hand and presents
// the winners one by one; SOD marks the seats of a side pot.
//
// Rules:
// - WINNER: `isNewRound` true, every hand shown, then per winner (list order): cards on, the win
//   chip (with animation only), the winning cards, the hand name, 1 s of real time (none from a
//   snapshot). A seatless winner is logged and skipped at once. After the last: the last-hand
//   button when the own id is in `playerSequence`. A second WINNER runs beside the first.
// - The hand name: `priority` 7 is the server's `type`; a priority in the list's range its name;
//   any other priority shows the server's `type` too (`HandName`, one helper for every view).
// - SOD: each listed seat shows its mark with its own amount (the sound only for a hidden mark);
//   an id without its amount is logged and keeps the mark's amount.

#include <string>
#include <string_view>

#include "tcp_message_records.h"
#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_WinnerInfo_Model
    : public tolvi::core::SingleComponent<TCP_WinnerInfo_Model, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_WinnerInfo_Model* instance() { return current(); }

  bool lastHandOpened = false;

  void ReceiveDataFromServerEnd(std::string_view json, bool canShowWinnerAnimation);
  void SetWinnerData(const TCP_WinnerInfo& info, bool canShowWinnerAnimation);
  void OnWinnerHideButton();
  void CheckCanWeOpenSitoutOrLeaveBTN();
  void ResetAfterWinner();
  static std::string HandName(int priority, const std::string& type);

 private:
  tolvi::core::Routine WinnerDelay(TCP_WinnerInfo info, bool animate);
};

class TCP_SidepotManager
    : public tolvi::core::SingleComponent<TCP_SidepotManager, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_SidepotManager* instance() { return current(); }
  void ReceiveDataFromServerEnd(std::string_view json);
  void SOD(const TCP_Sidepot_Model& model);
};

}  // namespace TeenPatti
