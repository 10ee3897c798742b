/*
 * Gives access to the current table and runs the two ways out of a game. Both reset and close the
 * connection; the local player's leave then hands over to the host, while the exit clears the game
 * and returns to the sign-up panel. The connection, host bridge and sign-up are looked up at the
 * moment of use, and a step whose object is absent is skipped.
 */
#include "swapfire_game_manager.h"

#include "swapfire_game_config.h"
#include "swapfire_null_table.h"
#include "swapfire_sign_up.h"
#include "swapfire_socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Swapfire {

namespace core = tolvi::core;

SwapfireTable& Swapfire_GameManager::Table() {
  static NullTable none;
  auto* manager = Inst();
  return manager != nullptr && manager->table != nullptr ? *manager->table : none;
}

// The pointer is not owned, so it is dropped without a delete.
void Swapfire_GameManager::onDestroy() { table = nullptr; }

void Swapfire_GameManager::HanadleLeavePlayer(const LeaveTableResponseData& data) {
  // The id decides whose leave this is; for any other player the connection stays as it is.
  if (data.userId != Swapfire_GameConfig::selfData.userId) {
    core::logInfo("Swapfire_GameManager || HanadleLeavePlayer || " + data.userId.str() + " left the table");
    return;
  }
  core::logInfo("Swapfire_GameManager || HanadleLeavePlayer || own leave: the host takes over");
  if (auto* connection = Swapfire_SocketConnection::intance()) connection->ResetAllGameDataCloseSocket();
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
}

void Swapfire_GameManager::HandleExitPlayerGameData() {
  core::logInfo("Swapfire_GameManager || HandleExitPlayerGameData");
  if (auto* connection = Swapfire_SocketConnection::intance()) {
    connection->StopRoutines();
    connection->ResetAllGameDataCloseSocket();
  }
  ResetAllGameAction();
  Table().ExitToSignUp();
  if (auto* signUp = Swapfire_SignUp::inst()) signUp->OpenSignUpPanel();
}

}  // namespace Swapfire
