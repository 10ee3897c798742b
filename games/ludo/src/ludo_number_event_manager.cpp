/*
 * Each method fills one typed request record and returns it as JSON text; nothing is sent from
 * here. Sign-up reads the host configuration or the developer fields, reconnect and score read the
 * answer stored in the socket receiver, and the others use arguments or fixed values. Reconnect
 * and score therefore carry real ids only once a sign-up answer has been stored. SignUpRequstData
 * alone also writes to the game manager.
 */
#include "ludo_number_event_manager.h"

#include "game_manager.h"
#include "ludo_host_config.h"
#include "ludo_message_records.h"
#include "socket_number_evnet_receiver.h"
#include "tolvi/core/format.h"
#include "tolvi/core/random.h"
#include "tolvi/device/device.h"

namespace LudoClassic {

namespace json = tolvi::json;

namespace {

// Gives an empty text when there is no current device, so a sign-up can still be built.
std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

Metrics fixedMetrics(const char* uuid, const char* ctst) {
  Metrics m;
  m.uuid = uuid;
  m.ctst = ctst;
  m.crst = "1.2";
  m.apkVersion = 101;
  return m;
}

// Returns a reference, not a copy. Without a receiver it refers to a static empty answer that
// outlives the call, so callers read fields without a null check.
const SignUpResponce& storedAnswer() {
  static const SignUpResponce kNone;
  auto* receiver = SocketNumberEvnetReceiver::instance();
  return receiver != nullptr ? receiver->signUpResponce : kNone;
}

}  // namespace

std::string LudoNumberEventManager::SignUpRequstData() {
  auto* manager = GameManager::instace();
  // A missing game manager also selects the host path, which is why the manager is tested again
  // before the ids are stored below.
  const bool host = manager == nullptr || manager->gameRunOnSdk;
  if (!host) {
    SignRequest request;
    request.data.lobbyId = developerLobbyId;
    request.data.username = "Player" + std::to_string(tolvi::core::Random::shared().intRange(0, 100));
    request.data.userId = deviceId();
    // The text "2" gives 2; text that does not parse as an integer gives 0.
    request.data.maxPlayer = tolvi::core::parseInt(lableText).value_or(0);
    request.data.userProfile = sampleAvatar;
    request.data.gameType = std::string(kClassic);
    return json::write(request);
  }
  const TolviSDK::SDKConfigData& config = hostConfig();
  SignRequestSDk request;
  SignRequestDataSDK& d = request.data;
  d.acessToken = config.accessToken.str();
  d.minPlayer = config.lobbyData.minPlayer;
  d.maxPlayer = config.lobbyData.noOfPlayer;
  d.lobbyId = config.lobbyData._id.str();
  d.gameId = config.gameData.gameId.str();
  d.userId = config.selfUserDetails.userID.str();
  d.username = config.selfUserDetails.displayName.str();
  d.userProfile = config.selfUserDetails.avatar.str();
  d.entryFee = tolvi::core::formatGeneral(config.lobbyData.entryFee);
  d.winningAmount = tolvi::core::formatGeneral(config.lobbyData.winningAmount);
  d.isUseBot = config.lobbyData.isUseBot;
  d.isFTUE = config.lobbyData.IsFTUE;
  d.deviceId = deviceId();
  d.gameType = config.lobbyData.gameModeName.str();
  d.projectType = config.projectType.str();
  d.gameModeId = config.lobbyData.gameModeId.str();
  d.gameModeName = config.lobbyData.gameModeName.str();
  d.tokenColor = config.gameData.TokenColor.str();
  if (manager != nullptr) {
    manager->selfUserID = d.userId;
    manager->emojiSenderId = d.userId;
  }
  return json::write(request);
}

std::string LudoNumberEventManager::Reconnect() const {
  const SignUpResponce& answer = storedAnswer();
  // The namespace is needed: inside this member, plain Reconnect names the method and not the
  // record type.
  LudoClassic::Reconnect request;
  request.metrics = fixedMetrics(kReconnectUuid, "1678694306412");
  request.data.roomName = answer.data.isAbleToReconnect ? answer.data.roomName : answer.tableId;
  request.data.userId = answer.userId;
  return json::write(request);
}

std::string LudoNumberEventManager::SendLeaveTable() const {
  LevaeTable request;
  request.metrics = fixedMetrics(kLeaveUuid, "1677497513839");
  return json::write(request);
}

std::string LudoNumberEventManager::SendDiceAnimation() const { return json::write(DiceAnimationSend{}); }

std::string LudoNumberEventManager::MoveTokenCoockie(int coockieIndex) const {
  MoveToken request;
  request.data.tokenMove = coockieIndex;
  return json::write(request);
}

std::string LudoNumberEventManager::Score(int seat) const {
  const SignUpResponce& answer = storedAnswer();
  ScoreView request;
  request.data.userID = answer.userId;
  request.data.seatIndex = answer.data.thisPlayerSeatIndex;
  // The argument travels as the token index, and TokenPressed passes the token's tokenIndex; the
  // seat sent is the player's own, from the stored answer.
  request.data.tokenIndex = seat;
  return json::write(request);
}

std::string LudoNumberEventManager::EmojiSendReq(const std::string& sendID, int emojiNumber, const std::string& tableId) const {
  EmojiRequest request;
  request.data.userId = sendID;
  request.data.tableId = tableId;
  request.data.emoji = emojiNumber;
  return json::write(request);
}

std::string LudoNumberEventManager::HeartBeat(int nid, std::int64_t sendTimeMs) const {
  HeartBeatRequest request;
  request.metrics.uuid = tolvi::core::Random::shared().uuid4();
  request.metrics.ctst = std::to_string(sendTimeMs);
  // The same two values stand in fixedMetrics, so a change to either has to be made in both
  // places.
  request.metrics.crst = "1.2";
  request.metrics.apkVersion = 101;
  request.data.Nid = nid;
  return json::write(request);
}

}  // namespace LudoClassic
