#pragma once
// The device's reachability, the no-internet popup and the sign-up error popup.
//
// Rules:
// - The no-internet popup ("Alert", one green "Reconnect") opens once: while it is open further
//   calls are ignored, so the first message stays. "No internet available" (either spelling of
//   "internet") also shows the no-internet mark beside the indicator.
// - The sign-up error popup ("Alert", one red "Exit") opens with its button locked; a SHOW_POPUP
//   or a connect after a marked drop unlocks it.

#include <string>

#include "poker_table.h"
#include "tolvi/core/single_component.h"

namespace Merge_Poker {

class Poker_InternetHandler
    : public tolvi::core::SingleComponent<Poker_InternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static Poker_InternetHandler* instance() { return current(); }

  static constexpr const char* kUnstable = "Your internet is not stable, please check.";
  static constexpr const char* kNoInternet = "No internet available";
  static constexpr const char* kNoInternetWatchdog = "No Internet available";
  static constexpr const char* kSignUpRefused = "Unable to join the table. Please try again later.";

  bool isInternetDisconnected = false;
  static inline bool isInternetPopupOpened = false;
  bool noInternetMarkShowing = false;

  PokerTable* table = &PokerTable::none();

  static bool IsInternetConnection();
  void Show_Nointernetpopup(const std::string& msg);
  void Close_Nointernetpopup();
  void ShowSignUpError(const std::string& msg);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

}  // namespace Merge_Poker
