/*
 * Raises the table's connection and sign-up alerts and keeps the flags that go with them. Both
 * alerts take one path: hide the preloader, build a one-button popup record, hand it to the
 * generic popup if there is one. The no-internet flags, once set, hold until the close path runs,
 * either by a direct call or through the ResetAll event joined while the component is enabled.
 */
#include "poker_internet_handler.h"

#include "poker_event_manager.h"
#include "poker_generic_error_popup.h"
#include "poker_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Merge_Poker {

namespace {

Server_Popup alert(const std::string& message, const char* button, const char* method, const char* colour) {
  Server_Popup popup;
  popup.popupType = "commonPopup";
  popup.title = "Alert";
  popup.message = message;
  popup.buttonCounts = 1;
  popup.button_text = {button};
  popup.button_methods = {method};
  popup.button_color = std::vector<tolvi::json::Text>{colour};
  return popup;
}

void hidePreloader(const char* from) {
  if (auto* ui = Poker_UIManager::instance()) ui->ShowPreloader(false, from, "");
}

}  // namespace

void Poker_InternetHandler::onEnable() { Poker_EventManager::ResetAll.join(this, [this] { Close_Nointernetpopup(); }); }

void Poker_InternetHandler::onDisable() { Poker_EventManager::ResetAll.leave(this); }

// The flag is static and outlives the component; left true, it would make the next instance ignore
// its first alert.
void Poker_InternetHandler::onDestroy() { isInternetPopupOpened = false; }

// With no current device the answer is true, so a missing device never counts as offline.
bool Poker_InternetHandler::IsInternetConnection() {
  auto* device = tolvi::device::Device::current();
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void Poker_InternetHandler::Show_Nointernetpopup(const std::string& msg) {
  if (isInternetPopupOpened) return;
  tolvi::core::logInfo("Poker_InternetHandler || Show_Nointernetpopup || " + msg);
  // The match is exact, so kUnstable opens the popup without the mark.
  if (msg == kNoInternet || msg == kNoInternetWatchdog) {
    noInternetMarkShowing = true;
    table->SetNoInternetMark(true);
  }
  hidePreloader("Show_Nointernetpopup");
  isInternetPopupOpened = true;
  isInternetDisconnected = true;
  if (auto* popup = Poker_GenericErrorPopup::instance()) {
    popup->Show_Server_Popup(alert(msg, "Reconnect", "Reconnect", "green"));
  }
}

void Poker_InternetHandler::Close_Nointernetpopup() {
  isInternetPopupOpened = false;
  isInternetDisconnected = false;
  noInternetMarkShowing = false;
  table->SetNoInternetMark(false);
}

void Poker_InternetHandler::ShowSignUpError(const std::string& msg) {
  tolvi::core::logInfo("Poker_InternetHandler || ShowSignUpError || " + msg);
  hidePreloader("ShowSignUpError");
  table->SetPopupFirstButtonInteractable(false);
  if (auto* popup = Poker_GenericErrorPopup::instance()) {
    popup->Show_Server_Popup(alert(msg, "Exit", "ExitBtnClick", "red"));
  }
}

}  // namespace Merge_Poker
