#pragma once
// The table's head-up display: the version label, the pot, the hand id, the round countdown in
// the next-round popup (with the locking period), the waiting text, the winner-rule text and the
// hand-rank names, the error, hand-rank and table-information popups and the loading animation.
//
// Rules:
// - The countdown shows the server's text with every "$" replaced by the seconds left, one second
//   of real time a step (5 shows 5, 4, 3, 2, 1, then closes; 0 shows 0 and closes at once). During a
//   locking period the sit-out button is off and the exit hidden, at once and at every step
//   shown. Starting it again replaces the running one; DEALER and a waiting text stop it.
// - A blank waiting text changes nothing; any other stops the countdown, makes switch table and
//   rebuy usable, shows the text in the next-round popup and stops the free seats' loaders.
// - Hand-rank names: `GetWinnerRuleText(priority - 1)`; an index outside the list is "".
// - The reset empties the texts and the pot, stops the countdown, closes the error, next-round,
//   boot, hand-rank and table-information popups.

#include <string>
#include <vector>

#include "tcp_message_records.h"
#include "tcp_pop_up_anim.h"
#include "tcp_update_ui_text.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Text;
}

namespace TeenPatti {

class TCP_Table;

class TCP_GamePlayUI : public tolvi::core::SingleComponent<TCP_GamePlayUI, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_GamePlayUI* instance() { return current(); }

  tolvi::core::Ref<tolvi::ui::Text> text_VersionNo;
  std::string versionName;
  tolvi::core::Ref<tolvi::core::Object> animation_Loader;
  tolvi::core::Ref<TCP_UpdateUI_Text> mainPotRef;
  double stackAmount = 0;
  tolvi::core::Ref<tolvi::ui::Text> text_RoundStartTimer;
  int timeCount = 0;
  std::string message;
  std::string tempMsg;
  bool isLockingPeriod = false;
  tolvi::core::Ref<tolvi::ui::Text> text_WinnerRuleMSG;
  std::vector<std::string> winnerRule;
  tolvi::core::Ref<tolvi::ui::Text> text_HandId;
  std::string m_HandID;
  tolvi::core::Ref<TCP_PopUpAnim> popupAnim_ErrorPanel, bootCollectionPopUp, winnerMessagePopUp, sitOutMessagePopUp,
      nextRoundMessagePopUp, popAnim_CardPair, popAnim_TableInfo;
  tolvi::core::Ref<tolvi::core::Object> headerPanelBtnParent;
  TCP_Table* table = nullptr;

  bool loadingShown = false;
  bool headerShown = true;
  std::string winnerRuleText;
  std::string stackText;

  void SetStackAmount(double amount);
  void SetHandId(const std::string& handId);
  void StartRoundTimer(std::string_view text);
  void StartTimerAnimation(const TimerDetail& timer);
  void StopNextRoundTimer();
  void SetWaitingForOthers(const std::string& text);
  std::string GetWinnerRuleText(int index) const;
  void WinnerRuleText(int index) { SetWinnerText(GetWinnerRuleText(index)); }
  void SetWinnerText(const std::string& text);
  void ResetWinnerRule() { SetWinnerText(""); }
  void OpenErrorPopup(const std::string& text);
  void OnClick_ExitErrorPanel();
  void OnClick_HandRankButton();
  void OnClick_HandRankCloseButton();
  void OnClick_TableInfoButton();
  void TableInfoClose();
  void Animation_Loading(bool value);
  void ShowHeaderButtons(bool value);
  void ResetSomePopupOnNewRound();
  void ResetDataOnRound();
  bool countdownRunning() const;

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void ResetFields();
  void showCountdown();
  void lockExits();
  tolvi::core::Routine countdown();
  tolvi::core::RoutineHandle nextRoundCorutine;
};

}  // namespace TeenPatti
