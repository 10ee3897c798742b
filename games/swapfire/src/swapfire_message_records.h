/*
 * Defines plain structs whose TOLVI_JSON_FIELDS lists tie each member to the wire key of the same
 * name. Bodies are wrapped by the Request, NamedRequest and Message templates, and aliases name
 * the resulting events, so one body can serve several of them. The sign-up answer has an envelope
 * of its own because it carries ids beside its data. A member's initialiser is also what a handler
 * sees when the key did not arrive.
 */
#pragma once
// The records of the Swapfire wire: every request the client writes and every message it reads.
// Requests are {"data": {...}} (RESHUFFLE and HAMMER begin with an empty "en"), every field
// written in order. Messages are {"en", "data"}; a missing member keeps its default and a value of
// the wrong type keeps it too (the read lists a warning). The lists a handler needs present
// (`arrowData`, `bombData`, `sparkData`, `playBoosterDetails`) are optional so that their absence
// can be told from an empty list. Spellings are the wire's ("playarDetails", "massage").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "swapfire_board_grid.h"
#include "swapfire_cell_position.h"
#include "tolvi/gamenet/server_popup.h"
#include "tolvi/json/json.h"

namespace Swapfire {

using tolvi::json::Text;

// Exact spelling is tried before a match that ignores case, so a key such as "tableID" can still
// fill tableId. Two members of one record should not differ by case alone.
inline constexpr tolvi::json::RecordOptions kMessageReadOptions{
    .keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive, .wrongType = tolvi::json::WrongType::FieldDefault};

// ---- common forms ----

struct MoveData {
  // A missing row or column reads as 0, which is also a real index, so a handler cannot tell the
  // two apart by value.
  int row = 0;
  int column = 0;
  TOLVI_JSON_FIELDS(MoveData, row, column)
};
using HammerPosition = MoveData;

// The records that carry this hold it as an optional, so a message without booster progress
// differs from one that reports 0 of 0.
struct PlayBoosterDetails {
  int defaultPiece = 0;
  int currentPieceCount = 0;
  int totalPieceCount = 0;
  Text boosterType;
  TOLVI_JSON_FIELDS(PlayBoosterDetails, defaultPiece, currentPieceCount, totalPieceCount, boosterType)
};

// New special pieces of a move: the i-th value appears at the i-th position.
struct PiecePlacement {
  // Nothing here ties the two lengths together. Code that walks both lists must stop at the
  // shorter one.
  std::vector<CellPosition> positions;
  std::vector<int> value;
  TOLVI_JSON_FIELDS(PiecePlacement, positions, value)
};
using ArrowData = PiecePlacement;
using BombData = PiecePlacement;
using SparkData = PiecePlacement;

// ---- requests ----

template <class Body>
struct Request {
  // The body carries no event name. The sender passes that separately, as the leave request does
  // with LEAVE_TABLE.
  Body data;
  TOLVI_JSON_FIELDS(Request, data)
};
// The name is listed before the body because the field list sets the order in which they are
// written.
template <class Body>
struct NamedRequest {
  Text en = Text("");
  Body data;
  TOLVI_JSON_FIELDS(NamedRequest, en, data)
};

// The widest request. Its fields are listed twice, as members and in the macro, and a member added
// only to the first list would never be written.
struct SignUpRequestModelData {
  Text accessToken;
  int minPlayer = 0;
  int noOfPlayer = 0;
  bool isUseBot = false;
  double entryFee = 0;
  Text moneyMode;
  // Unlike the zeros around them, these three are working defaults: a caller that leaves them
  // alone sends 5, 7 and 2.
  int totalRound = 5;
  int gameBoard = 7;
  int movePerRound = 2;
  Text userId, userName, profilePic, lobbyId, gameId;
  bool isFTUE = false;
  Text gameModeId, latitude, longitude, winningAmount, deviceId, rake;
  Text boosterType = Text("ROCKET");
  Text projectType;
  TOLVI_JSON_FIELDS(SignUpRequestModelData, accessToken, minPlayer, noOfPlayer, isUseBot, entryFee, moneyMode, totalRound,
                    gameBoard, movePerRound, userId, userName, profilePic, lobbyId, gameId, isFTUE, gameModeId, latitude,
                    longitude, winningAmount, deviceId, rake, boosterType, projectType)
};
using SignUpRequestModel = Request<SignUpRequestModelData>;

// The initialiser fills the only field, so a default-constructed heartbeat is complete and can be
// sent as it is.
struct HeartBeatSenderData {
  Text brelin = Text("Tovik");
  TOLVI_JSON_FIELDS(HeartBeatSenderData, brelin)
};
using HeartBeatSender = Request<HeartBeatSenderData>;

struct PieceMoveRequestData {
  Text userId, tableId;
  // A request built without setting this sends 10, not 0.
  int selected_piece = 10;
  MoveData from, to;
  TOLVI_JSON_FIELDS(PieceMoveRequestData, userId, tableId, selected_piece, from, to)
};
using PieceMoveRequest = Request<PieceMoveRequestData>;

// The common body of five requests. The four aliases made with Request are one and the same C++
// type, so overloads or template specialisations cannot tell a leave from a hint; the event name
// passed along with it has to.
struct TableRequestData {
  Text userId, tableId;
  TOLVI_JSON_FIELDS(TableRequestData, userId, tableId)
};
using LeaveTableRequest = Request<TableRequestData>;
using BoosterActivateSender = Request<TableRequestData>;
using HintEventSender = Request<TableRequestData>;
using AnimationComplete = Request<TableRequestData>;
using ReShuffleEventSender = NamedRequest<TableRequestData>;

// The position is written as a nested object. For row 2, column 3 the request reads {"en": "",
// "data": {"userId": ..., "tableId": ..., "hammerPosition": {"row": 2, "column": 3}}}.
struct HammerEventSenderData {
  Text userId, tableId;
  HammerPosition hammerPosition;
  TOLVI_JSON_FIELDS(HammerEventSenderData, userId, tableId, hammerPosition)
};
using HammerEventSender = NamedRequest<HammerEventSenderData>;

// Carries a flag, so one request type reports both states of the hammer button. It uses the plain
// envelope, while the hammer event itself uses the one with "en".
struct HammerButtonClickEventSenderData {
  Text userId, tableId;
  bool isHammerClick = false;
  TOLVI_JSON_FIELDS(HammerButtonClickEventSenderData, userId, tableId, isHammerClick)
};
using HammerButtonClickEventSender = Request<HammerButtonClickEventSenderData>;

// ---- messages ----

template <class Body>
struct Message {
  // The body need not be a struct: WinnerResponse puts a vector here, and its "data" is then a
  // JSON array.
  Text en;
  Body data;
  TOLVI_JSON_FIELDS(Message, en, data)
};

// Used both for the joining players and for the seats of a running table. Match-making compares
// userId with the own id to choose the panel, and takes si as the own seat index; a missing si
// reads as seat 0.
struct PlayerDetails {
  Text userId;
  int si = 0;
  Text name, pp, userState;
  std::optional<PlayBoosterDetails> playBoosterDetails;
  int hintsCount = 0;
  bool isUseHammer = false;
  bool isUseReshuffle = false;
  int totalPoints = 0;
  int remainingMove = 0;
  bool isBoosterActivates = false;
  TOLVI_JSON_FIELDS(PlayerDetails, userId, si, name, pp, userState, playBoosterDetails, hintsCount, isUseHammer,
                    isUseReshuffle, totalPoints, remainingMove, isBoosterActivates)
};

// The answer's own-player part (its wire name is "SIGNUP").
struct SignUpUser {
  // The member name is the JSON key, so the leading underscore has to stay.
  Text _id, userId, name, pp;
  float balance = 0;
  TOLVI_JSON_FIELDS(SignUpUser, _id, userId, name, pp, balance)
};

// Gathers the state of the table in one record: seats, board, rounds and timers. The seats and the
// board are not optional, so when they are absent they simply keep their default-constructed
// value.
struct GAMETABLEINFO {
  int userTurnTimer = 0;
  bool isRejoin = false;
  int entryFee = 0;
  int potValue = 0;
  int totalUserTurnTimer = 0;
  Text tableId;
  int totalPlayers = 0;
  int minimunPlayers = 0;
  int totalRound = 0;
  int currentRound = 0;
  int currentTurnSI = 0;
  // The spelling of winnningAmonut, like that of minimunPlayers, is the key itself. Matching
  // without regard to case does not mend spelling, so a corrected name would stay at its default.
  Text currentTurn, winnningAmonut;
  std::vector<PlayerDetails> seats;
  int gameBoard = 0;
  Board boardArray;
  Text tableState;
  int seatIndex = 0;
  int turnsPerRound = 0;
  bool isFTUE = false;
  int gameStartTimer = 0;
  TOLVI_JSON_FIELDS(GAMETABLEINFO, userTurnTimer, isRejoin, entryFee, potValue, totalUserTurnTimer, tableId, totalPlayers,
                    minimunPlayers, totalRound, currentRound, currentTurnSI, currentTurn, winnningAmonut, seats,
                    gameBoard, boardArray, tableState, seatIndex, turnsPerRound, isFTUE, gameStartTimer)
};

struct SignUpResponseModelData {
  SignUpUser SIGNUP;
  GAMETABLEINFO GAME_TABLE_INFO;
  TOLVI_JSON_FIELDS(SignUpResponseModelData, SIGNUP, GAME_TABLE_INFO)
};
// Message cannot be used here, since userId and tableId stand beside "data" and not inside it.
struct SignUpResponseModel {
  Text en;
  SignUpResponseModelData data;
  Text userId, tableId;
  TOLVI_JSON_FIELDS(SignUpResponseModel, en, data, userId, tableId)
};

struct JoinTableResponseModelData {
  int totalPlayers = 0;
  std::vector<PlayerDetails> playarDetails;
  // Absent means false, the state in which the search goes on.
  bool isPlayScreen = false;
  TOLVI_JSON_FIELDS(JoinTableResponseModelData, totalPlayers, playarDetails, isPlayScreen)
};
using JoinTableResponseModel = Message<JoinTableResponseModelData>;

struct RoundTimerResponseData {
  int timer = 0;
  Text massage;
  TOLVI_JSON_FIELDS(RoundTimerResponseData, timer, massage)
};
using RoundTimerResponse = Message<RoundTimerResponseData>;

struct UserTurnReponseData {
  Text currentTurnUserId;
  int currentTurnSI = 0;
  // A float, so parts of a second survive here, while the timers in GAMETABLEINFO are whole
  // numbers.
  float turnTimer = 0;
  Text tableId;
  int currentRound = 0;
  int remainingMove = 0;
  bool isNewRound = false;
  TOLVI_JSON_FIELDS(UserTurnReponseData, currentTurnUserId, currentTurnSI, turnTimer, tableId, currentRound,
                    remainingMove, isNewRound)
};
using UserTurnReponse = Message<UserTurnReponseData>;

// The result of a move: its verdict, the cells it matched, the board after it and the score.
// isValidMove starts as false, so a message that lacks the verdict reads as a refused move.
struct MovePieceResponseData {
  bool isValidMove = false;
  Text tableId, userId;
  int seatIndex = 0;
  int currentRound = 0;
  int remainingMove = 0;
  int currentRoundPoints = 0;
  // The new and the old total travel together, so a score count can run from one to the other
  // without the client remembering the earlier value.
  int totalPoints = 0;
  int previousPoints = 0;
  std::vector<CellPosition> validPiecesArray;
  std::vector<CellPosition> validSparkPosition;
  Board updatedBoard;
  std::vector<int> pieceValue;
  MoveData to, from;
  bool isAutoMove = false;
  bool isBoosterActivates = false;
  bool isExtraMove = false;
  // Each kind of new piece is tested on its own: an unset optional means the message did not have
  // the member, an engaged one may still hold empty lists.
  std::optional<ArrowData> arrowData;
  std::optional<BombData> bombData;
  std::optional<SparkData> sparkData;
  std::optional<PlayBoosterDetails> playBoosterDetails;
  TOLVI_JSON_FIELDS(MovePieceResponseData, isValidMove, tableId, userId, seatIndex, currentRound, remainingMove,
                    currentRoundPoints, totalPoints, previousPoints, validPiecesArray, validSparkPosition, updatedBoard,
                    pieceValue, to, from, isAutoMove, isBoosterActivates, isExtraMove, arrowData, bombData, sparkData,
                    playBoosterDetails)
};
using MovePieceResponse = Message<MovePieceResponseData>;

struct LeaveTableResponseData {
  Text userId;
  int seatIndex = 0;
  bool playerLeave = false;
  Text msg;
  TOLVI_JSON_FIELDS(LeaveTableResponseData, userId, seatIndex, playerLeave, msg)
};
using LeaveTableResponse = Message<LeaveTableResponseData>;

// One entry of the result list. WinnerResponse has a vector of these as its data, so a message
// without "data" gives an empty list and a handler must not assume a first entry.
struct WinnerResponseData {
  Text userId, name, pp;
  int score = 0;
  Text status, winningAmount;
  int starEarn = 0;
  TOLVI_JSON_FIELDS(WinnerResponseData, userId, name, pp, score, status, winningAmount, starEarn)
};
using WinnerResponse = Message<std::vector<WinnerResponseData>>;

// The tools' answers.
struct ReshuffleEventRecievedData {
  Text tableId, userId;
  Board boardArray;
  bool isUseReshuffle = false;
  TOLVI_JSON_FIELDS(ReshuffleEventRecievedData, tableId, userId, boardArray, isUseReshuffle)
};
using ReshuffleEventRecieved = Message<ReshuffleEventRecievedData>;

// Brings the same board, score and matched cells as a move but no new special pieces, so there is
// no arrow, bomb or spark member to look for. hammerPosition is not optional and reads as row 0,
// column 0 when missing.
struct HammerEventRecievedData {
  Text tableId, userId;
  Board updatedBoard;
  bool isUseHammer = false;
  int currentRoundPoints = 0;
  int totalPoints = 0;
  int previousPoints = 0;
  std::vector<CellPosition> validPiecesArray;
  std::vector<CellPosition> validSparkPosition;
  std::vector<int> pieceValue;
  std::optional<PlayBoosterDetails> playBoosterDetails;
  bool isBoosterActivates = false;
  HammerPosition hammerPosition;
  TOLVI_JSON_FIELDS(HammerEventRecievedData, tableId, userId, updatedBoard, isUseHammer, currentRoundPoints, totalPoints,
                    previousPoints, validPiecesArray, validSparkPosition, pieceValue, playBoosterDetails,
                    isBoosterActivates, hammerPosition)
};
using HammerEventRecieved = Message<HammerEventRecievedData>;

// Like the hammer answer but without a position of its own: the cells affected come only from the
// two position lists.
struct BoosterActivateEventRecievedData {
  Text tableId, userId;
  int currentRoundPoints = 0;
  int totalPoints = 0;
  int previousPoints = 0;
  std::vector<CellPosition> validPiecesArray;
  std::vector<CellPosition> validSparkPosition;
  Board updatedBoard;
  std::vector<int> pieceValue;
  bool isBoosterActivates = false;
  std::optional<PlayBoosterDetails> playBoosterDetails;
  TOLVI_JSON_FIELDS(BoosterActivateEventRecievedData, tableId, userId, currentRoundPoints, totalPoints, previousPoints,
                    validPiecesArray, validSparkPosition, updatedBoard, pieceValue, isBoosterActivates, playBoosterDetails)
};
using BoosterActivateEventRecieved = Message<BoosterActivateEventRecievedData>;

struct HammerPreEventResponseData {
  Text userId, tableId;
  bool isUseHammer = false;
  bool isHammerClick = false;
  TOLVI_JSON_FIELDS(HammerPreEventResponseData, userId, tableId, isUseHammer, isHammerClick)
};
using HammerPreEventResponse = Message<HammerPreEventResponseData>;

// Here from and to are CellPosition, while a move request takes MoveData, so a hint cannot be
// passed on as a move without converting it. pieceValue is one number for the whole hint, not a
// list as in the move answer.
struct HintEventRecievedData {
  Text tableId, userId;
  std::vector<CellPosition> validPiecesArray;
  int pieceValue = 0;
  int remainingHints = 0;
  CellPosition from, to;
  TOLVI_JSON_FIELDS(HintEventRecievedData, tableId, userId, validPiecesArray, pieceValue, remainingHints, from, to)
};
using HintEventRecieved = Message<HintEventRecievedData>;

using ShowPopUpRecieverdData = tolvi::gamenet::ServerPopupData;
using ShowPopUpRecieverd = Message<ShowPopUpRecieverdData>;

// The socket error payload: the client's error message and the server's {code, content}.
struct ErrorData {
  int code = 0;
  Text content;
  TOLVI_JSON_FIELDS(ErrorData, code, content)
};
// Built by the client and not read from the wire as a whole, hence no field list. Only the
// optional data part has one.
struct CustomError {
  std::string message;
  std::optional<ErrorData> data;
  // "[CustomError {message}, {code}, {content}]"; the code is empty without data.
  std::string text() const {
    // The conditionals need their brackets because + binds tighter than ?:. With message "timeout"
    // and data {500, "busy"} the result is "[CustomError timeout, 500, busy]"; without data it is
    // "[CustomError timeout, , ]", the separators staying in place.
    return "[CustomError " + message + ", " + (data ? std::to_string(data->code) : std::string()) + ", " +
           (data ? data->content.str() : std::string()) + "]";
  }
};

}  // namespace Swapfire
