/*
 * Declares the plain records that the JSON library fills from server messages and writes out as
 * requests. Each record carries its field list, and a member left out of that list is neither read
 * nor written. Response and Request pair a payload with its name, so a new message takes a payload
 * struct and an alias. The records check nothing themselves: a missing key leaves the default, and
 * a reader cannot tell that from a sent zero, false or empty list.
 */
#pragma once
// The records of the Chowka Bara protocol. Every server message is {"en": NAME, "Data": {...}};
// every request {"en": NAME, "data": {...}} but the heartbeat, whose payload key is "Data".
//
// Reading (`kMessageReadOptions`): keys are the member names, matched exactly first and otherwise
// regardless of letter case (so a payload under "data" reads too); unknown keys are ignored and
// missing ones keep their defaults; a value of another JSON type, a null where a number or a
// boolean belongs, or a number outside its member's range fails the read, and the message is
// dropped whole. The server's spellings stay ("diseNumberArr", "diseRolledCount", "winResopnse",
// "iskill", "killAddTime").
//
// Writing (`kRequestWriteOptions`): every member, in order; a text that holds nothing as null and
// a double always with a decimal point (1.0, 0.0).
//
// "turnStartAt" and the sign-up answer's "mobileNumber" are 64-bit everywhere: the client never
// reads them, and a value past 32 bits must not drop the message that carries them.

#include <cstdint>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Quelvar::Chowka_Bara {

using tolvi::json::Text;

// One bad member costs the whole message, so a member's type decides which messages get through:
// with timer declared int, a payload of {"timer": "5"} is dropped.
inline constexpr tolvi::json::RecordOptions kMessageReadOptions{.keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive,
                                                                .wrongType = tolvi::json::WrongType::FailRecord,
                                                                .nullKeepsDefault = false};

// The point applies to doubles alone: bootValue 50 goes out as 50.0, while an int such as
// minPlayer 2 stays 2.
inline constexpr tolvi::json::RecordOptions kRequestWriteOptions{.absentTextAsNull = true, .alwaysPoint = true};

// A text member of a request: absent (written null) when it holds nothing.
inline Text requestText(const std::string& value) { return value.empty() ? Text() : Text(value); }

// ---- nested records ----

struct PawnsArray {
  // One token, despite the plural name; the vectors of this type hold the several.
  int pawnNumber = 0;
  int pawnPosition = 0;
  int pawnPositionNew = 0;
  TOLVI_JSON_FIELDS(PawnsArray, pawnNumber, pawnPosition, pawnPositionNew)
};

// One seat, as the table and rejoin messages list it. A missing seatIndex reads as 0, the same as
// a sent 0.
struct PlayersArrays {
  Text userId, userName, userProfile;
  int seatIndex = 0;
  int timeOut = 0;
  int extraTimer = 0;
  int moveLeft = 0;
  bool isLeave = false;
  std::vector<PawnsArray> pawnsArray;
  int rejoin = 0;
  bool winResopnse = false;
  bool kill = false;
  // Raw JSON values, so elements of different types are accepted; a vector of int would fail the
  // read, and lose the message, on a null or a text element.
  std::vector<tolvi::json::Value> multipleDiceNumber;
  bool mode = false;
  int killAddTime = 0;
  TOLVI_JSON_FIELDS(PlayersArrays, userId, userName, userProfile, seatIndex, timeOut, extraTimer, moveLeft, isLeave,
                    pawnsArray, rejoin, winResopnse, kill, multipleDiceNumber, mode, killAddTime)
};

// Only the seat is kept from an entry. Other keys, such as a score, are skipped as unknown, so
// using one needs a new member and its place in the field list.
struct AllUserScore {
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(AllUserScore, seatIndex)
};

struct WinningArray {
  Text userId, userName;
  int seatIndex = 0;
  bool isWinner = false;
  bool isLeave = false;
  Text userProfile;
  TOLVI_JSON_FIELDS(WinningArray, userId, userName, seatIndex, isWinner, isLeave, userProfile)
};

// ---- server messages: payloads ----

struct SignupResponseData {
  Text userId, userName, userProfile;
  // An int ends at 2147483647, so a number such as 3000000000 would fail the read and lose the
  // sign-up answer.
  std::int64_t mobileNumber = 0;
  int chips = 0;
  Text token;
  int playerCount = 0;
  Text socketId, tableId;
  TOLVI_JSON_FIELDS(SignupResponseData, userId, userName, userProfile, mobileNumber, chips, token, playerCount, socketId,
                    tableId)
};

// The rejoin record repeats all these members without sharing a base, so a change of type here has
// to be made there too.
struct TableResponseData {
  Text tableId;
  int bootValue = 0;
  int currentTurn = 0;
  std::int64_t turnStartAt = 0;
  int diseNumber = 0;
  int maxPlayers = 0;
  int baseTurnTimerValue = 0;
  int extraTurnTimerValue = 0;
  int totalMoves = 0;
  // Seats are read as part of the same message: one wrongly typed member in one seat, or in one of
  // its tokens, drops the table with it.
  std::vector<PlayersArrays> playersArray;
  bool isGameStart = false;
  bool isWinning = false;
  bool isLeaveLock = false;
  TOLVI_JSON_FIELDS(TableResponseData, tableId, bootValue, currentTurn, turnStartAt, diseNumber, maxPlayers,
                    baseTurnTimerValue, extraTurnTimerValue, totalMoves, playersArray, isGameStart, isWinning, isLeaveLock)
};

// The members of PlayersArrays plus score, without mode and killAddTime. The two share no base, so
// a member common to both has to be changed in both.
struct NewUserResponseData {
  Text userId, userName, userProfile;
  int seatIndex = 0;
  int timeOut = 0;
  int score = 0;
  int extraTimer = 0;
  int moveLeft = 0;
  bool isLeave = false;
  std::vector<PawnsArray> pawnsArray;
  int rejoin = 0;
  bool winResopnse = false;
  bool kill = false;
  std::vector<tolvi::json::Value> multipleDiceNumber;
  TOLVI_JSON_FIELDS(NewUserResponseData, userId, userName, userProfile, seatIndex, timeOut, score, extraTimer, moveLeft,
                    isLeave, pawnsArray, rejoin, winResopnse, kill, multipleDiceNumber)
};

// Reading falls back to a match without letter case, so Message is filled by a key "message" as
// well.
struct GameTimerResponseData {
  Text Message;
  int timer = 0;
  TOLVI_JSON_FIELDS(GameTimerResponseData, Message, timer)
};

struct CollectBootValueResponseData {
  Text Message;
  int bootValue = 0;
  TOLVI_JSON_FIELDS(CollectBootValueResponseData, Message, bootValue)
};

struct TurninfoResponseData {
  int currentTurn = 0;
  int totalTime = 0;
  int remainingTime = 0;
  int diseNumber = 0;
  bool isExtraTurn = false;
  // Strict ints, unlike multipleDiceNumber: a null or a text in the list fails the read.
  std::vector<int> diseNumberArr;
  bool kill = false;
  int diseRolledCount = 0;
  TOLVI_JSON_FIELDS(TurninfoResponseData, currentTurn, totalTime, remainingTime, diseNumber, isExtraTurn, diseNumberArr,
                    kill, diseRolledCount)
};

// MovingManager works from this record: seatIndex and pawn pick the token that walks,
// killSeatIndex and killPawnNumber the one it takes, and moveNumber and pawnPositionNew are handed
// on to the walk.
struct MoveResponseData {
  int seatIndex = 0;
  int pawn = 0;
  int userMoveLeft = 0;
  int score = 0;
  int pawnPosition = 0;
  // Not the same as kill below: isKill together with a non-zero killSeatIndex makes MovingManager
  // look up a victim, while kill is copied to isKilling on the profiles involved.
  bool isKill = false;
  // 0 stands for no victim, which is also what a missing key gives.
  int killSeatIndex = 0;
  int killPawnNumber = 0;
  int bonusPoint = 0;
  int killScore = 0;
  bool addPawnCutPoint = false;
  int scoreDifference = 0;
  std::vector<AllUserScore> allUserScore;
  int moveNumber = 0;
  int pawnPositionNew = 0;
  bool kill = false;
  TOLVI_JSON_FIELDS(MoveResponseData, seatIndex, pawn, userMoveLeft, score, pawnPosition, isKill, killSeatIndex,
                    killPawnNumber, bonusPoint, killScore, addPawnCutPoint, scoreDifference, allUserScore, moveNumber,
                    pawnPositionNew, kill)
};

// TurninfoResponseData without isExtraTurn and kill; should those two keys arrive here, they are
// ignored.
struct ExtraTimeResponseData {
  int currentTurn = 0;
  int totalTime = 0;
  int remainingTime = 0;
  int diseNumber = 0;
  std::vector<int> diseNumberArr;
  int diseRolledCount = 0;
  TOLVI_JSON_FIELDS(ExtraTimeResponseData, currentTurn, totalTime, remainingTime, diseNumber, diseNumberArr,
                    diseRolledCount)
};

struct TurnMissedResponseData {
  int seatIndex = 0;
  int userMoveLeft = 0;
  int timeOut = 0;
  std::vector<AllUserScore> allUserScore;
  TOLVI_JSON_FIELDS(TurnMissedResponseData, seatIndex, userMoveLeft, timeOut, allUserScore)
};

struct AlertResponseData {
  int seatIndex = 0;
  Text Message;
  bool throwOut = false;  // "throw": the seat leaves once the toast has grown
  // Written out by hand because throw is a C++ keyword: no member can bear that name, and the
  // macro takes its keys from the member names. A new member has to be added to this list, or it
  // keeps its default.
  static constexpr auto jsonFields() {
    return tolvi::json::fields(tolvi::json::field("seatIndex", &AlertResponseData::seatIndex),
                               tolvi::json::field("Message", &AlertResponseData::Message),
                               tolvi::json::field("throw", &AlertResponseData::throwOut));
  }
};

// Everything in TableResponseData plus diseNumberArr, diseRolledCount and iskill, so a returning
// client gets the dice of the current turn along with the seats.
struct RejoinResponseData {
  Text tableId;
  int bootValue = 0;
  int currentTurn = 0;
  std::int64_t turnStartAt = 0;
  int diseNumber = 0;
  std::vector<int> diseNumberArr;
  int maxPlayers = 0;
  int baseTurnTimerValue = 0;
  int extraTurnTimerValue = 0;
  int totalMoves = 0;
  std::vector<PlayersArrays> playersArray;
  bool isGameStart = false;
  bool isWinning = false;
  bool isLeaveLock = false;
  bool iskill = false;
  int diseRolledCount = 0;
  TOLVI_JSON_FIELDS(RejoinResponseData, tableId, bootValue, currentTurn, turnStartAt, diseNumber, diseNumberArr,
                    maxPlayers, baseTurnTimerValue, extraTurnTimerValue, totalMoves, playersArray, isGameStart, isWinning,
                    isLeaveLock, iskill, diseRolledCount)
};

struct WinnerResponseData {
  bool isDraw = false;
  // Held as text while lossAmount is a number, so this one needs converting before the two can be
  // compared or added.
  Text winAmount;
  int lossAmount = 0;
  // The element type is fully qualified because the member bears the type's own name, and the two
  // would otherwise clash inside this struct.
  std::vector<Quelvar::Chowka_Bara::WinningArray> WinningArray;
  TOLVI_JSON_FIELDS(WinnerResponseData, isDraw, winAmount, lossAmount, WinningArray)
};

struct LeaveResponseData {
  int seatIndex = 0;
  Text userId;
  TOLVI_JSON_FIELDS(LeaveResponseData, seatIndex, userId)
};

struct DiceAnimationResponseData {
  int currentTurn = 0;
  int totalTime = 0;
  int remainingTime = 0;
  int diseNumber = 0;
  std::vector<int> diseNumberArr;
  bool isExtraTurn = false;
  int diseRolledCount = 0;
  std::vector<PawnsArray> pawnsArray;
  bool numberFour = false;
  bool numberEight = false;
  TOLVI_JSON_FIELDS(DiceAnimationResponseData, currentTurn, totalTime, remainingTime, diseNumber, diseNumberArr,
                    isExtraTurn, diseRolledCount, pawnsArray, numberFour, numberEight)
};

struct ErrorResponseData {
  Text Message;
  TOLVI_JSON_FIELDS(ErrorResponseData, Message)
};

// A server message: its name and its payload.
template <class Payload>
struct Response {
  // With Data absent the payload keeps its defaults and the read still succeeds, so a
  // GameTimerResponse then gives timer 0.
  Text en;
  Payload Data;
  TOLVI_JSON_FIELDS(Response, en, Data)
};

using SignupResponse = Response<SignupResponseData>;
using TableResponse = Response<TableResponseData>;
using NewUserResponse = Response<NewUserResponseData>;
using GameTimerResponse = Response<GameTimerResponseData>;
using CollectBootValueResponse = Response<CollectBootValueResponseData>;
using TurninfoResponse = Response<TurninfoResponseData>;
using MoveResponse = Response<MoveResponseData>;
using ExtraTimeResponse = Response<ExtraTimeResponseData>;
using TurnMissedResponse = Response<TurnMissedResponseData>;
using AlertResponse = Response<AlertResponseData>;
using RejoinResponse = Response<RejoinResponseData>;
using WinnerResponse = Response<WinnerResponseData>;
using LeaveResponse = Response<LeaveResponseData>;
using DiceAnimationResponse = Response<DiceAnimationResponseData>;
using ErrorResponse = Response<ErrorResponseData>;

// ---- requests: payloads ----

struct SignupRequestData {
  // Member names are the keys sent, acessToken included, so renaming a member changes the request.
  Text acessToken, userId, userName, userProfile;
  double bootValue = 0;
  int minPlayer = 0;
  int playerCount = 0;
  Text winningAmount, gameId, lobbyId;
  bool isFTUE = false;
  Text projectType, token;
  bool mode = false;
  // A double holds whole numbers exactly up to 9007199254740992. Being a double, the number goes
  // out with a decimal point, unlike the 64-bit integer of the answer.
  double mobileNumber = 0;
  Text gameModeId, latitude, longitude, moneyMode;
  TOLVI_JSON_FIELDS(SignupRequestData, acessToken, userId, userName, userProfile, bootValue, minPlayer, playerCount,
                    winningAmount, gameId, lobbyId, isFTUE, projectType, token, mode, mobileNumber, gameModeId, latitude,
                    longitude, moneyMode)
};

struct HeartbeatHandlerData {
  // Writing uses the name exactly, capital S included; matching without letter case applies to
  // reading only.
  Text SocketId;
  TOLVI_JSON_FIELDS(HeartbeatHandlerData, SocketId)
};

struct MoveRequestData {
  Text userId, tableId;
  int seatIndex = 0;
  int pawn = 0;
  int moveNumber = 0;
  TOLVI_JSON_FIELDS(MoveRequestData, userId, tableId, seatIndex, pawn, moveNumber)
};

struct LeaveRequestData {
  Text userId, tableId;
  // Starts true, so a request that sets just the two ids reports an exit the player chose; a
  // different case has to set it false.
  bool playerChooseToExit = true;
  TOLVI_JSON_FIELDS(LeaveRequestData, userId, tableId, playerChooseToExit)
};

struct TurnPassRequestData {
  // seatIndex is a text here, so seat 2 goes out in quotes, while MoveRequestData sends the bare
  // number.
  Text seatIndex, tableId;
  TOLVI_JSON_FIELDS(TurnPassRequestData, seatIndex, tableId)
};

struct DiceAnimationRequestData {
  Text tableId;
  TOLVI_JSON_FIELDS(DiceAnimationRequestData, tableId)
};

struct WinConfirmationRequestData {
  Text SocketId, userId;
  TOLVI_JSON_FIELDS(WinConfirmationRequestData, SocketId, userId)
};

// The payload key is the member name, lower-case data, so a request that needs another key cannot
// use this template.
template <class Payload>
struct Request {
  Text en;
  Payload data;
  TOLVI_JSON_FIELDS(Request, en, data)
};

// A type of its own because Request would write data where the heartbeat needs Data.
struct HeartbeatHandler {
  Text en;
  HeartbeatHandlerData Data;
  TOLVI_JSON_FIELDS(HeartbeatHandler, en, Data)
};

using SignupRequest = Request<SignupRequestData>;
using MoveRequest = Request<MoveRequestData>;
using LeaveRequest = Request<LeaveRequestData>;
using TurnPassRequest = Request<TurnPassRequestData>;
using DiceAnimationRequest = Request<DiceAnimationRequestData>;
using WinConfirmationRequest = Request<WinConfirmationRequestData>;

}  // namespace Quelvar::Chowka_Bara
