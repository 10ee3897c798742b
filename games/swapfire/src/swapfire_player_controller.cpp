#include "swapfire_player_controller.h"

namespace Swapfire {

void Swapfire_PlayerController::SetPlayerDetails(const std::string& playerName, const std::string& picture) {
  name = playerName;
  pp = picture;
  if (nameText) nameText->setText(playerName, true);
}

void Swapfire_PlayerController::ScoreAnimation(int newScore, int) {
  score = newScore;
  if (scoreText) scoreText->setText(std::to_string(newScore));
}

void Swapfire_PlayerController::SetWinningAmount(const std::string& amount) {
  if (winningAmountText) winningAmountText->setText(amount, true);
}

}  // namespace Swapfire
