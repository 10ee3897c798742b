/*
 * Keeps its state in the image's touch-target flag alone, so a second press before the flag is set
 * again returns false and sends nothing.
 */
#include "chess_play_again.h"

#include "chess_socket_connection.h"

namespace Quick_Classic {

void PlayAgain::Arm() {
  if (playAgain) playAgain->setTouchTarget(true);
}

bool PlayAgain::Press() {
  if (!playAgain || !playAgain->touchTarget()) return false;
  if (auto* connection = SocketConnection::instance()) connection->ConnectionSignUp();
  playAgain->setTouchTarget(false);
  return true;
}

}  // namespace Quick_Classic
