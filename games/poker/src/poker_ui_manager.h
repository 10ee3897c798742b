#pragma once
// The table screen's fixed furniture: the preloader, the waiting text and the countdown before a
// hand, the own best hand, the footer tooltip, the user-name step of the sign-up and the hand
// counter. The pictures and texts are the table's; this holds what they show and when.
//
// Rules:
// - `UID_Continue` makes a six-character name of A-Z and 0-9 and, while the connection is Open or
//   Running, shows the preloader without text and signs up.
// - The countdown: `ShowTimeForClosePanel` at once and then every second shows `RTS_waitTime` and
//   lowers it by one; at 0 it stops, hides the ring and the waiting object and clears its text.

#include <string>
#include <vector>

#include "poker_table.h"
#include "tolvi/core/single_component.h"

namespace Merge_Poker {

class Poker_UIManager
    : public tolvi::core::SingleComponent<Poker_UIManager, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static Poker_UIManager* instance() { return current(); }

  static constexpr const char* kWaitingText = "Waiting for other players to join...";
  static constexpr const char* kNameAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

  bool isTimeRunning = false;
  bool isCountDownSpinning = false;
  bool preloaderShowing = false;
  bool userNamePanelShowing = false;
  std::string uidHint;

  PokerTable* table = &PokerTable::none();

  void ShowPreloader(bool status, const std::string& message, const std::string& msg);
  void UID_Continue();
  static std::string GenerateRandomName();
  void ShowTimeForClosePanel();
  // The countdown at once and then every second.
  void StartCountDown();
  void CountDownAnimation(bool isRotate);
  void SetBestCombinationCard(const std::vector<std::string>& cards, const std::string& type);
  void ResetAllAfterNewGame();
  void FooterToolTipOnOff(bool isFooterToolTipOn, const std::string& functionName);
  // The waiting text shown, the footer tooltip off.
  void ShowWaitingText();
  void SetUserNameHint(const std::string& hint);
  void SetUserNamePanel(bool shown);
  bool UserNamePanelShowing() const { return userNamePanelShowing; }

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Merge_Poker
