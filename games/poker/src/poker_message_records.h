/*
 * Plain data carriers for the table's messages. Each record gives its members a default, and its
 * TOLVI_JSON_FIELDS list names the members the reader fills, so a new member has to be added in
 * both places. Small records are nested by value or in vectors inside the larger ones and are
 * therefore defined before them. Nothing here checks ranges, list lengths or agreement between
 * fields; that is left to the code that uses the records.
 */
#pragma once
// The records of the Poker server's messages, read by field name. Field names keep the protocol's
// spellings ("playarDetail", "currantPot", "winnerAmmount").
//
// Rules of the read (`kMessageReadOptions`):
// - Keys match exactly first, otherwise regardless of letter case; unknown keys are ignored;
//   missing keys leave 0, false, "" or an empty list.
// - A number in a text field reads as its text. Any other field of the wrong JSON type fails the
//   read: the handler logs it and stops there, as the game's handlers do.

#include <vector>

#include "tolvi/gamenet/server_popup.h"
#include "tolvi/json/json.h"

namespace Merge_Poker {

namespace json = tolvi::json;

// For example, "timer": 10 fills a text field with "10", while "seatIndex": "2" fails the read
// because seatIndex is an int. A key "SeatIndex" still fills seatIndex when no exact match exists.
inline constexpr json::RecordOptions kMessageReadOptions{
    .keys = json::KeyMatch::ExactThenCaseInsensitive, .wrongType = json::WrongType::FailRecord, .numberToText = true};

using Server_Popup = tolvi::gamenet::ServerPopupData;

// Money is in whole numbers here: balance, enterAmount and stakesAmount are int, while Seat and
// REJOIN's players hold balance as float.
struct SIGNUP {
  json::Text _id;
  bool isFTUE = false;
  bool inPlay = false;
  json::Text username, deviceId, lobbyId;
  int gameId = 0;
  int balance = 0;
  json::Text userId, profilePicture, authToken;
  bool fromBack = false;
  bool isBot = false;
  json::Text createdAt, updatedAt, socketId;
  int enterAmount = 0;
  int stakesAmount = 0;
  json::Text mode;
  TOLVI_JSON_FIELDS(SIGNUP, _id, isFTUE, inPlay, username, deviceId, lobbyId, gameId, balance, userId, profilePicture,
                    authToken, fromBack, isBot, createdAt, updatedAt, socketId, enterAmount, stakesAmount, mode)
};

// A seatIndex of 0 may be sent or may be the default, so the record alone cannot tell a missing
// index from a real 0.
struct Seat {
  json::Text _id, userId, username, profilePicture;
  int seatIndex = 0;
  json::Text userStatus;
  float balance = 0;
  TOLVI_JSON_FIELDS(Seat, _id, userId, username, profilePicture, seatIndex, userStatus, balance)
};

// The outer seatIndex is separate from the one inside each entry of seats. userTurnTimer is text,
// so 15 and "15" both read as "15" and it must be parsed before arithmetic; REJOIN holds the same
// key as an int.
struct GAME_TABLE_INFO {
  bool isRejoin = false;
  int totalRounds = 0;
  bool isFTUE = false;
  int bootValue = 0;
  int potValue = 0;
  int winPrice = 0;
  json::Text userTurnTimer, roundTableId, tableId;
  int totalPlayers = 0;
  int maxPlayers = 0;
  std::vector<Seat> seats;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(GAME_TABLE_INFO, isRejoin, totalRounds, isFTUE, bootValue, potValue, winPrice, userTurnTimer,
                    roundTableId, tableId, totalPlayers, maxPlayers, seats, seatIndex)
};

// Carries the members of Seat without _id. The two types are unrelated to the compiler, so a field
// added to one does not reach the other.
struct PlayarDetail {
  int seatIndex = 0;
  json::Text userId, username, profilePicture, userStatus;
  float balance = 0;
  TOLVI_JSON_FIELDS(PlayarDetail, seatIndex, userId, username, profilePicture, userStatus, balance)
};

// playarDetail is a single object here, but under the same key REJOIN expects a list; the two
// shapes cannot be swapped without failing the read.
struct JOIN_TABLE {
  int totalPlayers = 0;
  PlayarDetail playarDetail;
  TOLVI_JSON_FIELDS(JOIN_TABLE, totalPlayers, playarDetail)
};

struct CHOOSE_DEALER {
  int dealerPlayer = 0;
  int bigBlindPlayer = 0;
  int smallBlindPlayer = 0;
  TOLVI_JSON_FIELDS(CHOOSE_DEALER, dealerPlayer, bigBlindPlayer, smallBlindPlayer)
};

struct LOCK_IN_PERIOD {
  json::Text msg;
  TOLVI_JSON_FIELDS(LOCK_IN_PERIOD, msg)
};

// The amounts are double, which keeps whole numbers exact up to 2^53. The float amounts in other
// records are exact only up to 16777216: 16777217 would be stored as 16777216.
struct UserInfo {
  json::Text userId;
  double coin = 0;
  json::Text role;
  double remainingBalance = 0;
  TOLVI_JSON_FIELDS(UserInfo, userId, coin, role, remainingBalance)
};

// totalAmount is taken as sent and is not summed from userInfo, so the two can differ.
struct COLLECT_BOOT_VALUE {
  double totalAmount = 0;
  std::vector<UserInfo> userInfo;
  TOLVI_JSON_FIELDS(COLLECT_BOOT_VALUE, totalAmount, userInfo)
};

struct ROUND_TIMER_STARTED {
  json::Text timer;
  int currentRound = 0;
  TOLVI_JSON_FIELDS(ROUND_TIMER_STARTED, timer, currentRound)
};

// cards is empty when its key is missing, so check its size before indexing.
struct SHOW_MY_CARDS {
  std::vector<json::Text> cards;
  int dealer = 0;
  TOLVI_JSON_FIELDS(SHOW_MY_CARDS, cards, dealer)
};

// A button left out of the message reads as false, that is, not active. The type is shared by
// USER_TURN_STARTED, REJOIN and Datum, so a change here alters all three reads.
struct PlayButtonActive {
  bool allIn = false;
  bool raise = false;
  bool call = false;
  bool check = false;
  bool fold = false;
  TOLVI_JSON_FIELDS(PlayButtonActive, allIn, raise, call, check, fold)
};

// If playButtonActive is missing, all five of its flags stay false. needToCallAmount is float here
// but double in Datum.
struct USER_TURN_STARTED {
  int seatIndex = 0;
  json::Text time;
  float raiseStartWith = 0;
  float maxRaiseAmount = 0;
  float balance = 0;
  float collectedAmount = 0;
  float needToCallAmount = 0;
  PlayButtonActive playButtonActive;
  json::Text msg;
  TOLVI_JSON_FIELDS(USER_TURN_STARTED, seatIndex, time, raiseStartWith, maxRaiseAmount, balance, collectedAmount,
                    needToCallAmount, playButtonActive, msg)
};

// Float and double amounts are mixed, so do not compare them for equality: 0.1 read into
// callAmount is about 0.1000000015, not the 0.1 held by totalCallAmount.
struct SHOW_MY_PLAY_ACTION {
  json::Text playAction;
  float callAmount = 0;
  double totalCallAmount = 0;
  double collectedAmount = 0;
  double remainingBalance = 0;
  int seatIndex = 0;
  float tempCollectedAmount = 0;
  TOLVI_JSON_FIELDS(SHOW_MY_PLAY_ACTION, playAction, callAmount, totalCallAmount, collectedAmount, remainingBalance,
                    seatIndex, tempCollectedAmount)
};

// The two lists are read independently and may differ in length; code that walks them with one
// index must stay within both.
struct SHOW_COMMUNITY_CARD {
  std::vector<json::Text> boardCard;
  std::vector<int> boardCardIndex;
  bool isWinner = false;
  TOLVI_JSON_FIELDS(SHOW_COMMUNITY_CARD, boardCard, boardCardIndex, isWinner)
};

// One entry, despite the name; the list itself is the vector in COLLECT_POT.
struct SidePotList {
  json::Text id;
  float amount = 0;
  TOLVI_JSON_FIELDS(SidePotList, id, amount)
};

struct SidePotPlayerList {
  int seatIndex = 0;
  float amount = 0;
  TOLVI_JSON_FIELDS(SidePotPlayerList, seatIndex, amount)
};

// The spelling of currantPot is part of the key. Renaming it to currentPot would leave it at 0,
// since the fallback match forgives only letter case.
struct COLLECT_POT {
  float currantPot = 0;
  float totalPot = 0;
  std::vector<SidePotList> sidePotList;
  std::vector<SidePotPlayerList> playerList;
  TOLVI_JSON_FIELDS(COLLECT_POT, currantPot, totalPot, sidePotList, playerList)
};

struct ReturnAmount {
  int seatIndex = 0;
  float amount = 0;
  json::Text userId;
  TOLVI_JSON_FIELDS(ReturnAmount, seatIndex, amount, userId)
};

struct Winner {
  json::Text userId;
  int seatIndex = 0;
  json::Text type;
  std::vector<json::Text> playerCard, communityCard, winningCard, currentCards, winningCardAll;
  TOLVI_JSON_FIELDS(Winner, userId, seatIndex, type, playerCard, communityCard, winningCard, currentCards,
                    winningCardAll)
};

struct WinnerAmmount {
  int seatIndex = 0;
  float amount = 0;
  float animateAmount = 0;
  json::Text userId;
  TOLVI_JSON_FIELDS(WinnerAmmount, seatIndex, amount, animateAmount, userId)
};

// Entries of winner and winnerAmmount both carry userId and seatIndex, so they can be paired by
// those instead of by position in the lists.
struct WinnerObject {
  float potAmount = 0;
  std::vector<Winner> winner;
  std::vector<WinnerAmmount> winnerAmmount;
  TOLVI_JSON_FIELDS(WinnerObject, potAmount, winner, winnerAmmount)
};

// Has the fields of Winner except winningCardAll; if that key arrives here, it is ignored as
// unknown.
struct AllPlayerCard {
  json::Text userId;
  int seatIndex = 0;
  json::Text type;
  std::vector<json::Text> playerCard, communityCard, winningCard, currentCards;
  TOLVI_JSON_FIELDS(AllPlayerCard, userId, seatIndex, type, playerCard, communityCard, winningCard, currentCards)
};

// Amounts won sit two levels down, in winnerObject, then winnerAmmount. The list sidePots is
// plural here and sidePot in REJOIN; these are different keys and do not match each other.
struct WINNER_DECLARE {
  std::vector<ReturnAmount> returnAmount;
  std::vector<WinnerObject> winnerObject;
  std::vector<AllPlayerCard> allPlayerCard;
  std::vector<json::Text> communityCurrentCards;
  std::vector<int> boardCardIndex;
  std::vector<float> sidePots;
  float mainPot = 0;
  TOLVI_JSON_FIELDS(WINNER_DECLARE, returnAmount, winnerObject, allPlayerCard, communityCurrentCards, boardCardIndex,
                    sidePots, mainPot)
};

// Shared by REJOIN and ACTIVE_PLAYER_LIST, so both messages must keep to these field types.
struct PlayarDetailRejoin {
  json::Text _id, userObjectId, userId, username, profilePicture, roundTableId;
  int seatIndex = 0;
  float balance = 0;
  float lastCallAmount = 0;
  json::Text userStatus, playingStatus;
  bool isFirstTurn = false;
  json::Text socketId;
  std::vector<json::Text> currentCards;
  int turnTimeout = 0;
  bool isBot = false;
  bool isLeft = false;
  bool isAuto = false;
  bool isTurn = false;
  bool isPlayerCardReceived = false;
  TOLVI_JSON_FIELDS(PlayarDetailRejoin, _id, userObjectId, userId, username, profilePicture, roundTableId, seatIndex,
                    balance, lastCallAmount, userStatus, playingStatus, isFirstTurn, socketId, currentCards,
                    turnTimeout, isBot, isLeft, isAuto, isTurn, isPlayerCardReceived)
};

// The four marks are independent flags; the record does not stop more than one from being true.
struct AutoActionData {
  json::Text userId, tableId;
  bool isCheckFoldMark = false;
  bool isCheckMark = false;
  bool isCallMark = false;
  bool isCheckCallAnyMark = false;
  TOLVI_JSON_FIELDS(AutoActionData, userId, tableId, isCheckFoldMark, isCheckMark, isCallMark, isCheckCallAnyMark)
};
using AutoCheckMarkData = AutoActionData;

// Some types differ from GAME_TABLE_INFO under the same key: bootValue and potValue are float here
// and int there, so copying from here to there drops any fraction, 2.5 becoming 2.
struct REJOIN {
  bool isRejoin = false;
  float bootValue = 0;
  json::Text myUserID;
  float mainPot = 0;
  std::vector<float> sidePot;
  int currentRound = 0;
  int userTurnTimer = 0;
  int seatIndex = 0;
  json::Text roundTableId, tableId, tableState, limitType, mode, variant;
  bool iswinningreceived = false;
  int totalPlayers = 0;
  int maxPlayers = 0;
  std::vector<json::Text> communityCurrentCards;
  std::vector<int> boardCardIndex;
  int currentTurn = 0;
  int dealerPlayer = 0;
  int bigBlindPlayer = 0;
  int smallBlindPlayer = 0;
  int currentTurnTimer = 0;
  float potValue = 0;
  json::Text gameStartTimer, lockMessage;
  std::vector<PlayarDetailRejoin> playarDetail;
  PlayButtonActive playButtonActive;
  float lastCallAmount = 0;
  float raiseStartWith = 0;
  float maxRaiseAmount = 0;
  float needToCallAmount = 0;
  AutoActionData autoActionData;
  bool isExitButtonDisable = false;
  float tempCollectedAmount = 0;
  TOLVI_JSON_FIELDS(REJOIN, isRejoin, bootValue, myUserID, mainPot, sidePot, currentRound, userTurnTimer, seatIndex,
                    roundTableId, tableId, tableState, limitType, mode, variant, iswinningreceived, totalPlayers,
                    maxPlayers, communityCurrentCards, boardCardIndex, currentTurn, dealerPlayer, bigBlindPlayer,
                    smallBlindPlayer, currentTurnTimer, potValue, gameStartTimer, lockMessage, playarDetail,
                    playButtonActive, lastCallAmount, raiseStartWith, maxRaiseAmount, needToCallAmount, autoActionData,
                    isExitButtonDisable, tempCollectedAmount)
};

struct LEAVE_TABLE {
  int seatIndex = 0;
  bool playerLeave = false;
  bool isAppKill = false;
  json::Text msg;
  TOLVI_JSON_FIELDS(LEAVE_TABLE, seatIndex, playerLeave, isAppKill, msg)
};

struct SHOW_BEST_COMBINATION_CARD {
  json::Text type, userId;
  int seatIndex = 0;
  std::vector<json::Text> playerCard, communityCard, winningCard, winningCardAll, currentCards;
  TOLVI_JSON_FIELDS(SHOW_BEST_COMBINATION_CARD, type, userId, seatIndex, playerCard, communityCard, winningCard,
                    winningCardAll, currentCards)
};

struct Datum {
  PlayButtonActive playButtonActive;
  double needToCallAmount = 0;
  float raiseStartWith = 0;
  float maxRaiseAmount = 0;
  int seatIndex = 0;
  json::Text userId;
  TOLVI_JSON_FIELDS(Datum, playButtonActive, needToCallAmount, raiseStartWith, maxRaiseAmount, seatIndex, userId)
};

// data may be empty, so test it before taking the first entry.
struct AUTO_TURN {
  json::Text en;
  std::vector<Datum> data;
  TOLVI_JSON_FIELDS(AUTO_TURN, en, data)
};

struct ACTIVE_PLAYER_LIST {
  std::vector<PlayarDetailRejoin> playersPlayingData;
  TOLVI_JSON_FIELDS(ACTIVE_PLAYER_LIST, playersPlayingData)
};

// The key here is userName, elsewhere username. The case-insensitive fallback lets either spelling
// fill the field.
struct PlayerData {
  json::Text userId, userName, profilePicture;
  std::vector<json::Text> winningCards;
  json::Text winningType;
  float amount = 0;
  TOLVI_JSON_FIELDS(PlayerData, userId, userName, profilePicture, winningCards, winningType, amount)
};

// PlayerData has no outcome flag, so the list a player sits in is what tells winner, lost, fold
// and left apart; keep that when merging lists.
struct PREVIOUS_GAME_HISTORY_DATA {
  float potAmount = 0;
  std::vector<PlayerData> winnerPlayers, lostPlayers, foldPlayers, leftPlayers;
  TOLVI_JSON_FIELDS(PREVIOUS_GAME_HISTORY_DATA, potAmount, winnerPlayers, lostPlayers, foldPlayers, leftPlayers)
};

struct PREVIOUS_GAME_HISTORY {
  json::Text en;
  std::vector<PREVIOUS_GAME_HISTORY_DATA> data;
  TOLVI_JSON_FIELDS(PREVIOUS_GAME_HISTORY, en, data)
};

// emojiNumber and stickerNumber both default to 0, so a 0 does not show whether the number was
// sent.
struct SEND_MESSAGE_TABLE {
  int seatIndex = 0;
  int emojiNumber = 0;
  json::Text message;
  bool isSticker = false;
  int receiverSeatIndex = 0;
  int stickerNumber = 0;
  json::Text senderUserId, receiverUserID;
  TOLVI_JSON_FIELDS(SEND_MESSAGE_TABLE, seatIndex, emojiNumber, message, isSticker, receiverSeatIndex, stickerNumber,
                    senderUserId, receiverUserID)
};

}  // namespace Merge_Poker
