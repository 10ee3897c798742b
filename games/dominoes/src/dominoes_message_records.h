/*
 * Plain value structs that mirror the server's messages, each naming its fields a second time in
 * `TOLVI_JSON_FIELDS` for the JSON reader. Larger messages nest smaller records: `SIGNUPDATA`
 * holds `Data`, which holds the account and the table snapshot, and the snapshot holds seats,
 * players and played tiles. A default cannot be told from a sent 0, false or "". Once read, a
 * record that has a `tileNameProblem` overload can be checked before its tiles are used.
 */
#pragma once
// The records of the Dominoes server's messages, read by key name from the JSON text that each
// event's "data" carries (and from the sign-up's acknowledgement). Field names keep the
// protocol's spellings ("massage", "arrangeTablePiles", "boneYardIndex", "BufferTime").
//
// Rules of the read (`kMessageReadOptions`):
// - Keys match exactly; unknown keys are ignored; missing keys leave 0, false, "" or no list.
// - A value of the wrong type fails the read of the whole message: its handler does not run.
//   A number where a text belongs reads as its text.
// - `tileNameProblem` names the first tile name of a record that is not two pips 0 to 6 joined by
//   "-" (the playable lists also take "a,b"); the receiver drops such a message.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Dominoes {

namespace json = tolvi::json;

// Thanks to `numberToText`, ids and amounts declared as text, such as `bootValue`, may arrive as
// numbers. The reverse does not hold: text in a number field is a wrong type and fails the whole
// message.
inline constexpr json::RecordOptions kMessageReadOptions{
    .keys = json::KeyMatch::Exact, .wrongType = json::WrongType::FailRecord, .numberToText = true};

struct Seat {
  std::string _id, userId, username, profilePicture;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(Seat, _id, userId, username, profilePicture, seatIndex)
};

// One player's state, used as a list in the table snapshot and singly in `JoinTableData`.
struct PlayerDetail {
  std::string _id, userObjectId, userId;
  int totalPoint = 0;
  int roundPoint = 0;
  std::string username, profilePicture, roundTableId, userStatus, socketId;
  int seatIndex = 0;
  bool isFirstTurn = false;
  int turnTimeout = 0;
  std::vector<std::string> currentPiles;
  bool isTurn = false;
  bool isWin = false;
  bool isTie = false;
  // A number here but text in `GAMETABLEINFO` and `WinnerDeclareDatum`, so convert before
  // comparing them.
  double winningAmount = 0;
  bool isLeft = false;
  // Read from its own key, not counted from `currentPiles`; nothing here makes the two agree. The
  // same goes for `movePilesLength`.
  int currentPilesLength = 0;
  std::vector<std::string> movePiles;
  int movePilesLength = 0;
  bool isBufferTime = false;
  // The capital B is part of the key, and keys match exactly, so renaming the field would leave it
  // at 0.
  double BufferTime = 0;
  TOLVI_JSON_FIELDS(PlayerDetail, _id, userObjectId, userId, totalPoint, roundPoint, username, profilePicture,
                    roundTableId, userStatus, socketId, seatIndex, isFirstTurn, turnTimeout, currentPiles, isTurn,
                    isWin, isTie, winningAmount, isLeft, currentPilesLength, movePiles, movePilesLength, isBufferTime,
                    BufferTime)
};

// Both `newPile` and `oldPile` must be tile names. A missing key leaves "", which is none, so it
// makes `tileNameProblem` report the whole snapshot. `position` and `connectPile` are not checked
// there.
struct ArrangeTablePile {
  std::string newPile, oldPile, position, connectPile;
  TOLVI_JSON_FIELDS(ArrangeTablePile, newPile, oldPile, position, connectPile)
};

// The list's entries are objects with an `index` key, not bare numbers, hence a record of one
// field.
struct BoneYardIndex {
  int index = 0;
  TOLVI_JSON_FIELDS(BoneYardIndex, index)
};

// The whole table at one moment. `tileNameProblem` reads its played tiles first, then each
// player's two tile lists.
struct GAMETABLEINFO {
  bool isRejoin = false;
  bool isFTUE = false;
  std::string bootValue;
  int userTurnTimer = 0;
  int winningScores = 0;
  std::string entryFee, roundTableId, tableId;
  int totalPlayers = 0;
  int totalRound = 0;
  int currentRound = 0;
  std::string winningAmount, noOfPlayer;
  std::vector<Seat> seats;
  int seatIndex = 0;
  std::string tableState;
  int currentTurn = 0;
  int currentTurnTimer = 0;
  double remainingRoundTimer = 0;
  std::vector<ArrangeTablePile> arrangeTablePiles;
  std::string massage;
  std::vector<PlayerDetail> playerDetail;
  int board = 0;
  std::vector<BoneYardIndex> boneYardIndex;
  int boneYard = 0;
  bool isPause = false;
  TOLVI_JSON_FIELDS(GAMETABLEINFO, isRejoin, isFTUE, bootValue, userTurnTimer, winningScores, entryFee, roundTableId,
                    tableId, totalPlayers, totalRound, currentRound, winningAmount, noOfPlayer, seats, seatIndex,
                    tableState, currentTurn, currentTurnTimer, remainingRoundTimer, arrangeTablePiles, massage,
                    playerDetail, board, boneYardIndex, boneYard, isPause)
};

struct SIGNUP {
  std::string _id, userId, username;
  double balance = 0;
  TOLVI_JSON_FIELDS(SIGNUP, _id, userId, username, balance)
};

struct Data {
  // The member bears the name of its type and hides it in this scope; the `struct` keyword still
  // finds the type.
  struct SIGNUP SIGNUP;
  GAMETABLEINFO GAME_TABLE_INFO;
  TOLVI_JSON_FIELDS(Data, SIGNUP, GAME_TABLE_INFO)
};

// Keeps the "data" wrapper as a member, whereas the event records below start at the content of
// "data".
struct SIGNUPDATA {
  std::string en;
  Data data;
  TOLVI_JSON_FIELDS(SIGNUPDATA, en, data)
};

struct JoinTableData {
  int totalPlayers = 0;
  PlayerDetail playerDetail;
  TOLVI_JSON_FIELDS(JoinTableData, totalPlayers, playerDetail)
};

struct RoundTimerStartedData {
  double timer = 0;
  TOLVI_JSON_FIELDS(RoundTimerStartedData, timer)
};

struct LockInPeriodData {
  std::string msg;
  TOLVI_JSON_FIELDS(LockInPeriodData, msg)
};

// `piles` is checked as plain tile names, so an "a,b" entry is a problem here, unlike in
// `movePiles`.
struct ShowMyPilesData {
  std::vector<std::string> piles;
  std::string userId;
  int seatIndex = 0;
  int currentRound = 0;
  TOLVI_JSON_FIELDS(ShowMyPilesData, piles, userId, seatIndex, currentRound)
};

struct UserTurnStartDatum {
  // `currentTurn` is text in this record but a number in `GAMETABLEINFO`.
  std::string userId, currentTurn;
  int time = 0;
  int point = 0;
  int pileLength = 0;
  int boneYard = 0;
  int board = 0;
  std::vector<std::string> movePiles;
  int movePilesLength = 0;
  TOLVI_JSON_FIELDS(UserTurnStartDatum, userId, currentTurn, time, point, pileLength, boneYard, board, movePiles,
                    movePilesLength)
};

struct UserTurnStarted {
  std::vector<UserTurnStartDatum> userTurnStartData;
  double gameRemainingTime = 0;
  bool isBufferTime = false;
  double BufferTime = 0;
  TOLVI_JSON_FIELDS(UserTurnStarted, userTurnStartData, gameRemainingTime, isBufferTime, BufferTime)
};

// As in `ArrangeTablePile`, both tile names are required: an empty one counts as a problem.
struct UserThrowPileShow {
  std::string oldPile, newPile, position, userId;
  TOLVI_JSON_FIELDS(UserThrowPileShow, oldPile, newPile, position, userId)
};

struct RoundScoreDatum {
  std::string userId;
  int roundScore = 0;
  int totalScore = 0;
  TOLVI_JSON_FIELDS(RoundScoreDatum, userId, roundScore, totalScore)
};

struct RoundEndEvent {
  std::vector<RoundScoreDatum> roundScoreData;
  int nextRoundStartTime = 0;
  TOLVI_JSON_FIELDS(RoundEndEvent, roundScoreData, nextRoundStartTime)
};

// An empty `pickPile` passes the name check, so code that needs a tile from it must test for ""
// first.
struct userPickPile {
  std::string userId, pickPile, tableId;
  bool isActive = false;
  int pileLength = 0;
  int boneYard = 0;
  int pickPileIndex = 0;
  TOLVI_JSON_FIELDS(userPickPile, userId, pickPile, tableId, isActive, pileLength, boneYard, pickPileIndex)
};

struct UserBonusData {
  std::string userId;
  int bonusPoint = 0;
  int totalPoint = 0;
  std::vector<std::string> openPiles;
  TOLVI_JSON_FIELDS(UserBonusData, userId, bonusPoint, totalPoint, openPiles)
};

struct WinnerDeclareDatum {
  std::string userId;
  int userPoint = 0;
  bool isWin = false;
  bool isTie = false;
  std::string winningAmount;
  TOLVI_JSON_FIELDS(WinnerDeclareDatum, userId, userPoint, isWin, isTie, winningAmount)
};

struct WinnerDeclare {
  std::vector<WinnerDeclareDatum> winnerDeclareData;
  TOLVI_JSON_FIELDS(WinnerDeclare, winnerDeclareData)
};

struct LeaveTable {
  int seatIndex = 0;
  bool playerLeave = false;
  bool isTurnMissExpire = false;
  std::string msg;
  TOLVI_JSON_FIELDS(LeaveTable, seatIndex, playerLeave, isTurnMissExpire, msg)
};

struct ShowPopup {
  bool isPopup = false;
  std::string popupType, message, action;
  TOLVI_JSON_FIELDS(ShowPopup, isPopup, popupType, message, action)
};

// `pileTotal` comes from its own key and is not summed from `userPile`, whose names are checked.
struct PauseTimerDatum {
  std::string userId;
  std::vector<std::string> userPile;
  int pileTotal = 0;
  TOLVI_JSON_FIELDS(PauseTimerDatum, userId, userPile, pileTotal)
};

struct GamePauseTimer {
  std::vector<PauseTimerDatum> pauseTimerData;
  bool isPause = false;
  double gameRemainingTime = 0;
  TOLVI_JSON_FIELDS(GamePauseTimer, pauseTimerData, isPause, gameRemainingTime)
};

// The first tile name of the record that is no tile name, or none.
std::optional<std::string> tileNameProblem(const GAMETABLEINFO& table);
// Only records with tile names to check have an overload. Passing another record does not compile,
// so a new record with tiles needs its own.
std::optional<std::string> tileNameProblem(const ShowMyPilesData& deal);
std::optional<std::string> tileNameProblem(const UserTurnStarted& turn);
std::optional<std::string> tileNameProblem(const UserThrowPileShow& play);
std::optional<std::string> tileNameProblem(const userPickPile& draw);
std::optional<std::string> tileNameProblem(const UserBonusData& bonus);
std::optional<std::string> tileNameProblem(const GamePauseTimer& pause);

}  // namespace Dominoes
