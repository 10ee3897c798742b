/*
 * Shows a server popup record as one of three displays, picked by its type text. Toasts start
 * their own hide timer when shown, while the common popup stays until a button, a new game or a
 * hide call closes it. Its buttons name their action as text, which is looked up among the methods
 * registered in the constructor.
 */
#include "poker_generic_error_popup.h"

#include "poker_event_manager.h"
#include "poker_exit.h"
#include "poker_socket_connection.h"
#include "poker_ui_manager.h"
#include "poker_wait_extension.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {
constexpr const char* kPrefix = "Poker_GenericErrorPopup || ";
}

// These names are the whole list a popup button can run. A new action has to be added here under
// the exact text the popup data uses.
Poker_GenericErrorPopup::Poker_GenericErrorPopup() {
  methods.add("ExitBtnClick", [this] { ExitBtnClick(); });
  methods.add("OkBtn", [this] { OkBtn(); });
  methods.add("Reconnect", [this] { Reconnect(); });
}

void Poker_GenericErrorPopup::onEnable() {
  Poker_EventManager::newGame.join(this, [this] { ResetAllAfterNewGame(); });
}

void Poker_GenericErrorPopup::onDisable() { Poker_EventManager::newGame.leave(this); }

void Poker_GenericErrorPopup::Show_Server_Popup(const Server_Popup& dataobject) {
  const std::string& type = dataobject.popupType.str();
  if (type == "topToastPopup") {
    ShowServer_TopToast(dataobject, true);
  } else if (type == "toastPopup") {
    ShowServer_CenterToast(dataobject, true);
  } else if (type == "commonPopup") {
    ShowServer_CommonPopup(dataobject);
  } else {
    // The type comes from the message, so the log line takes at most its first 80 characters.
    core::logError(std::string(kPrefix) + "Show_Server_Popup || not a popup type: " + type.substr(0, 80));
  }
}

void Poker_GenericErrorPopup::ShowServer_TopToast(const Server_Popup& popupData, bool isAutoHide) {
  table->ShowTopToast(popupData.message.str(), isAutoHide);
  if (isAutoHide) {
    // The wait covers the grow as well as the stay: 0.3 + 6.5 = 6.8 s from the call.
    Poker_WaitExtension::WaitforTime(*this, static_cast<float>(kTopToastGrow + kTopToastStay),
                                     [this] { HideServer_TopToast(0.3f); });
  }
}

void Poker_GenericErrorPopup::ShowServer_CenterToast(const Server_Popup& popupData, bool isAutoHide) {
  table->ShowCenterToast(popupData.message.str(), isAutoHide);
  if (isAutoHide) {
    // Here 0.4 + 6 = 6.4 s from the call.
    Poker_WaitExtension::WaitforTime(*this, static_cast<float>(kCenterToastGrow + kCenterToastStay),
                                     [this] { HideServer_CenterToast(); });
  }
}

// The button plan is checked before anything is drawn, so a record whose buttons do not fit the
// two slots is logged and no popup opens.
void Poker_GenericErrorPopup::ShowServer_CommonPopup(const Server_Popup& popupData) {
  const tolvi::gamenet::PopupButtonPlan plan = tolvi::gamenet::planButtons(popupData, kButtonSlots);
  if (!plan.ok()) {
    core::logError(std::string(kPrefix) + "ShowServer_CommonPopup || " + plan.problem);
  } else {
    table->ShowCommonPopup(popupData.title.str(), popupData.message.str(), plan);
  }
  // Runs for a refused plan too, so the loading screen does not stay up when no popup opens.
  if (auto* ui = Poker_UIManager::instance()) ui->ShowPreloader(false, "ShowServer_CommonPopup", "");
}

// The time is ignored; the 0.3 that callers pass changes nothing.
void Poker_GenericErrorPopup::HideServer_TopToast(float /*time*/) { table->HideTopToast(); }

void Poker_GenericErrorPopup::HideServer_CenterToast() { table->HideCenterToast(); }

void Poker_GenericErrorPopup::HideServer_CommonPopup() { table->HideCommonPopup(); }

void Poker_GenericErrorPopup::HideAllServerPopups() {
  HideServer_TopToast(0.3f);
  HideServer_CenterToast();
  HideServer_CommonPopup();
}

void Poker_GenericErrorPopup::ExitBtnClick() { ExitTheGame("ExitBtnClick"); }

void Poker_GenericErrorPopup::OkBtn() { HideServer_CommonPopup(); }

// The loading screen goes up before the sign-up starts, and the popup closes even when there is no
// connection object.
void Poker_GenericErrorPopup::Reconnect() {
  if (auto* ui = Poker_UIManager::instance()) ui->ShowPreloader(true, "Reconnect", "");
  if (auto* connection = Poker_SocketConnection::instance()) connection->ConnectionSignUp();
  HideServer_CommonPopup();
}

bool Poker_GenericErrorPopup::PopupButtonClick(const std::string& method) { return methods.call(method); }

// The top toast is left alone and runs out on its own timer; `HideAllServerPopups` is the call
// that hides all three.
void Poker_GenericErrorPopup::ResetAllAfterNewGame() {
  HideServer_CenterToast();
  HideServer_CommonPopup();
}

}  // namespace Merge_Poker
