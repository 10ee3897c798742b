#pragma once
// Every message of the table: the server popup (a dialog whose title, text, buttons, colours and
// button actions come from the server), the toasts, the round-timer toast that counts down to the
// next round and the big top toast.
//
// Rules:
// - `popupType` is a member name of the popup types or their value in decimal digits; anything
//   else is `none`, which, like every value above 7, shows nothing and logs.
// - A dialog's buttons: the count is clamped to the button views and the text list (logged when it
//   had to be); with one or two buttons each gets its colour (red, then green, by default; a name
//   other than "red" or "green" keeps the picture) and its method, otherwise none.
// - A button's method is one of a fixed list of this component's operations (the new sign-up, the
//   exit, the two rejoin sign-ups and the operations without arguments); any other name is logged
//   and ignored. A press hides the dialog and runs the method on the next frame.
// - The round-timer message carries a "0" where the count stands; without one the words
//   " New ----  Start in " n " Seconds .." are used.
// - The rejoin-again popup counts down once a second from the server's timer to 0 and then stays;
//   yes asks to rejoin, no leaves the table.

#include <string>
#include <vector>

#include "pool_rummy_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/popup_methods.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

enum class PoolRummyCustom_ServerPopupType {
  centerToastPopup = 0,
  commonPopup = 1,
  topToastPopup = 2,
  middleToastPopup = 3,
  commonToastPopup = 4,
  topMiddleTostPopup = 5,
  downCenterToastPopup = 6,
  waitMiddleToastPopup = 7,
  none = 8,
};

class PoolRummy_AllPopUpManager
    : public tolvi::core::SingleComponent<PoolRummy_AllPopUpManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr std::size_t kDialogButtons = 3;

  PoolRummy_AllPopUpManager();
  static PoolRummy_AllPopUpManager* instance() { return current(); }

  void build(TolviSDK::SceneArt& art);

  static PoolRummyCustom_ServerPopupType PopupType(const std::string& text);

  void ShowServerPopup(const ServerPopupDataResponse& popup);
  void OpenServer_CenterToastPopup(const std::string& message, bool isAutoHide);
  void OpenServer_DownToastPopup(const std::string& message, bool isAutoHide);
  void OpenServer_TopToast(const std::string& message, bool isAutoHide, float waitTime);
  void OpenServer_MiddleToastPopup(const std::string& message, bool isPopup, bool isAutoHide, float waitTime);
  void OpenServer_TopMiddleToastPopup(const std::string& message, bool isAutoHide, float waitTime);
  void OpenServer_MiddleToastRejoinPopup(const std::string& message, bool isAutoHide, float waitTime);
  void StartRTSTimer(int seconds, const std::string& msg);
  void StopRTStimer();
  void CloseCenterMsgToast();
  void OpenBigTopMsgToast(const std::string& msg);
  void CloseBigTopMsgToast();
  void HideServer_CommonPopup();
  void HideServer_CenterToast();
  void HideServer_TopToast();
  void OpenRejoinGameAgainPopUp(const RejoinGameAgainEventDataRecieved& record);
  void ClickOnRejoinYesbutton();
  void ClickOnRejoinNobutton();
  void ResetAllGame();

  // The views, for the scene and its tests.
  struct Toast {
    tolvi::core::Object* object = nullptr;
    tolvi::ui::Text* text = nullptr;
  };
  tolvi::core::Object* serverCommonPopup = nullptr;
  tolvi::core::Object* serverCommonPopupContent = nullptr;
  tolvi::ui::Text *commanPopUpTitleText = nullptr, *commanPopUpMsgText = nullptr;
  std::vector<tolvi::ui::Button*> serverCommonPopupButtons;
  std::vector<tolvi::ui::Text*> serverCommonPopupButtonsText;
  Toast serverCenterToast, DownCenterToast, serverTopToast, serverMiddleToast, serverTopMiddleToast,
      serverMiddleRejoinToast, bigTopToast;
  tolvi::core::Object* rejoinGameAgainPopUp = nullptr;
  tolvi::ui::Text *rejoinGameAgainTitleText = nullptr, *rejoinGameAgainMassageText = nullptr,
                  *rejoinGameAgainMiddleMassageText = nullptr, *rejoinGameAgainLastMassageText = nullptr,
                  *rejoinGameAgainTimerText = nullptr;
  tolvi::ui::Button *rejoinYesButton = nullptr, *rejoinNoButton = nullptr;
  std::string rtsTimerFirstString, rtsTimerLastString;
  int startTimer = 0;
  int waitTime = 0;
  // The leave record's "en" as the scene has it.
  std::string leaveEventName = "LEAVE_TABLE";

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void OpenDialog(const ServerPopupDataResponse& popup);
  void ShowToast(Toast& toast, const std::string& message, const char* hideOperation, bool isAutoHide, float waitTime);
  void RTSTick();
  void RejoinAgainTick();
  void PopupNewSignup();
  void PopupExitBtnClick();
  void PopupSignUpAgain(const char* from);

  TolviSDK::SceneArt* art_ = nullptr;
  tolvi::gamenet::PopupMethods methods_{*this, "PoolRummy_AllPopUpManager || PopupButton"};
};

}  // namespace PoolRummy
