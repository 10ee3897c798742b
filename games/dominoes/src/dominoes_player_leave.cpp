/*
 * Leaving is a round trip: a click only sends the request, and the table is left when the answer
 * reaches UserLeaveTable. Its routine picks the outcome by comparing the answer's seat with the
 * two DominoesPlayers places, the own one first. Those places must therefore hold their seat
 * numbers before an answer can match.
 */
#include "dominoes_player_leave.h"

#include "dominoes_reconnection_manager.h"
#include "dominoes_socket_connection.h"
#include "dominoes_socket_event_manger.h"
#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesPlayerLeave || ";

bool rebuilding() {
  auto* rejoin = DominoesReconnectionManager::Inst();
  return rejoin != nullptr && rejoin->ReconnectionPilesPlace;
}

}  // namespace

// A missing connection counts as running under the SDK, so only an existing connection with
// isGameRunOnSDK false leads to quitApplication.
void quitToLobby() {
  auto* connection = DominoesSocketConnection::instance();
  if (connection == nullptr || connection->isGameRunOnSDK) {
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
  } else if (auto* activity = tolvi::host::HostBridge::current()) {
    activity->quitApplication();
  }
}

void DominoesPlayerLeave::onStart() {
  if (leaveTableButton) leaveTableButton->onClick().addListener([this] { LeaveTableClicked(); });
}

void DominoesPlayerLeave::LeaveTableClicked() {
  core::logInfo(std::string(kPrefix) + "LeaveTableClicked");
  auto* connection = DominoesSocketConnection::instance();
  auto* requests = DominoesSocketEventManger::instance();
  if (connection != nullptr && requests != nullptr) connection->SendEventData(requests->LEAVE_TABLE(), DominoesEvents::LEAVE_TABLE);
}

void DominoesPlayerLeave::UserLeaveTable(const LeaveTable& data) { startRoutine(userLeave(data)); }

// Holds its own copy of the message, since the wait can outlast the caller's reference. The seats
// are compared after the wait, so against the places as the rebuild left them.
core::Routine DominoesPlayerLeave::userLeave(LeaveTable data) {
  while (rebuilding()) co_await core::wait::nextFrame();
  core::logInfo(std::string(kPrefix) + "userLeave || seat " + std::to_string(data.seatIndex));
  if (DominoesPlayer && data.seatIndex == DominoesPlayer->playerInfo.UserIndex) {
    if (!data.isTurnMissExpire) quitToLobby();
  } else if (OpponentPlayer && data.seatIndex == OpponentPlayer->playerInfo.UserIndex) {
    // Set before the callback runs and even when none is bound, so the mark does not depend on a
    // panel being open.
    OpponentPlayer->playerInfo.isLeft = true;
    if (showOpponentLeft) showOpponentLeft();
  }
}

void DominoesPlayerLeave::SetLeaveButtons(bool usable) {
  for (auto* button : {matchMakingLeaveButton.get(), gameplayLeaveButton.get()}) {
    if (button != nullptr) button->setInteractable(usable);
  }
}

void DominoesPlayerLeave::HideLeavePopup() {
  if (laeveTablePopup) laeveTablePopup->setActive(false);
}

}  // namespace Dominoes
