#include "bingo_game_manager.h"

#include "bingo_game_start_handler.h"
#include "bingo_pre_loader_handle.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Bingo {

namespace core = tolvi::core;

namespace {

void setShown(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

BingoTable& GameManager::table() {
  auto* manager = Instance();
  return manager != nullptr && manager->bingoTable != nullptr ? *manager->bingoTable : BingoTable::none();
}

void GameManager::ResetGame() {
  core::logInfo("GameManager || ResetGame");
  if (gameStartHandler != nullptr) gameStartHandler->ResetCountdown();
  bingoTable->ResetGame();
}

void GameManager::OpenNoInternetPopUp() {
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

void GameManager::ShowGameStartPanel(bool shown) { setShown(gameStartPanel, shown); }
void GameManager::ShowNoInternetPopup(bool shown) { setShown(noInternetPopup, shown); }
void GameManager::ShowNoPlayerPopup(bool shown) { setShown(noPlayerFoundPopup, shown); }
void GameManager::ShowAlertPopup(bool shown) { setShown(alertPopup, shown); }
void GameManager::ShowExitPopup(bool shown) { setShown(exitPopup, shown); }

void GameManager::ExitGame() {
  if (exited_) return;
  exited_ = true;
  if (isGameRunOnSDK) {
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) {
      bridge->OnClickQuite(false);
      return;
    }
    core::logError("GameManager || ExitGame || no host bridge");
    exited_ = false;
    return;
  }
  core::logInfo("GameManager || ExitGame || developer mode: the application quits");
  if (auto* host = tolvi::host::HostBridge::current()) {
    host->quitApplication();
  } else {
    engine().quit();
  }
}

}  // namespace Bingo
