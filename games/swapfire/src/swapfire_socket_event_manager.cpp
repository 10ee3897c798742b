/*
 * Builds the JSON texts the client sends to the game server and takes the answers to three of
 * them. A builder reads the shared game configuration when it is called, fills a typed record and
 * returns the text; sending it is the caller's job. The user id and table id are stored by the
 * receiver's sign-up handler, so the in-game requests depend on a sign-up answer having been
 * handled first. The acknowledgements pass their text to the same receiver entry point that
 * dispatches by event name.
 */
#include "swapfire_socket_event_manager.h"

#include "swapfire_developer_settings.h"
#include "swapfire_game_config.h"
#include "swapfire_host_config.h"
#include "swapfire_socket_connection.h"
#include "swapfire_socket_event_receiver.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Swapfire {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "Swapfire_SocketEventManager || ";

// Gives an empty text when there is no device object, so the callers need no null test of their
// own.
std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

std::string decimalText(double value) { return core::formatGeneral(value); }

// Writes the record once, so the logged text and the returned text are the same. The whole record
// reaches the log, which is why the sign-up, with its token, does not go through here.
template <class R>
std::string logged(const char* what, const R& record) {
  std::string text = tolvi::json::write(record);
  core::logInfo(std::string(kPrefix) + what + " || " + text);
  return text;
}

// The braces fill by position, user id first and table id second, so the order of the record's
// members matters here.
TableRequestData tableData() {
  return {Swapfire_GameConfig::selfData.userId, Swapfire_GameConfig::tableId};
}

// Without a connection object this answers true; the sample values need a connection whose
// `gameRunOnSDK` is false.
bool hostMode() {
  auto* connection = Swapfire_SocketConnection::intance();
  return connection == nullptr || connection->gameRunOnSDK;
}

// Drops the answer when no receiver exists.
void toReceiver(const std::string& answer) {
  if (auto* receiver = Swapfire_SocketEventReceiver::Inst()) receiver->ReceiveDataFromServerEnd(answer);
}

}  // namespace

// The developer branch returns early, so the host configuration is not read in that mode.
SignUpRequestModelData Swapfire_SocketEventManager::SignUpBody(bool host) {
  SignUpRequestModelData d;
  if (!host) {
    const std::string id = deviceId();
    d.accessToken = DeveloperSettings::token();
    d.minPlayer = 2;
    d.noOfPlayer = 2;
    d.isUseBot = false;
    d.entryFee = 5.0;
    d.moneyMode = "RealMoney";
    d.userId = id;
    // Keeps the last five characters: "device-12345" gives "12345", and "abc" stays whole. Without
    // the size test, `size() - 5` would wrap around for a shorter id and `substr` would throw.
    d.userName = id.size() > 5 ? id.substr(id.size() - 5) : id;
    d.profilePic = DeveloperSettings::kSampleAvatar;
    d.lobbyId = "lobbyId";
    d.gameId = DeveloperSettings::kSampleGameId;
    d.isFTUE = false;
    d.gameModeId = DeveloperSettings::kSampleGameModeId;
    d.latitude = "14.45";
    d.longitude = "14.45";
    d.winningAmount = "9";
    d.deviceId = id;
    d.rake = "10";
    d.projectType = "";
    return d;
  }
  const TolviSDK::SDKConfigData& c = hostConfig();
  d.accessToken = c.accessToken.str();
  d.minPlayer = c.lobbyData.minPlayer;
  d.noOfPlayer = c.lobbyData.noOfPlayer;
  d.isUseBot = c.lobbyData.isUseBot;
  d.entryFee = c.lobbyData.entryFee;
  d.moneyMode = c.lobbyData.moneyMode.str();
  d.userId = c.selfUserDetails.userID.str();
  d.userName = c.selfUserDetails.displayName.str();
  d.profilePic = c.selfUserDetails.avatar.str();
  d.lobbyId = c.lobbyData._id.str();
  d.gameId = c.gameData.gameId.str();
  d.isFTUE = c.lobbyData.IsFTUE;
  d.gameModeId = c.lobbyData.gameModeId.str();
  // The record holds these as texts while the host gives numbers, hence the conversion here and
  // for the winning amount and rake below.
  d.latitude = decimalText(c.location.latitude);
  d.longitude = decimalText(c.location.longitude);
  d.winningAmount = decimalText(c.lobbyData.winningAmount);
  // Even in host mode the device id comes from the device, not from the configuration.
  d.deviceId = deviceId();
  d.rake = decimalText(c.lobbyData.platformCommission);
  d.projectType = c.projectType.str();
  return d;
}

// The text to send is written before the token is blanked, and the blanking is done on a copy, so
// the request keeps its token while the log line shows an empty one.
std::string Swapfire_SocketEventManager::SignUpData() {
  SignUpRequestModel request{SignUpBody(hostMode())};
  std::string text = tolvi::json::write(request);
  SignUpRequestModel shown = request;
  shown.data.accessToken = "";
  core::logInfo(std::string(kPrefix) + "SignUpData || " + tolvi::json::write(shown));
  return text;
}

// Bypasses `logged`, so that the repeated beat does not fill the log.
std::string Swapfire_SocketEventManager::SendHeartBeatData() { return tolvi::json::write(HeartBeatSender{}); }

std::string Swapfire_SocketEventManager::SendMovePieceData(int selectedPieceNo, const MoveData& fromBox, const MoveData& toBox) {
  PieceMoveRequest r;
  r.data.userId = Swapfire_GameConfig::selfData.userId;
  r.data.tableId = Swapfire_GameConfig::tableId;
  r.data.selected_piece = selectedPieceNo;
  r.data.from = fromBox;
  r.data.to = toBox;
  return logged("SendMovePieceData", r);
}

std::string Swapfire_SocketEventManager::SendLeaveTableRequest() {
  core::logInfo(std::string(kPrefix) + "SendLeaveTableRequest || table " + Swapfire_GameConfig::tableId + " || user " +
                Swapfire_GameConfig::selfData.userId);
  return logged("SendLeaveTableRequest", LeaveTableRequest{tableData()});
}

std::string Swapfire_SocketEventManager::SendReShuffleEvent() {
  ReShuffleEventSender r;
  r.data = tableData();
  return logged("SendReShuffleEvent", r);
}

std::string Swapfire_SocketEventManager::SendHammerEvent(int row, int col) {
  HammerEventSender r;
  r.data.userId = Swapfire_GameConfig::selfData.userId;
  r.data.tableId = Swapfire_GameConfig::tableId;
  // Filled by position: row first, then column.
  r.data.hammerPosition = {row, col};
  return logged("SendHammerEvent", r);
}

std::string Swapfire_SocketEventManager::SendPreHammerEvent(bool isClickHammer) {
  HammerButtonClickEventSender r;
  r.data.userId = Swapfire_GameConfig::selfData.userId;
  r.data.tableId = Swapfire_GameConfig::tableId;
  r.data.isHammerClick = isClickHammer;
  return logged("SendPreHammerEvent", r);
}

std::string Swapfire_SocketEventManager::SendBoosterAvtivateEvent() {
  return logged("SendBoosterAvtivateEvent", BoosterActivateSender{tableData()});
}

std::string Swapfire_SocketEventManager::SendHintEvent() { return logged("SendHintEvent", HintEventSender{tableData()}); }

std::string Swapfire_SocketEventManager::SendAnimationCompete() {
  return logged("SendAnimationCompete", AnimationComplete{tableData()});
}

// Sets the flag before the answer is read, so even an answer that does not decode ends the
// resending of the sign-up.
void Swapfire_SocketEventManager::SignUpAcknowledgement(const std::string& answer) {
  Swapfire_SocketConnection::isSignupRecived = true;
  core::logInfo("Swapfire_SocketEventManager || SignUpAcknowledgement");
  toReceiver(answer);
}

// An answered move also shows that the server is replying to this client, so it sets the same flag
// as the sign-up's answer.
void Swapfire_SocketEventManager::PieceMoveAcknowledgement(const std::string& answer) {
  Swapfire_SocketConnection::isSignupRecived = true;
  core::logInfo("Swapfire_SocketEventManager || PieceMoveAcknowledgement");
  toReceiver(answer);
}

// Leaves the sign-up flag alone: an answered beat does not count as an answered sign-up.
void Swapfire_SocketEventManager::RecievedHeartBeat(const std::string& answer) { toReceiver(answer); }

}  // namespace Swapfire
