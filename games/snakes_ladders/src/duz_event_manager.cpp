/*
 * Builds the JSON text of the client's requests and passes it to the socket handler together with
 * the event name. SignUp chooses between two sources, the host configuration and sample data,
 * while the move, leave and win requests take their ids from the game manager's userDetail, which
 * must be filled before they are sent. Each Send method ends in the private Send, which drops the
 * text without notice when there is no socket handler.
 */
#include "duz_event_manager.h"

#include "duz_game_manager.h"
#include "duz_host_config.h"
#include "duz_message_records.h"
#include "duz_socket_handler.h"
#include "tolvi/core/format.h"
#include "tolvi/core/random.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace json = tolvi::json;

namespace {

constexpr const char* kFreshKey = "isGameStartFresh";
constexpr const char* kSampleName = "Aarav";
constexpr const char* kSampleAvatar = "https://picsum.photos/id/64/128/128";
constexpr const char* kSampleMobile = "987654321";
constexpr const char* kOneNumberMode = "1 NUMBER";

template <class T>
std::string envelope(const char* name, T data) {
  // The record is taken by value and moved on, so callers that move theirs in must not read it
  // afterwards.
  return json::write(RequestEnvelope<T>{name, std::move(data)});
}

std::string deviceId() {
  // Without a current device the id is an empty string and the sign-up is still built.
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

}  // namespace

void DUZ_MARLO_TOLVI_EventManager::onStart() {
  // Until this has run userName is empty, so a developer-mode sign-up needs the component to have
  // started.
  userName = std::string(kSampleName) + std::to_string(core::Random::shared().intRange(0, 900));
}

bool DUZ_MARLO_TOLVI_EventManager::IsGameStartFresh() {
  auto* store = tolvi::prefs::Store::current();
  // With no store nothing can record an earlier sign-up, so the answer is then true each time.
  return store == nullptr || store->getInt(kFreshKey, 0) == 0;
}

std::string DUZ_MARLO_TOLVI_EventManager::SignUp(int playerCount) {
  auto* manager = gameManager();
  // A missing manager counts as host mode; the sample data is used only when a manager exists and
  // its gameRunOnSDK is false.
  if (manager == nullptr || manager->gameRunOnSDK) {
    const TolviSDK::SDKConfigData& config = hostConfig();
    HostSignUpData data;
    data.acessToken = config.accessToken.str();
    data.userId = config.selfUserDetails.userID.str();
    // No player list: the own display name stands in.
    data.userName = config.playerData.empty() ? config.selfUserDetails.displayName.str() : config.playerData.front().name.str();
    data.profilePic = config.selfUserDetails.avatar.str();
    // A text that parseFloat cannot read is sent as a fee of 0.
    data.entryFee = core::parseFloat(core::formatGeneral(config.lobbyData.entryFee)).value_or(0);
    data.minPlayer = config.lobbyData.minPlayer;
    data.noOfPlayer = config.lobbyData.noOfPlayer;
    data.winningAmount = core::formatGeneral(config.lobbyData.winningAmount);
    data.gameId = config.gameData.gameId.str();
    data.lobbyId = config.lobbyData._id.str();
    data.isFTUE = config.lobbyData.IsFTUE;
    data.gameModeId = config.lobbyData.gameModeId.str();
    data.isBot = false;
    data.mode = config.lobbyData.gameModeName.str() != kOneNumberMode;
    data.latitude = core::formatGeneral(config.location.latitude);
    data.longitude = core::formatGeneral(config.location.longitude);
    data.token = kTokenPlaceholder;
    return envelope(kSignUp, std::move(data));
  }
  DeveloperSignUpData data;
  data.userId = deviceId();
  data.acessToken = deviceId();
  data.userName = userName;
  data.userProfile = kSampleAvatar;
  data.mobileNumber = kSampleMobile;
  data.token = kTokenPlaceholder;
  data.playerCount = playerCount;
  // Read before the preference is set below; the other way round even the first sign-up would
  // report false. As the write happens while the text is built, calling SignUp without sending the
  // result also uses up the fresh state.
  data.isGameStartFresh = IsGameStartFresh();
  if (auto* store = tolvi::prefs::Store::current()) store->setInt(kFreshKey, 1);
  return envelope(kSignUp, std::move(data));
}

void DUZ_MARLO_TOLVI_EventManager::SendSignUp(int playerCount) { Send(SignUp(playerCount), kSignUp); }

std::string DUZ_MARLO_TOLVI_EventManager::MoveToken(int pawn) const {
  MoveRequestData data;
  // Without a manager the request is still built, holding the pawn and the record's default values
  // for the rest.
  if (auto* manager = gameManager()) {
    data.userId = manager->userDetail.userId;
    data.tableId = manager->userDetail.tableId;
    data.seatIndex = manager->thisPlayerSeatIndex;
    data.moveNumber = manager->diceValue;
  }
  data.pawn = pawn;
  return envelope(kMove, std::move(data));
}

void DUZ_MARLO_TOLVI_EventManager::SendMoveToken(int pawn) { Send(MoveToken(pawn), kMove); }

void DUZ_MARLO_TOLVI_EventManager::SendLeaveTable() {
  LeaveTableRequestData data;
  if (auto* manager = gameManager()) {
    data.userId = manager->userDetail.userId;
    data.tableId = manager->userDetail.tableId;
  }
  Send(envelope(kLeaveTable, std::move(data)), kLeaveTable);
}

void DUZ_MARLO_TOLVI_EventManager::SendWinConfirmationEvent() {
  WinConfirmationData data;
  if (auto* manager = gameManager()) data.userId = manager->userDetail.userId;
  Send(envelope(kWinConfirmation, std::move(data)), kWinConfirmation);
}

std::string DUZ_MARLO_TOLVI_EventManager::HeartBeat() { return envelope(kHeartBeat, HeartBeatData{"cfdsff"}); }

void DUZ_MARLO_TOLVI_EventManager::SendHeartBeatEvent() {
  // The text has no changing part, so it is built on the first heartbeat and reused. If HeartBeat
  // ever came to depend on live state, this static would keep sending the first value.
  static const std::string kHeartBeatText = HeartBeat();
  Send(kHeartBeatText, kHeartBeat);
}

void DUZ_MARLO_TOLVI_EventManager::Send(const std::string& envelope, const char* name) {
  auto* manager = gameManager();
  // The singleton is a fallback for a missing manager only. A manager whose socketHandler is null
  // does not fall back to it, and the request is dropped.
  DUZ_MARLO_TOLVI_SocketHandler* socket = manager != nullptr ? manager->socketHandler : DUZ_MARLO_TOLVI_SocketHandler::instance();
  if (socket != nullptr) socket->SendEventData(envelope, name);
}

}  // namespace DUZ_MARLO_TOLVI
