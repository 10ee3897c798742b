/*
 * Each mode button goes through `choose`, which clears all three marks, sets its own and stores
 * the mode name in the shared host configuration, and Play hides the panel before asking the
 * connection to open.
 */
#include "dash_board_manager.h"

#include "ludo_host_config.h"
#include "socket_connection.h"

namespace LudoClassic {

void DashBoardManager::ResetButton() {
  for (tolvi::ui::Image* button : {classicButton, numberButton, diceButton}) {
    if (button != nullptr) button->setColor(noButton);
  }
}

void DashBoardManager::choose(tolvi::ui::Image* button, const char* mode) {
  ResetButton();
  // A button without a picture still selects its mode; only the mark is skipped.
  if (button != nullptr) button->setColor(yesButton);
  hostConfig().lobbyData.gameModeName = mode;
}

void DashBoardManager::ClickOnClassicButton() { choose(classicButton, "CLASSIC"); }
void DashBoardManager::ClickOnNumberButton() { choose(numberButton, "NUMBER"); }
void DashBoardManager::ClickOnDiceButton() { choose(diceButton, "DICE"); }

void DashBoardManager::ClickOnPLayButton() {
  if (dashBordPanal != nullptr) dashBordPanal->setActive(false);
  if (auto* connection = SocketConnection::instance()) connection->CreateSocket();
}

}  // namespace LudoClassic
