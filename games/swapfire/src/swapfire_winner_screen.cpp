/*
 * Shows the result of a finished game and takes the player on to a new table or out to the host.
 * SetPlayerDeatails sorts the result entries onto the two panels and picks the star and status
 * pictures, while OpenWinnerScreen makes the canvas visible. Continue resets the whole scene and
 * signs up again on the same connection; Home closes the socket and then calls the host's quit.
 * While enabled, the screen is joined to the game-wide reset, which empties the panels and hides
 * it.
 */
#include "swapfire_winner_screen.h"

#include "swapfire_all_popup_manager.h"
#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "swapfire_socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Swapfire {

namespace core = tolvi::core;

// Can be asked at any time: without an instance or a canvas the answer is false.
bool Swapfire_WinnerScreen::Shown() {
  auto* w = inst();
  return w != nullptr && w->myCanvas && w->myCanvas->activeSelf();
}

void Swapfire_WinnerScreen::onEnable() { Swapfire_GameManager::ResetAllGameAction.join(this, [this] { ResetGame(); }); }
void Swapfire_WinnerScreen::onDisable() { Swapfire_GameManager::ResetAllGameAction.leave(this); }

void Swapfire_WinnerScreen::SetPlayerDeatails(const std::vector<WinnerResponseData>& list) {
  for (const WinnerResponseData& entry : list) {
    // Only the own entry decides the star and the status picture; the opponent's entry fills just
    // the panel.
    if (entry.userId == Swapfire_GameConfig::selfData.userId) {
      if (selfPlayer) {
        selfPlayer->SetPlayerDetails(entry.name.str(), entry.pp.str());
        selfPlayer->ScoreAnimation(entry.score, entry.score);
        selfPlayer->SetWinningAmount(entry.winningAmount.str());
      }
      SetWinnerStar(entry.starEarn);
      if (winstatus) {
        if (entry.status == "WON") winstatus->setSprite(winSprite);
        else if (entry.status == "LOST") winstatus->setSprite(lossSprite);
        else if (entry.status == "TIE") winstatus->setSprite(tieSprite);
      }
    } else if (opponentPlayer) {
      opponentPlayer->SetPlayerDetails(entry.name.str(), entry.pp.str());
      opponentPlayer->ScoreAnimation(entry.score, entry.score);
      opponentPlayer->SetWinningAmount(entry.winningAmount.str());
    }
    // Inside the loop, so it runs once for each entry and not at all for an empty list.
    Swapfire_GameManager::Table().StopUserTurn();
  }
}

void Swapfire_WinnerScreen::SetWinnerStar(int no) {
  // The sign is tested before the conversion to an unsigned index. With three pictures, 0 to 2 are
  // accepted and 3 is logged.
  if (no < 0 || static_cast<std::size_t>(no) >= starSpritesList.size()) {
    core::logWarning("Swapfire_WinnerScreen || SetWinnerStar || no star picture " + std::to_string(no) + " (the scene has " +
                     std::to_string(starSpritesList.size()) + "); the star stays");
    return;
  }
  if (star) star->setSprite(starSpritesList[static_cast<std::size_t>(no)]);
}

void Swapfire_WinnerScreen::OpenWinnerScreen() {
  Swapfire_GameManager::Table().MakeBoardClickeble(true);
  // The popups are reset and the main canvas is lowered before the result is shown, so neither is
  // left in front from the game.
  if (auto* popups = Swapfire_AllPopupManager::Instance()) popups->ResetGame();
  if (mainCanvas) mainCanvas->setSortingOrder(0);
  if (myCanvas) myCanvas->setActive(true);
}

void Swapfire_WinnerScreen::ClickOnContinueButton() {
  core::logInfo("Swapfire_WinnerScreen || ClickOnContinueButton");
  auto* connection = Swapfire_SocketConnection::intance();
  // The connecting notice goes up before the winner canvas goes down. Without a connection the
  // screen still closes and resets, but no request is sent.
  if (connection != nullptr) connection->ShowConnecting(true);
  if (myCanvas) myCanvas->setActive(false);
  // The reset also runs this class's own ResetGame through the handler joined in onEnable. It has
  // to come before the sign-up request, so that the answer meets a cleared scene.
  Swapfire_GameManager::ResetAllGameAction();
  if (connection != nullptr) connection->SendSignUpRequest();
}

void Swapfire_WinnerScreen::ClickOnHomebutton() {
  core::logInfo("Swapfire_WinnerScreen || ClickOnHomebutton");
  // The game's data and socket are dealt with first, as the host is asked to quit right after.
  if (auto* connection = Swapfire_SocketConnection::intance()) connection->ResetAllGameDataCloseSocket();
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
}

void Swapfire_WinnerScreen::ResetGame() {
  core::logInfo("Swapfire_WinnerScreen || resetGame || Start");
  for (auto* panel : {selfPlayer.get(), opponentPlayer.get()}) {
    if (panel == nullptr) continue;
    panel->SetPlayerDetails("", "");
    panel->ScoreAnimation(0, 0);
    panel->SetWinningAmount("");
  }
  // Picture 0 stands for no result yet; an empty picture list leaves the star as it is.
  if (star && !starSpritesList.empty()) star->setSprite(starSpritesList[0]);
  if (myCanvas) myCanvas->setActive(false);
  core::logInfo("Swapfire_WinnerScreen || resetGame || End");
}

}  // namespace Swapfire
