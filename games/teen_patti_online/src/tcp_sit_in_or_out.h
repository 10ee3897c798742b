#pragma once
// The sit-out and sit-here buttons and the rebuy buttons' switches, as the rest of the table
// turns them on and off, and the texts and state the sign-up answer and the deal set.
// (The sit-out and sit-in requests and messages are the table's.)
//
// Rules: every switch writes the flag below and the scene's button when it has one; a switch that
// turns the sit-out button off also closes its confirmation popup; the second rebuy button shows
// 0.3 s (real time) after it is asked to; the reset empties the reason, sets GAMEOVER, makes the
// rebuy button usable and closes the popup.

#include <string>

#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
}

namespace TeenPatti {

enum class Enum_GameState { GAMESTART = 0, GAMEOVER = 1 };

class TCP_SitInOrOut : public tolvi::core::SingleComponent<TCP_SitInOrOut, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_SitInOrOut* instance() { return current(); }

  tolvi::core::Ref<tolvi::ui::Button> button_SitOut;
  tolvi::core::Ref<tolvi::ui::Button> button_SitOutYes;
  tolvi::core::Ref<TCP_PopUpAnim> script_SitOutPopupAnim;
  tolvi::core::Ref<tolvi::ui::Button> reBuyBtnObj;
  tolvi::core::Ref<tolvi::ui::Button> reBuyBtnObjAnother;
  tolvi::core::Ref<tolvi::core::Object> sitHereBtnObj;
  Enum_GameState enum_GameState = Enum_GameState::GAMEOVER;
  std::string configurationMessagesOnSitout;
  std::string cardPackedMessageOnSitout;
  std::string sitinReasonMsg;

  bool sitOutInteractable = true;
  bool reBuyInteractable = true;
  bool anotherReBuyInteractable = true;
  bool reBuyShown = true;
  bool anotherReBuyShown = false;
  bool sitHereShown = false;

  void ActiveOrDeSitOutButton(bool value);
  void InteractableReBuyButton(bool value);
  void InteractableAnotherReBuyButton(bool value);
  void ActiveOrHideReBuyButton(bool value);
  void ActiveOrHideAnotherReBuyButton(bool value);
  void ShowSitHereUI() { ActiveOrDeSitInButton(true); }
  void HideSitHereUI() { ActiveOrDeSitInButton(false); }
  void SetSitOutPanelMsg(const std::string& msg);
  void SetSitinReasonMsg(const std::string& msg) { sitinReasonMsg = msg; }
  void SetEnum_GameState(Enum_GameState state) { enum_GameState = state; }
  Enum_GameState GetEnum_GameState() const { return enum_GameState; }
  void SetSitOutMsg(const std::string& confirmationMSG, const std::string& cardPackedMSG) {
    configurationMessagesOnSitout = confirmationMSG;
    cardPackedMessageOnSitout = cardPackedMSG;
  }
  void ResetDataOnRound();
  // The sit-here press (automatic = value): SITIN with the reason; a failed answer restores the
  // sit-here button, both rebuy buttons and the rebuy panel's exit.
  void OnClick_SitInButton(bool value);
  void Ack_SitIn(const std::string& ack);

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void ActiveOrDeSitInButton(bool shown);
};

}  // namespace TeenPatti
