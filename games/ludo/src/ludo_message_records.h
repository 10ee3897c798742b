/*
 * Carries the Ludo protocol between JSON and the game as plain structs without behaviour. Each
 * struct names its members in a `TOLVI_JSON_FIELDS` line, and those names are the keys on the
 * wire, so renaming a member changes the protocol. A message is typically an outer struct whose
 * `data` member holds the real content, with `metrics` or `en` beside it where the message has
 * them. Because absent members keep their defaults, a reader must know which defaults can also be
 * real values.
 */
#pragma once
// The records of the Ludo protocol: the metrics object, every request, every acknowledgement the
// client reads and every server message body. Inbound records are read by member name, case
// sensitive; an absent member, or one of the wrong type, keeps its default (a wrong type is
// logged). Requests are written member by member in declaration order, every member present.

#include <cstdint>
#include <string>
#include <vector>

#include "tolvi/gamenet/server_popup.h"
#include "tolvi/json/json.h"

namespace LudoClassic {

using tolvi::json::Text;

// Exact keys make `data` and `Data` different members, and `FieldDefault` limits the damage of a
// wrong type to that one field: the rest of the record is still read.
inline constexpr tolvi::json::RecordOptions kInboundReadOptions{.keys = tolvi::json::KeyMatch::Exact,
                                                                .wrongType = tolvi::json::WrongType::FieldDefault};

// ---- Metrics ---------------------------------------------------------------------------------

struct Metrics {
  std::string uuid;
  std::string ctst;
  std::string srct;
  // Text here but a 64-bit integer in `AnswerMetrics`, so the two records can't stand in for each
  // other.
  std::string srpt;
  std::string crst;
  std::string userId;
  int apkVersion = 0;
  std::string tableId;
  TOLVI_JSON_FIELDS(Metrics, uuid, ctst, srct, srpt, crst, userId, apkVersion, tableId)
};

// Differs from `Metrics` only in the type of `srpt`. An answer with a number there, read into
// `Metrics`, would count as a wrong type and leave the field empty.
struct AnswerMetrics {
  std::string uuid;
  std::string ctst;
  std::string srct;
  std::int64_t srpt = 0;
  std::string crst;
  std::string userId;
  int apkVersion = 0;
  std::string tableId;
  TOLVI_JSON_FIELDS(AnswerMetrics, uuid, ctst, srct, srpt, crst, userId, apkVersion, tableId)
};

// ---- Requests --------------------------------------------------------------------------------

struct SignRequestDataSDK {
  // The key is sent exactly as spelled here, so the spelling must stay in step with the server.
  std::string acessToken;
  int minPlayer = 0;
  int maxPlayer = 0;
  std::string lobbyId;
  std::string gameId;
  std::string userId;
  std::string username;
  std::string userProfile;
  // Both amounts are text in this request, while `SignRequestData` sends them as integers; a value
  // needs converting when moved between the two.
  std::string entryFee;
  std::string winningAmount;
  bool isUseBot = false;
  bool isFTUE = false;
  std::string deviceId;
  std::string gameType;
  std::string projectType;
  std::string gameModeId;
  std::string gameModeName;
  std::string tokenColor;
  // A new member has to be added here as well as above, at the same place in the order.
  TOLVI_JSON_FIELDS(SignRequestDataSDK, acessToken, minPlayer, maxPlayer, lobbyId, gameId, userId, username, userProfile,
                    entryFee, winningAmount, isUseBot, isFTUE, deviceId, gameType, projectType, gameModeId, gameModeName,
                    tokenColor)
};
struct SignRequestSDk {
  SignRequestDataSDK data;
  TOLVI_JSON_FIELDS(SignRequestSDk, data)
};

struct SignRequestData {
  std::string lobbyId;
  // The only amount key written with an underscore; the SDK request uses `winningAmount`.
  int winning_amount = 0;
  std::string username;
  std::string userId;
  int maxPlayer = 0;
  std::string userProfile;
  int entryFee = 0;
  std::string gameType;
  TOLVI_JSON_FIELDS(SignRequestData, lobbyId, winning_amount, username, userId, maxPlayer, userProfile, entryFee, gameType)
};
struct SignRequest {
  SignRequestData data;
  TOLVI_JSON_FIELDS(SignRequest, data)
};

struct ReconnectData {
  std::string roomName;
  std::string userId;
  TOLVI_JSON_FIELDS(ReconnectData, roomName, userId)
};
struct Reconnect {
  Metrics metrics;
  ReconnectData data;
  TOLVI_JSON_FIELDS(Reconnect, metrics, data)
};

struct LeaveTableData {
  // True by default, so a request sent untouched says the player chose to leave. The server's
  // `LeaveTableEventData` starts from false instead.
  bool userSelfLeave = true;
  TOLVI_JSON_FIELDS(LeaveTableData, userSelfLeave)
};
struct LevaeTable {
  Metrics metrics;
  LeaveTableData data;
  TOLVI_JSON_FIELDS(LevaeTable, metrics, data)
};

// Has no `data` member: the request is just the metrics object.
struct DiceAnimationSend {
  Metrics metrics;
  TOLVI_JSON_FIELDS(DiceAnimationSend, metrics)
};

struct MoveTokenData {
  int tokenMove = 0;
  bool flashMove = false;
  TOLVI_JSON_FIELDS(MoveTokenData, tokenMove, flashMove)
};
// Carries no metrics, unlike `Reconnect` or `ScoreView`, so the body holds only the token and the
// flash flag.
struct MoveToken {
  MoveTokenData data;
  TOLVI_JSON_FIELDS(MoveToken, data)
};

struct ScoreViewData {
  // Ends in a capital D, unlike the `userId` key of the other records, and so is a different key.
  std::string userID;
  int seatIndex = 0;
  int tokenIndex = 0;
  TOLVI_JSON_FIELDS(ScoreViewData, userID, seatIndex, tokenIndex)
};
struct ScoreView {
  Metrics metrics;
  ScoreViewData data;
  TOLVI_JSON_FIELDS(ScoreView, metrics, data)
};

struct EmojiRequestData {
  std::string userId;
  std::string tableId;
  int emoji = 0;
  std::string message;
  TOLVI_JSON_FIELDS(EmojiRequestData, userId, tableId, emoji, message)
};
struct EmojiRequest {
  // The event name also travels inside the body, already filled in; the other requests here have
  // no `en` member.
  std::string en = "EMOJI";
  EmojiRequestData data;
  TOLVI_JSON_FIELDS(EmojiRequest, en, data)
};

struct HeartBeatData {
  // Pings are numbered from 1, so the default 0 matches no ping that was sent. The reply has no
  // record here, because `HeartBeatManager` takes it as raw JSON: its number may also arrive as
  // text.
  int Nid = 0;
  TOLVI_JSON_FIELDS(HeartBeatData, Nid)
};
struct HeartBeatRequest {
  Metrics metrics;
  HeartBeatData data;
  TOLVI_JSON_FIELDS(HeartBeatRequest, metrics, data)
};

// ---- Acknowledgements ------------------------------------------------------------------------

struct PlayerInfo {
  int seatIndex = 0;
  std::string userId;
  std::string username;
  std::string avatar;
  // Empty when absent, so check the size before indexing by token.
  std::vector<int> tokenDetails;
  int score = 0;
  int missedTurnCount = 0;
  int highestToken = 0;
  double remainingTimer = 0;
  TOLVI_JSON_FIELDS(PlayerInfo, seatIndex, userId, username, avatar, tokenDetails, score, missedTurnCount, highestToken,
                    remainingTimer)
};

struct UserTurnDetails {
  int currentTurnSeatIndex = 0;
  bool isExtraTurn = false;
  double remainingTimer = 0;
  bool isExtraTime = false;
  int diceValue = 0;
  bool isDiceAnimated = false;
  TOLVI_JSON_FIELDS(UserTurnDetails, currentTurnSeatIndex, isExtraTurn, remainingTimer, isExtraTime, diceValue, isDiceAnimated)
};

struct SignUpResponceData {
  bool isAbleToReconnect = false;
  std::string roomName;
  int activePlayer = 0;
  int numberOfPlayers = 0;
  std::string tableState;
  // Kept as raw JSON, so whatever type the server sends is held as it came; the user of the value
  // must test its type.
  tolvi::json::Value leftPlayerInfo;
  std::vector<PlayerInfo> playerInfo;
  // Together with `playerMoves` this is the kind of pair `numberModeMove` takes: 24 left picks the
  // first entry, and the default 0 yields no move.
  int movesLeft = 0;
  int thisPlayerSeatIndex = 0;
  std::vector<int> playerMoves;
  UserTurnDetails userTurnDetails;
  double turnTimer = 0;
  double extraTimer = 0;
  double gameTimer = 0;
  double mainGameTimer = 0;
  bool isSix = false;
  int sixCount = 0;
  int userTurnCount = 0;
  std::string gameType;
  TOLVI_JSON_FIELDS(SignUpResponceData, isAbleToReconnect, roomName, activePlayer, numberOfPlayers, tableState,
                    leftPlayerInfo, playerInfo, movesLeft, thisPlayerSeatIndex, playerMoves, userTurnDetails, turnTimer,
                    extraTimer, gameTimer, mainGameTimer, isSix, sixCount, userTurnCount, gameType)
};

// The ids occur both at the top level and inside `metrics`. Each copy is read on its own, so one
// may be empty while the other is set.
struct SignUpResponce {
  SignUpResponceData data;
  AnswerMetrics metrics;
  std::string userId;
  std::string tableId;
  TOLVI_JSON_FIELDS(SignUpResponce, data, metrics, userId, tableId)
};

struct LeaveTableEData {
  // False by default, so an acknowledgement without this member reads as a failed leave.
  bool success = false;
  tolvi::json::Value error;
  // -1 keeps a missing seat apart from seat 0.
  int playerSeatIndex = -1;
  TOLVI_JSON_FIELDS(LeaveTableEData, success, error, playerSeatIndex)
};
struct LeaveTableE {
  LeaveTableEData data;
  AnswerMetrics metrics;
  std::string userId;
  std::string tableId;
  TOLVI_JSON_FIELDS(LeaveTableE, data, metrics, userId, tableId)
};

// ---- Server messages (the inner message, from "en") -------------------------------------------

struct WaitingTimer {
  double waitingTimer = 0;
  TOLVI_JSON_FIELDS(WaitingTimer, waitingTimer)
};
// Shares `WaitingTimer` with `GameMainTimer`, so a change to that record alters both messages.
struct GameTimeStart {
  std::string en;
  WaitingTimer data;
  TOLVI_JSON_FIELDS(GameTimeStart, en, data)
};
struct GameMainTimer {
  std::string en;
  WaitingTimer data;
  TOLVI_JSON_FIELDS(GameMainTimer, en, data)
};

struct TokenPosition {
  int seatIndex = 0;
  std::vector<int> tokenDetails;
  TOLVI_JSON_FIELDS(TokenPosition, seatIndex, tokenDetails)
};
struct UserTimeStartData {
  int startTurnSeatIndex = 0;
  int diceValue = 0;
  bool isExtraTurn = false;
  int movesLeft = 0;
  // Each entry names its own seat; match on `seatIndex` instead of relying on the position in the
  // list.
  std::vector<TokenPosition> tokenPosition;
  int userTurnCount = 0;
  TOLVI_JSON_FIELDS(UserTimeStartData, startTurnSeatIndex, diceValue, isExtraTurn, movesLeft, tokenPosition, userTurnCount)
};
struct UserTimeStart {
  std::string en;
  UserTimeStartData data;
  TOLVI_JSON_FIELDS(UserTimeStart, en, data)
};

struct DiceAnimationResponceData {
  int startTurnSeatIndex = 0;
  int diceValue = 0;
  bool autoMove = false;
  bool isExtraTurn = false;
  // The default 0 is also a valid token index, so test `autoMove` before using it.
  int autoMoveToken = 0;
  bool isSix = false;
  int sixCount = 0;
  TOLVI_JSON_FIELDS(DiceAnimationResponceData, startTurnSeatIndex, diceValue, autoMove, isExtraTurn, autoMoveToken, isSix,
                    sixCount)
};
struct DiceAnimationResponce {
  DiceAnimationResponceData data;
  TOLVI_JSON_FIELDS(DiceAnimationResponce, data)
};

struct SeatScore {
  int seatIndex = 0;
  int score = 0;
  TOLVI_JSON_FIELDS(SeatScore, seatIndex, score)
};
struct SeatHighestToken {
  int seatIndex = 0;
  int highestToken = 0;
  TOLVI_JSON_FIELDS(SeatHighestToken, seatIndex, highestToken)
};
struct TokenMoveData {
  int tokenMove = 0;
  int movementValue = 0;
  bool isCapturedToken = false;
  // The captured token and seat default to 0, which looks like a real token and seat, so they mean
  // nothing until `isCapturedToken` is true. `isExtraScore` guards the extra score members in the
  // same way.
  int capturedTokenIndex = 0;
  int capturedSeatIndex = 0;
  std::vector<SeatScore> updatedScore;
  bool isExtraScore = false;
  int extraScorePlayerIndex = 0;
  int extraScore = 0;
  int captureTokenDecScore = 0;
  int killedTokenHomePosition = 0;
  std::vector<SeatHighestToken> playerFurthestTokenIndex;
  TOLVI_JSON_FIELDS(TokenMoveData, tokenMove, movementValue, isCapturedToken, capturedTokenIndex, capturedSeatIndex,
                    updatedScore, isExtraScore, extraScorePlayerIndex, extraScore, captureTokenDecScore,
                    killedTokenHomePosition, playerFurthestTokenIndex)
};
struct TokenMove {
  std::string en;
  TokenMoveData data;
  TOLVI_JSON_FIELDS(TokenMove, en, data)
};

struct LeaveTableEventData {
  int playerSeatIndex = -1;
  bool userSelfLeave = false;
  TOLVI_JSON_FIELDS(LeaveTableEventData, playerSeatIndex, userSelfLeave)
};
struct LeaveTableEvent {
  LeaveTableEventData data;
  TOLVI_JSON_FIELDS(LeaveTableEvent, data)
};

struct ExtraTimeData {
  int startTurnSeatIndex = 0;
  int diceValue = 0;
  // 64 bits wide, since a timestamp can exceed the 2147483647 an int holds.
  std::int64_t resumeTimeStamp = 0;
  double remainingTimer = 0;
  TOLVI_JSON_FIELDS(ExtraTimeData, startTurnSeatIndex, diceValue, resumeTimeStamp, remainingTimer)
};
struct ExtraTime {
  ExtraTimeData data;
  TOLVI_JSON_FIELDS(ExtraTime, data)
};

struct AlertMessageData {
  std::string message;
  // An absent code reads as 0 and can't be told from a 0 that was sent.
  int errorCode = 0;
  TOLVI_JSON_FIELDS(AlertMessageData, message, errorCode)
};
struct AlertMessage {
  std::string en;
  AlertMessageData data;
  TOLVI_JSON_FIELDS(AlertMessage, en, data)
};

struct TurnMissData {
  int playerSeatIndex = 0;
  int totalTurnMissCounter = 0;
  double remainingTimer = 0;
  TOLVI_JSON_FIELDS(TurnMissData, playerSeatIndex, totalTurnMissCounter, remainingTimer)
};
struct TurnMiss {
  std::string en;
  TurnMissData data;
  TOLVI_JSON_FIELDS(TurnMiss, en, data)
};

// Describes a player with other keys than `PlayerInfo`: `playerSeatIndex` and `userProfile` here,
// `seatIndex` and `avatar` there. Copying between them has to be done member by member.
struct JoinPlayerInfo {
  int playerSeatIndex = 0;
  std::string userId;
  std::string username;
  std::string userProfile;
  TOLVI_JSON_FIELDS(JoinPlayerInfo, playerSeatIndex, userId, username, userProfile)
};
struct JoinTableData {
  std::vector<JoinPlayerInfo> playerInfo;
  int thisPlayerSeatIndex = 0;
  double turnTimer = 0;
  double extraTimer = 0;
  std::vector<int> playerMoves;
  std::string tableId;
  std::string queueKey;
  int maxPlayerCount = 0;
  std::string winningAmount;
  TOLVI_JSON_FIELDS(JoinTableData, playerInfo, thisPlayerSeatIndex, turnTimer, extraTimer, playerMoves, tableId, queueKey,
                    maxPlayerCount, winningAmount)
};
// Holds only three of the members of `AnswerMetrics`, with `srpt` again as a 64-bit integer.
struct JoinTableMetrics {
  std::int64_t srpt = 0;
  std::string tableId;
  std::string userId;
  TOLVI_JSON_FIELDS(JoinTableMetrics, srpt, tableId, userId)
};
struct JoinTableResponce {
  JoinTableData data;
  JoinTableMetrics metrics;
  std::string userId;
  std::string tableId;
  TOLVI_JSON_FIELDS(JoinTableResponce, data, metrics, userId, tableId)
};

struct TieBreakerUser {
  int seatIndex = 0;
  // -1 lies below every path index (0 to 56), so a missing value can't pass for a square on the
  // path.
  int furthestToken = -1;
  int tokenIndex = 0;
  TOLVI_JSON_FIELDS(TieBreakerUser, seatIndex, furthestToken, tokenIndex)
};
struct TieBreakerData {
  int winnerIndex = 0;
  bool isCancelToken = false;
  std::vector<TieBreakerUser> userData;
  TOLVI_JSON_FIELDS(TieBreakerData, winnerIndex, isCancelToken, userData)
};
struct TieBreakerModel {
  TieBreakerData data;
  TOLVI_JSON_FIELDS(TieBreakerModel, data)
};

struct BattlePlayer {
  std::string userId;
  std::string username;
  int seatIndex = 0;
  bool isPlaying = false;
  std::string avatar;
  int score = 0;
  double winAmount = 0;
  std::string winType;
  TOLVI_JSON_FIELDS(BattlePlayer, userId, username, seatIndex, isPlaying, avatar, score, winAmount, winType)
};
struct BattlePayload {
  std::vector<BattlePlayer> players;
  TOLVI_JSON_FIELDS(BattlePayload, players)
};
struct BattleFinishData {
  // A string despite its yes-or-no name: a JSON boolean would be a wrong type and leave it empty.
  std::string showResultOnAlert;
  BattlePayload payload;
  TOLVI_JSON_FIELDS(BattleFinishData, showResultOnAlert, payload)
};
// The players sit three levels down, at `data.payload.players`; if a level is absent the list is
// simply empty.
struct BattleFinish {
  std::string en;
  BattleFinishData data;
  TOLVI_JSON_FIELDS(BattleFinish, en, data)
};

struct ScoreViewResData {
  int score = 0;
  int tokenIndex = 0;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(ScoreViewResData, score, tokenIndex, seatIndex)
};
struct ScoreViewRes {
  ScoreViewResData data;
  TOLVI_JSON_FIELDS(ScoreViewRes, data)
};

// The content's layout belongs to the kit's `ServerPopupData`, so its keys are changed there.
struct PopUp {
  tolvi::gamenet::ServerPopupData data;
  TOLVI_JSON_FIELDS(PopUp, data)
};

struct EmojiData {
  std::string userId;
  std::string tableId;
  int emoji = 0;
  std::string message;
  TOLVI_JSON_FIELDS(EmojiData, userId, tableId, emoji, message)
};
struct EmojiResponse {
  // The capital letter is part of the key. With exact matching a lower-case `data` would not fill
  // it, and the message would keep empty defaults.
  EmojiData Data;
  TOLVI_JSON_FIELDS(EmojiResponse, Data)
};

}  // namespace LudoClassic
