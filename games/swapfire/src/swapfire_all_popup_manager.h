#pragma once
// Every popup of the table: the pre-game countdown, the turn toast, the extra-move and time-up
// notices, the leave confirmation and the server popup. Game time throughout.
//
// Rules:
// - Countdown of n seconds: pictures n ... 1, one a second from the start, closed a second after
//   the last. A second without a picture in `timerImage` is logged and shows none; the countdown
//   goes on.
// - Turn toast: by round (1: round mark; 2 to 4: round mark and turn picture at once; other: the
//   final-round mark), expanded after its wait; not a new round: the turn picture only; closed
//   after 2 s.
// - The server popup always shows one button (its first text, colour, default "red", and method);
//   texts are shown as plain text; a method outside the allow-list (`ExitBtnClick`,
//   `HideServer_CommonPopup`) is logged and does nothing. Without a text or a method the popup
//   does not open (logged).
// - Leave: LEAVE_TABLE without an acknowledgement; the server's answer does the rest.
// - Joins the reset hub while enabled.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "swapfire_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/popup_methods.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/widgets.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Swapfire {

class Swapfire_AllPopupManager
    : public tolvi::core::SingleComponent<Swapfire_AllPopupManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr double kToastCloseAfter = 2;

  Swapfire_AllPopupManager();

  static Swapfire_AllPopupManager* Instance() { return current(); }

  // Countdown.
  tolvi::core::Ref<tolvi::core::Object> roundTimerPopUp;
  tolvi::core::Ref<tolvi::ui::Image> roundTimerImage;
  tolvi::core::Ref<tolvi::ui::Text> roundTimerText;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> timerImage;
  int totalTimer = 0;
  // Turn toast.
  tolvi::core::Ref<tolvi::core::Object> bottamToastPopUp;
  tolvi::core::Ref<tolvi::ui::Image> roundNoImage;
  std::vector<std::pair<std::string, std::shared_ptr<tolvi::ui::Sprite>>> roundNoList;
  tolvi::core::Ref<tolvi::core::Object> roundImage, finalRound;
  tolvi::core::Ref<tolvi::ui::Image> userTurnImage;
  std::shared_ptr<tolvi::ui::Sprite> yourturn, oppTurn;
  // Notices and leave.
  tolvi::core::Ref<tolvi::core::Object> extraMoveImage, timeUpPopUp, leavePopUp;
  // Server popup.
  tolvi::core::Ref<tolvi::core::Object> serverCommonPopup, serverCommonPopupContent;
  tolvi::core::Ref<tolvi::ui::Text> commanPopUpTitleText, commanPopUpMsgText;
  std::vector<tolvi::core::Ref<tolvi::ui::Button>> serverCommonPopupButtons;
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> serverCommonPopupButtinsImage;
  std::vector<tolvi::core::Ref<tolvi::ui::Text>> serverCommonPopupButtonsText;
  std::shared_ptr<tolvi::ui::Sprite> greenBtnSprite, redBtnSprite;

  void StartRoundTimer(const std::string& msgText, int timer);
  void OpenRoundTimerPopUp();
  void Timer();
  void StopRoundTimer();
  void CloseRoundTimerPopUp(bool isQuickClose = false);
  void OpenWaitingForPlayer(const std::string& message);
  void CloseWaitingForPlayer();

  void OpenBottamToast(bool isMyTurn, int currntRound, bool isNewRound);
  void HandleBottomToasttoolTips(bool isFinalRound, bool isRoundImage, bool isUserTurnImage, int currntRound);
  void CloseBottamToast();

  void OpenExtraMovePopUp();
  void ClosedExtraMovePopUp();
  void OpenTimeUpPopup();
  void ClosedTimeUpPopUp();

  void OpenLeavePopUp();
  void CloseLeavePopUp();
  void LeaveTableYesButtonClick();

  void OpenServer_CommanPopup(const ShowPopUpRecieverdData& popupData);
  void SetButtonSprite(tolvi::ui::Image& image, const std::string& colour);
  void PopupButtonClick(const std::string& method);
  void HideServer_CommonPopup();
  void ExitBtnClick();

  void ResetGame();

  // The picture the countdown shows now, for the tests; null when none.
  const tolvi::ui::Sprite* countdownPicture() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void clearServerPopup();
  static void show(const tolvi::core::Ref<tolvi::core::Object>& object, bool shown);
  void expandToast(int round, double wait, double grow, double slide);

  tolvi::gamenet::PopupMethods methods_;
  tolvi::tween::Tween serverScale_, extraMove_, timeUp_, roundTimerScale_, toastScale_;
  tolvi::tween::Sequence toastExpansion_;
};

}  // namespace Swapfire
