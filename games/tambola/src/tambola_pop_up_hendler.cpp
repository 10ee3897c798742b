/*
 * Switches the game's popups on and off for server messages, button clicks and the back key. Most
 * handlers only set a panel active and fill its text; the loading spinner, the sliding menu and
 * the exit keep state between calls. Leaving runs through the server: the Yes button sends
 * LEAVE_TABLE, the answer arrives in LeavePlayerPopDataReceived, and only a granted leave goes on
 * to OnClickCommonExitGame.
 */
#include "tambola_pop_up_hendler.h"

#include "tambola_custom_events.h"
#include "tambola_game_manager.h"
#include "tambola_socket_connection.h"
#include "tambola_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"
#include "tolvi/ui/ui_system.h"

namespace Tambola {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kTag = "PopUpHendler || ";
constexpr core::Vec3 kMenuShown{0, -37.4f, 0};
constexpr core::Vec3 kMenuHidden{0, 350, 0};
constexpr double kMenuSlide = 0.7;
constexpr double kMenuFade = 1;

// An unset reference is skipped, so a scene may lack a popup.
void show(const PopUpHendler::ObjectRef& object, bool shown) {
  if (object) object->setActive(shown);
}

// Reads the object's own flag, not whether its parents are active.
bool shownNow(const PopUpHendler::ObjectRef& object) { return object && object->activeSelf(); }

// A text from the server: shown as it is, no markup read.
void plain(const PopUpHendler::TextRef& label, const std::string& text) {
  if (label) label->setText(text, true);
}

// A missing connection counts as host mode, so an exit then goes to the bridge instead of quitting
// the application.
bool hostMode() {
  auto* connection = Socket_Connection::instance();
  return connection == nullptr || connection->isGameRunOnSDK;
}

}  // namespace

bool PopUpHendler::loadingShown() const { return shownNow(loadingCanvas); }

void PopUpHendler::ShowLoadingScreen(const std::string& text) {
  // Only showing is blocked in FTUE; HideLoadingScreen works in every state.
  if (GameManager::state() == GameState::FTUE) return;
  show(loadingCanvas, true);
  if (loadingText) loadingText->setText(text, true);
  if (!loading) return;
  // HideLoadingScreen only pauses the spinner, so a live one is resumed here. Starting another
  // each time would stack rotations on the same transform.
  if (spinner_.isActive()) {
    spinner_.play();
  } else {
    // The speed is in degrees per second, one turn per kSpinnerTurnSeconds; the minus sign turns
    // it clockwise.
    spinner_ = tween::spin(loading->transform(), {0, 0, 1}, static_cast<float>(-360.0 / kSpinnerTurnSeconds));
  }
}

// Also takes down the no-internet popup, so a caller that wants that popup must show it after this
// call.
void PopUpHendler::HideLoadingScreen() {
  HideNoInternetPopup();
  show(loadingCanvas, false);
  spinner_.pause();
}

void PopUpHendler::HideNoInternetPopup() {
  if (shownNow(noInternetPopup)) show(noInternetPopup, false);
}

void PopUpHendler::ShowNoInternetPopup() { show(noInternetPopup, true); }

// Covers just the panels listed in allPopUpList; the spinner and the exit latch stay as they are.
void PopUpHendler::ResetPopUps() {
  for (const ObjectRef& popup : allPopUpList) show(popup, false);
}

void PopUpHendler::NoPlayerPopDataReceived(const NoPlayerResponseData& data) {
  show(noPlayerPanel, true);
  plain(noPlayerContentText, data.message.str());
}

void PopUpHendler::OnClickRetryBtn() {
  show(noPlayerPanel, false);
  if (auto* connection = Socket_Connection::instance()) connection->SendSignUp();
}

void PopUpHendler::LastGameDataReceived(const LastGameResponseData& data) {
  show(lastGamePanel, true);
  // A loading screen still waiting for the table would otherwise stay up along with this message.
  HideLoadingScreen();
  if (lastGameHeaderText) lastGameHeaderText->setText(kAlert);
  plain(lastGameContentText, data.Message.str());
}

void PopUpHendler::CloseLastGamePopup() { show(lastGamePanel, false); }

void PopUpHendler::SetWinOrLossData(const WinOrLossResponseData& data) {
  GameManager::table().PlayClip(TambolaClip::GameOver);
  show(winOrLossPanel, true);
  plain(winOrLossText, data.message.str());
}

void PopUpHendler::HideWinOrLossPanel() { show(winOrLossPanel, false); }

void PopUpHendler::ShowErrorPopUp() {
  if (errorPopUpText) errorPopUpText->setText(errorPopUpMessage, true);
  show(errorPopUpPanel, true);
}

// Shares its panel and label with ShowErrorPopUp, so the later of the two calls decides the text.
void PopUpHendler::ShowAddressErrorPopup() {
  if (errorPopUpText) errorPopUpText->setText(addressErrorMessage, true);
  show(errorPopUpPanel, true);
}

void PopUpHendler::ShowLeavePanel() { show(leavePlayerPanel, true); }

void PopUpHendler::OnClickLeaveYesBtn() {
  // Once the game is in WINNING the exit is immediate, with no request to the server. In other
  // states the panel stays open until the server answers.
  if (GameManager::state() == GameState::WINNING) {
    OnClickCommonExitGame();
    return;
  }
  if (auto* connection = Socket_Connection::instance()) {
    connection->SendDataToSocket(eventName(CustomEvents::LEAVE_TABLE), SocketEventManager::LeavePlayerRequestData());
  }
}

void PopUpHendler::OnClickLeaveNoBtn() { show(leavePlayerPanel, false); }

void PopUpHendler::LeavePlayerPopDataReceived(const LeavePlayerResponseData& data) {
  if (!data.leave) {
    core::logInfo(std::string(kTag) + "LeavePlayerPopDataReceived || the server keeps the player at the table");
    return;
  }
  show(leavePlayerPanel, false);
  OnClickCommonExitGame();
}

void PopUpHendler::OnClickCommonExitGame() {
  // The exit can be asked for by a click and by the server's reply; the latch lets just the first
  // through.
  if (exited_) return;
  exited_ = true;
  if (hostMode()) {
    core::logInfo(std::string(kTag) + "OnClickCommonExitGame || the host quit");
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) {
      bridge->OnClickQuite(false);
      return;
    }
    core::logError(std::string(kTag) + "OnClickCommonExitGame || no host bridge");
    // Nothing has quit in this case, so the latch is released and a later click can try again.
    exited_ = false;
    return;
  }
  core::logInfo(std::string(kTag) + "OnClickCommonExitGame || developer mode: the application quits");
  // The host's quit is preferred, with the engine's own as the fallback.
  if (auto* host = tolvi::host::HostBridge::current()) {
    host->quitApplication();
  } else {
    engine().quit();
  }
}

void PopUpHendler::onUpdate(const core::FrameTime&) {
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui == nullptr || !ui->input().backPressed()) return;
  const GameState state = GameManager::state();
  // In other states the back key does nothing here.
  if (state == GameState::RUN || state == GameState::WINNING) ShowLeavePanel();
}

void PopUpHendler::SettingButtonClick() {
  if (settingBG) {
    settingBG->object().setActive(true);
    menuFade_.kill();
    menuFade_ = tolvi::ui::fade(*settingBG, 1, kMenuFade);
  }
  if (menuParent) {
    // Killing a closing slide also drops its completion step, which would switch the backdrop off
    // under the opening menu.
    menuMove_.kill();
    menuMove_ = tween::localMove(menuParent->transform(), kMenuShown, kMenuSlide);
  }
}

void PopUpHendler::SettingPanelClose() {
  if (settingBG) {
    menuFade_.kill();
    menuFade_ = tolvi::ui::fade(*settingBG, 0, kMenuFade);
  }
  if (menuParent) {
    menuMove_.kill();
    tolvi::core::Ref<tolvi::ui::CanvasGroup> backdrop = settingBG;
    // The 0.7 s slide, not the 1 s fade, decides when the backdrop is switched off. Until then it
    // stays active behind the moving menu.
    menuMove_ = tween::localMove(menuParent->transform(), kMenuHidden, kMenuSlide).onComplete([backdrop] {
      if (backdrop) backdrop->object().setActive(false);
    });
  } else if (settingBG) {
    // With no menu there is no slide to finish, so the backdrop goes at once.
    settingBG->object().setActive(false);
  }
}

void PopUpHendler::OnClickSettingBtn() {
  // Refreshed before the popup appears, so it opens with up-to-date buttons.
  GameManager::table().RefreshSoundButtons();
  show(settingPopUp, true);
}

void PopUpHendler::CloseSettingPopUp() { show(settingPopUp, false); }

void PopUpHendler::OnClickHowToPlayBtn() { show(howToPlay, true); }

void PopUpHendler::CloseHowToPlay() { show(howToPlay, false); }

}  // namespace Tambola
