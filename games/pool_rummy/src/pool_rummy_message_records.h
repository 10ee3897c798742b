/*
 * Gives each server message a plain struct that the JSON reader fills by name, so handlers work
 * with typed fields instead of raw JSON. Most messages come as a pair: a record for the content
 * and an envelope holding it as "data", often with the event's name. Hand groups, seats and
 * scoreboard rows are shared building blocks, so a change to one reaches several messages. A
 * missing key and a sent default look the same afterwards, and handlers have to allow for that.
 */
#pragma once
// The records of the Pool Rummy server's messages, read by key name. Field names keep the
// protocol's spellings ("SCORE_BORAD", "opendDeck", "massage", "FRIST_DROP").
//
// Rules of the read (`kMessageReadOptions`):
// - Keys match exactly first, otherwise regardless of letter case; unknown keys are ignored;
//   missing keys leave 0, false, "" or an empty list.
// - A field of the wrong JSON type keeps its default and the read lists a warning (the receiver
//   logs it): one bad field never loses the rest of the message. A number in a text field reads
//   as its text.
// - Lists whose elements no handler reads are not declared: the reader skips them.

#include <string>
#include <vector>

#include "tolvi/gamenet/server_popup.h"
#include "tolvi/json/json.h"

namespace PoolRummy {

namespace json = tolvi::json;

// For example, "timer": "abc" leaves an int timer at 0 with a warning, while "chips": 500 read
// into a text field gives "500".
inline constexpr json::RecordOptions kMessageReadOptions{
    .keys = json::KeyMatch::ExactThenCaseInsensitive, .wrongType = json::WrongType::FieldDefault, .numberToText = true};

// A message read from its "data" member only.
template <class Data>
struct InData {
  // If "data" is missing this stays a default record, which a handler cannot tell from one sent
  // with default values.
  Data data;
  // The list names the members the reader fills; a member declared but not listed here would keep
  // its default, whatever the server sends.
  TOLVI_JSON_FIELDS(InData, data)
};

// ---- hand groups and seats ----

// One hand group: its card ids, the server's type of the group and its points.
struct Card {
  // The order counts: planHand places the ids from left to right as they stand here.
  std::vector<std::string> group;
  // Compared as exact text by planHand: "Pure Sequence" allows the valid look, "Wild Card" gets no
  // label and "Invalid" is never shown as valid. Another spelling or letter case would count as an
  // ordinary type.
  std::string groupType;
  // 0 keeps the points out of the label: "Set" with 0 points stays "Set", with 12 it becomes "Set
  // (12)".
  int cardPoints = 0;
  TOLVI_JSON_FIELDS(Card, group, groupType, cardPoints)
};

// A seat as the join answer and the rejoin snapshot list it. The place in the list matters besides
// seatIndex, because the game manager derives the seat view from it: with 4 players and the own
// entry at 2, entry 1 goes to (1 - 2) mod 4 = 3.
struct PlayerDetails {
  std::string _id, userId, username, profilePicture;
  int seatIndex = 0;
  std::string userStatus;
  int gameScore = 0;
  TOLVI_JSON_FIELDS(PlayerDetails, _id, userId, username, profilePicture, seatIndex, userStatus, gameScore)
};

// Close to PlayerDetails in name and fields but a type of its own: it has inGame where the other
// has gameScore. It is used in the sign-up's table information.
struct PlayersDetail {
  std::string _id, userId, username, profilePicture;
  int seatIndex = 0;
  std::string userStatus;
  bool inGame = false;
  TOLVI_JSON_FIELDS(PlayersDetail, _id, userId, username, profilePicture, seatIndex, userStatus, inGame)
};

struct Location {
  double latitude = 0, longitude = 0;
  TOLVI_JSON_FIELDS(Location, latitude, longitude)
};

// ---- the sign-up answer ----

struct SignupResponse {
  std::string _id, un, pp, socketid, tableId, gameId, lobbyId;
  int chips = 0;
  bool isPlay = false, isRobot = false;
  // The lobby picker keeps at most one of gamePoolType and dealType above 0 and uses 0 in both for
  // points. A missing key reads as 0 as well, so these numbers alone do not prove a points game.
  int entryFee = 0, maximumSeat = 0, maxTableCreateLimit = 0, gamePoolType = 0, dealType = 0;
  std::string rummyType;
  TOLVI_JSON_FIELDS(SignupResponse, _id, un, pp, socketid, tableId, gameId, lobbyId, chips, isPlay, isRobot, entryFee,
                    maximumSeat, maxTableCreateLimit, gamePoolType, dealType, rummyType)
};

struct GameTableInfoDatum {
  std::string tableId;
  int seatIndex = 0;
  std::string gameType;
  int maximumSeat = 0, minimumSeat = 0, entryFee = 0, activePlayers = 0, gameStartTimer = 0, turnTimer = 0;
  std::string tableState;
  int turnCount = 0, dealerPlayer = 0;
  std::string declareingPlayer, validDeclaredPlayer;
  int validDeclaredPlayerSI = 0;
  std::vector<PlayersDetail> playersDetail;
  // Read from its own key and not derived from playersDetail, so the two can differ when one is
  // missing or malformed; bound a loop by the list's size.
  int playersCount = 0;
  TOLVI_JSON_FIELDS(GameTableInfoDatum, tableId, seatIndex, gameType, maximumSeat, minimumSeat, entryFee, activePlayers,
                    gameStartTimer, turnTimer, tableState, turnCount, dealerPlayer, declareingPlayer,
                    validDeclaredPlayer, validDeclaredPlayerSI, playersDetail, playersCount)
};

struct SighUpDataRecieverData {
  SignupResponse signupResponse;
  // Can be empty, so check it before taking the first table.
  std::vector<GameTableInfoDatum> gameTableInfoData;
  bool reconnect = false;
  TOLVI_JSON_FIELDS(SighUpDataRecieverData, signupResponse, gameTableInfoData, reconnect)
};

struct SighUpDataReciever {
  std::string en;
  SighUpDataRecieverData data;
  // These ids stand beside "data", not in it. Reading the message through InData would lose them,
  // and tableId here is separate from the one in signupResponse.
  std::string userId, tableId;
  TOLVI_JSON_FIELDS(SighUpDataReciever, en, data, userId, tableId)
};

// ---- joining ----

struct TableInfo {
  // The whole table at the moment of joining: money, seats, decks and the running turn. A watcher
  // who joins in mid-round depends on the turn fields at the end, as SetUserTurn needs the seat,
  // the full time, the remaining timer and both secondary flags.
  bool isRejoin = false;
  int totalRounds = 0;
  bool isFTUE = false;
  double bootAmount = 0;
  int potValue = 0;
  double winPrice = 0;
  int userTurnTimer = 0;
  std::vector<int> winningScores;
  std::string roundTableId, tableId;
  int totalPlayers = 0, maxPlayers = 0, currentRound = 0;
  std::vector<PlayerDetails> seats;
  int totalUserSeconderyTimer = 0;
  std::string tableState;
  int dealerPlayer = 0;
  // Each deck is a list even where a single card is expected, so test for empty before taking a
  // card.
  std::vector<std::string> trumpCard, opendDeck, finishDeck, closedDeck;
  // 0 is also what a missing key leaves, so the index alone does not show that a turn is running.
  int currentTurnSeatIndex = 0, totalTurnTime = 0, timer = 0;
  bool isSeconderyTimer = false, isRemainSeconderyTurns = false;
  std::string currentTurnUserId;
  TOLVI_JSON_FIELDS(TableInfo, isRejoin, totalRounds, isFTUE, bootAmount, potValue, winPrice, userTurnTimer,
                    winningScores, roundTableId, tableId, totalPlayers, maxPlayers, currentRound, seats,
                    totalUserSeconderyTimer, tableState, dealerPlayer, trumpCard, opendDeck, finishDeck, closedDeck,
                    currentTurnSeatIndex, totalTurnTime, timer, isSeconderyTimer, isRemainSeconderyTurns,
                    currentTurnUserId)
};

struct JoinTableDataRecieverData {
  PlayerDetails selfPlayerData;
  TableInfo tableInfo;
  TOLVI_JSON_FIELDS(JoinTableDataRecieverData, selfPlayerData, tableInfo)
};

// SetWatchingUserTableDetails takes this envelope whole rather than its data.
struct JoinTableDataReciever {
  std::string en;
  JoinTableDataRecieverData data;
  TOLVI_JSON_FIELDS(JoinTableDataReciever, en, data)
};

// ---- the hand's answers ----

struct DiscardButtonClickEventRecievedData {
  // The answer carries the complete regrouped hand, not just the change, so the hand can be
  // planned anew from cards. The discarded card and the open deck come as lists that may be empty.
  std::string userId, tableId;
  int seatIndex = 0, totalPoints = 0;
  std::vector<Card> cards;
  std::vector<std::string> discardCard, opendDeck;
  TOLVI_JSON_FIELDS(DiscardButtonClickEventRecievedData, userId, tableId, seatIndex, totalPoints, cards, discardCard,
                    opendDeck)
};

// END_DRAG, CARDS_IN_SORTS and GROUP_CARDS answers.
struct HandCardsRecievedData {
  // One type under three alias names: a field added for one answer appears in all of them, and
  // functions overloaded on the aliases would be the same function declared twice.
  std::string userId, tableId;
  std::vector<Card> cards;
  int totalPoints = 0;
  TOLVI_JSON_FIELDS(HandCardsRecievedData, userId, tableId, cards, totalPoints)
};
using EndDragEventRecievedData = HandCardsRecievedData;
using SortButtonEventRecievedData = HandCardsRecievedData;
using GroupbuttonClickEventRecievedData = HandCardsRecievedData;

struct PickCardFromOpenDeskEventRecievedData {
  std::string userId, tableId;
  int seatIndex = 0, totalPoints = 0;
  std::vector<Card> cards;
  // Spelled "openDeck" here but "opendDeck" in the discard and show-deck records. The key match
  // forgives letter case, not a different letter, so the spellings cannot be swapped.
  std::vector<std::string> openDeck;
  std::string pickUpCard;
  TOLVI_JSON_FIELDS(PickCardFromOpenDeskEventRecievedData, userId, tableId, seatIndex, totalPoints, cards, openDeck,
                    pickUpCard)
};

// The open-deck pick without its openDeck list; such a key in this message would be ignored.
struct PickCardFromClosedDeskEventRecievedData {
  std::string userId, tableId;
  int seatIndex = 0, totalPoints = 0;
  std::vector<Card> cards;
  std::string pickUpCard;
  TOLVI_JSON_FIELDS(PickCardFromClosedDeskEventRecievedData, userId, tableId, seatIndex, totalPoints, cards, pickUpCard)
};

struct ShowOpenDeskCardEventRecievedData {
  std::string userId, tableId;
  int currentRound = 0;
  std::vector<std::string> opendDeck;
  TOLVI_JSON_FIELDS(ShowOpenDeskCardEventRecievedData, userId, tableId, currentRound, opendDeck)
};
struct ShowOpenDeskCardEventRecieved {
  // This envelope names the event "eventName" where most others use "en". With the wrong name the
  // field would stay empty without a warning, as unknown keys are ignored.
  std::string eventName;
  ShowOpenDeskCardEventRecievedData data;
  TOLVI_JSON_FIELDS(ShowOpenDeskCardEventRecieved, eventName, data)
};

struct FinishButtonClickEventRecievedData {
  int turnTimer = 0;
  std::string tableId, userId;
  int seatIndex = 0;
  bool firstTurn = false;
  // The hand's total is "totalScorePoint" here and "totalPoints" in the other hand answers; code
  // shared between them has to map the name.
  int totalScorePoint = 0;
  std::vector<Card> cards;
  std::vector<std::string> finishCard;
  TOLVI_JSON_FIELDS(FinishButtonClickEventRecievedData, turnTimer, tableId, userId, seatIndex, firstTurn,
                    totalScorePoint, cards, finishCard)
};

// StartDeclarTimerUser, FinishTimerStartPlayerDetail and SplitUserData.
struct SeatUser {
  // Used both in lists and as a single member. A single one that was not sent reads as seat 0, so
  // seatIndex alone cannot show that a user was named.
  std::string userId;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(SeatUser, userId, seatIndex)
};
using StartDeclarTimerUser = SeatUser;
using FinishTimerStartPlayerDetail = SeatUser;
using SplitUserData = SeatUser;

struct DeclareResponseData {
  // A missing or malformed flag reads as false, the same as a declaration that was turned down.
  bool isValidDeclared = false;
  std::string declareUserId;
  int declareSeatIndex = 0, timer = 0;
  std::string tableId, massage;
  std::vector<StartDeclarTimerUser> startDeclarTimerUser;
  int totalPoints = 0;
  TOLVI_JSON_FIELDS(DeclareResponseData, isValidDeclared, declareUserId, declareSeatIndex, timer, tableId, massage,
                    startDeclarTimerUser, totalPoints)
};
struct DeclareResponse {
  std::string en;
  DeclareResponseData data;
  TOLVI_JSON_FIELDS(DeclareResponse, en, data)
};

// GetResponseLeaveEvent takes this and returns true for the own leave; the module has ended then,
// so the caller must not go on with the table.
struct LeaveTableResponse {
  std::string tableId, userId;
  int seatIndex = 0, currentRound = 0;
  std::string tableState;
  int updatedUserCount = 0;
  std::string message;
  // Spelled with a z, unlike winPrice in the table and boot records; the two keys do not match
  // each other.
  double winPrize = 0;
  bool isLeaveBeforeLockIn = false;
  TOLVI_JSON_FIELDS(LeaveTableResponse, tableId, userId, seatIndex, currentRound, tableState, updatedUserCount, message,
                    winPrize, isLeaveBeforeLockIn)
};

// Held as text for display. Plain numbers work too: "FRIST_DROP": 20 reads as "20".
struct Drop {
  std::string FRIST_DROP, MIDDLE_DROP, LAST_DROP;
  TOLVI_JSON_FIELDS(Drop, FRIST_DROP, MIDDLE_DROP, LAST_DROP)
};
struct GetTableInfoRecievedData {
  std::string tableId, gameType, variant;
  int numberOfDeck = 0;
  std::string printedJoker;
  int printedValue = 0;
  Drop drop;
  TOLVI_JSON_FIELDS(GetTableInfoRecievedData, tableId, gameType, variant, numberOfDeck, printedJoker, printedValue, drop)
};
struct GetTableInfoRecieved {
  std::string eventName;
  GetTableInfoRecievedData data;
  TOLVI_JSON_FIELDS(GetTableInfoRecieved, eventName, data)
};

// ---- the deal ----

struct CollectBootValueEventRecieverData {
  double winPrice = 0;
  int balance = 0;
  // One message can name several seats; the list is empty when the key is missing.
  std::vector<int> listOfSeatsIndex;
  TOLVI_JSON_FIELDS(CollectBootValueEventRecieverData, winPrice, balance, listOfSeatsIndex)
};

struct SetDealerRecievedData {
  std::string tableId, userId, username;
  int seatIndex = 0, currentRound = 0;
  TOLVI_JSON_FIELDS(SetDealerRecievedData, tableId, userId, username, seatIndex, currentRound)
};

// Names its fields differently from the later hand answers: "openDeckCard" for the open deck and
// "totalPoint" in the singular.
struct ProvidedCardRecievedData {
  std::vector<std::string> trumpCard, openDeckCard;
  int totalPoint = 0;
  std::vector<Card> cards;
  TOLVI_JSON_FIELDS(ProvidedCardRecievedData, trumpCard, openDeckCard, totalPoint, cards)
};

// Feeds SetUserTurn, but holds only turnTimer and no full turn time, which that call needs as well
// and the caller has to supply. Missing flags read as a first-stage turn with no secondary turns
// left.
struct UserTurnStartedRecievedData {
  std::string currentTurnUserId;
  int currentTurnSI = 0, previousTurnSI = 0, turnTimer = 0;
  bool firstTurn = false, isSecondaryTurn = false, isSeconderyTurnsRemain = false;
  TOLVI_JSON_FIELDS(UserTurnStartedRecievedData, currentTurnUserId, currentTurnSI, previousTurnSI, turnTimer, firstTurn,
                    isSecondaryTurn, isSeconderyTurnsRemain)
};

// One player's row, shared by the scoreboard, the late declare update and the rejoin snapshot, so
// a change here touches all three.
struct ScoreBoradTable {
  std::string userName, userId;
  int seatIndex = 0;
  std::string profilePicture;
  int DealScore = 0;
  // gameScore is text here but an int in PlayerDetails; convert before comparing the two.
  std::string gameScore, Status;
  int poolType = 0;
  std::vector<Card> cards;
  std::string message, socketId, tableId;
  bool isDeclared = false;
  TOLVI_JSON_FIELDS(ScoreBoradTable, userName, userId, seatIndex, profilePicture, DealScore, gameScore, Status, poolType,
                    cards, message, socketId, tableId, isDeclared)
};

struct ScoreBoardEventRecievedData {
  std::string tableId;
  int timer = 0;
  std::vector<std::string> trumpCard;
  std::vector<ScoreBoradTable> scoreBoradTable;
  bool isSplitAmount = false;
  std::string message;
  bool isLastDeal = false, isLeaveBtn = false;
  TOLVI_JSON_FIELDS(ScoreBoardEventRecievedData, tableId, timer, trumpCard, scoreBoradTable, isSplitAmount, message,
                    isLastDeal, isLeaveBtn)
};

// Like TossCardArr with a message added. The card is a single text in both, not a list as in the
// deck fields.
struct TossWinnerData {
  std::string userId;
  int seatIndex = 0;
  std::string username, card, message;
  TOLVI_JSON_FIELDS(TossWinnerData, userId, seatIndex, username, card, message)
};
struct TossCardArr {
  std::string userId;
  int seatIndex = 0;
  std::string username, card;
  TOLVI_JSON_FIELDS(TossCardArr, userId, seatIndex, username, card)
};
struct TossCardEventRecievedData {
  std::string tableId;
  // The winner comes as a record of its own, not as a position in tossDetail.
  TossWinnerData tossWinnerPlayer;
  std::vector<TossCardArr> tossDetail;
  TOLVI_JSON_FIELDS(TossCardEventRecievedData, tableId, tossWinnerPlayer, tossDetail)
};

struct ReshuffleCardEventRecievedData {
  std::vector<std::string> closedDeck, opendDeck;
  TOLVI_JSON_FIELDS(ReshuffleCardEventRecievedData, closedDeck, opendDeck)
};
struct ReshuffleCardEventRecieved {
  std::string en;
  ReshuffleCardEventRecievedData data;
  TOLVI_JSON_FIELDS(ReshuffleCardEventRecieved, en, data)
};

}  // namespace PoolRummy

// The lock-in record lives outside the game's namespace, as the server's tools name it.
struct TableLockEventRecievedData {
  // The namespace is closed before this struct and reopened after it. Code inside PoolRummy still
  // finds it by its plain name, unless a struct of the same name is added there and hides it.
  std::string msg;
  TOLVI_JSON_FIELDS(TableLockEventRecievedData, msg)
};

namespace PoolRummy {

// SetWallatAmount takes an int, so the text must be parsed first. It is empty when the key is
// missing, which the parsing has to survive.
struct UpdatUserWallatRecievedData {
  // A decimal integer as text.
  std::string chips;
  TOLVI_JSON_FIELDS(UpdatUserWallatRecievedData, chips)
};
struct UpdatUserWallatRecieved {
  std::string eventName;
  UpdatUserWallatRecievedData data;
  TOLVI_JSON_FIELDS(UpdatUserWallatRecieved, eventName, data)
};

// Its keys differ from the sign-up's: "id" for "_id" and "profilePic" for "profilePicture", and
// gameId is an int here but text there. The records cannot stand in for each other.
struct RejoinUserData {
  std::string id, username, userId, profilePic, tableId, socketId;
  int chips = 0, maximumSeat = 0, gameId = 0;
  bool isRobot = false;
  std::string lobbyId;
  double entryFee = 0;
  std::string createdAt, updatedAt;
  Location location;
  TOLVI_JSON_FIELDS(RejoinUserData, id, username, userId, profilePic, tableId, socketId, chips, maximumSeat, gameId,
                    isRobot, lobbyId, entryFee, createdAt, updatedAt, location)
};
struct RejoinPouupRecievedData {
  std::string message;
  RejoinUserData rejoinUserData;
  TOLVI_JSON_FIELDS(RejoinPouupRecievedData, message, rejoinUserData)
};
// Has no event name, which makes it the same shape as InData around the record above.
struct RejoinPouupRecieved {
  RejoinPouupRecievedData data;
  TOLVI_JSON_FIELDS(RejoinPouupRecieved, data)
};

// The server popup: the kit's common popup record and the lobby of a rejoin sign-up.
struct SignUpData {
  std::string lobbyId;
  int gamePoolType = 0, dealType = 0;
  std::string tableId;
  // bootAmount is an int here and a double in the table and rejoin records.
  int maximumSeat = 0, bootAmount = 0;
  TOLVI_JSON_FIELDS(SignUpData, lobbyId, gamePoolType, dealType, tableId, maximumSeat, bootAmount)
};
// Unlike its neighbours this record and its envelope have no field list, so a member added here is
// not picked up by name; the code that fills the record has to set it.
struct ServerPopupDataResponseData {
  tolvi::gamenet::ServerPopupData popup;
  SignUpData signUpData;
};
struct ServerPopupDataResponse {
  std::string en;
  ServerPopupDataResponseData data;
};

struct WaitingForPlayerData {
  std::string tableId;
  int currentRound = 0, timer = 0;
  // The text key is "msg" here and in the round timer and lock-in records, but "message" in most
  // of the others.
  std::string msg;
  TOLVI_JSON_FIELDS(WaitingForPlayerData, tableId, currentRound, timer, msg)
};

struct RoundTimerStartData {
  std::string tableId;
  int timer = 0;
  std::string msg;
  TOLVI_JSON_FIELDS(RoundTimerStartData, tableId, timer, msg)
};

// Carries the hand besides the flag, in the same group form as the other hand answers. isDrop
// stays false when the key is missing.
struct DropEventRecievedData {
  std::string userId, tableId;
  int seatIndex = 0, totalPoints = 0;
  std::vector<Card> cards;
  bool isDrop = false;
  TOLVI_JSON_FIELDS(DropEventRecievedData, userId, tableId, seatIndex, totalPoints, cards, isDrop)
};

struct ScoreBoardSplitTimerData {
  int timer = 0;
  std::string message;
  bool isSplit = false;
  std::vector<SplitUserData> splitUsers;
  bool isLeaveBtn = false;
  TOLVI_JSON_FIELDS(ScoreBoardSplitTimerData, timer, message, isSplit, splitUsers, isLeaveBtn)
};
struct ScoreBoardSplitTimerResponse {
  std::string en;
  ScoreBoardSplitTimerData data;
  TOLVI_JSON_FIELDS(ScoreBoardSplitTimerResponse, en, data)
};

struct DeclareInScoreBoardResponse {
  std::string en;
  // Here "data" is itself the array of rows. An object in its place would be the wrong type and
  // leave the list empty with a warning.
  std::vector<ScoreBoradTable> data;
  TOLVI_JSON_FIELDS(DeclareInScoreBoardResponse, en, data)
};

// Shared by the split popup and the rejoin snapshot. amount is a double, so a share with a
// fraction is kept.
struct PlayersSplitAmountDetail {
  std::string userId;
  double amount = 0;
  std::string splitStatus;
  int remainDrops = 0;
  std::string socketId, userName;
  int gameScore = 0;
  TOLVI_JSON_FIELDS(PlayersSplitAmountDetail, userId, amount, splitStatus, remainDrops, socketId, userName, gameScore)
};
struct SplitPopupResponseHandlerData {
  std::string tableId, message, title;
  int timer = 0;
  std::vector<PlayersSplitAmountDetail> playersSplitAmountDetails;
  TOLVI_JSON_FIELDS(SplitPopupResponseHandlerData, tableId, message, title, timer, playersSplitAmountDetails)
};
struct SplitPopupResponseHandler {
  std::string en;
  SplitPopupResponseHandlerData data;
  TOLVI_JSON_FIELDS(SplitPopupResponseHandler, en, data)
};

struct PopupData {
  std::string msg, title;
  TOLVI_JSON_FIELDS(PopupData, msg, title)
};

// Holds the same fields as ScoreBoardEventRecievedData but is a separate type; a field added to
// one has to be added to the other, or a rejoined player misses it.
struct RejoinScoreBoard {
  std::string tableId;
  int timer = 0;
  std::string message;
  std::vector<std::string> trumpCard;
  bool isSplitAmount = false;
  std::vector<ScoreBoradTable> scoreBoradTable;
  bool isLastDeal = false, isLeaveBtn = false;
  TOLVI_JSON_FIELDS(RejoinScoreBoard, tableId, timer, message, trumpCard, isSplitAmount, scoreBoradTable, isLastDeal,
                    isLeaveBtn)
};

// Gathers in one message what a player who stayed gets in many: turn, hand, decks, declare timer,
// scoreboard and split. The nested records exist whether sent or not, so the flags, not the
// presence of a part, have to decide what is restored.
struct RejoinEventRecivedData {
  // tableState is a name; TableStateNamed turns it into the enum and returns an optional, so an
  // unknown name has to be handled.
  std::string tableId, tableState, message;
  bool isSecondaryTurn = false, isSeconderyTurnsRemain = false, isDeclareTimerStart = false, isScoreBoard = false,
       isSplit = false, isResultSplit = false, isShowPopup = false;
  int timer = 0;
  double bootAmount = 0;
  int currentRound = 0;
  double winPrice = 0;
  int totalPoints = 0, currentTurnSeatIndex = 0;
  std::string currentTurnUserId;
  int dealerIndex = 0, balance = 0, chips = 0, userTotalTurnTimer = 0, cardCounts = 0, DLR = 0;
  PopupData popupData;
  PlayerDetails selfPlayerDetails;
  std::vector<PlayerDetails> playersDetails;
  FinishTimerStartPlayerDetail finishTimerStartPlayerDetail;
  std::vector<StartDeclarTimerUser> otherPlayerDeclares;
  // The key is "scoreBord" while its flag is "isScoreBoard"; both spellings must stay as they are.
  RejoinScoreBoard scoreBord;
  std::vector<PlayersSplitAmountDetail> splitDetails;
  std::vector<std::string> trumpCard, finishDeck, opendDeck;
  std::vector<Card> cards;
  TOLVI_JSON_FIELDS(RejoinEventRecivedData, tableId, tableState, message, isSecondaryTurn, isSeconderyTurnsRemain,
                    isDeclareTimerStart, isScoreBoard, isSplit, isResultSplit, isShowPopup, timer, bootAmount,
                    currentRound, winPrice, totalPoints, currentTurnSeatIndex, currentTurnUserId, dealerIndex, balance,
                    chips, userTotalTurnTimer, cardCounts, DLR, popupData, selfPlayerDetails, playersDetails,
                    finishTimerStartPlayerDetail, otherPlayerDeclares, scoreBord, splitDetails, trumpCard, finishDeck,
                    opendDeck, cards)
};
// SetRejoinData takes this envelope whole and restores the table from its data.
struct RejoinEventRecived {
  std::string en;
  RejoinEventRecivedData data;
  TOLVI_JSON_FIELDS(RejoinEventRecived, en, data)
};

struct ScoreCardDataRecievedData {
  std::vector<std::string> title;
  // One inner list of texts for each entry. Neither the inner lengths nor rows are checked against
  // title or totalScore, so index each list by its own size.
  std::vector<std::vector<std::string>> roundScore;
  std::vector<std::string> totalScore;
  int rows = 0;
  TOLVI_JSON_FIELDS(ScoreCardDataRecievedData, title, roundScore, totalScore, rows)
};
struct ScoreCardDataRecieved {
  std::string en;
  ScoreCardDataRecievedData data;
  TOLVI_JSON_FIELDS(ScoreCardDataRecieved, en, data)
};

struct NewGameStartEventRecievedData {
  std::string oldTableId, newTableId;
  bool isNewGameStart = false;
  TOLVI_JSON_FIELDS(NewGameStartEventRecievedData, oldTableId, newTableId, isNewGameStart)
};
struct NewGameStartEventRecieved {
  std::string en;
  NewGameStartEventRecievedData data;
  TOLVI_JSON_FIELDS(NewGameStartEventRecieved, en, data)
};

struct ArrangeSitingEventRecievedData {
  // Reads as 0 when missing, which lies outside the 2 to 6 players that the game manager accepts.
  int playersCount = 0;
  TOLVI_JSON_FIELDS(ArrangeSitingEventRecievedData, playersCount)
};
struct ArrangeSitingEventRecieved {
  std::string en;
  ArrangeSitingEventRecievedData data;
  TOLVI_JSON_FIELDS(ArrangeSitingEventRecieved, en, data)
};

// The popup's text comes in separate parts, each empty when not sent, and its envelope below has
// no event name.
struct RejoinGameAgainEventDataRecievedData {
  std::string title, message, middleMessage, lastMessage;
  int timer = 0;
  TOLVI_JSON_FIELDS(RejoinGameAgainEventDataRecievedData, title, message, middleMessage, lastMessage, timer)
};
struct RejoinGameAgainEventDataRecieved {
  RejoinGameAgainEventDataRecievedData data;
  TOLVI_JSON_FIELDS(RejoinGameAgainEventDataRecieved, data)
};

}  // namespace PoolRummy
