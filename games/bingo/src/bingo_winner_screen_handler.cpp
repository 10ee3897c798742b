/*
 * Turns a finished game's result into the end screen and handles its two buttons. WinnerData first
 * clears the look of any earlier result, then sends each entry to the own or the opponent's panel
 * by comparing user ids, and lets the winning entry choose crown, captions and title. Image and
 * text references are tested before use, so a scene may leave some of them out. The buttons go
 * through the game manager and the socket connection, and do nothing for one that does not exist.
 */
#include "bingo_winner_screen_handler.h"

#include <cmath>
#include <cstdio>

#include "bingo_game_manager.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "tolvi/core/log.h"

namespace Bingo {

namespace core = tolvi::core;

namespace {
void shown(const core::Ref<tolvi::ui::Image>& image, bool on) {
  if (image) image->object().setActive(on);
}
void captions(WinnerScreenHandler& w, const char* own, const char* other) {
  if (w.yourScoreText) w.yourScoreText->setText(own);
  if (w.opponentYourScoreText) w.opponentYourScoreText->setText(other);
}
}  // namespace

std::string WinnerScreenHandler::amountText(double amount) {
  if (!std::isfinite(amount)) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%g", amount);
  return text;
}

void WinnerScreenHandler::WinnerData(const WinnerResponseClass::WinningData& winningResponse) {
  BingoTable& table = GameManager::table();
  table.PlayEffect("winningClip");
  isDrawGame = winningResponse.isDraw;
  if (entryFeeText) entryFeeText->setText(std::to_string(winningResponse.entryFee));
  if (winAmountText) winAmountText->setText(amountText(winningResponse.winAmount));
  const auto* builder = SocketEventManager::Instance();
  // Without a request builder the own id is empty, so an entry with a real id goes to the
  // opponent's panel.
  const std::string self = builder != nullptr ? builder->selfUserID : std::string();
  // The screen can be filled again after another game, so the last winner's crown, particles and
  // frame must be taken off first.
  for (auto& panel : bothUserWinnerDataList) {
    shown(panel.crownImage, false);
    shown(panel.particleImage, false);
    if (panel.normalProfile) panel.normalProfile->setSprite(normalProfileSprite);
  }
  // This only warns. With a third entry, the later opponent overwrites the earlier one in panel 1.
  if (winningResponse.WinningArray.size() != 2) {
    core::logWarning("WinnerScreenHandler || WinnerData || " + std::to_string(winningResponse.WinningArray.size()) +
                     " entries for two panels");
  }
  bool ownSeen = false;
  for (const auto& entry : winningResponse.WinningArray) {
    // The first entry with the own id is the own panel; one other entry fills the opponent's.
    const bool own = !ownSeen && entry.userId.str() == self;
    const int index = own ? 0 : 1;
    if (own) ownSeen = true;
    WinnerPanel& panel = bothUserWinnerDataList[index];
    if (auto& profile = profileDownloadScriptListWinner[index]) {
      profile->userId = entry.userId.str();
      profile->UserNameSet(entry.userName.str());
      profile->SetUserInformation(entry.userProfile.str());
    }
    if (auto& score = index == 0 ? firstUserScore : secondUserScore) score->setText(std::to_string(entry.userScore));
    // Names, pictures and scores are filled for everyone above; only an entry marked as winner
    // goes on to decide the look, in a draw too.
    if (!entry.isWinner) continue;
    if (!isDrawGame) {
      shown(panel.crownImage, true);
      shown(panel.particleImage, true);
      if (panel.normalProfile) panel.normalProfile->setSprite(winnerProfile);
      if (own) {
        captions(*this, "YOUR SCORE", "OPPONENT SCORE");
        if (topImage) topImage->setSprite(topWinSprite);
      } else {
        captions(*this, "OPPONENT SCORE", "YOUR SCORE");
        if (topImage) topImage->setSprite(topLooseSprite);
      }
    } else {
      if (topImage) topImage->setSprite(topGameTieSprite);
      for (auto& p : bothUserWinnerDataList) {
        shown(p.crownImage, false);
        shown(p.normalProfile, true);
      }
      shown(panel.particleImage, false);
    }
  }
  // A draw reads as the own entry first would, whatever the order.
  if (isDrawGame) captions(*this, "YOUR SCORE", "OPPONENT SCORE");
}

void WinnerScreenHandler::ExitButtonClick() {
  core::logInfo("exit click ");
  if (auto* manager = GameManager::Instance()) manager->ExitGame();
}

void WinnerScreenHandler::PlayAgainClick() {
  core::logInfo("Play Again Click  ");
  if (auto* manager = GameManager::Instance()) manager->ResetGame();
  if (auto* connection = SocketConnection::Instance()) connection->SignUpCheck();
}

}  // namespace Bingo
