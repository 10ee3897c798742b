/*
 * Plain value records, without behaviour of their own, into which the JSON of the table's server
 * messages is read. Each record names its members twice, once as typed fields with defaults and
 * once in TOLVI_JSON_FIELDS, so a field's C++ name is also its JSON key. Messages are layered: an
 * outer record holds a `data` member, whose record holds the message's values, lists and nested
 * rows. REJOIN is flat instead. Inner records come before the ones that contain them by value, an
 * order the compiler needs.
 */
#pragma once
// The records of the server's messages. A message is a JSON object whose "en" names it and whose
// "data" holds its fields (REJOIN puts its fields beside "en").
//
// Rules of the reading (`kMessageReadOptions`):
// - Keys are the field names, matched exactly first and otherwise regardless of letter case;
//   unknown keys are ignored and missing ones keep their defaults (absent texts, false, 0, empty
//   lists). The keys keep the server's spellings ("winnningAmonut", "playarDetail",
//   "nmberOfRounds", "massage", "remaningRoundTimer").
// - A number in a text field reads as the number's text; a value of another wrong type leaves its
//   field at the default and the receiver logs which field it was.
// - Money values are doubles (decimal texts are parsed in the invariant culture where they are
//   used).

#include <optional>
#include <string>
#include <vector>

#include "tolvi/gamenet/server_popup.h"
#include "tolvi/json/json.h"

namespace CallBreak_Socketmanager {

using tolvi::json::Text;

// With numberToText a `bootValue` sent as 50 reads as the text "50" and does not count as a wrong
// type. The designated initialisers must stay in the declaration order of RecordOptions, as C++
// requires.
inline constexpr tolvi::json::RecordOptions kMessageReadOptions{
    .keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive,
    .wrongType = tolvi::json::WrongType::FieldDefault,
    .numberToText = true};

// The first argument of every event: "data" holds the message, as JSON text or as the object.
struct CallBreakResponseData {
  tolvi::json::JsonText data;
  TOLVI_JSON_FIELDS(CallBreakResponseData, data)
};

// ---- sign-up answer ----

struct SIGNUP {
  // A Text can be absent, so a key that was left out stays distinct from one sent as an empty
  // text. `balance` has no such state: a missing key and a sent 0 both read as 0.
  Text _id, userId, username;
  double balance = 0;
  TOLVI_JSON_FIELDS(SIGNUP, _id, userId, username, balance)
};

struct Seat {
  Text _id, userId, username, profilePicture;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(Seat, _id, userId, username, profilePicture, seatIndex)
};

// Number types are mixed here: bootValue, winnningAmonut and noOfPlayer are texts, potValue is a
// double and the other counts are ints. REJOIN carries noOfPlayer as an int, so code shared
// between the two records cannot treat that field alike.
struct GAMETABLEINFO {
  bool isRejoin = false;
  bool isFTUE = false;
  Text bootValue;
  double potValue = 0;
  int userTurnTimer = 0;
  std::vector<int> winningScores;
  Text roundTableId, tableId;
  int totalPlayers = 0;
  int totalRound = 0;
  int currentRound = 0;
  // Correcting the spelling would change the key that is looked up. Matching forgives only letter
  // case, so the value would then stay absent.
  Text winnningAmonut;
  Text noOfPlayer;
  std::vector<Seat> seats;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(GAMETABLEINFO, isRejoin, isFTUE, bootValue, potValue, userTurnTimer,
                    winningScores, roundTableId, tableId, totalPlayers, totalRound, currentRound,
                    winnningAmonut, noOfPlayer, seats, seatIndex)
};

struct SignUpResponseHandlerData {
  // The namespace must be spelled out: the member has the same name as its type, and an
  // unqualified SIGNUP would change its meaning inside the struct, which C++ does not allow.
  CallBreak_Socketmanager::SIGNUP SIGNUP;
  GAMETABLEINFO GAME_TABLE_INFO;
  TOLVI_JSON_FIELDS(SignUpResponseHandlerData, SIGNUP, GAME_TABLE_INFO)
};

// userId and tableId lie beside `data` and occur again inside it, in SIGNUP and GAME_TABLE_INFO.
// The record does not compare the copies.
struct SignUpResponseHandler {
  Text en;
  SignUpResponseHandlerData data;
  Text userId, tableId;
  TOLVI_JSON_FIELDS(SignUpResponseHandler, en, data, userId, tableId)
};

// ---- table messages ----

struct PlayarDetail {
  int seatIndex = 0;
  Text userId, username, profilePicture;
  TOLVI_JSON_FIELDS(PlayarDetail, seatIndex, userId, username, profilePicture)
};

struct JOIN_TABLEData {
  int totalPlayers = 0;
  // A single object here; under the same key REJOIN holds a list, with PlayarRoundDetail as its
  // row type.
  PlayarDetail playarDetail;
  TOLVI_JSON_FIELDS(JOIN_TABLEData, totalPlayers, playarDetail)
};
struct JOIN_TABLE {
  JOIN_TABLEData data;
  TOLVI_JSON_FIELDS(JOIN_TABLE, data)
};

struct LOCK_IN_PERIODData {
  Text msg;
  TOLVI_JSON_FIELDS(LOCK_IN_PERIODData, msg)
};
struct LOCK_IN_PERIOD {
  LOCK_IN_PERIODData data;
  TOLVI_JSON_FIELDS(LOCK_IN_PERIOD, data)
};

struct ROUND_TIMER_STARTEDData {
  int timer = 0;
  TOLVI_JSON_FIELDS(ROUND_TIMER_STARTEDData, timer)
};
struct ROUND_TIMER_STARTED {
  ROUND_TIMER_STARTEDData data;
  TOLVI_JSON_FIELDS(ROUND_TIMER_STARTED, data)
};

struct RemainWalletBalance {
  Text userId;
  double balance = 0;
  TOLVI_JSON_FIELDS(RemainWalletBalance, userId, balance)
};
// userIds and balance are independent lists. Each balance row carries its own userId, so look a
// balance up by id and not by its position in userIds; nothing here forces equal lengths.
struct COLLECT_BOOT_VALUEData {
  Text bootValue;
  std::vector<Text> userIds;
  std::vector<RemainWalletBalance> balance;
  TOLVI_JSON_FIELDS(COLLECT_BOOT_VALUEData, bootValue, userIds, balance)
};
struct COLLECT_BOOT_VALUE {
  COLLECT_BOOT_VALUEData data;
  TOLVI_JSON_FIELDS(COLLECT_BOOT_VALUE, data)
};

struct SHOW_MY_CARDSData {
  std::vector<std::string> cards;
  int dealer = 0;
  int currentRound = 0;
  TOLVI_JSON_FIELDS(SHOW_MY_CARDSData, cards, dealer, currentRound)
};
struct SHOW_MY_CARDS {
  SHOW_MY_CARDSData data;
  TOLVI_JSON_FIELDS(SHOW_MY_CARDS, data)
};

struct USER_BID_TURN_STARTEDData {
  // A list, so one message can open the bidding for several seats, while USER_TURN_STARTEDData
  // names just one.
  std::vector<int> seatIndexList;
  int time = 0;
  TOLVI_JSON_FIELDS(USER_BID_TURN_STARTEDData, seatIndexList, time)
};
struct USER_BID_TURN_STARTED {
  USER_BID_TURN_STARTEDData data;
  TOLVI_JSON_FIELDS(USER_BID_TURN_STARTED, data)
};

// Both numbers default to 0, so a message without `bid` looks like a bid of 0, and one without
// `seatIndex` looks like seat 0.
struct USER_BID_SHOWData {
  int seatIndex = 0;
  int bid = 0;
  TOLVI_JSON_FIELDS(USER_BID_SHOWData, seatIndex, bid)
};
struct USER_BID_SHOW {
  USER_BID_SHOWData data;
  TOLVI_JSON_FIELDS(USER_BID_SHOW, data)
};

struct USER_TURN_STARTEDData {
  int seatIndex = 0;
  int time = 0;
  Text cardSequence;
  // In spite of the singular name this is a list; USER_THROW_CARD_SHOWData uses the same key for
  // one card.
  std::vector<std::string> card;
  TOLVI_JSON_FIELDS(USER_TURN_STARTEDData, seatIndex, time, cardSequence, card)
};
struct USER_TURN_STARTED {
  USER_TURN_STARTEDData data;
  TOLVI_JSON_FIELDS(USER_TURN_STARTED, data)
};

struct USER_THROW_CARD_SHOWData {
  int seatIndex = 0;
  Text card;
  bool breakingSpades = false;
  bool turnTimeout = false;
  TOLVI_JSON_FIELDS(USER_THROW_CARD_SHOWData, seatIndex, card, breakingSpades, turnTimeout)
};
struct USER_THROW_CARD_SHOW {
  USER_THROW_CARD_SHOWData data;
  TOLVI_JSON_FIELDS(USER_THROW_CARD_SHOW, data)
};

struct WIN_OF_ROUNDData {
  int seatIndex = 0;
  int handCount = 0;
  TOLVI_JSON_FIELDS(WIN_OF_ROUNDData, seatIndex, handCount)
};
struct WIN_OF_ROUND {
  WIN_OF_ROUNDData data;
  TOLVI_JSON_FIELDS(WIN_OF_ROUND, data)
};

// ---- round results (WINNER_DECLARE and SHOW_SCORE_BOARD) ----

struct Total {
  double totalPoint = 0;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(Total, totalPoint, seatIndex)
};
struct Score2 {
  double roundPoint = 0;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(Score2, roundPoint, seatIndex)
};
struct Score {
  Text title;
  std::vector<Score2> score;
  TOLVI_JSON_FIELDS(Score, title, score)
};
struct User {
  Text username, profilePicture;
  int seatIndex = 0;
  Text userStatus;
  TOLVI_JSON_FIELDS(User, username, profilePicture, seatIndex, userStatus)
};
// The three lists are joined by seatIndex and not by position. For seat 2, take the Total and the
// User row with seatIndex 2, and in each Score the Score2 row with seatIndex 2. Nothing here
// ensures that a seat occurs in all of them, so a search has to cope with finding no row.
struct RoundScoreHistory {
  std::vector<Total> total;
  std::vector<Score> scores;
  std::vector<User> users;
  TOLVI_JSON_FIELDS(RoundScoreHistory, total, scores, users)
};
struct WinningAmount {
  int seatIndex = 0;
  Text userId;
  Text winningAmount;
  TOLVI_JSON_FIELDS(WinningAmount, seatIndex, userId, winningAmount)
};
struct WINNER_DECLAREData {
  int timer = 0;
  // A list, so it can name several winners, or none when the key is missing.
  std::vector<int> winner;
  RoundScoreHistory roundScoreHistory;
  std::vector<WinningAmount> winningAmount;
  Text roundTableId;
  int nextRound = 0;
  TOLVI_JSON_FIELDS(WINNER_DECLAREData, timer, winner, roundScoreHistory, winningAmount,
                    roundTableId, nextRound)
};
struct WINNER_DECLARE {
  WINNER_DECLAREData data;
  TOLVI_JSON_FIELDS(WINNER_DECLARE, data)
};

// ---- seats leaving and coming back ----

struct LEAVE_TABLEData {
  int seatIndex = 0;
  bool playerLeave = false;
  Text msg;
  TOLVI_JSON_FIELDS(LEAVE_TABLEData, seatIndex, playerLeave, msg)
};
struct LEAVE_TABLE {
  LEAVE_TABLEData data;
  TOLVI_JSON_FIELDS(LEAVE_TABLE, data)
};

struct BACK_IN_GAME_PLAYINGData {
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(BACK_IN_GAME_PLAYINGData, seatIndex)
};
struct BACK_IN_GAME_PLAYING {
  BACK_IN_GAME_PLAYINGData data;
  TOLVI_JSON_FIELDS(BACK_IN_GAME_PLAYING, data)
};

// ---- rejoin snapshot ----

struct PlayarRoundDetail {
  Text userId, username, profilePicture;
  int seatIndex = 0;
  std::vector<std::string> currentCards;
  int bid = 0;
  bool bidTurn = false;
  int hands = 0;
  double point = 0;
  bool isAuto = false;
  bool isLeft = false;
  TOLVI_JSON_FIELDS(PlayarRoundDetail, userId, username, profilePicture, seatIndex, currentCards,
                    bid, bidTurn, hands, point, isAuto, isLeft)
};

// The fields sit beside `en`, so there is no `data` record and the whole message is read into this
// one. As each field has a default, a sparse message still gives a complete record, and a 0 or
// false may mean that the key was not sent.
struct REJOIN {
  bool statusFlag = false;
  Text message, reason, type, title, roundTableId;
  Text userBalance;
  bool isRejoin = false;
  Text bootValue;
  int userTurnTimer = 0;
  std::vector<int> winningScores;
  int seatIndex = 0;
  Text tableId, tableState;
  int totalPlayers = 0;
  int noOfPlayer = 0;
  int totalRound = 0;
  int currentRound = 0;
  Text winnningAmonut;
  std::vector<std::string> turnCurrentCards;
  Text turnCardSequence;
  bool breakingCallBreak = false;
  int currentTurn = 0;
  int dealerPlayer = 0;
  bool isBidTurn = false;
  int currentTurnTimer = 0;
  double potValue = 0;
  int remaningRoundTimer = 0;
  std::vector<PlayarRoundDetail> playarDetail;
  // A second key besides `message` above. The two differ by a letter and not just by case, so
  // neither fills the other.
  Text massage;
  TOLVI_JSON_FIELDS(REJOIN, statusFlag, message, reason, type, title, roundTableId, userBalance,
                    isRejoin, bootValue, userTurnTimer, winningScores, seatIndex, tableId,
                    tableState, totalPlayers, noOfPlayer, totalRound, currentRound, winnningAmonut,
                    turnCurrentCards, turnCardSequence, breakingCallBreak, currentTurn, dealerPlayer,
                    isBidTurn, currentTurnTimer, potValue, remaningRoundTimer, playarDetail, massage)
};

// ---- popups ----

// The server popup: the game kit's record (its `action` member is Dominoes' and stays absent).
using Server_PopupData = tolvi::gamenet::ServerPopupData;
// `reason` lies beside `data`, not in it, so it is read from the outer object.
struct CallBreak_Server_Popup {
  Text en;
  Server_PopupData data;
  Text reason;
  TOLVI_JSON_FIELDS(CallBreak_Server_Popup, en, data, reason)
};

// The player's record of an older running game.
struct RejoinUserData {
  Text acessToken, minPlayer, noOfPlayer, lobbyId;
  bool isUseBot = false;
  Text entryFee, moneyMode;
  int totalRound = 0;
  Text winningAmount, userName, userId, profilePic, gameId;
  bool isFTUE = false;
  bool fromBack = false;
  Text deviceId;
  TOLVI_JSON_FIELDS(RejoinUserData, acessToken, minPlayer, noOfPlayer, lobbyId, isUseBot, entryFee,
                    moneyMode, totalRound, winningAmount, userName, userId, profilePic, gameId,
                    isFTUE, fromBack, deviceId)
};
struct RejoinResponseHandlerData {
  Text title, message;
  std::vector<Text> button_text;
  RejoinUserData rejoinUserData;
  TOLVI_JSON_FIELDS(RejoinResponseHandlerData, title, message, button_text, rejoinUserData)
};
struct RejoinResponseHandler {
  Text en;
  RejoinResponseHandlerData data;
  TOLVI_JSON_FIELDS(RejoinResponseHandler, en, data)
};

// ---- table information ----

struct Data {
  // entryFee, rake and numberOfPlayer are texts that need parsing before any arithmetic; the
  // counts of rounds and cards are ints.
  Text entryFee, rake;
  int nmberOfRounds = 0;
  Text numberOfPlayer;
  int numberOfCard = 0;
  TOLVI_JSON_FIELDS(Data, entryFee, rake, nmberOfRounds, numberOfPlayer, numberOfCard)
};
struct TABLE_INFOData {
  bool success = false;
  tolvi::json::Value error;  // any JSON value
  CallBreak_Socketmanager::Data data;
  TOLVI_JSON_FIELDS(TABLE_INFOData, success, error, data)
};
struct TABLE_INFO {
  Text en;
  TABLE_INFOData data;
  Text userId, tableId;
  TOLVI_JSON_FIELDS(TABLE_INFO, en, data, userId, tableId)
};

}  // namespace CallBreak_Socketmanager
