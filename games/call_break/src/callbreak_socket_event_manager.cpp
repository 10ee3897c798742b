/*
 * Builds the JSON texts of the requests that the connection sends. Each builder fills a small
 * field struct, or uses a fixed text when there is nothing to say, and the struct is wrapped under
 * a single "data" key. Values are read from the host configuration, the game state and the
 * received records at the moment of the call, so those must be up to date before a request is
 * built. A missing game state or record gives a fallback value instead of a failure.
 */
#include "callbreak_socket_event_manager.h"

#include "callbreak_decimal_text.h"
#include "callbreak_gs.h"
#include "callbreak_host_config.h"
#include "callbreak_received_records.h"
#include "tolvi/device/device.h"
#include "tolvi/json/json.h"

namespace CallBreak_Socketmanager {

namespace {

using MarloGamesCallBreak::CallBreak_GS;
using MarloGamesCallBreak::hostConfig;
using MarloGamesCallBreak::plainDecimalText;

template <class T>
struct Envelope {
  T data;
  TOLVI_JSON_FIELDS(Envelope, data)
};

// A bid of 5 from seat 2 becomes {"data":{"seatIndex":2,"bid":5}}.
template <class T>
std::string envelope(T fields) {
  return tolvi::json::write(Envelope<T>{std::move(fields)});
}

// The member names are the keys of the request, odd spellings included, so renaming one changes
// what the server receives. Player counts, amounts and coordinates travel as text, while
// totalRound is a number.
struct SignUpFields {
  bool isAlredyPlaying = false;
  std::string acessToken, minPlayer, noOfPlayer, lobbyId;
  bool isUseBot = false;
  std::string entryFee, moneyMode;
  int totalRound = 0;
  std::string winningAmount, userName, userId, profilePic, gameId;
  bool isFTUE = false;
  bool fromBack = false;
  std::string deviceId;
  bool isPlay = false;
  std::string latitude, longitude, gameModeId;
  TOLVI_JSON_FIELDS(SignUpFields, isAlredyPlaying, acessToken, minPlayer, noOfPlayer, lobbyId,
                    isUseBot, entryFee, moneyMode, totalRound, winningAmount, userName, userId,
                    profilePic, gameId, isFTUE, fromBack, deviceId, isPlay, latitude, longitude,
                    gameModeId)
};

struct BidFields {
  int seatIndex = 0;
  int bid = 0;
  TOLVI_JSON_FIELDS(BidFields, seatIndex, bid)
};

struct ThrowFields {
  int seatIndex = 0;
  std::string card;
  TOLVI_JSON_FIELDS(ThrowFields, seatIndex, card)
};

struct TableFields {
  std::string tableId;
  TOLVI_JSON_FIELDS(TableFields, tableId)
};

struct LeaveFields {
  std::string tableId;
  bool isLeaveFromScoreBoard = false;
  std::string flag;
  TOLVI_JSON_FIELDS(LeaveFields, tableId, isLeaveFromScoreBoard, flag)
};

struct UserFields {
  std::string userId;
  TOLVI_JSON_FIELDS(UserFields, userId)
};

// Has the same outer shape as the output of envelope, with no fields inside.
constexpr const char* kNoFields = R"({"data":{}})";

// Gives -1, which is no seat, while there is no game state.
int ownSeat() {
  auto* gs = CallBreak_GS::Inst();
  return gs != nullptr ? gs->userinfo.Player_Seat : -1;
}

// The table id is known only from the sign-up answer; without the received records it is empty.
std::string signedUpTableId() {
  auto* received = CallBreak_ReceivedRecords::Inst();
  return received != nullptr ? received->signUpResponseHandler.tableId.str() : std::string();
}

}  // namespace

// Every text is built afresh from the current configuration, so a reconnect picks up changed
// values. Without a game state both isAlredyPlaying and fromBack are sent as false, and without a
// device the id is empty.
std::string CallBreak_SocketEventManager::SignUp_New() {
  const TolviSDK::SDKConfigData& config = hostConfig();
  const auto& lobby = config.lobbyData;
  const auto& self = config.selfUserDetails;
  auto* gs = CallBreak_GS::Inst();
  auto* device = tolvi::device::Device::current();
  SignUpFields f;
  f.isAlredyPlaying = gs != nullptr && gs->isAlredyPlaying;
  f.acessToken = config.accessToken.str();
  f.minPlayer = std::to_string(lobby.minPlayer);
  f.noOfPlayer = std::to_string(lobby.noOfPlayer);
  f.lobbyId = lobby._id.str();
  f.isUseBot = lobby.isUseBot;
  // Amounts go through plainDecimalText, as do the coordinates below, because they are sent as
  // text and not as JSON numbers.
  f.entryFee = plainDecimalText(lobby.entryFee);
  f.moneyMode = lobby.moneyMode.str();
  f.totalRound = lobby.noOfRounds;
  f.winningAmount = plainDecimalText(lobby.winningAmount);
  f.userName = self.displayName.str();
  f.userId = self.userID.str();
  f.profilePic = self.avatar.str();
  f.gameId = config.gameData.gameId.str();
  f.isFTUE = lobby.IsFTUE;
  f.fromBack = gs != nullptr && gs->fromBack;
  f.deviceId = device != nullptr ? device->uniqueId() : std::string();
  f.isPlay = config.gameData.isPlay;
  f.latitude = plainDecimalText(config.location.latitude);
  f.longitude = plainDecimalText(config.location.longitude);
  f.gameModeId = lobby.gameModeId.str();
  return envelope(std::move(f));
}

std::string CallBreak_SocketEventManager::HEART_BEAT() { return kNoFields; }

// The seat is the caller's here, whereas ThrowCard takes it from the game state.
std::string CallBreak_SocketEventManager::USER_BID(int seatIndex, int amount) {
  return envelope(BidFields{seatIndex, amount});
}

std::string CallBreak_SocketEventManager::ThrowCard(const std::string& throwCard) {
  return envelope(ThrowFields{ownSeat(), throwCard});
}

std::string CallBreak_SocketEventManager::SHOW_SCORE_BOARD() { return envelope(TableFields{signedUpTableId()}); }

// The flag key is sent with an empty text whichever way the player leaves; only
// isLeaveFromScoreBoard tells the two cases apart.
std::string CallBreak_SocketEventManager::LEAVE_TABLE(bool isLeaveFromScoreBoard) {
  return envelope(LeaveFields{signedUpTableId(), isLeaveFromScoreBoard, ""});
}

std::string CallBreak_SocketEventManager::BACK_IN_GAME_PLAYING() { return kNoFields; }

// Identifies the player by the host's user id, so it can be built before a table id is known.
std::string CallBreak_SocketEventManager::TABLE_INFO() {
  return envelope(UserFields{hostConfig().selfUserDetails.userID.str()});
}

std::string CallBreak_SocketEventManager::HELP() { return envelope(UserFields{hostConfig().selfUserDetails.userID.str()}); }

}  // namespace CallBreak_Socketmanager
