/*
 * Fills a typed request record from the host configuration, the device or GameMaster's static ids
 * and writes it out as JSON text. The in-game requests read those ids at the moment of the call,
 * so they are meaningful once the sign-up answer has set the user id and the table id is known.
 * The sign-up is the one builder with two sources, chosen by the connection's mode, and the one
 * that also touches the screen.
 */
#include "socket_event_manager.h"

#include "game_master.h"
#include "host_config.h"
#include "request_records.h"
#include "socket_connection.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;

namespace {

// Without a device object the id is empty, and so are the developer sign-up's userId, deviceId and
// playerName.
std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

// With no connection in the scene this counts as host mode, so the sample values are used only
// when a connection explicitly asks for them.
bool hostMode() {
  auto* connection = SocketConnection::instance();
  return connection == nullptr || connection->isGameRunOnSDK;
}

void setLabel(const tolvi::core::Ref<tolvi::ui::Text>& label, const std::string& text) {
  if (label) label->setText(text);
}

}  // namespace

// Fields a branch doesn't set keep the record's defaults: developer mode leaves gameId, isFTUE and
// the location alone, and host mode leaves deviceId.
std::string SocketEventManager::SignUpText(bool host) {
  SignupRequest request;
  SignupRequestData& d = request.data;
  if (host) {
    const TolviSDK::SDKConfigData& config = hostConfig();
    d.userId = config.selfUserDetails.userID.str();
    d.playerName = config.selfUserDetails.displayName.str();
    d.profilePic = config.selfUserDetails.avatar.str();
    d.maxPlayer = config.lobbyData.noOfPlayer;
    d.bootValue = static_cast<double>(config.lobbyData.maxEntryFee);
    d.maxAmount = config.lobbyData.entryFee;
    d.minAmount = config.lobbyData.minEntryFee;
    d.lobbyId = config.lobbyData._id.str();
    d.accessToken = config.accessToken.str();
    d.gameId = config.gameData.gameId.str();
    d.isFTUE = config.lobbyData.IsFTUE;
    d.longitude = core::formatGeneral(config.location.longitude);
    d.latitude = core::formatGeneral(config.location.latitude);
    d.projectType = config.projectType.str();
    d.gameModeId = config.lobbyData.gameModeId.str();
    d.winningAmount = config.lobbyData.winningAmount;
    d.moneyMode = "RealMoney";
  } else {
    const std::string id = deviceId();
    d.userId = id;
    d.deviceId = id;
    // The first five characters serve as the name: "a1b2c3d4" gives "a1b2c". A shorter or empty id
    // is taken whole, since substr from 0 doesn't throw.
    d.playerName = id.substr(0, 5);
    d.profilePic = kSampleProfilePic;
    d.maxPlayer = 6;
    d.bootValue = 20;
    d.maxAmount = 400;
    d.minAmount = 0;
    d.lobbyId = kSampleLobbyId;
    d.accessToken = kSampleAccessToken;
  }
  return tolvi::json::write(request);
}

// The mode is read once, so labels and request can't disagree. The maximum shown is noOfPlayer,
// the same value that is sent as maxPlayer.
std::string SocketEventManager::SendSignUpRequestData() {
  const bool host = hostMode();
  if (auto* ui = UIMaster::instance()) {
    if (host) {
      const TolviSDK::LobbyData& lobby = hostConfig().lobbyData;
      setLabel(ui->minPlayerText, "Min Player :- " + std::to_string(lobby.minPlayer));
      setLabel(ui->maxPlayerText, "Max Player :- " + std::to_string(lobby.noOfPlayer));
    } else {
      setLabel(ui->minPlayerText, "Min Player :- 2");
      setLabel(ui->maxPlayerText, "Max Player :- 6");
    }
  }
  return SignUpText(host);
}

std::string SocketEventManager::ShowCardRequest(const std::string& cardName) {
  // The namespace is needed because, inside this member, the plain name means the function and not
  // the record. The same holds for FeatureRequest and PreviousHistoryRequest.
  Blackjack::ShowCardRequest request;
  // Filled by position, so the values must stay in the order of the record's fields; two swapped
  // texts would still compile.
  request.data = {GameMaster::TableID, GameMaster::myUserId, cardName};
  return tolvi::json::write(request);
}

std::string SocketEventManager::FeatureRequest() {
  core::logInfo(GameMaster::TableID + " == " + GameMaster::myUserId);
  Blackjack::FeatureRequest request;
  request.data = {GameMaster::TableID, GameMaster::myUserId};
  return tolvi::json::write(request);
}

std::string SocketEventManager::PingPong() {
  HeartBeatRequest request;
  request.data.message = "PING";
  return tolvi::json::write(request);
}

// Carries the table id alone, without the user id that the card, feature and emoji requests add.
std::string SocketEventManager::PreviousHistoryRequest() {
  Blackjack::PreviousHistoryRequest request;
  request.data.tableId = GameMaster::TableID;
  return tolvi::json::write(request);
}

std::string SocketEventManager::EmojiRequestEvent(int emojiNum) {
  EmojiRequest request;
  request.data = {GameMaster::TableID, GameMaster::myUserId, emojiNum};
  return tolvi::json::write(request);
}

}  // namespace Blackjack
