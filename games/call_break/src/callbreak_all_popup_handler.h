#pragma once
// The popup manager of the table: the four kinds of server popup (top toast, centre toast,
// score-board popup and the common popup with its buttons), the client's own offline popup in its
// variants, the rejoin-to-older-game popup, the exit popup, three message toasts and the
// round-start countdown in the centre toast.
//
// Rules:
// - A server popup button names what it does; the name is looked up in the fixed list
//   `kServerButtonOperations` (this component's operations without arguments), registered with
//   the game kit's allow-list (platform/gamenet), and called on the next frame. Any other name is
//   logged and ignored: outside input never chooses what code runs. The buttons follow the kit's
//   common popup rule (`planButtons`).
// - Texts from the server are shown as they stand (no markup is interpreted in them).
// - The auto-hide waits of the server popups count real time and run on this component; the
//   countdown ticks at once and then every second of game time.
// - Every button action first plays the button sound.
// - The component joins the reset hub while it is enabled.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "callbreak_message_records.h"
#include "callbreak_table_score_board.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/popup_methods.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/json/value.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace MarloGamesCallBreak {

class CallBreak_AllPopupHandler
    : public tolvi::core::SingleComponent<CallBreak_AllPopupHandler, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  CallBreak_AllPopupHandler();

  static CallBreak_AllPopupHandler* Instance() { return current(); }

  // ---- server popups ----
  tolvi::core::Ref<tolvi::core::Object> serverTopToast;
  tolvi::core::Ref<tolvi::ui::Text> serverTopToastText;
  tolvi::core::Ref<tolvi::core::Object> serverCenterToast;
  tolvi::core::Ref<tolvi::ui::Text> serverCenterToastText;
  tolvi::core::Ref<tolvi::core::Object> serverScoreBoardPopUp, serverScoreBoardPopUpBG;
  tolvi::core::Ref<tolvi::ui::Text> scoreBoardPopUpText;
  tolvi::core::Ref<tolvi::core::Object> serverCommonPopup, serverCommonPopupContent, serverCommonPopupLoader;
  tolvi::core::Ref<tolvi::ui::Text> serverCommonPopupTitle, serverCommonPopupMessage;
  std::vector<tolvi::core::Ref<tolvi::ui::Button>> serverCommonPopupButtons;
  std::vector<tolvi::core::Ref<tolvi::ui::Text>> serverCommonPopupButtonsText;
  std::shared_ptr<tolvi::ui::Sprite> GreenBtn, RedBtn;
  // ---- rejoin-to-older-game popup ----
  tolvi::core::Ref<tolvi::core::Object> rejoinCommonPopup, rejoinCommonPopupContent;
  tolvi::core::Ref<tolvi::ui::Text> rejoinCommonPopupTitleText, rejoinCommonPopupMsgText;
  std::vector<tolvi::core::Ref<tolvi::ui::Text>> rejoinCommonPopupButtonTextList;
  // ---- offline common popup ----
  tolvi::core::Ref<tolvi::ui::Canvas> offlineCommomPopup;
  tolvi::core::Ref<tolvi::ui::Text> titleText, MsgText;
  tolvi::core::Ref<tolvi::core::Object> noInternetImage;
  tolvi::core::Ref<tolvi::ui::Button> ExitButton, NewGameButton, EmptyButton, retrylogicExitBtn;
  // ---- exit popup ----
  tolvi::core::Ref<tolvi::core::Object> ExitPopup, ExitPopupPanelBg;
  tolvi::core::Ref<tolvi::ui::Button> ExitPopupYesButton;
  // ---- message toasts ----
  tolvi::core::Ref<tolvi::core::Object> TopMsgBG, CenterMsgBG, TopMsgBGBig;

  // The score board, which sits above the popups (the scene builder attaches the scene's table).
  CallBreak_TableScoreBoard* board = &CallBreak_TableScoreBoard::none();

  // ---- state ----
  std::string rtsTimerString;
  int rtsTimer = 0;
  static constexpr std::string_view trim_char_arry = "\"";

  // ---- server popup display ----
  void Show_Server_Popup(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup);
  void ShowServer_TopToast(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup, bool autoHide);
  void ShowServer_CenterToast(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup, bool autoHide);
  void ShowScoreBoardPopup(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup, bool autoHide);
  void ShowServer_CommonPopup(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup);
  void HideServer_TopToast();
  void HideServer_CenterToast();
  void HideScoreBoardToast();
  void HideServer_CommonPopup();
  void HideAllServerPopups();
  void PopupButtonClick(const std::string& name);
  // ---- offline popup ----
  void OpenOfflineCommonPopup(const std::string& name, const tolvi::json::Value& message);
  void CloseOfflineCommomPopup();
  void OpenNoInternetPopUp();
  // ---- rejoin popup ----
  void ShowRejoinToOldGamePopup(const CallBreak_Socketmanager::RejoinResponseHandler& popup);
  void CloseRejoinToOldGamePopup();
  // Whether the rejoin popup came over the connection that is current now.
  bool RejoinOfferIsCurrent() const;
  // ---- exit popup and toasts ----
  void OpenExitPopup();
  void CloseExitPopup();
  void OpenTopMsgToast(const std::string& message);
  void OpenCenterMsgToast(const std::string& message);
  void OpenBigTopMsgToast(const std::string& message);
  void CloseTopMsgToast();
  void CloseCenterMsgToast();
  void CloseBigTopMsgToast();
  // ---- countdown ----
  void StartRTSTimer(int seconds, const std::string& caption);
  void StopRtstimer();
  // ---- button actions ----
  void ExitBtnClick();
  void CloseScocketErrorPopup();
  void RetryClick();
  void Reconnect();
  void BackToPlaying();
  void GameButton();
  void BackInGamePlayingAcknowledgement(const std::string& ackData);
  void ResetAllAfterNewGame();

  struct ServerButtonOperation {
    std::string_view name;
    void (CallBreak_AllPopupHandler::*operation)();
  };
  static const std::array<ServerButtonOperation, 20> kServerButtonOperations;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void RtsTick();
  void SetLook(tolvi::ui::Button& button, std::string_view colour);
  void ShowOfflineButton(const tolvi::core::Ref<tolvi::ui::Button>& button, void (CallBreak_AllPopupHandler::*action)(),
                         const char* text);
  static std::string MessageText(const tolvi::json::Value& message, std::string_view key);

  tolvi::gamenet::PopupMethods serverMethods_;
  tolvi::core::RoutineHandle topToastHide_, centerToastHide_, scoreBoardPopupHide_;
  tolvi::tween::TweenHandle topToastMove_;
  int rejoinOfferConnection_ = -1;
};

}  // namespace MarloGamesCallBreak
