/*
 * Keeps the sound, music and vibration toggles in the preference store and pages through the
 * how-to-play panel. A click stores the opposite value, then SetSprite reads it back and applies
 * it to the picture and the players. Playing, stopping and vibrating read the store again on each
 * call, so no copy of the state can go stale. The page buttons and pictures both follow pageIndex,
 * which has to be set before they are refreshed.
 */
#include "dominoes_setting_manager.h"

#include <algorithm>

#include "dominoes_socket_event_manger.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"

namespace Dominoes {

namespace {

constexpr std::string_view kOn = "On";
constexpr std::string_view kOff = "Off";
constexpr int kLastPage = 3;

}  // namespace

std::string SettingButton::storedValue() const {
  auto* store = tolvi::prefs::Store::current();
  return store != nullptr ? store->getString(buttonName, kOn) : std::string(kOn);
}

// Gives the value a click has to store, not the present one: "On" gives "Off", and "Off" or any
// other text gives "On".
std::string SettingButton::findCurrentValue() const { return storedValue() == kOn ? std::string(kOff) : std::string(kOn); }

// Applies the stored state without starting the music. Clearing the listeners first keeps a
// repeated call from making one click toggle twice, but it also removes listeners added elsewhere.
// The listener holds this object's address, so the toggle must not be moved afterwards.
void SettingButton::SetDefault() {
  SetSprite(false);
  if (!clickButton) return;
  clickButton->onClick().removeAllListeners();
  clickButton->onClick().addListener([this] { ButtonClicked(); });
}

void SettingButton::ButtonClicked() {
  const std::string value = findCurrentValue();
  // With no store nothing is written, and SetSprite then reads "On" again, so the click leaves the
  // toggle on.
  if (auto* store = tolvi::prefs::Store::current()) store->setString(buttonName, value);
  SetSprite(true);
}

void SettingButton::SetSprite(bool clicked) {
  const std::string value = storedValue();
  if (value == kOn) {
    if (buttonImage) buttonImage->setSprite(sprites[0]);
    for (const auto& player : audioSource) {
      if (player) player->setEnabled(true);
    }
    if (clicked && buttonName == kMusicToggle && !audioSource.empty() && audioSource[0]) audioSource[0]->play();
  } else if (value == kOff) {
    if (buttonImage) buttonImage->setSprite(sprites[1]);
    for (const auto& player : audioSource) {
      // The click sound's player stays enabled, so it can still be heard after its toggle goes
      // off.
      if (!player || player->object().name() == "SettingButton") continue;
      player->stop();
      player->setEnabled(false);
    }
  }
}

void SettingButton::PlaySound(std::string_view name) {
  if (storedValue() != kOn) return;
  for (const auto& player : audioSource) {
    if (!player) continue;
    // An empty name picks the first player present, but only on the music toggle; on the others it
    // matches nothing.
    if (name.empty() ? buttonName == kMusicToggle : player->object().name() == name) {
      player->play();
      return;
    }
  }
}

void SettingButton::StopSound(std::string_view name) {
  if (storedValue() != kOn) return;
  for (const auto& player : audioSource) {
    if (!player) continue;
    if (name.empty() ? buttonName == kMusicToggle : player->object().name() == name) {
      player->stop();
      return;
    }
  }
}

void SettingButton::playVibration(long long ms) {
  if (storedValue() != kOn) return;
  if (auto* device = tolvi::device::Device::current()) device->vibrateMs(static_cast<int>(ms));
}

void DominoesSettingManager::onStart() {
  for (SettingButton& toggle : settingButton) toggle.SetDefault();
  if (settingHowToPlay) settingHowToPlay->onClick().addListener([this] { OpenHowToPlayPanel(); });
  if (nextPage) nextPage->onClick().addListener([this] { changePage(1); });
  if (previsePage) previsePage->onClick().addListener([this] { changePage(-1); });
}

void DominoesSettingManager::PlaySettingButtonSound() {
  if (audioSource) audioSource->play();
}

// Starts from page 0 at every opening and reads the winning points afresh, showing 0 while there
// is no request component.
void DominoesSettingManager::OpenHowToPlayPanel() {
  pageIndex = 0;
  checkPageButton();
  SetPageAndIndicater(0);
  if (howToPlayObj) howToPlayObj->setActive(true);
  auto* requests = DominoesSocketEventManger::instance();
  if (pointTxt) {
    pointTxt->setText("To win you need to be the first to score <color=red>" +
                      std::to_string(requests != nullptr ? requests->winningPoints : 0) + "</color> score.");
  }
}

void DominoesSettingManager::checkPageButton() {
  const int page = static_cast<int>(pageIndex);
  if (page == 0) {
    if (nextPage) nextPage->setInteractable(true);
    if (previsePage) previsePage->setInteractable(false);
    return;
  }
  if (previsePage) previsePage->setInteractable(true);
  if (nextPage) nextPage->setInteractable(page != kLastPage);
}

// Shows the given page alone; its indicator gets sprite 0 and the others sprite 1.
void DominoesSettingManager::SetPageAndIndicater(int page) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i]) pages[i]->setActive(static_cast<int>(i) == page);
  }
  for (std::size_t i = 0; i < pageIndicter.size(); ++i) {
    if (pageIndicter[i]) pageIndicter[i]->setSprite(indicterSprites[static_cast<int>(i) == page ? 0 : 1]);
  }
}

void DominoesSettingManager::changePage(int step) {
  // The clamp holds the ends: from page 2 a step of 1 gives 3, and another step stays at 3.
  const int page = std::clamp(static_cast<int>(pageIndex) + step, 0, kLastPage);
  pageIndex = static_cast<float>(page);
  checkPageButton();
  SetPageAndIndicater(page);
}

}  // namespace Dominoes
