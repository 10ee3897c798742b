/*
 * Fills one result row from the values passed in, with isFirst choosing between the winning and
 * losing sprites; an unset widget skips only its own step.
 */
#include "chowka_result_controller.h"

#include "chowka_ui_manager.h"

namespace Quelvar::Chowka_Bara {

void ResultController::ResultDataSet(bool isFirst, int winningIndex, const std::string& amount, tolvi::ui::Image* profileSprite,
                                     const std::string& playerName, const std::string& profileURL) {
  if (playerNameText != nullptr) playerNameText->setText(playerName);
  if (resultBG != nullptr) resultBG->setSprite(isFirst ? winResultBg : lossResultBg);
  if (starImg != nullptr) starImg->setSprite(isFirst ? winStar : lossStar);
  if (amountBg != nullptr) amountBg->setSprite(isFirst ? winAmountBg : lossAmountBG);
  if (winImg != nullptr) winImg->setActive(isFirst);
  if (kingImg != nullptr) kingImg->setActive(isFirst);
  if (winningIndexText != nullptr) winningIndexText->setText(std::to_string(winningIndex));
  // A first-place amount of "50" becomes "<sprite=0> 50"; another row leaves the text as it was.
  if (isFirst && amountText != nullptr) amountText->setText("<sprite=0> " + amount);
  // The target image comes from the caller, while the loader and its image are the row's own.
  if (UIManager* shell = UIManager::instance()) shell->GetTexture(profileSprite, profileURL, profileLoader, profileLoaderImg);
}

}  // namespace Quelvar::Chowka_Bara
