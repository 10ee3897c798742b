/*
 * Defines the connection states and the JSON records exchanged with the game server.
 * SocketEventManager fills the sign-up request and writes it as text; SocketEventReciever reads
 * the answer into nested records and stores it. Each record lists its fields in TOLVI_JSON_FIELDS,
 * so a new member has to be added to that list as well to take part in reading and writing.
 */
#pragma once
// The records on the wire: the events the connection listens on, the sign-up request, the
// heartbeat, and the sign-up answer (stored, read by nothing further).

#include <span>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace OfflineTeenPatti {

enum class SocketState { None = 0, Connect = 1, Running = 2, Error = 3, Disconnect = 4, Connecting = 5 };
// State log lines take their text from this table, so a new state needs an entry here too.
inline constexpr tolvi::json::EnumName<SocketState> kSocketStateNames[] = {
    {"None", SocketState::None},   {"Connect", SocketState::Connect},       {"Running", SocketState::Running},
    {"Error", SocketState::Error}, {"Disconnect", SocketState::Disconnect}, {"Connecting", SocketState::Connecting}};
// The argument's value is unused; its type alone selects this overload.
constexpr std::span<const tolvi::json::EnumName<SocketState>> enumNames(SocketState) { return kSocketStateNames; }

// The Socket.IO events the connection listens on; only SIGN_UP and HEART_BEAT carry traffic.
std::vector<std::string> socketEventNames();

// Member names serve as the JSON keys, so renaming one changes what is sent.
struct SignupRequestData {
  std::string accessToken;
  int minPlayer = 0;
  int noOfPlayer = 0;
  std::string lobbyId;
  bool isUseBot = false;
  // Sent as text, as are latitude and longitude: the builder formats the configured numbers first.
  std::string entryFee;
  std::string moneyMode;
  int totalRound = 0;
  std::string userName;
  std::string rummyType;
  std::string userId;
  std::string profilePic;
  std::string gameId;
  bool isFTUE = false;
  std::string latitude;
  std::string longitude;
  bool fromBack = false;
  std::string gamePoolType;
  // SendSignUpData sets neither this nor platformCommission, isSplit, gameModeId, inPlay, balance,
  // bootAmount or isBot, so they go out with the defaults given here.
  std::string dealType;
  int platformCommission = 0;
  bool isSplit = false;
  std::string gameModeId;
  bool inPlay = false;
  // The builder gives this the same value as noOfPlayer.
  int maximumSeat = 0;
  std::string deviceId;
  int balance = 5000;
  int bootAmount = 250;
  bool isBot = false;
  TOLVI_JSON_FIELDS(SignupRequestData, accessToken, minPlayer, noOfPlayer, lobbyId, isUseBot, entryFee, moneyMode,
                    totalRound, userName, rummyType, userId, profilePic, gameId, isFTUE, latitude, longitude, fromBack,
                    gamePoolType, dealType, platformCommission, isSplit, gameModeId, inPlay, maximumSeat, deviceId,
                    balance, bootAmount, isBot)
};

struct SignupRequest {
  // The builder clears this before writing, since the event name is passed to the send separately.
  std::string en;
  SignupRequestData data;
  TOLVI_JSON_FIELDS(SignupRequest, en, data)
};

struct HeartBeatSenderData {
  std::string heartBeat;
  TOLVI_JSON_FIELDS(HeartBeatSenderData, heartBeat)
};

struct HeartBeatSender {
  // Contains the text that SocketConnection looks for when it keeps heartbeats out of the log.
  std::string en = "HEART_BEAT";
  HeartBeatSenderData data;
  TOLVI_JSON_FIELDS(HeartBeatSender, en, data)
};

struct SignupResponse {
  std::string _id, un, pp, socketid, tableId, gameId, lobbyId;
  // Numbers in the answer are held as double, so whole and fractional values both fit.
  double chips = 0;
  bool isPlay = false, isRobot = false;
  double entryFee = 0, maximumSeat = 0, maxTableCreateLimit = 0, gamePoolType = 0, dealType = 0;
  std::string rummyType;
  TOLVI_JSON_FIELDS(SignupResponse, _id, un, pp, socketid, tableId, gameId, lobbyId, chips, isPlay, isRobot, entryFee,
                    maximumSeat, maxTableCreateLimit, gamePoolType, dealType, rummyType)
};

struct PlayersDetail {
  std::string _id, userId, username, profilePicture;
  // The default is also a possible index, so an absent field cannot be told from a sent 0.
  double seatIndex = 0;
  std::string userStatus;
  bool inGame = false;
  TOLVI_JSON_FIELDS(PlayersDetail, _id, userId, username, profilePicture, seatIndex, userStatus, inGame)
};

struct GameTableInfoDatum {
  std::string tableId;
  double seatIndex = 0;
  std::string gameType;
  double maximumSeat = 0, minimumSeat = 0, entryFee = 0, activePlayers = 0, gameStartTimer = 0, turnTimer = 0;
  std::string tableState;
  // Cards are kept as raw JSON values, so their shape is not checked on reading. The odd spellings
  // here and below are keys matched exactly and must stay.
  std::vector<tolvi::json::Value> closedDeck, opendDeck;
  double turnCount = 0, dealerPlayer = 0;
  std::string declareingPlayer, validDeclaredPlayer;
  double validDeclaredPlayerSI = 0;
  std::vector<PlayersDetail> playersDetail;
  double playersCount = 0;
  TOLVI_JSON_FIELDS(GameTableInfoDatum, tableId, seatIndex, gameType, maximumSeat, minimumSeat, entryFee, activePlayers,
                    gameStartTimer, turnTimer, tableState, closedDeck, opendDeck, turnCount, dealerPlayer,
                    declareingPlayer, validDeclaredPlayer, validDeclaredPlayerSI, playersDetail, playersCount)
};

struct SighUpDataRecieverData {
  SignupResponse signupResponse;
  // A list, so the answer may describe no table, one or several; check for empty before taking the
  // first.
  std::vector<GameTableInfoDatum> gameTableInfoData;
  bool reconnect = false;
  TOLVI_JSON_FIELDS(SighUpDataRecieverData, signupResponse, gameTableInfoData, reconnect)
};

struct SighUpDataReciever {
  std::string en;
  SighUpDataRecieverData data;
  // These sit beside data at the top level; the tableId inside signupResponse is a separate field.
  std::string userId, tableId;
  TOLVI_JSON_FIELDS(SighUpDataReciever, en, data, userId, tableId)
};

}  // namespace OfflineTeenPatti
