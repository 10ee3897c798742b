/*
 * Gives each server message a plain struct that the JSON reader fills. A struct names its members
 * again in TOLVI_JSON_FIELDS, and the member name is the JSON key, so a new member has to be added
 * to that list and a renamed one looks for another key. The records nest: an Envelope holds one
 * data record, which may hold shared ones such as PlayerList, KillCount or the square records. The
 * defaults look like real values, so a reader can't tell a missing number from a sent 0.
 */
#pragma once
// The records of the Chess server's messages, read by key name from the envelope
// {"en": name, "data": {...}, "message": text}. Field names keep the protocol's spellings
// ("PeiceMoved", "cheakposition", "castlePostion", ...).
//
// Rules of the read (`kMessageReadOptions`):
// - Keys match exactly first, otherwise regardless of letter case; unknown keys are ignored;
//   missing keys leave 0, false, "" or an empty list.
// - A field of the wrong JSON type keeps its default and the read lists a warning (the receiver
//   logs it): one bad field never loses the rest of the message. A number in a text field reads
//   as its text.
// - Lists the client never looks into ("any" in the protocol) are kept as JSON values.

#include <cstdint>
#include <vector>

#include "tolvi/json/json.h"

namespace Quick_Classic {

namespace json = tolvi::json;

// With these options `Message` also takes the key "message", "abc" in an int field leaves 0 while
// the other fields are still read, and the number 42 in a text field becomes "42".
inline constexpr json::RecordOptions kMessageReadOptions{
    .keys = json::KeyMatch::ExactThenCaseInsensitive, .wrongType = json::WrongType::FieldDefault, .numberToText = true};

// A square: x the column rightwards, y the row upwards in the white player's view, 0 to 7.
struct PositionXY {
  // A missing key leaves 0, which is a real column, so {"y": 3} reads as the square (0, 3).
  int x = 0;
  int y = 0;
  // Compares both members, so (1, 2) and (2, 1) differ.
  bool operator==(const PositionXY&) const = default;
  TOLVI_JSON_FIELDS(PositionXY, x, y)
};

// Colours and piece types as the server writes them.
inline constexpr int kWhite = 0;
inline constexpr int kBlack = 1;
// The numbers are the wire values and have no gaps, which validPieceType relies on. The enum is
// unscoped, so its names convert to int and compare directly with a record's piecetype.
enum PieceType { Pawn = 0, Rook = 1, Knight = 2, Bishop = 3, Queen = 4, King = 5 };

// Both directions count from 0, so (7, 0) is on the board while (8, 0) and (-1, 0) are not.
inline bool onBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }
// Passes 0 and 1 alone. A missing key also reads 0, so a pass doesn't prove that a colour was
// sent.
inline bool validColour(int colour) { return colour == kWhite || colour == kBlack; }
// Accepts 0 to 5; a type added after King is refused until the upper bound is moved.
inline bool validPieceType(int type) { return type >= Pawn && type <= King; }

// ---- records shared by several messages ----

struct PlayerList {
  json::Text userId, userName;
  int seatIndex = 0;
  json::Text color, userProfile;
  TOLVI_JSON_FIELDS(PlayerList, userId, userName, seatIndex, color, userProfile)
};

// One piece of the board: SELECT_TABLE's `Boards`, RE_JOIN's `Board`.
struct Boards {
  // The read checks the JSON type but not the range, so x = 9 or teamcolor = 5 arrives as sent.
  // onBoard, validColour and validPieceType are the tests to run before such a value is used as an
  // index.
  int uniqueId = 0, piecetype = 0, teamcolor = 0, PieceID = 0, x = 0, y = 0;
  TOLVI_JSON_FIELDS(Boards, uniqueId, piecetype, teamcolor, PieceID, x, y)
};
using Board = Boards;

// Captured pieces of one colour, by type.
struct KillCount {
  // Inside this struct the members hide the PieceType names, so `Queen` here is a count and not 3.
  // There is no count for the king.
  int Knight = 0, Rook = 0, Bishop = 0, Queen = 0, Pawn = 0;
  TOLVI_JSON_FIELDS(KillCount, Knight, Rook, Bishop, Queen, Pawn)
};
using WhiteKillCount = KillCount;
using BlackKillCount = KillCount;

// A piece on a square, in the three field orders of the protocol.
struct SquareTypeColour {
  // This struct and the next two hold the same five values in different orders. They are distinct
  // types and can't be assigned to each other, while aliases of one struct, such as LastPosition
  // and NewCastle, mix freely. The order matters when filling by position: {4, 0, 5, 1, 7} means
  // piecetype 5 and teamcolor 1 here, but teamcolor 5 and piecetype 1 in SquareColourType.
  int x = 0, y = 0, piecetype = 0, teamcolor = 0, PieceID = 0;
  TOLVI_JSON_FIELDS(SquareTypeColour, x, y, piecetype, teamcolor, PieceID)
};
struct SquareColourType {
  int x = 0, y = 0, teamcolor = 0, piecetype = 0, PieceID = 0;
  TOLVI_JSON_FIELDS(SquareColourType, x, y, teamcolor, piecetype, PieceID)
};
struct TypeColourSquare {
  // The square comes last here, so filling by position with x first would put the column into
  // piecetype.
  int piecetype = 0, teamcolor = 0, PieceID = 0, x = 0, y = 0;
  TOLVI_JSON_FIELDS(TypeColourSquare, piecetype, teamcolor, PieceID, x, y)
};
using LastPosition = SquareTypeColour;
using CastlePostion = SquareTypeColour;
using NewCastle = SquareTypeColour;
using LastCastle = SquareTypeColour;
using NewPosition = SquareColourType;
using NewPositionRequest = SquareColourType;
using PeiceKilled = SquareColourType;
using PeiceMoved = SquareColourType;
using LastPeice = SquareColourType;
using ExchangePostion = SquareColourType;
using TotalKillPawn = TypeColourSquare;
using Cheakposition = TypeColourSquare;
using White = TypeColourSquare;
using Black = TypeColourSquare;

// The inbound envelope around a message's data.
template <class Data>
struct Envelope {
  // `en` and `message` stand beside `data`, so they are separate from fields of the same name
  // inside it, such as the message of NoPlayerResponseData. Without a data key, `data` is still a
  // whole record holding its defaults.
  json::Text en;
  Data data;
  json::Text message;
  TOLVI_JSON_FIELDS(Envelope, en, data, message)
};

// ---- messages ----

struct SignUpResponseData {
  json::Text userId, userName, userProfile;
  // Needs 64 bits, as a ten-digit number such as 9000000000 is above the 32-bit limit of
  // 2147483647.
  std::int64_t mobileNumber = 0;
  json::Text socketId;
  int gameWon = 0, gameLoss = 0, gameDraw = 0, totalGamePlay = 0, WinStreak = 0;
  json::Text version, isRobot;
  bool isReMatch = false;
  json::Text tableId, token, gameId, lobbyId, latitude, longitude;
  float balance = 0, winningAmount = 0;
  int minPlayer = 0, noOfPlayer = 0;
  bool isFTUE = false;
  float entryFee = 0;
  json::Text projectType, gameModeId, mode;
  TOLVI_JSON_FIELDS(SignUpResponseData, userId, userName, userProfile, mobileNumber, socketId, gameWon, gameLoss,
                    gameDraw, totalGamePlay, WinStreak, version, isRobot, isReMatch, tableId, token, gameId, lobbyId,
                    latitude, longitude, balance, winningAmount, minPlayer, noOfPlayer, isFTUE, entryFee, projectType,
                    gameModeId, mode)
};
using SignUpResponse = Envelope<SignUpResponseData>;

struct SelectableResponseData {
  json::Text _id;
  int entryFee = 0;
  std::vector<PlayerList> playerList;
  // These stay raw JSON values, while TablegamePlay reads its white and black into typed records,
  // so code written for one message's lists does not fit the other's.
  std::vector<json::Value> pawns, white, black;
  // The member has the same name as the alias WhiteKillCount, so the type is written as KillCount:
  // C++ does not let a name change its meaning within a class.
  KillCount WhiteKillCount;
  KillCount BlackKillCount;
  std::vector<json::Value> lastPosition;
  json::Text currentTurn, waitingTag;
  std::vector<json::Value> winner;
  std::vector<Boards> board;
  int rematchCount = 0;
  bool anyPlayerDisconnect = false;
  std::vector<json::Value> lastPlayerCheck, EnPassantKill;
  int turnStartAt = 0;
  json::Text rematchTableId;
  int MatchMakingTimer = 0;
  bool kingInCheck = false;
  int globalStartTime = 0, total_Moves = 0, globalTimer = 0;
  float total_Time = 0;
  TOLVI_JSON_FIELDS(SelectableResponseData, _id, entryFee, playerList, pawns, white, black, WhiteKillCount,
                    BlackKillCount, lastPosition, currentTurn, waitingTag, winner, board, rematchCount,
                    anyPlayerDisconnect, lastPlayerCheck, EnPassantKill, turnStartAt, rematchTableId, MatchMakingTimer,
                    kingInCheck, globalStartTime, total_Moves, globalTimer, total_Time)
};
using SelectableResponse = Envelope<SelectableResponseData>;

struct GameStartResponseData {
  std::vector<PlayerList> playerList;
  // The key "message" inside data fills this too, through the match without letter case; the
  // envelope's own message is a different field.
  json::Text Message;
  int timer = 0;
  TOLVI_JSON_FIELDS(GameStartResponseData, playerList, Message, timer)
};
using GameStartResponse = Envelope<GameStartResponseData>;

struct CollectEntryResponseData {
  int entryFee = 0;
  TOLVI_JSON_FIELDS(CollectEntryResponseData, entryFee)
};
using CollectentryFeeResponse = Envelope<CollectEntryResponseData>;

struct NoPlayerResponseData {
  json::Text userId, tableId;
  int entryFee = 0;
  json::Text message;
  TOLVI_JSON_FIELDS(NoPlayerResponseData, userId, tableId, entryFee, message)
};
using NoPlayerResponse = Envelope<NoPlayerResponseData>;

struct TurnInfoResponseData {
  json::Text Name, userId, TableId, colorType;
  std::vector<TotalKillPawn> totalKillPawn;
  int TurnCount = 0, Timeout = 0;
  float UserTime = 0;
  int RemainingTime = 0;
  // The type is written as SquareColourType because the member itself takes the name of the alias
  // PeiceMoved.
  std::vector<SquareColourType> PeiceMoved;
  bool kingInCheck = false, isExchange = false;
  // A single record can't be empty the way a list can. Without its key it reads as type 0 and
  // colour 0 on (0, 0), which passes for a white pawn in the corner, so its presence has to be
  // judged by a flag such as kingInCheck or isExchange.
  Cheakposition cheakposition;
  ExchangePostion exchangePostion;
  std::vector<LastPeice> lastPeice;
  int remainingMoves = 0;
  float total_Time = 0;
  int oppositeRemainingMoves = 0;
  TOLVI_JSON_FIELDS(TurnInfoResponseData, Name, userId, TableId, colorType, totalKillPawn, TurnCount, Timeout, UserTime,
                    RemainingTime, PeiceMoved, kingInCheck, isExchange, cheakposition, exchangePostion, lastPeice,
                    remainingMoves, total_Time, oppositeRemainingMoves)
};
using TurnInfoResponse = Envelope<TurnInfoResponseData>;

struct MoveResponseData {
  // An empty list can mean that no square was sent or that the key was missing.
  std::vector<PositionXY> possible_positions;
  TOLVI_JSON_FIELDS(MoveResponseData, possible_positions)
};
using MoveResponse = Envelope<MoveResponseData>;

struct CurrentMove {
  json::Text userId, tableId;
  // The target is an object of its own, so its column is target_position.x and not a field beside
  // piecetype.
  PositionXY target_position;
  int piecetype = 0, teamcolor = 0, PieceID = 0;
  TOLVI_JSON_FIELDS(CurrentMove, userId, tableId, target_position, piecetype, teamcolor, PieceID)
};

struct CheakMoveResponseData {
  // Read isKill before peiceKilled, whose zeros look like a white pawn on (0, 0) when the key is
  // absent. castlePostion is a list and is then simply empty.
  bool isCheckMoves = false, isCastle = false, isKill = false;
  std::vector<NewCastle> castlePostion;
  CurrentMove currentMove;
  PeiceKilled peiceKilled;
  KillCount WhiteKillCount;
  KillCount BlackKillCount;
  int totalScore = 0, remainingMoves = 0;
  TOLVI_JSON_FIELDS(CheakMoveResponseData, isCheckMoves, isCastle, isKill, castlePostion, currentMove, peiceKilled,
                    WhiteKillCount, BlackKillCount, totalScore, remainingMoves)
};
using CheakMoveResponse = Envelope<CheakMoveResponseData>;

struct ExchangeResponseData {
  // The old square is one record with type before colour, the new ones a list with colour before
  // type. They are different types, so a piece has to be carried over field by field.
  LastPosition last_position;
  std::vector<NewPosition> new_position;
  bool isExchange = false;
  TOLVI_JSON_FIELDS(ExchangeResponseData, last_position, new_position, isExchange)
};
using ExchangeResponse = Envelope<ExchangeResponseData>;

// `PLAYER1` and `PLAYER2` of a result.
struct WinnerPlayer {
  json::Text rank, name, playerId, ProfilePic;
  float Price = 0;
  bool isWinner = false;
  double score = 0;
  TOLVI_JSON_FIELDS(WinnerPlayer, rank, name, playerId, ProfilePic, Price, isWinner, score)
};
using PLAYER1 = WinnerPlayer;
using PLAYER2 = WinnerPlayer;

struct WinnerResponseData {
  json::Text en;
  // The type is written as WinnerPlayer because PLAYER1 and PLAYER2 become members here. An absent
  // player has isWinner false, the same as one who lost.
  WinnerPlayer PLAYER1;
  WinnerPlayer PLAYER2;
  int rematchTimer = 0;
  bool Draw = false, isLeave = false;
  TOLVI_JSON_FIELDS(WinnerResponseData, en, PLAYER1, PLAYER2, rematchTimer, Draw, isLeave)
};
using WinnerResponse = Envelope<WinnerResponseData>;

// REMATCH: only the envelope's top-level "message".
struct RematchResponse {
  // There is no data member, so a `data` object in this message is ignored as an unknown key.
  json::Text message;
  TOLVI_JSON_FIELDS(RematchResponse, message)
};

struct PlayerGamePlay {
  json::Text _id, userId, userName;
  int seatIndex = 0;
  // Read as text and not as bool, so an absent flag is "" rather than false.
  json::Text isWinner, isLeave, isDisconnect, colorType;
  int turnCount = 0, timeout = 0;
  std::vector<json::Value> totalKillPawn;
  json::Text state;
  std::vector<json::Value> lastMoves;
  bool isCastle1 = false, isCastle2 = false, isCastle3 = false;
  int remainingTime = 0;
  std::vector<json::Value> exchangeCount;
  json::Text mode;
  TOLVI_JSON_FIELDS(PlayerGamePlay, _id, userId, userName, seatIndex, isWinner, isLeave, isDisconnect, colorType,
                    turnCount, timeout, totalKillPawn, state, lastMoves, isCastle1, isCastle2, isCastle3, remainingTime,
                    exchangeCount, mode)
};

// Holds the same coordinates as PositionXY but is a separate type without ==, so x and y have to
// be compared one by one.
struct LastAction {
  int x = 0, y = 0;
  TOLVI_JSON_FIELDS(LastAction, x, y)
};
using NewAction = LastAction;

struct TablegamePlay {
  json::Text _id;
  int entryFee = 0;
  std::vector<PlayerList> playerList;
  std::vector<json::Value> pawns;
  std::vector<White> white;
  std::vector<Black> black;
  std::vector<json::Value> position, lastPosition;
  std::vector<TotalKillPawn> totalKillPawn;
  json::Text currentTurn, waitingTag;
  std::vector<json::Value> winner;
  std::vector<Board> board;
  int rematchCount = 0;
  bool anyPlayerDisconnect = false, playWithRobot = false, kingCheck = false;
  std::vector<json::Value> lastPlayerCheck, lastMoveEvent;
  std::int64_t turnStartAt = 0, createdAt = 0, updatedAt = 0;
  int MatchMakingTimer = 0;
  KillCount WhiteKillCount;
  KillCount BlackKillCount;
  Cheakposition cheakposition;
  LastAction lastAction;
  NewAction newAction;
  float total_Time = 0;
  TOLVI_JSON_FIELDS(TablegamePlay, _id, entryFee, playerList, pawns, white, black, position, lastPosition, totalKillPawn,
                    currentTurn, waitingTag, winner, board, rematchCount, anyPlayerDisconnect, playWithRobot, kingCheck,
                    lastPlayerCheck, lastMoveEvent, turnStartAt, createdAt, updatedAt, MatchMakingTimer, WhiteKillCount,
                    BlackKillCount, cheakposition, lastAction, newAction, total_Time)
};

struct RemainingTime {
  json::Text currentTurn, currentUserColor;
  float currentUserTime = 0;
  int GameStartTimer = 0, RemainingMoves = 0, OpponentRemainingMoves = 0, yourScore = 0, opponentScore = 0,
      selfGlobalTime = 0, opponentGlobalTime = 0, rematchTimer = 0;
  TOLVI_JSON_FIELDS(RemainingTime, currentTurn, currentUserColor, currentUserTime, GameStartTimer, RemainingMoves,
                    OpponentRemainingMoves, yourScore, opponentScore, selfGlobalTime, opponentGlobalTime, rematchTimer)
};

// A record without fields.
struct ExchangeData {
  // The field list holds nothing but its end mark, so keys inside the object are ignored, yet
  // exchangeData can still be listed as a field of RejoinResponseData.
  static constexpr auto jsonFields() { return std::make_tuple(json::detail::FieldListEnd{}); }
};

struct RejoinResponseData {
  json::Text en;
  PlayerGamePlay playerGamePlay;
  TablegamePlay tablegamePlay;
  // The type is qualified because the member has the same name as the struct; the plain name would
  // change its meaning within the class, which C++ forbids.
  Quick_Classic::RemainingTime RemainingTime;
  ExchangeData exchangeData;
  TOLVI_JSON_FIELDS(RejoinResponseData, en, playerGamePlay, tablegamePlay, RemainingTime, exchangeData)
};
using RejoinResponse = Envelope<RejoinResponseData>;

struct AlertResponseData {
  json::Text Message;
  TOLVI_JSON_FIELDS(AlertResponseData, Message)
};
using AlertResponse = Envelope<AlertResponseData>;

struct NochipsResponseData {
  // Spelt in lower case where AlertResponseData has `Message`. Each takes its own spelling first
  // and the other as a fallback.
  json::Text message;
  TOLVI_JSON_FIELDS(NochipsResponseData, message)
};
using NoChipsResponse = Envelope<NochipsResponseData>;

struct MissTurnResponseData {
  json::Text userId;
  int missTurn = 0;
  TOLVI_JSON_FIELDS(MissTurnResponseData, userId, missTurn)
};
using MissTurnResponse = Envelope<MissTurnResponseData>;

struct UpdateProfileData {
  json::Text en;
  // An absent list and a list of the wrong JSON type both read as empty, the same as an update
  // that names nobody.
  std::vector<PlayerList> playerList;
  TOLVI_JSON_FIELDS(UpdateProfileData, en, playerList)
};
using UpdateProfileResponse = Envelope<UpdateProfileData>;

struct EmojiResponseData {
  json::Text sentId;
  int emoji = 0;
  json::Text message;
  TOLVI_JSON_FIELDS(EmojiResponseData, sentId, emoji, message)
};
using EmojiResponse = Envelope<EmojiResponseData>;

struct ReasonResponseData {
  json::Text reason;
  TOLVI_JSON_FIELDS(ReasonResponseData, reason)
};
using ReasonResponse = Envelope<ReasonResponseData>;

struct LeaveTableResponseData {
  json::Text userName, userId;
  TOLVI_JSON_FIELDS(LeaveTableResponseData, userName, userId)
};
using LeaveTableResponse = Envelope<LeaveTableResponseData>;

struct PlayerInfoResponseData {
  json::Text userName, userId;
  // A missing key reads as 0, so it looks the same as a player without chips.
  int chips = 0;
  TOLVI_JSON_FIELDS(PlayerInfoResponseData, userName, userId, chips)
};
using PlayerInfoResponse = Envelope<PlayerInfoResponseData>;

}  // namespace Quick_Classic
