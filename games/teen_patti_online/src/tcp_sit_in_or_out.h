#pragma once
// Sitting out and in: the sit-out button with its confirmation, the sit-here button, SITOUT and
// SITIN (requests and the server's messages for every seat), and the switches of the sit-out and
// rebuy buttons as the rest of the table turns them on and off.
//
// Rules:
// - Every switch writes the flag below and the scene's button when it has one; a switch that turns
//   the sit-out button off also closes its confirmation popup; the second rebuy button shows 0.3 s
//   (real time) after it is asked to; the reset empties the reason, sets GAMEOVER, makes the rebuy
//   button usable and closes the popup.
// - The confirmation warns of the pack while the own cards are in play (GAMESTART).
// - Only the server's messages change a seat: SITOUT ("Watching"; `removeTimer` packs it and shows
//   the message as the waiting text; `afterWinner` ends the winners first) and SITIN ("Waiting").
//   A message for an id without a seat is logged ("NO MATCH In SITOUT") and dropped.
// - The own sit-out opens the exit, the switch table and (by `reBuyAllowed`) both rebuy buttons,
//   and shows the sit-here button; the own sit-in shuts the exit and opens the sit-out button.

#include <string>
#include <string_view>

#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
}

namespace TeenPatti {

class TCP_PlayerProfileData;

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
  void OnClick_OpenSitOutPanel();
  void OnClick_SitOutYesButton();
  void OnClick_SitOutNoButton();
  void Ack_SitOut(const std::string& ack);
  void SitOut(std::string_view text);
  void SitIn(std::string_view text);
  void SetPlayerInSitOutMode(const std::string& playerId, bool reBuyAllowed, bool canUserFold);
  void SetPlayerInSitInMode(const std::string& playerId, double availableChips);
  // The back key outside a sit-out: the confirmation when the sit-out button is usable.
  void CheckSitoutButtonStatus();
  bool yesInteractable = true;

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void ActiveOrDeSitInButton(bool shown);
  void OwnPlayerSitout(bool reBuyAllowed);
  void OwnPlayerSitIn(TCP_PlayerProfileData& seat, double amount);
  void setYes(bool on);
};

}  // namespace TeenPatti
