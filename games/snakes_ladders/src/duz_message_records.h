/*
 * Holds plain data records with no behaviour; the TOLVI_JSON_FIELDS line in a record lists the
 * members that take part in JSON. Because keys match exactly, a member's spelling is part of the
 * protocol: names such as acessToken or diseNumber cannot be tidied without losing the value. A
 * new member has to be added to the field list too, or it is neither read nor sent. Small row
 * types (Pawns, Player, Scores, WinnerRow) are nested in the larger messages.
 */
#pragma once
// The records of the Snakes and Ladders protocol: the local player's record, every request and
// every message the server sends. Messages arrive as {"en": name, "Data": payload}; a payload is
// read into its record by member name, an absent member keeps its default and a member the
// record lacks is ignored. The server popup is read strictly (a wrong type refuses it).

#include <string>
#include <vector>

#include "tolvi/gamenet/server_popup.h"
#include "tolvi/json/json.h"

namespace DUZ_MARLO_TOLVI {

using tolvi::json::Text;

// Payloads are read leniently: a member of the wrong type keeps its default (and is logged).
inline constexpr tolvi::json::RecordOptions kPayloadReadOptions{.keys = tolvi::json::KeyMatch::Exact,
                                                                .wrongType = tolvi::json::WrongType::FieldDefault};
// One wrong-typed member refuses the whole record here. Under the lenient options above, a
// seatIndex sent as an object would stay at 0 and the other members would still be read.
inline constexpr tolvi::json::RecordOptions kStrictReadOptions{.keys = tolvi::json::KeyMatch::Exact,
                                                               .wrongType = tolvi::json::WrongType::FailRecord};

// The local player.
struct UserDetail {
  std::string userId;
  std::string userName;
  std::string userProfile;
  // A number here but text in DeveloperSignUpData, so filling that request from this record needs
  // a conversion.
  int mobileNumber = 0;
  std::string tableId;
};

// ---- Requests -------------------------------------------------------------------------------

template <class T>
struct RequestEnvelope {
  // Requests carry their payload under lower-case "data", whereas Message reads it from "Data";
  // with exact key matching the two wrappers are not interchangeable.
  std::string en;
  T data;
  TOLVI_JSON_FIELDS(RequestEnvelope, en, data)
};

struct HostSignUpData {
  std::string acessToken;
  std::string userId;
  std::string userName;
  std::string profilePic;
  float entryFee = 0;
  int minPlayer = 0;
  int noOfPlayer = 0;
  std::string winningAmount;
  std::string gameId;
  std::string lobbyId;
  bool isFTUE = false;
  std::string gameModeId;
  bool isBot = false;
  // Starts true, unlike mode in CreateTableModel: a request that leaves it alone sends true, while
  // a table message without it reads false.
  bool mode = true;
  std::string latitude;
  std::string longitude;
  std::string token;
  TOLVI_JSON_FIELDS(HostSignUpData, acessToken, userId, userName, profilePic, entryFee, minPlayer, noOfPlayer,
                    winningAmount, gameId, lobbyId, isFTUE, gameModeId, isBot, mode, latitude, longitude, token)
};

// Shares much of its content with HostSignUpData under partly different keys: the picture travels
// as userProfile here and as profilePic there. The non-zero defaults, chips 10 and bootValue 1,
// are sent unless the caller overwrites them.
struct DeveloperSignUpData {
  std::string userId;
  std::string acessToken;
  std::string userName;
  std::string userProfile;
  std::string mobileNumber;
  int chips = 10;
  std::string token;
  int bootValue = 1;
  int playerCount = 0;
  bool isGameStartFresh = false;
  TOLVI_JSON_FIELDS(DeveloperSignUpData, userId, acessToken, userName, userProfile, mobileNumber, chips, token,
                    bootValue, playerCount, isGameStartFresh)
};

struct MoveRequestData {
  std::string userId;
  std::string tableId;
  int seatIndex = 0;
  int pawn = 0;
  int moveNumber = 0;
  TOLVI_JSON_FIELDS(MoveRequestData, userId, tableId, seatIndex, pawn, moveNumber)
};

struct LeaveTableRequestData {
  std::string userId;
  std::string tableId;
  // The default is true for the request but false in LeaveTableModel, so a server message without
  // the member does not read as a choice to exit.
  bool playerChooseToExit = true;
  TOLVI_JSON_FIELDS(LeaveTableRequestData, userId, tableId, playerChooseToExit)
};

struct WinConfirmationData {
  std::string userId;
  TOLVI_JSON_FIELDS(WinConfirmationData, userId)
};

struct HeartBeatData {
  std::string tableId;
  TOLVI_JSON_FIELDS(HeartBeatData, tableId)
};

// ---- Messages -------------------------------------------------------------------------------

// A whole message with its payload in "Data".
template <class T>
struct Message {
  // The capital D is the key itself. If it is absent, T keeps its own defaults, so a missing
  // payload looks like a record full of zeros and empty texts.
  T Data;
  TOLVI_JSON_FIELDS(Message, Data)
};

struct SignUpModel {
  Text userId, userName, userProfile;
  int mobileNumber = 0;
  int chips = 0;
  int token = 0;
  Text socketId, tableId;
  TOLVI_JSON_FIELDS(SignUpModel, userId, userName, userProfile, mobileNumber, chips, token, socketId, tableId)
};

struct Pawns {
  int pawnNumber = 0;
  int pawnPosition = 0;
  TOLVI_JSON_FIELDS(Pawns, pawnNumber, pawnPosition)
};

// One row type serves the table messages, the rejoin and NEW_USER, so a member added or renamed
// here changes how all of them are read.
struct Player {
  Text userId, userName;
  int seatIndex = 0;
  int timeOut = 0;
  int score = 0;
  int extraTimer = 0;
  int moveLeft = 0;
  bool isLeave = false;
  Text userProfile;
  std::vector<Pawns> pawnsArray;
  TOLVI_JSON_FIELDS(Player, userId, userName, seatIndex, timeOut, score, extraTimer, moveLeft, isLeave, userProfile,
                    pawnsArray)
};

// CREATE_TABLE and JOIN_TABLE carry the same members.
struct CreateTableModel {
  Text tableId;
  int bootValue = 0;
  int currentTurn = 0;
  float turnStartAt = 0;
  int maxPlayers = 0;
  // Spelt diceNumber in this message but diseNumber in RejoinTableModel and the turn messages.
  // Making them alike would leave one of them at 0.
  int diceNumber = 0;
  int baseTurnTimerValue = 0;
  int extraTurnTimerValue = 0;
  int totalMoves = 0;
  int gameBoardNo = 0;
  std::vector<Player> playersArray;
  bool mode = false;
  TOLVI_JSON_FIELDS(CreateTableModel, tableId, bootValue, currentTurn, turnStartAt, maxPlayers, diceNumber,
                    baseTurnTimerValue, extraTurnTimerValue, totalMoves, gameBoardNo, playersArray, mode)
};
using JoinTableModel = CreateTableModel;

// NEW_USER: one more player, with the members of a table's player row.
using NewUserModel = Player;

// "timer" must be a JSON integer: a fraction ("5.0") or a text is refused.
struct GameStartModel {
  // Held as a raw JSON value so that the reader can still see how the number was written; an int
  // member would already have been converted or set to its default.
  tolvi::json::Value timer;
  TOLVI_JSON_FIELDS(GameStartModel, timer)
};

struct TurnInfoModel {
  int currentTurn = 0;
  int totalTime = 0;
  float remainingTime = 0;
  int diseNumber = 0;
  bool isExtraTurn = false;
  std::vector<int> diseNumberArray;
  TOLVI_JSON_FIELDS(TurnInfoModel, currentTurn, totalTime, remainingTime, diseNumber, isExtraTurn, diseNumberArray)
};

struct ExtraTimerInfoModel {
  int currentTurn = 0;
  int totalTime = 0;
  int diseNumber = 0;
  float remainingTime = 0;
  std::vector<int> diseNumberArray;
  TOLVI_JSON_FIELDS(ExtraTimerInfoModel, currentTurn, totalTime, diseNumber, remainingTime, diseNumberArray)
};

// A row of allUserScore; seatIndex says whose score it is, so a reader need not rely on the order
// of the rows.
struct Scores {
  int score = 0;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(Scores, score, seatIndex)
};

struct MoveTokenModel {
  int seatIndex = 0;
  int pawn = 0;
  int userMoveLeft = 0;
  int score = 0;
  int pawnPosition = 0;
  bool isLadder = false;
  bool isSnake = false;
  bool isKill = false;
  // The kill members read 0 when the server leaves them out, the same as a sent 0, so test isKill
  // before using them.
  int killSeatIndex = 0;
  int killPawnNumber = 0;
  int killScore = 0;
  int bonusPoint = 0;
  int scoreDifference = 0;
  std::vector<Scores> allUserScore;
  TOLVI_JSON_FIELDS(MoveTokenModel, seatIndex, pawn, userMoveLeft, score, pawnPosition, isLadder, isSnake, isKill,
                    killSeatIndex, killPawnNumber, killScore, bonusPoint, scoreDifference, allUserScore)
};

struct TurnMissedModel {
  int seatIndex = 0;
  int userMoveLeft = 0;
  int score = 0;
  int timeOut = 0;
  std::vector<Scores> allUserScore;
  TOLVI_JSON_FIELDS(TurnMissedModel, seatIndex, userMoveLeft, score, timeOut, allUserScore)
};

struct TurnPassModel {
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(TurnPassModel, seatIndex)
};

struct AlertModel {
  int seatIndex = 0;
  // Inside this struct the member hides the Message template of the same name; the capital M is
  // again the JSON key.
  Text Message;
  TOLVI_JSON_FIELDS(AlertModel, seatIndex, Message)
};

struct WinnerRow {
  Text userId, userName;
  int seatIndex = 0;
  int score = 0;
  bool isWinner = false;
  bool isLeave = false;
  Text userProfile;
  TOLVI_JSON_FIELDS(WinnerRow, userId, userName, seatIndex, score, isWinner, isLeave, userProfile)
};

struct WinnerDeclareModel {
  Text winAmount;
  int lossAmount = 0;
  bool isDraw = false;
  // Each row has its own isWinner and isLeave, so being listed here does not by itself mark a
  // winner.
  std::vector<WinnerRow> WinningArray;
  TOLVI_JSON_FIELDS(WinnerDeclareModel, winAmount, lossAmount, isDraw, WinningArray)
};

struct LeaveTableModel {
  int seatIndex = 0;
  Text userId;
  bool playerChooseToExit = false;
  TOLVI_JSON_FIELDS(LeaveTableModel, seatIndex, userId, playerChooseToExit)
};

// Close to CreateTableModel but not an alias of it: the dice key is spelt diseNumber and there is
// no mode, so a rejoin brings no mode value.
struct RejoinTableModel {
  Text tableId;
  int bootValue = 0;
  int currentTurn = 0;
  float turnStartAt = 0;
  int maxPlayers = 0;
  int diseNumber = 0;
  int baseTurnTimerValue = 0;
  int extraTurnTimerValue = 0;
  int totalMoves = 0;
  int gameBoardNo = 0;
  std::vector<Player> playersArray;
  TOLVI_JSON_FIELDS(RejoinTableModel, tableId, bootValue, currentTurn, turnStartAt, maxPlayers, diseNumber,
                    baseTurnTimerValue, extraTurnTimerValue, totalMoves, gameBoardNo, playersArray)
};

// SHOW_POPUP: the kit's popup record; only "title" and "message" are used.
using ServerPopUpData = tolvi::gamenet::ServerPopupData;

}  // namespace DUZ_MARLO_TOLVI
