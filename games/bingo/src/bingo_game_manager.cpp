/*
 * Gives the module one place to reach the table, the panels, the clocks and the exit. Most calls
 * are passed on to a helper or a scene object and do nothing when it is not set. Each frame it
 * also polls the back key, and the exit runs through a flag that lets it happen once.
 */
#include "bingo_game_manager.h"

#include "bingo_game_start_handler.h"
#include "bingo_match_clock.h"
#include "bingo_power_timer.h"
#include "bingo_pre_loader_handle.h"
#include "bingo_scene_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/ui/ui_system.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Bingo {

namespace core = tolvi::core;

namespace {

void setShown(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// Callers can use the result without a null check: with no manager or no table set, they get the
// table that does nothing.
BingoTable& GameManager::table() {
  auto* manager = Instance();
  return manager != nullptr && manager->bingoTable != nullptr ? *manager->bingoTable : BingoTable::none();
}

void GameManager::ResetGame() {
  core::logInfo("GameManager || ResetGame");
  // The countdown is stopped first, so that it is no longer running when the table is reset.
  if (gameStartHandler != nullptr) gameStartHandler->ResetCountdown();
  // Called without a check, so `bingoTable` must never be set to null; it starts as the do-nothing
  // table.
  bingoTable->ResetGame();
}

void GameManager::OpenNoInternetPopUp() {
  // The reset comes before the popup, so the popup is shown over a table that is already cleared.
  ResetGame();
  ShowLoader(false);
  ShowNoInternetPopup(true);
}

void GameManager::ShowLoader(bool shown) {
  if (preLoaderHandle != nullptr) preLoaderHandle->Show(shown);
}

void GameManager::SetBingoButtonInteractable(bool interactable) {
  if (bingoButton) bingoButton->setInteractable(interactable);
}

void GameManager::onWake() {
  if (gamePlayPanel) gamePlayPanel->setActive(true);
  if (auto* device = tolvi::device::Device::current()) {
    device->setNeverSleep(true);
    device->setMultiTouch(false);
    device->setRunInBackground(false);
  }
  // The UI input has its own multi-touch switch, so it is turned off here as well as on the
  // device.
  if (auto* ui = tolvi::ui::UiSystem::currentOrNull()) ui->input().setMultiTouchEnabled(false);
}

void GameManager::onUpdate(const core::FrameTime&) {
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui != nullptr && ui->input().backPressed()) BackKey();
}

void GameManager::BackKey() {
  // With a scene table, its exit handler decides what the back key does; without one the popup is
  // shown directly.
  if (sceneTable != nullptr) sceneTable->OnExitButtonClick();
  else ShowExitPopup(true);
}

void GameManager::MainTimer(double configMainTime) {
  if (matchClock != nullptr) matchClock->MainTimer(configMainTime);
}

void GameManager::CancelMainTimer() {
  if (matchClock != nullptr) matchClock->CancelMainTimer();
}

void GameManager::SuperPowerTimer(float remainingTime, bool isSuperPowerTimer) {
  if (powerTimer != nullptr) powerTimer->SuperPowerTimer(remainingTime, isSuperPowerTimer);
}

void GameManager::SuperPowerTimerCancel() {
  if (powerTimer != nullptr) powerTimer->SuperPowerTimerCancel();
}

void GameManager::ShowGameStartPanel(bool shown) { setShown(gameStartPanel, shown); }
void GameManager::ShowNoInternetPopup(bool shown) { setShown(noInternetPopup, shown); }
void GameManager::ShowNoPlayerPopup(bool shown) { setShown(noPlayerFoundPopup, shown); }
void GameManager::ShowAlertPopup(bool shown) { setShown(alertPopup, shown); }
void GameManager::ShowExitPopup(bool shown) { setShown(exitPopup, shown); }

void GameManager::ExitGame() {
  if (exited_) return;
  // Set before the quit calls, so a repeated request, or one made while the quit is running,
  // returns at once.
  exited_ = true;
  if (isGameRunOnSDK) {
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) {
      bridge->OnClickQuite(false);
      return;
    }
    core::logError("GameManager || ExitGame || no host bridge");
    // Nothing was ended here, so the flag is cleared and a later exit can try again once a bridge
    // exists.
    exited_ = false;
    return;
  }
  core::logInfo("GameManager || ExitGame || developer mode: the application quits");
  // Developer mode quits through the host bridge if there is one, otherwise through the engine.
  if (auto* host = tolvi::host::HostBridge::current()) {
    host->quitApplication();
  } else {
    engine().quit();
  }
}

}  // namespace Bingo
