/*
 * Drives the tutorial's throws and captions. diceNumber is the script's state: 0 before the first
 * throw, 1 after it and 2 after the second, and a press starts a throw only while it is 0 or 1.
 * Enabling shows caption 0, and the two throws end with captions 1 and 2. The second throw also
 * lights the highlights without which the tokens ignore a touch; from there the token code uses up
 * diceList and asks for the later captions.
 */
#include "chowka_ftue_manager.h"

#include <algorithm>

#include "chowka_animation_close.h"
#include "chowka_ftue_player.h"
#include "chowka_ftue_token_move.h"
#include "chowka_socket_handler.h"
#include "chowka_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void FTUEManager::onEnable() {
  if (arrow != nullptr) arrow->setActive(true);
  Caption(0);
}

void FTUEManager::onDisable() { stopAllRoutines(); }

void FTUEManager::TextSetting(const std::string& s) {
  if (UIManager* shell = UIManager::instance(); shell != nullptr && shell->reconnectingPanel != nullptr) {
    shell->reconnectingPanel->setActive(false);
  }
  if (texts != nullptr) tween::killTarget(texts->object().transform());
  if (cowriesMask != nullptr) cowriesMask->setActive(true);
  if (texts != nullptr) texts->setText(s);
}

// A step outside allStrings is logged and the caption on screen stays as it was.
void FTUEManager::Caption(int step) {
  if (step < 0 || static_cast<std::size_t>(step) >= allStrings.size()) {
    core::logWarning("FTUEManager || no caption " + std::to_string(step));
    return;
  }
  TextSetting(allStrings[static_cast<std::size_t>(step)]);
}

void FTUEManager::DicePress() {
  // Locked before the routine starts, so a second press cannot run two throws at once. The first
  // throw unlocks the button when its row is done; the second leaves it locked.
  if (diceButton != nullptr) diceButton->setInteractable(false);
  if (diceNumber <= 1) startRoutine(DiceAnimation());
}

core::Routine FTUEManager::DiceAnimation() {
  const int rowSize = static_cast<int>(diceAnimation.size());
  if (diceNumber == 0) {
    for (AnimationClose* cowry : diceAnimation) {
      if (cowry != nullptr) cowry->RoutineStart(false);
      co_await core::wait::seconds(kCowrieGap);
    }
    if (diceButton != nullptr) diceButton->setInteractable(true);
    Caption(1);
    if (player != nullptr && !diceList.empty()) player->DiceNumberGenerate(diceList.front());
    diceNumber = 1;
    co_return;
  }
  // The second throw: as many cowries fall open as it says, never more than the row holds.
  const int value = diceList.size() >= 2 ? diceList[1] : 0;
  // left holds the cowries not drawn yet, and erasing each pick keeps the draw free of repeats.
  // With a row of 4 and a value of 2, picks 1 and 1 take cowry 1 from {0,1,2,3} and then cowry 2
  // from {0,2,3}.
  std::vector<int> left;
  for (int i = 0; i < rowSize; ++i) left.push_back(i);
  newList.clear();
  for (int n = std::clamp(value, 0, rowSize); n > 0; --n) {
    const int pick = random.intRange(0, static_cast<int>(left.size()));
    newList.push_back(left[static_cast<std::size_t>(pick)]);
    left.erase(left.begin() + pick);
  }
  for (int i = 0; i < rowSize; ++i) {
    AnimationClose* cowry = diceAnimation[static_cast<std::size_t>(i)];
    const bool open = std::find(newList.begin(), newList.end(), i) != newList.end();
    if (cowry != nullptr) cowry->RoutineStart(open);
    co_await core::wait::seconds(kCowrieGap);
  }
  Caption(2);
  if (player != nullptr && diceList.size() >= 2) player->DiceNumberGenerate(diceList[1]);
  diceNumber = 2;
  if (arrow != nullptr) arrow->setActive(false);
  if (player != nullptr) {
    for (FTUETokenMove* token : player->playerToken) {
      if (token != nullptr && token->highLightObj != nullptr) token->highLightObj->setActive(true);
    }
  }
}

void FTUEManager::EndFTUE() {
  if (player == nullptr || player->completePopupRectTransform == nullptr) return;
  core::Object& popup = player->completePopupRectTransform->object();
  popup.setActive(true);
  // The popup is shrunk to nothing first, so the tween has the whole way to grow.
  popup.transform().setLocalScale({0, 0, 0});
  tween::scale(popup.transform(), 1.0f, kPopupGrow).setEase(tween::Ease::OutBack);
}

void FTUEManager::SignUpSendAfterFTUE() {
  if (socketHandler != nullptr) socketHandler->InternetCheckInitiate();
}

}  // namespace Quelvar::Chowka_Bara
