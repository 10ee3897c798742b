/*
 * Builds the JSON text of the game's requests; sending it is left to the caller. Most methods fill
 * a data record and pass it to request(), which adds the event name. Some state stays between
 * calls: MoveRequest stores the chosen piece, and CheckMoveRequest reads it back, so the two must
 * run in that order. For a sign-up, SignUpRequest gathers the configuration, device id and
 * developer sample, and SignUpData decides which of them fill the record.
 */
#include "chess_socket_event_manager.h"

#include <cmath>

#include "chess_game_manager.h"
#include "chess_host_config.h"
#include "chess_socket_connection.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Quick_Classic {

namespace core = tolvi::core;

namespace {

// Name and data are taken by value and moved into the record, so a caller can hand over a
// temporary or keep its own copy. The type of the data selects the Request record that is written.
template <class Data>
std::string request(std::string name, Data data) {
  return json::write(Request<Data>{std::move(name), std::move(data)});
}

}  // namespace

// The lookup can give null, which is why MoveRequest tests the pointer before using it.
void SocketEventManager::onStart() { chessGameManager = ChessGameManager::instance(); }

SignUpRequestData SocketEventManager::SignUpData(const TolviSDK::SDKConfigData& config, bool hostMode,
                                                 const DeveloperSignUp& sample, std::string_view deviceId) {
  SignUpRequestData d;
  // In developer mode the device id serves as both user id and user name, the rest comes from the
  // sample, and the lobby and game fields keep their defaults.
  if (!hostMode) {
    d.userId = std::string(deviceId);
    d.userName = std::string(deviceId);
    d.userEmail = sample.userEmail;
    d.userProfile = sample.userProfile;
    d.mobileNumber = sample.mobileNumber;
    d.token = sample.token;
    d.entryFee = sample.entryFee;
    d.chips = sample.chips;
    d.WinningAmount = sample.WinningAmount;
    d.mode = sample.mode;
    return d;
  }
  d.userId = config.selfUserDetails.userID.str();
  d.userName = config.selfUserDetails.displayName.str();
  d.userProfile = config.selfUserDetails.avatar.str();
  // A number that does not parse, such as "12a", does not stop the sign-up: the field keeps its
  // default and the failure is logged.
  if (auto number = core::parseInt64(config.selfUserDetails.mobileNumber.str())) {
    d.mobileNumber = *number;
  } else {
    core::logError("SocketEventManager || SignUpRequest || the mobile number is no decimal integer; 0 is sent");
  }
  d.token = config.accessToken.str();
  // The fraction is cut off towards zero, so a fee of 2.75 is sent as 2, whereas the winning
  // amount is passed on without rounding.
  d.entryFee = static_cast<float>(std::trunc(config.lobbyData.entryFee));
  d.mode = config.lobbyData.gameModeName.str();
  d.lobbyId = config.lobbyData._id.str();
  d.gameId = config.gameData.gameId.str();
  d.isFTUE = config.lobbyData.IsFTUE;
  d.projectType = "TOLVI1";
  d.winning_amount = config.lobbyData.winningAmount;
  d.minPlayer = config.lobbyData.minPlayer;
  d.noOfPlayer = config.lobbyData.noOfPlayer;
  d.gameModeId = config.lobbyData.gameModeId.str();
  return d;
}

std::string SocketEventManager::SignUpRequest() {
  auto* connection = SocketConnection::instance();
  // Without a connection object, host mode is assumed, so the empty sample made below is not used
  // for the sign-up.
  const bool hostMode = connection == nullptr || connection->isGameRunOnSDK;
  const DeveloperSignUp sample = connection != nullptr ? connection->developerSignUp : DeveloperSignUp{};
  auto* device = tolvi::device::Device::current();
  const std::string deviceId = device != nullptr ? device->uniqueId() : std::string();
  return request("SIGN_UP", SignUpData(hostConfig(), hostMode, sample, deviceId));
}

std::string SocketEventManager::MoveRequest(PositionXY position, int teamColor, int pieceType, int pieceID) {
  moveRequest.data.position = position;
  moveRequest.data.piecetype = pieceType;
  moveRequest.data.teamcolor = teamColor;
  moveRequest.data.PieceID = pieceID;
  // Building the request also has an effect on the game: the local player is recorded as the one
  // moving.
  if (chessGameManager != nullptr) chessGameManager->moveId = chessGameManager->selfUserId;
  return json::write(moveRequest);
}

std::string SocketEventManager::CheckMoveRequest(const std::vector<PositionXY>& possiblePositionList,
                                                 PositionXY positionXY) const {
  CheakMoveRequestData d;
  d.check_position = positionXY;
  d.possible_positions = possiblePositionList;
  // The piece is not a parameter; these three values are those of the last MoveRequest, so a check
  // made for another piece needs a new MoveRequest first.
  d.piecetype = moveRequest.data.piecetype;
  d.teamcolor = moveRequest.data.teamcolor;
  d.PieceID = moveRequest.data.PieceID;
  return request("CHECK_MOVE", std::move(d));
}

std::string SocketEventManager::ActionRequestEvent(PositionXY lastPosition, PositionXY newPosition,
                                                   const std::vector<NewCastle>& newCastles,
                                                   const std::vector<LastCastle>& lastCastle, int pieceID, int pieceType,
                                                   int teamColor) {
  actionRequestData.last_position = lastPosition;
  actionRequestData.new_position = newPosition;
  actionRequestData.piecetype = pieceType;
  actionRequestData.teamcolor = teamColor;
  actionRequestData.PieceID = pieceID;
  actionRequestData.lastCastle = lastCastle;
  actionRequestData.newCastle = newCastles;
  // The member is passed as a copy, so the last action remains in actionRequestData after the text
  // is built.
  return request("ACTION", actionRequestData);
}

std::string SocketEventManager::ExchangeRequest(const LastPosition& lastPositionRequest,
                                                const NewPositionRequest& newPositionRequest) {
  // The values are matched to the record's fields by position, and the empty braces leave the
  // first two at their defaults. Reordering the fields of the record changes what is sent.
  return request("EXCHANGE", ExchangeRequestData{{}, {}, lastPositionRequest, newPositionRequest});
}

std::string SocketEventManager::RematchRequest(bool isRematch) {
  return request("REMATCH", RematchRequestData{isRematch, {}, {}});
}

std::string SocketEventManager::WinnersRequest() { return request("WINRES", WinnersRequestData{}); }

std::string SocketEventManager::RetryRequest(bool isRetry, bool isDifferentPot) {
  return request(std::string(kRetryEvent), RetryRequestData{{}, {}, 100, isRetry, isDifferentPot});
}

std::string SocketEventManager::LeaveTableRequest() { return request("LEAVE_TABLE", LeaveTableRequestData{}); }

std::string SocketEventManager::PlayerInfoRequest(std::string_view) {
  return request("PLAYER_INFO", PlayerInfoRequestData{});
}

std::string SocketEventManager::MissTurnRequest(std::string_view userId, std::string_view tableId) {
  return request("MISS_TURN", MissTurnRequestData{std::string(userId), std::string(tableId)});
}

std::string SocketEventManager::EmojiSendReq(std::string_view sendID, int emojiNumber, std::string_view msg) {
  // EmojiRequest holds both the event name and the data, so it is written directly instead of
  // through request().
  return json::write(EmojiRequest{"EMOJI", {std::string(sendID), emojiNumber, std::string(msg)}});
}

// Nothing in this message varies, so it is a fixed text. Its "HB" is also the name that
// SendToSocket keeps out of the log.
std::string SocketEventManager::HeartBeat() { return R"({"en":"HB","data":{"hb":""}})"; }

}  // namespace Quick_Classic
