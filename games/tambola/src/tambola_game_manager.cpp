#include "tambola_game_manager.h"

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Tambola {

namespace core = tolvi::core;

TambolaTable& GameManager::table() {
  GameManager* manager = instance();
  return manager != nullptr ? *manager->playScreen : TambolaTable::none();
}

GameState GameManager::state() {
  GameManager* manager = instance();
  return manager != nullptr ? manager->gameCurrentState : GameState::FTUE;
}

void GameManager::onWake() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setNeverSleep(true);
    device->setTargetFrameRate(kTargetFrameRate);
  }
}

void GameManager::SetState(GameState state) {
  if (state == GameState::FTUE || state == gameCurrentState) return;
  core::logInfo("GameManager || SetState || " + std::string(tolvi::json::enumName(gameCurrentState)) + " -> " +
                std::string(tolvi::json::enumName(state)));
  gameCurrentState = state;
}

void GameManager::AllPanelSetActiveFalse() {
  for (const auto& panel : allPanelList) {
    if (panel) panel->setActive(false);
  }
}

bool GameManager::ShowPanel(int index) {
  if (index < 0 || index >= static_cast<int>(allPanelList.size()) || !allPanelList[static_cast<std::size_t>(index)]) {
    core::logError("GameManager || ShowPanel || the scene has no screen " + std::to_string(index));
    return false;
  }
  allPanelList[static_cast<std::size_t>(index)]->setActive(true);
  return true;
}

bool GameManager::PanelShown(int index) const {
  if (index < 0 || index >= static_cast<int>(allPanelList.size())) return false;
  const auto& panel = allPanelList[static_cast<std::size_t>(index)];
  return panel && panel->activeSelf();
}

}  // namespace Tambola
