#pragma once
// Leaving the table, which ends by quitting the application (never the host quit).
//
// Rules:
// - The exit button opens the confirmation with the sign-up answer's leave text; its yes sends
//   LEAVE_LOBBY, and only a successful answer closes the result screen, disconnects and quits; a
//   failure keeps the table (the error popup is the failure test's). A yes with no connection up
//   quits at once (the request could not go out).
// - The no-internet panel's exit quits at once, sending nothing.
// - LEAVED: logged and kept, then handed to the seat list, which exits for the own player unless
//   `dontExit` and clears another player's seat.
// - The exit quits once: the socket disconnected (when there is a manager), then the application.

#include <string>

#include "tcp_message_records.h"
#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
}

namespace TeenPatti {

class TCP_Table;

class TCP_OnPlayerLeft : public tolvi::core::SingleComponent<TCP_OnPlayerLeft, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_OnPlayerLeft* instance() { return current(); }

  tolvi::core::Ref<tolvi::ui::Button> button_Exit;
  tolvi::core::Ref<tolvi::ui::Button> button_ExitPanelYes;
  tolvi::core::Ref<TCP_PopUpAnim> popup_ExitPopupAnim;
  tolvi::core::Ref<TCP_PopUpAnim> popup_ExitPopupFromNoInternetAnim;
  std::string m_ExitMessage;
  std::string m_DoubleUpExitMessage;
  TCP_OnPlayerLeft_Model onPlayerLeft;
  TCP_Table* table = nullptr;
  bool exitInteractable = true;
  bool yesInteractable = true;
  bool exited = false;

  void ActiveOrHideExitBTN(bool value, bool ignoreGameModeCondition);
  void OnClick_ExitButton();
  void OnClick_LeavedButton();
  void OnClickExitFromResulScreen() { OnClick_LeavedButton(); }
  void SendExitEventToServer();
  void Ack_LeaveButton(const std::string& ack);
  void OnClick_NoButton();
  void OnClick_ExitButtonFromNoInternetPanel();
  void OnClick_NoInternetExitYesButton();
  void OnClick_NoInternetExitNoButton();
  void OnPlayerLeft(std::string_view text);
  void OnExit();
  void CheckExitButtonStatus();
  void SetExitPanelMsg(const std::string& msg);
  void SetExitMesage(const std::string& msg) { m_ExitMessage = msg; }
  void SetExitMesageForDoubleUp(const std::string& msg) { m_DoubleUpExitMessage = msg; }
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void setYes(bool on);
};

}  // namespace TeenPatti
