/*
 * Plain structs that mirror the JSON of the server's messages, each with a field list that tells
 * the JSON reader which members to fill. The Message template is the common envelope, and the
 * aliases pair it with a payload type, while the sign-up answer has an envelope of its own. Card,
 * CardList and FoundationCards are shared by several board payloads, so a change to one of them
 * reaches each message that holds it. Typed members are checked during the read, whereas
 * json::Value members leave the type check to the code that uses them.
 */
#pragma once
// The records of the Solitaire server's messages, {"EVENT": name, "data": {...}} (a list for
// AUTO_PLAY), read by member name. Names keep the protocol's spellings.
//
// Rules of the read (`kMessageReadOptions`):
// - Keys match exactly; unknown members are ignored; a missing member leaves "", 0, false or an
//   empty list.
// - A member the client reads that holds the wrong JSON type fails the read: the receiver logs the
//   message's name and the path of the member and drops the message. Members the client only
//   carries are kept as JSON values of any type.

#include <cstdint>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Solitaire {

namespace json = tolvi::json;

// Exact matching treats Score and score as different keys: the move payloads use the first, the
// seat and result payloads the second.
inline constexpr json::RecordOptions kMessageReadOptions{.keys = json::KeyMatch::Exact,
                                                          .wrongType = json::WrongType::FailRecord};

// Data can be a record with its own field list, a vector of such records as in
// AllCardAutoPlayResponse, or a raw json::Value as in HeartBeatResponse, which accepts a payload
// of whatever shape.
template <class Data>
struct Message {
  std::string EVENT;
  Data data;
  // The member names double as the JSON keys, so renaming a member changes what is read from the
  // wire, and a new member has to be added to this list as well to be filled.
  TOLVI_JSON_FIELDS(Message, EVENT, data)
};

// A card wherever a record holds one: its name ("Spade-1" ... "Club-13") and whether its face shows.
struct Card {
  std::string cardName;
  // A card whose JSON omits this member is taken as face-down.
  bool isFaceup = false;
  // Compares the name and the face, so a card before and after it is turned over counts as
  // different. Comparing two CardLists with == rests on this operator.
  bool operator==(const Card&) const = default;
  TOLVI_JSON_FIELDS(Card, cardName, isFaceup)
};
using CardList = std::vector<Card>;
// "tab": the columns in the server's order, each from its bottom card to its top card.
using ColumnList = std::vector<CardList>;

// The suit words are the JSON keys. A suit missing from the message leaves an empty list, which
// looks the same as a foundation with no cards.
struct FoundationCards {
  CardList Spade, Heart, Diamond, Club;
  TOLVI_JSON_FIELDS(FoundationCards, Spade, Heart, Diamond, Club)
};
using RejoinFoundationCards = FoundationCards;

// ---- SIGNUP ----
struct SignUpResponseData {
  std::string _id, username, profilePic, tableId;
  // Kept as raw JSON so that an id sent as a number and one sent as text both pass; declared as
  // std::string, a number here would fail the whole message.
  json::Value socketid, gameId, isPlay, lobbyId;
  double balance = 0;
  json::Value themeIndex;
  TOLVI_JSON_FIELDS(SignUpResponseData, _id, username, profilePic, tableId, socketid, gameId, isPlay, lobbyId, balance,
                    themeIndex)
};
// A separate envelope because en sits beside EVENT at the top level; with the plain Message
// template it would be ignored as an unknown member and lost.
struct SignUpResponse {
  std::string en, EVENT;
  SignUpResponseData data;
  TOLVI_JSON_FIELDS(SignUpResponse, en, EVENT, data)
};

using HeartBeatResponse = Message<json::Value>;

// ---- the board's messages ----
struct UndoData {
  bool multipleCardOpen = false, previousCard = false;
  // A whole Card here, with its face, while CardValidationData and the auto-play entries hold a
  // plain string under the same key, so code can't treat the payloads alike.
  Card selectedCard;
  std::string from;
  CardList fromArray;
  std::string to;
  CardList toArray;
  // A missing number reads as 0, so an absent score can't be told from a score of zero.
  double Score = 0, scoreValue = 0;
  std::string tableId, userId;
  TOLVI_JSON_FIELDS(UndoData, multipleCardOpen, previousCard, selectedCard, from, fromArray, to, toArray, Score,
                    scoreValue, tableId, userId)
};
using UndoEvent = Message<UndoData>;

struct FoundationCardsData {
  std::string userId;
  // Raw values don't drop the board when the server sends null or another type, but code that
  // needs a number from them has to check the type first.
  json::Value seatIndex, userStatus, moveCount, totalScore;
  CardList stock, waste;
  FoundationCards foundationCards;
  // The number of columns is not fixed by the type: a missing tab gives an empty list and a short
  // one is accepted, so the size has to be known before a column is indexed.
  ColumnList tab;
  json::Value userQuit, rejoinTable, winningCash, createdAt, updatedAt;
  TOLVI_JSON_FIELDS(FoundationCardsData, userId, seatIndex, userStatus, moveCount, totalScore, stock, waste,
                    foundationCards, tab, userQuit, rejoinTable, winningCash, createdAt, updatedAt)
};
using GameSetUpResponse = Message<FoundationCardsData>;

struct CardValidationData {
  std::string userId, tableId, message;
  // When the member is missing the move reads as not valid.
  bool validCard = false;
  std::string from, selectedCard;
  bool isMultiple = false, previousCard = false;
  CardList fromArray;
  std::string to;
  CardList toArray;
  double Score = 0, scoreValue = 0;
  TOLVI_JSON_FIELDS(CardValidationData, userId, tableId, message, validCard, from, selectedCard, isMultiple,
                    previousCard, fromArray, to, toArray, Score, scoreValue)
};
using CardValidationResponse = Message<CardValidationData>;

// One entry of the auto-play list, with the members of CardValidationData except isMultiple. The
// entries are read as one message, so a wrong type in a single entry drops the whole list.
struct AllCardAutoPlayResponseData {
  std::string userId, tableId, selectedCard;
  bool previousCard = false;
  std::string message;
  bool validCard = false;
  std::string from;
  CardList fromArray;
  std::string to;
  CardList toArray;
  double Score = 0, scoreValue = 0;
  TOLVI_JSON_FIELDS(AllCardAutoPlayResponseData, userId, tableId, selectedCard, previousCard, message, validCard, from,
                    fromArray, to, toArray, Score, scoreValue)
};
using AllCardAutoPlayResponse = Message<std::vector<AllCardAutoPlayResponseData>>;

// ---- the table ----
struct JoinTableUserData {
  // Typed as int, unlike the raw seatIndex of the set-up and rejoin payloads, so a seat sent as
  // text fails this read. A missing seat reads as 0 and looks like a real seat 0.
  int seatIndex = 0;
  std::string userId, username, profilePic;
  double score = 0;
  TOLVI_JSON_FIELDS(JoinTableUserData, seatIndex, userId, username, profilePic, score)
};
struct JoinTableResponseData {
  std::string tableId;
  std::vector<JoinTableUserData> userJoinData;
  TOLVI_JSON_FIELDS(JoinTableResponseData, tableId, userJoinData)
};
using JoinTableResponse = Message<JoinTableResponseData>;

struct ScreenTimerResponseData {
  int time = 0;
  json::Value score;
  TOLVI_JSON_FIELDS(ScreenTimerResponseData, time, score)
};
using ScreenTimerResponse = Message<ScreenTimerResponseData>;

struct GameTimerResponseData {
  int timer = 0;
  TOLVI_JSON_FIELDS(GameTimerResponseData, timer)
};
using GameTimerResponse = Message<GameTimerResponseData>;

struct BootValueResponseData {
  // Both are carried as raw JSON, which leaves updatedUserWallet as the one member here whose type
  // can fail the read.
  json::Value bv, tbv;
  double updatedUserWallet = 0;
  TOLVI_JSON_FIELDS(BootValueResponseData, bv, tbv, updatedUserWallet)
};
using BootValueResponse = Message<BootValueResponseData>;

struct ShuffleResponseDetails {
  std::string message;
  TOLVI_JSON_FIELDS(ShuffleResponseDetails, message)
};
using ShuffleResponse = Message<ShuffleResponseDetails>;

struct PlayerScoreDatum {
  std::string tableId, userId;
  double Score = 0;
  TOLVI_JSON_FIELDS(PlayerScoreDatum, tableId, userId, Score)
};
struct ScoreEventReaponseData {
  std::vector<PlayerScoreDatum> playerScoreData;
  TOLVI_JSON_FIELDS(ScoreEventReaponseData, playerScoreData)
};
using ScoreEventResponse = Message<ScoreEventReaponseData>;

struct ToastPopupResponseDetails {
  bool isPopup = false;
  std::string popupType, title, message;
  TOLVI_JSON_FIELDS(ToastPopupResponseDetails, isPopup, popupType, title, message)
};
using ToastPopupResponse = Message<ToastPopupResponseDetails>;

struct LeaveTableResponseData {
  std::string userId, message;
  TOLVI_JSON_FIELDS(LeaveTableResponseData, userId, message)
};
using LeaveTableResponse = Message<LeaveTableResponseData>;

struct GameTimerFinishedData {
  std::string tableId, message;
  TOLVI_JSON_FIELDS(GameTimerFinishedData, tableId, message)
};
using GameTimerFinished = Message<GameTimerFinishedData>;

struct ScoreDetail {
  std::string userId, username, profilePic;
  int seatIndex = 0;
  std::string winType;
  double score = 0, winningAmount = 0;
  TOLVI_JSON_FIELDS(ScoreDetail, userId, username, profilePic, seatIndex, winType, score, winningAmount)
};
struct ScoreData {
  std::string tableId;
  int playAgainTimer = 0;
  std::vector<ScoreDetail> scoreDetails;
  TOLVI_JSON_FIELDS(ScoreData, tableId, playAgainTimer, scoreDetails)
};
using ScoreResponse = Message<ScoreData>;

struct WaitingTime {
  int timer = 0;
  TOLVI_JSON_FIELDS(WaitingTime, timer)
};
using WaitForOtherPlayerResponse = Message<WaitingTime>;

// An entry without an exit member gives "", so firstButtonText returns the same for such an entry
// as for an empty list.
struct ButtonText {
  std::string exit;
  TOLVI_JSON_FIELDS(ButtonText, exit)
};
// The server popups: SHOW_POPUP_SOCKET_EVENT, POPUP_ROOM_EVENT and ALERT_POPUP.
struct PopupData {
  bool isPopup = false;
  std::string popupType, title, message;
  int buttonCounts = 0;
  std::vector<ButtonText> button_text;
  std::vector<std::string> button_methods;
  TOLVI_JSON_FIELDS(PopupData, isPopup, popupType, title, message, buttonCounts, button_text, button_methods)

  // The first button's text and method, "" when the list is empty.
  std::string firstButtonText() const { return button_text.empty() ? std::string() : button_text.front().exit; }
  // Each list is tested by itself, as the two may differ in length and buttonCounts is a separate
  // number that doesn't bound them; front() on an empty vector is undefined behaviour.
  std::string firstButtonMethod() const { return button_methods.empty() ? std::string() : button_methods.front(); }
};
using WaitForAnotherPlayerPopupResponseData = PopupData;
using WaitForAnotherPlayerPopupResponse = Message<PopupData>;
using PopupRoomEventResponseData = PopupData;
using PopupRoomEventResponse = Message<PopupData>;

struct AutoPlayButtonData {
  std::string userId, tableId;
  bool allCardOpen = false, autoPlayButton = false;
  TOLVI_JSON_FIELDS(AutoPlayButtonData, userId, tableId, allCardOpen, autoPlayButton)
};
using AutoPlayButtonResponse = Message<AutoPlayButtonData>;

struct AllCardSetResoponseData {
  std::string userId, tableId, message;
  TOLVI_JSON_FIELDS(AllCardSetResoponseData, userId, tableId, message)
};
using AllCardSetResoponse = Message<AllCardSetResoponseData>;

struct TimeBonusTimerData {
  std::string userId, tableId;
  int timer = 0;
  TOLVI_JSON_FIELDS(TimeBonusTimerData, userId, tableId, timer)
};
using TimeBonusTimer = Message<TimeBonusTimerData>;

struct ScoreButtonText {
  std::string SubmitScore;
  TOLVI_JSON_FIELDS(ScoreButtonText, SubmitScore)
};
struct TimeBonusPopupResponseData {
  bool isPopup = false;
  std::string popupType, title;
  double baseScore = 0, timeBonusScore = 0, bonusTime = 0, finalScore = 0;
  int buttonCounts = 0;
  // A single object here and a single string below, where PopupData has lists under the same two
  // keys. Reading one popup's payload as the other therefore fails on the type.
  ScoreButtonText button_text;
  std::string button_methods;
  TOLVI_JSON_FIELDS(TimeBonusPopupResponseData, isPopup, popupType, title, baseScore, timeBonusScore, bonusTime,
                    finalScore, buttonCounts, button_text, button_methods)
};
using TimeBonusPopupResponse = Message<TimeBonusPopupResponseData>;

struct EmojiResponseData {
  std::string tableId, userId;
  int emoji = 0;
  TOLVI_JSON_FIELDS(EmojiResponseData, tableId, userId, emoji)
};
struct ThemeResponseData {
  std::string tableId, userId;
  int theme = 0;
  TOLVI_JSON_FIELDS(ThemeResponseData, tableId, userId, theme)
};
namespace EmojiDataClass {
using EmojiResponse = Message<EmojiResponseData>;
}
namespace ThemeDataClass {
using ThemeResponse = Message<ThemeResponseData>;
}

// ---- USER_GAME_REJOINED ----
struct Profile {
  std::string userId, username, profilePic;
  TOLVI_JSON_FIELDS(Profile, userId, username, profilePic)
};
// The player's identity is nested under profile, while JoinTableUserData holds the same three
// members flat beside the seat, so filling seats from both messages takes two access paths.
struct PlayersDetail {
  Profile profile;
  int seatIndex = 0;
  double score = 0;
  json::Value moveCount;
  std::string userStatus;
  TOLVI_JSON_FIELDS(PlayersDetail, profile, seatIndex, score, moveCount, userStatus)
};
struct RejoinData {
  std::string tableId;
  json::Value seatIndex, activePlayers;
  int remainingTimer = 0;
  std::string tableState;
  std::vector<PlayersDetail> playersDetail;
  // The board members have the same types as in FoundationCardsData, so code that lays out stock,
  // waste, foundations and columns can serve a new game and a rejoin alike.
  CardList stock, waste;
  RejoinFoundationCards foundationCards;
  ColumnList tab;
  std::string message;
  bool undoCard = false, autoPlayButton = false, reconnect = false, timeBonusPopUp = false;
  double baseScore = 0, timeBonusScore = 0;
  // Raw here but a double in TimeBonusPopupResponseData, so passing it from a rejoin to code
  // written for the popup needs a type check and a conversion.
  json::Value bonusTime;
  double finalScore = 0;
  json::Value timeBonusPopUpTimer;
  TOLVI_JSON_FIELDS(RejoinData, tableId, seatIndex, activePlayers, remainingTimer, tableState, playersDetail, stock,
                    waste, foundationCards, tab, message, undoCard, autoPlayButton, reconnect, timeBonusPopUp, baseScore,
                    timeBonusScore, bonusTime, finalScore, timeBonusPopUpTimer)
};
// Adds one more level than the set-up message: the columns are at data.rejoinData.tab here and at
// data.tab there.
struct RejoinResponseData {
  RejoinData rejoinData;
  TOLVI_JSON_FIELDS(RejoinResponseData, rejoinData)
};
using RejoinResponse = Message<RejoinResponseData>;

}  // namespace Solitaire
