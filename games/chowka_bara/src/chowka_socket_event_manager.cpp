/*
 * Writes the JSON text of the game's outgoing messages, one method for each kind. The methods are
 * const and send nothing; they take their values from the arguments, the table, the host
 * configuration or the device. All but the heartbeat pass through `request`, which puts the
 * event's name around the payload. `table` is used without a null check, so it must always point
 * to a table, if only to `Table::none()`.
 */
#include "chowka_socket_event_manager.h"

#include "chowka_host_config.h"
#include "chowka_message_records.h"
#include "chowka_socket_events.h"
#include "chowka_socket_handler.h"
#include "tolvi/core/format.h"
#include "tolvi/device/device.h"

namespace Quelvar::Chowka_Bara {

namespace json = tolvi::json;

namespace {

// The name comes from `eventName`, which the receiver also uses for its routes, so both directions
// share one spelling.
template <class Payload>
std::string request(SocketEvents name, Payload payload) {
  return json::write(Request<Payload>{std::string(eventName(name)), std::move(payload)}, kRequestWriteOptions);
}

Text decimalText(double value) { return Text(tolvi::core::formatGeneral(value)); }

// Empty when there is no current device.
std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

}  // namespace

// A missing socket handler counts as host mode; sample values are used only when a linked handler
// says the game does not run on the SDK.
bool SocketEventManager::hostMode() const { return socketHandler == nullptr || socketHandler->isGameRunOnSDK; }

std::string SocketEventManager::SignUpRequest() const {
  SignupRequestData d;
  if (hostMode()) {
    const TolviSDK::SDKConfigData& config = hostConfig();
    const auto& lobby = config.lobbyData;
    const auto& self = config.selfUserDetails;
    d.acessToken = requestText(config.accessToken.str());
    d.userId = requestText(self.userID.str());
    d.userName = requestText(self.displayName.str());
    d.userProfile = requestText(self.avatar.str());
    d.bootValue = lobby.entryFee;
    d.minPlayer = lobby.minPlayer;
    d.playerCount = lobby.noOfPlayer;
    d.winningAmount = decimalText(lobby.winningAmount);
    d.gameId = requestText(config.gameData.gameId.str());
    d.lobbyId = requestText(lobby._id.str());
    d.isFTUE = lobby.IsFTUE;
    d.projectType = requestText(config.projectType.str());
    d.token = kTokenPlaceholder;
    d.mode = false;
    d.mobileNumber = 0;
    d.gameModeId = requestText(lobby.gameModeId.str());
    d.latitude = decimalText(config.location.latitude);
    d.longitude = decimalText(config.location.longitude);
    d.moneyMode = "RealMoney";
  } else {
    // Fields not set in this branch keep the values the record starts with.
    const std::string id = deviceId();
    d.userId = requestText(id);
    // An id shorter than five characters is used whole, and an empty one is allowed, since
    // `substr` from 0 is valid on any string.
    d.userName = requestText(id.substr(0, 5));
    d.userProfile = kSampleProfile;
    d.bootValue = 1.0;
    d.minPlayer = 0;
    // There is no lobby to read in this mode, so the table supplies the count.
    d.playerCount = table->playerCount();
    d.isFTUE = false;
    d.token = kTokenPlaceholder;
    d.mode = false;
    d.mobileNumber = kSampleMobileNumber;
  }
  return request(SocketEvents::SIGNUP, std::move(d));
}

// The socket id is asked for at each call, so the text carries the id the table holds at that
// moment.
std::string SocketEventManager::HeartbeatSendToSocket() const {
  return json::write(HeartbeatHandler{"HEART_BEAT", {requestText(table->mySocketId())}}, kRequestWriteOptions);
}

std::string SocketEventManager::MovementRequestToSocket(const std::string& userId, int seatIndex, int pawnNumber,
                                                        int moveNumber) const {
  // The values are matched to the record by position: swapping two of the three integers would
  // still compile and send a wrong move.
  return request(SocketEvents::MOVE,
                 MoveRequestData{requestText(userId), requestText(table->tableID()), seatIndex, pawnNumber, moveNumber});
}

std::string SocketEventManager::LeaveRequest(const std::string& userId, const std::string& tableId) const {
  return request(SocketEvents::LEAVE_TABLE, LeaveRequestData{requestText(userId), requestText(tableId), true});
}

// The seat travels as text here, while MOVE passes it as a number.
std::string SocketEventManager::TurnPassRequestFromFrontend(int seatIndex, const std::string& tableId) const {
  return request(SocketEvents::TURN_PASS, TurnPassRequestData{std::to_string(seatIndex), requestText(tableId)});
}

std::string SocketEventManager::DiceAnimationRequestToSocket(const std::string& tableId) const {
  return request(SocketEvents::DICE_ANIMATION_STARTED, DiceAnimationRequestData{requestText(tableId)});
}

std::string SocketEventManager::WinConfirmationRequest(const std::string& userId, const std::string& socketId) const {
  // The record takes the socket id first, the reverse of this method's parameters.
  return request(SocketEvents::WIN_CONFIRMATION, WinConfirmationRequestData{requestText(socketId), requestText(userId)});
}

}  // namespace Quelvar::Chowka_Bara
