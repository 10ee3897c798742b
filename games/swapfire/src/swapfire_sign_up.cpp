/*
 * Switches the sign-up canvas and moves the shared game state past sign-up, either straight to the
 * table or through match-making.
 */
#include "swapfire_sign_up.h"

#include "swapfire_game_config.h"
#include "swapfire_match_making.h"
#include "swapfire_socket_connection.h"

namespace Swapfire {

bool Swapfire_SignUp::Shown() {
  auto* s = inst();
  return s != nullptr && s->myCanvas && s->myCanvas->activeSelf();
}

void Swapfire_SignUp::onWake() {
  // With no canvas, or one that is off, there is no sign-up to wait for, so the game counts as
  // started at once.
  if (!myCanvas || !myCanvas->activeSelf()) Swapfire_GameConfig::gameState = GameState::GameStarted;
}

void Swapfire_SignUp::CloseSignUpPanel() {
  Swapfire_GameConfig::gameState = GameState::GameStarted;
  if (myCanvas) myCanvas->setActive(false);
}

void Swapfire_SignUp::OpenSignUpPanel() {
  if (myCanvas) myCanvas->setActive(true);
}

void Swapfire_SignUp::OpenMatchMakingPanal() {
  Swapfire_GameConfig::gameState = GameState::GameStarted;
  if (auto* m = Swapfire_MatchMaking::inst()) m->Open();
}

void Swapfire_SignUp::ClickOnStart() {
  if (auto* connection = Swapfire_SocketConnection::intance()) connection->StartConnection();
}

}  // namespace Swapfire
