#pragma once
// The no-internet popup and its reconnect button, the way back to a connection.
//
// Rules:
// - `Show_Nointernetpopup`: its no-internet text, "NO INTERNET", the loading, both flags set, a fade
//   in. `Show_TolviServerTimeOut`: its server-timeout text, the loading, a fade in with the button
//   enabled (the flags unchanged). `Hide_Nointernetpopup`: both flags cleared, a fade out.
// - The button is disabled only while the popup is open. Its press does nothing while the probe
//   fails; otherwise it turns off, the popup closes, `isPlayerMinMax` is set and the table connects.
// - It joins the reset hub when enabled; the reset clears `isInternetPopupOpened`.

#include <string>

#include "my_internet_rechability.h"
#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
}

namespace TeenPatti {

class TCP_InternetHandler
    : public tolvi::core::SingleComponent<TCP_InternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_InternetHandler* instance() { return current(); }

  bool isInternetDisconnected = false;
  bool isInternetPopupOpened = false;
  tolvi::core::Ref<TCP_PopUpAnim> popupAnim_InternetPanel;
  tolvi::core::Ref<tolvi::ui::Button> btn_reconnect;
  std::string noInternetPopupMSG;
  std::string tolviServerTimeoutPopupMSG;
  bool reconnectInteractable = true;
  // The server-timeout form is up (it sets neither flag above).
  bool serverTimeoutShown = false;
  std::string shownMessage;

  void Show_Nointernetpopup();
  void Hide_Nointernetpopup();
  void EnableInternetBTN();
  void DisableInternetBTN();
  void OnClick_Reconnect();
  void Show_TolviServerTimeOut();
  void ResetDataOnRound() { isInternetPopupOpened = false; }

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void setButton(bool on);
  void showMessage(const std::string& text);
  MyInternetRechability probe_;
};

}  // namespace TeenPatti
