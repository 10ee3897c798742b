/*
 * Fills the result screen once the winners are known. WinningDataSet settles sound, particles and
 * buttons for the local seat, then starts WinnerAnimations, which builds one row at a time. A row
 * is listed in made_ as soon as it exists but in rows only after its first slide, so
 * ResetWinningController destroys by made_.
 */
#include "chowka_winning_controller.h"

#include "chowka_game_manager.h"
#include "chowka_result_controller.h"
#include "chowka_setting_panel_controller.h"
#include "chowka_sound_settings.h"
#include "tolvi/core/engine.h"
#include "tolvi/ui/tweens.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

void WinningController::WinningDataSet(const WinnerResponseData& winnerData) {
  if (soundManager != nullptr) soundManager->SetMusicMuted(true);
  if (winParticals != nullptr) winParticals->stop();
  if (playAgainButton != nullptr) playAgainButton->setInteractable(true);
  if (exitButton != nullptr) exitButton->setInteractable(true);
  GameManager* manager = GameManager::instance();
  // With no manager the seat falls back to 0; an entry with another seatIndex brings neither sound
  // nor particles.
  const int mySeat = manager != nullptr ? manager->mySeatIndex : 0;
  for (const WinningArray& entry : winnerData.WinningArray) {
    if (entry.seatIndex != mySeat) continue;
    if (entry.isWinner && winParticals != nullptr) winParticals->play();
    if (soundManager != nullptr) soundManager->OtherMusicSetting(entry.isWinner ? winClip : lossClip, SettingPanelController::sound());
  }
  startRoutine(WinnerAnimations(winnerData, winnerData.winAmount.str()));
}

// Both arguments are copies because the routine is still running after WinningDataSet has returned
// and its reference may be gone.
core::Routine WinningController::WinnerAnimations(WinnerResponseData winnerData, std::string amount) {
  co_await core::wait::seconds(kRowGap);
  float counter = kFirstRow;
  for (std::size_t i = 0; i < winnerData.WinningArray.size(); ++i) {
    const WinningArray& entry = winnerData.WinningArray[i];
    if (!rowTemplate || resultTransform == nullptr) co_return;
    core::Object* made = core::instantiate(rowTemplate, resultTransform);
    auto* row = made != nullptr ? made->getComponent<ResultController>() : nullptr;
    if (row == nullptr) co_return;
    made_.emplace_back(made);
    row->ResultDataSet(entry.isWinner, static_cast<int>(i) + 1, amount, row->profilePic, entry.userName.str(),
                       entry.userProfile.str());
    if (row->myRectTransform != nullptr) {
      const ui::Vec2 middle = middleObjs != nullptr ? middleObjs->anchoredPosition() : ui::Vec2{0, 0};
      // The slide to the middle ends after counter has already dropped by kRowStep; read then, it
      // would send the first row to 50 instead of 250.
      const float place = counter;
      // A reset may destroy the row during the slide; the Ref then tests false and the callback
      // stops.
      core::Ref<ResultController> kept(row);
      ui::tweenAnchoredPosition(*row->myRectTransform, middle, kToMiddle).onComplete([this, kept, place] {
        if (!kept) return;
        ui::tweenAnchoredPosition(*kept->myRectTransform, {0, place}, kToPlace);
        if (parentSetObj != nullptr) kept->object().setParent(parentSetObj, true);
        rows.push_back(kept);
      });
    }
    counter -= kRowStep;
    co_await core::wait::seconds(kRowGap);
  }
}

void WinningController::LeaveButtonClick() {
  if (GameManager* manager = GameManager::instance()) manager->QuitGame();
}

void WinningController::ResetWinningController() {
  for (const core::Ref<core::Object>& row : made_) {
    if (row) core::destroyImmediate(row.get());
  }
  made_.clear();
  rows.clear();
  stopAllRoutines();
}

}  // namespace Quelvar::Chowka_Bara
