/*
 * Builds the JSON text of the game's outbound messages and hands it to the socket connection. Each
 * Send method pairs a builder, which only returns text, with `send`, which finds the connection
 * and passes on the text, the event name and, for sign-up, a separate display copy. Sign-up draws
 * on the host configuration or on developer values, depending on the connection's SDK flag.
 * Leaving reads the player and table ids kept by the match state, so those must be filled in
 * before it is called.
 */
#include "yahtzee_socket_event_manager.h"

#include "yahtzee_host_config.h"
#include "yahtzee_message_records.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_socket_handler.h"
#include "yahtzee_static_string.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/core/text_format.h"
#include "tolvi/device/device.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace S = Yahtzee_Static_String;

namespace {

// The body is taken by value and moved into the envelope, so the caller's record stays intact.
template <class Body>
std::string envelope(std::string_view name, Body body) {
  return tolvi::json::write(Envelope<Body>{std::string(name), std::move(body)});
}

std::string integerText(long long value) { return std::to_string(value); }
std::string decimalText(double value) { return core::formatGeneral(value); }

}  // namespace

// An assigned `socketHandler` wins over the shared instance. The result can still be null, so
// callers check it.
Yahtzee_Socket_Handler* Yahtzee_Socket_EventManager::handler() const {
  return socketHandler != nullptr ? socketHandler : Yahtzee_Socket_Handler::instance();
}

std::string Yahtzee_Socket_EventManager::SINGUP() const {
  const Yahtzee_Socket_Handler* connection = handler();
  // With no connection the host values are used too; the developer values need a live connection
  // whose flag is off.
  if (connection == nullptr || connection->isGameRunOnSDK) {
    const TolviSDK::SDKConfigData& c = hostConfig();
    SignUpHostData d;
    d.accessToken = c.accessToken.str();
    d.userId = c.selfUserDetails.userID.str();
    d.lobbyId = c.lobbyData._id.str();
    d.gameId = c.gameData.gameId.str();
    // Counts and amounts travel as text here, so a minimum of 2 is sent as "2", while `totalRound`
    // is assigned unconverted.
    d.minPlayer = integerText(c.lobbyData.minPlayer);
    d.noOfPlayer = integerText(c.lobbyData.noOfPlayer);
    d.isUseBot = c.lobbyData.isUseBot;
    d.entryFee = decimalText(c.lobbyData.entryFee);
    d.moneyMode = c.lobbyData.moneyMode.str();
    d.totalRound = c.lobbyData.noOfRounds;
    d.userName = c.selfUserDetails.displayName.str();
    d.profilePic = c.selfUserDetails.avatar.str();
    d.isFTUE = c.lobbyData.IsFTUE;
    d.latitude = decimalText(c.location.latitude);
    d.longitude = decimalText(c.location.longitude);
    d.projectType = c.projectType.str();
    d.gameModeId = c.lobbyData.gameModeId.str();
    d.isPlay = c.gameData.isPlay;
    d.winAmount = decimalText(c.lobbyData.winningAmount);
    d.maximumSeat = 2;
    return envelope(S::SIGN_UP, d);
  }
  SignUpDeveloperData d;
  auto* device = tolvi::device::Device::current();
  // Without a device object the user id is sent empty.
  d.userId = device != nullptr ? device->uniqueId() : std::string();
  d.username = "Mobile" + std::to_string(core::Random::shared().intRange(0, 100));
  d.lobbyId = kSampleLobbyId;
  d.gameId = "1";
  d.profilePic = Profile_Pic;
  d.entryFee = 10;
  d.maximumSeat = 2;
  d.rejoin = Rejoined;
  return envelope(S::SIGN_UP, d);
}

std::string Yahtzee_Socket_EventManager::SENDROLLDIE(const std::vector<int>& selected,
                                                     const std::vector<int>& unselected) const {
  return envelope(S::ROLL_DIE, RollDieRequestData{selected, unselected});
}

std::string Yahtzee_Socket_EventManager::SENDCHECKSCORE(const std::string& category, int score) const {
  // The category is a runtime key, so the JSON is built by hand. The doubled braces make a
  // one-entry object: category "X" with score 25 gives "data":{"selectedCategoryofuser":{"X":25}}.
  nlohmann::json body = {{"EVENT", S::CHECK_SCORE}, {"data", {{"selectedCategoryofuser", {{category, score}}}}}};
  return body.dump();
}

std::string Yahtzee_Socket_EventManager::SENDLEAVETABLE(const std::string& userId, const std::string& tableId) const {
  return envelope(S::LEAVE_TABLE, LeaveTableRequestData{userId, tableId, 2});
}

std::string Yahtzee_Socket_EventManager::HeartBeatJson() { return R"({"name":"HeartBeat"})"; }

// Without a connection the message is logged and dropped; nothing queues it for later.
void Yahtzee_Socket_EventManager::send(const std::string& text, std::string_view name, std::string_view shown) {
  if (auto* connection = handler()) {
    connection->SendDataWithAcknowledgement(text, name, shown);
  } else {
    core::logError("Exception SendData Methods -> no game connection: " + std::string(name) + " is lost");
  }
}

void Yahtzee_Socket_EventManager::SendSignUp() {
  const std::string text = SINGUP();
  const std::string token = hostConfig().accessToken.str();
  std::string shown = text;
  // Only the display copy loses the token; the text sent keeps it. An empty token leaves nothing
  // to cut out.
  if (!token.empty()) shown = core::replaceAll(text, token, "");
  send(text, S::SIGN_UP, shown);
}

void Yahtzee_Socket_EventManager::SendRollDie(const std::vector<int>& selected, const std::vector<int>& unselected) {
  send(SENDROLLDIE(selected, unselected), S::ROLL_DIE);
}

void Yahtzee_Socket_EventManager::SendCheckScore(const std::string& category, int score) {
  send(SENDCHECKSCORE(category, score), S::CHECK_SCORE);
}

void Yahtzee_Socket_EventManager::SendLeaveTable() {
  auto* data = Yahtzee_Serialize_Data::instance();
  // Without a match state both ids go out as empty strings, and the message is still sent.
  send(SENDLEAVETABLE(data != nullptr ? data->playerId : std::string(), data != nullptr ? data->tableId : std::string()),
       S::LEAVE_TABLE);
}

// The heartbeat is a fixed text that bypasses `envelope` and carries no data.
void Yahtzee_Socket_EventManager::HeartBeatAck() { send(HeartBeatJson(), S::HEART_BEAT); }

}  // namespace Yahtzee
