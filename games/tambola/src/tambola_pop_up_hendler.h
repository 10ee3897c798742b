#pragma once
// The popups: the loading screen, the no-internet popup, the server's popups (no player, last
// game, win or loss, error), the leave panel with its back-key shortcut, the settings menu and
// the exit to the host.
//
// Rules:
// - The loading screen is never shown while the game state is FTUE; shown, its spinner turns
//   once every 5 s without end; hidden, the spinner pauses and the no-internet popup goes too.
// - Texts from the server are shown as plain text (no markup is read in them).
// - The back key opens the leave panel only in RUN and WINNING. Its "yes" exits at once in
//   WINNING, otherwise it sends "LEAVE_TABLE" and waits: an answer with `leave` true exits, false
//   changes nothing.
// - The exit is the host quit in host mode and the application quit in developer mode.
// - The no-player popup's retry sends a fresh sign-up on the current connection and closes the
//   popup.

#include <string>
#include <vector>

#include "tambola_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/text.h"

namespace Tambola {

class PopUpHendler : public tolvi::core::SingleComponent<PopUpHendler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr const char* kAlert = "ALERT";
  static constexpr double kSpinnerTurnSeconds = 5;

  static PopUpHendler* instance() { return current(); }

  using ObjectRef = tolvi::core::Ref<tolvi::core::Object>;
  using TextRef = tolvi::core::Ref<tolvi::ui::Text>;

  ObjectRef loadingCanvas, loading;
  TextRef loadingText;
  ObjectRef noInternetPopup;
  ObjectRef noPlayerPanel;
  TextRef noPlayerHeaderText, noPlayerContentText;
  ObjectRef lastGamePanel;
  TextRef lastGameHeaderText, lastGameContentText;
  ObjectRef leavePlayerPanel;
  TextRef leavePlayerHeaderText, leavePlayerContentText;
  ObjectRef winOrLossPanel;
  TextRef winOrLossText;
  ObjectRef errorPopUpPanel;
  TextRef errorPopUpText;
  ObjectRef settingPopUp, howToPlay, menuParent;
  tolvi::core::Ref<tolvi::ui::CanvasGroup> settingBG;
  std::vector<ObjectRef> allPopUpList;
  // Scene texts.
  std::string errorPopUpMessage = "Something went wrong. Please try again later.";
  std::string addressErrorMessage = "The game server's address is not valid.";

  void ShowLoadingScreen(const std::string& text);
  void HideLoadingScreen();
  void HideNoInternetPopup();
  void ShowNoInternetPopup();
  void ResetPopUps();
  void NoPlayerPopDataReceived(const NoPlayerResponseData& data);
  void OnClickRetryBtn();
  void LastGameDataReceived(const LastGameResponseData& data);
  void CloseLastGamePopup();
  void SetWinOrLossData(const WinOrLossResponseData& data);
  void HideWinOrLossPanel();
  void ShowErrorPopUp();
  // The configuration's server address cannot be used: the error popup, whose button exits.
  void ShowAddressErrorPopup();
  void ShowLeavePanel();
  void OnClickLeaveYesBtn();
  void OnClickLeaveNoBtn();
  void LeavePlayerPopDataReceived(const LeavePlayerResponseData& data);
  void OnClickCommonExitGame();
  void SettingButtonClick();
  void SettingPanelClose();
  void OnClickSettingBtn();
  void CloseSettingPopUp();
  void OnClickHowToPlayBtn();
  void CloseHowToPlay();

  bool loadingShown() const;

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  tolvi::tween::Tween spinner_;
  tolvi::tween::Tween menuMove_, menuFade_;
  bool exited_ = false;
};

}  // namespace Tambola
