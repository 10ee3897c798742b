/*
 * Describes each server message as a plain record that the JSON reader fills by field name.
 * Message wraps a record with its event name, and the aliases after the records name the complete
 * messages. Smaller records are nested or reused in several messages, so a change to one of them
 * can alter how several messages are read. Values start from defaults, which means a missing key
 * and a key sent with the default value look the same afterwards.
 */
#pragma once
// The records of the server's messages. A message is a JSON object whose "eventName" names it and
// whose "data" holds its record.
//
// Rules of the reading (`kMessageReadOptions`):
// - Keys are the field names with the server's spellings ("colletedAmount", "selctedcardSum",
//   "winnigAmount", "looser", "seatindex", "hidenCard"), matched exactly first and otherwise
//   regardless of letter case; unknown keys are ignored and missing ones keep their defaults
//   (absent texts, false, 0, empty lists); a null keeps the default too.
// - A member of the wrong JSON type (a text where a number belongs, a number where a text
//   belongs, a fraction in an integer) fails the whole read: the message is dropped.

#include <vector>

#include "tolvi/json/json.h"

namespace Blackjack {

using tolvi::json::Text;

// With these options {"seatindex": 2} fills a field named seatIndex, while {"seatIndex": "2"}
// fails the read and takes the message's other fields with it.
inline constexpr tolvi::json::RecordOptions kMessageReadOptions{
    .keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive, .wrongType = tolvi::json::WrongType::FailRecord};

// Every message: its name and its record.
template <class Data>
struct Message {
  Text eventName;
  Data data;
  // The list names the fields for the reader, so a field added to a record has to be added here as
  // well. The same holds for each record below.
  TOLVI_JSON_FIELDS(Message, eventName, data)
};

// ---- SIGNUP ----

struct SignupResponseData {
  Text tableId, playerName, userId, deviceId, profilePic, accessToken;
  // Amounts are double and card sums are int throughout: 10.5 is accepted for bootValue, but would
  // fail the read as a sumOfCard.
  double balance = 0, bootValue = 0, maxAmount = 0, minAmount = 0;
  Text socketId, lobbyId;
  bool IsGameRunningStatus = false;
  Text latitude, longitude, projectType, gameId, gameModeId;
  int maxPlayer = 0;
  bool isFTUE = false;
  TOLVI_JSON_FIELDS(SignupResponseData, tableId, playerName, userId, deviceId, profilePic, accessToken, balance,
                    bootValue, maxAmount, minAmount, socketId, lobbyId, IsGameRunningStatus, latitude, longitude,
                    projectType, gameId, gameModeId, maxPlayer, isFTUE)
};
using SignupResponse = Message<SignupResponseData>;

// ---- JOIN_TABLE, ACTIVE_PLAYER ----

struct PlayerList {
  Text playerName, userId, profilePic;
  double maxAmount = 0;
  // A missing index reads as 0, which cannot be told from a real seat 0.
  int seatIndex = 0;
  bool isleave = false;
  Text userStatus;
  bool isDisconnect = false;
  TOLVI_JSON_FIELDS(PlayerList, playerName, userId, profilePic, maxAmount, seatIndex, isleave, userStatus, isDisconnect)
};

// Serves three messages: JointableResponse, ActivePlayerResponse and, as Round_Info, RejoinData.
// The first two aliases are one and the same C++ type, so overloads cannot tell them apart; only
// eventName can.
struct JoinTableData {
  Text tableId;
  std::vector<PlayerList> playerList;
  int currentTurn = 0, maxPlayer = 0, totalPlayer = 0;
  double bootValue = 0, colletedAmount = 0;
  // Text to compare with the GamePlayState constants; an unknown state is still read without
  // failure, because it is not an enum.
  Text state;
  double balance = 0;
  int gameTimer = 0;
  TOLVI_JSON_FIELDS(JoinTableData, tableId, playerList, currentTurn, maxPlayer, totalPlayer, bootValue, colletedAmount,
                    state, balance, gameTimer)
};
using JointableResponse = Message<JoinTableData>;
using ActivePlayerResponse = Message<JoinTableData>;

// ---- timers ----

struct TimerData {
  int timer = 0;
  int Round = 0;
  TOLVI_JSON_FIELDS(TimerData, timer, Round)
};
using RoundTimerData = Message<TimerData>;

// Has the same fields as TimerData but is a type of its own, so a GlobalRoundTimer cannot be
// passed where a RoundTimerData is expected.
struct GlobalRoundTimerData {
  int timer = 0;
  int Round = 0;
  TOLVI_JSON_FIELDS(GlobalRoundTimerData, timer, Round)
};
using GlobalRoundTimer = Message<GlobalRoundTimerData>;

// Unlike the two round timers it carries a seat and a user instead of a round number.
struct UserTurnTimerData {
  int timer = 0;
  int seatIndex = 0;
  Text userId;
  TOLVI_JSON_FIELDS(UserTurnTimerData, timer, seatIndex, userId)
};
using UserTurnTimer = Message<UserTurnTimerData>;

// ---- boot and deal ----

struct PlayerDatum {
  Text tableId, profilePic, userId, playerName;
  double maxAmount = 0, bootValue = 0, spedAmount = 0;
  int seatIndex = 0;
  Text selectedCard;
  int sumOfCard = 0;
  TOLVI_JSON_FIELDS(PlayerDatum, tableId, profilePic, userId, playerName, maxAmount, bootValue, spedAmount, seatIndex,
                    selectedCard, sumOfCard)
};

struct CollectBootValueData {
  Text tableId;
  double colletedAmount = 0;
  std::vector<PlayerDatum> playerData;
  TOLVI_JSON_FIELDS(CollectBootValueData, tableId, colletedAmount, playerData)
};
using CollectBootValue = Message<CollectBootValueData>;

struct PlayerData {
  Text userId, playerName;
  // Empty when the key is missing or null, so check the size before taking a card by position.
  std::vector<Text> cardkey;
  int seatIndex = 0;
  int sumOfCard = 0;
  TOLVI_JSON_FIELDS(PlayerData, userId, playerName, cardkey, seatIndex, sumOfCard)
};

struct PlayerCardData {
  std::vector<PlayerData> CardData;
  TOLVI_JSON_FIELDS(PlayerCardData, CardData)
};
using CardDistributeData = Message<PlayerCardData>;

// ---- the shown card ----

struct PlayerResDatum {
  Text userId;
  int seatIndex = 0;
  Text card;
  // Separate from sumOfCard; both are 0 when the server leaves them out, so 0 does not prove that
  // a sum was sent.
  int opponentSum = 0;
  int sumOfCard = 0;
  TOLVI_JSON_FIELDS(PlayerResDatum, userId, seatIndex, card, opponentSum, sumOfCard)
};

struct ShowCardResponseData {
  Text tableId;
  std::vector<PlayerResDatum> playerResData;
  TOLVI_JSON_FIELDS(ShowCardResponseData, tableId, playerResData)
};
using ShowCardResponse = Message<ShowCardResponseData>;

// Carries no seat index, so the player has to be found through userId.
struct CardSelectionData {
  Text tableId, userId, selctedcard;
  int selctedcardSum = 0;
  int sumOfCard = 0;
  TOLVI_JSON_FIELDS(CardSelectionData, tableId, userId, selctedcard, selctedcardSum, sumOfCard)
};
using CardSelection = Message<CardSelectionData>;

// ---- actions: HIT, STAND, BUST, HIT_ACTION, STAND_ACTION ----

struct PlayerActionData {
  Text userId, tableId;
  int seatIndex = 0;
  int sumOfCard = 0;
  Text status, OneCard;
  int opponentSum = 0;
  TOLVI_JSON_FIELDS(PlayerActionData, userId, tableId, seatIndex, sumOfCard, status, OneCard, opponentSum)
};
using ActionResponse = Message<PlayerActionData>;

// ---- WINNING and the history ----

struct Winner {
  Text userId;
  int seatIndex = 0;
  int sumOfCard = 0;
  double winnigAmount = 0;
  Text userStatus;
  double maxAmount = 0;
  std::vector<Text> cards;
  Text playerName, profilePic;
  bool isBust = false;
  TOLVI_JSON_FIELDS(Winner, userId, seatIndex, sumOfCard, winnigAmount, userStatus, maxAmount, cards, playerName,
                    profilePic, isBust)
};

// Not a mirror of Winner: it has lostAmount, isleave, isDisconnect and isSwitch, but no
// winnigAmount or isBust, so code for one does not fit the other unchanged.
struct Looser {
  Text userId;
  int seatIndex = 0;
  int sumOfCard = 0;
  Text userStatus;
  double maxAmount = 0;
  std::vector<Text> cards;
  Text playerName, profilePic;
  bool isleave = false, isDisconnect = false;
  double lostAmount = 0;
  bool isSwitch = false;
  TOLVI_JSON_FIELDS(Looser, userId, seatIndex, sumOfCard, userStatus, maxAmount, cards, playerName, profilePic, isleave,
                    isDisconnect, lostAmount, isSwitch)
};

struct WinAndLosePlayerData {
  std::vector<Winner> winner;
  std::vector<Looser> looser;
  bool iswin = false;
  TOLVI_JSON_FIELDS(WinAndLosePlayerData, winner, looser, iswin)
};
using WinData = Message<WinAndLosePlayerData>;

// Holds the same two lists as WinAndLosePlayerData, with totalPot in place of iswin.
struct History {
  std::vector<Winner> winner;
  std::vector<Looser> looser;
  double totalPot = 0;
  TOLVI_JSON_FIELDS(History, winner, looser, totalPot)
};

struct PreviousHistoryResponseData {
  // Missing means false, and a missing history leaves both lists empty, so an empty data object
  // reads as no history.
  bool isHistory = false;
  History history;
  TOLVI_JSON_FIELDS(PreviousHistoryResponseData, isHistory, history)
};
using PreviousHistoryResponse = Message<PreviousHistoryResponseData>;

// ---- leaving, wallet, popups, emoji ----

struct LeaveTablePlayerData {
  Text userId, tableId;
  // Spelled with a small i, unlike the other records; the reader accepts either case, but C++ code
  // must use this spelling.
  int seatindex = 0;
  Text status;
  bool isAppkill = false;
  TOLVI_JSON_FIELDS(LeaveTablePlayerData, userId, tableId, seatindex, status, isAppkill)
};
using LeaveTableResponse = Message<LeaveTablePlayerData>;

struct UserBalance {
  Text userId;
  double walletbalance = 0;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(UserBalance, userId, walletbalance, seatIndex)
};

// An extra level of nesting: the amount is found at data.userBalance.walletbalance.
struct UserWalletList {
  UserBalance userBalance;
  TOLVI_JSON_FIELDS(UserWalletList, userBalance)
};
using UserWalletResponse = Message<UserWalletList>;

struct AlertMsg {
  Text msg;
  TOLVI_JSON_FIELDS(AlertMsg, msg)
};
using AlertPopup = Message<AlertMsg>;

struct EmojiResponseData {
  Text userId;
  int seatIndex = 0;
  // A missing number reads as 0, the same as an emoji numbered 0.
  int emojieNo = 0;
  TOLVI_JSON_FIELDS(EmojiResponseData, userId, seatIndex, emojieNo)
};
using EmojiResponse = Message<EmojiResponseData>;

// ---- REJOIN ----

struct AutoResData {
  Text tableId, userId;
  bool hit = false, stand = false, fold = false;
  TOLVI_JSON_FIELDS(AutoResData, tableId, userId, hit, stand, fold)
};

struct TableGamePlay {
  Text tableId;
  int totalPlayer = 0;
  double bootValue = 0;
  Text lobbyId, gameId;
  int currentRound = 0;
  bool iswinning = false;
  TOLVI_JSON_FIELDS(TableGamePlay, tableId, totalPlayer, bootValue, lobbyId, gameId, currentRound, iswinning)
};

// Holds every field of PlayerDatum and adds the cards, the status and the flags, so one entry
// describes a seat in the middle of a round.
struct PlayerGamePlay {
  Text tableId, profilePic, userId, playerName;
  double maxAmount = 0, bootValue = 0, spedAmount = 0;
  int seatIndex = 0;
  Text selectedCard;
  int sumOfCard = 0;
  std::vector<Text> cards;
  bool isleave = false;
  Text userStatus;
  bool isDisconnect = false;
  int opponentSum = 0;
  Text hidenCard;
  bool isAction = false, isSwitch = false;
  TOLVI_JSON_FIELDS(PlayerGamePlay, tableId, profilePic, userId, playerName, maxAmount, bootValue, spedAmount, seatIndex,
                    selectedCard, sumOfCard, cards, isleave, userStatus, isDisconnect, opponentSum, hidenCard, isAction,
                    isSwitch)
};

// The fields are remaining times, though two share their names with GamePlayState values. The
// third differs: GLOBAL_ROUND_TIMER_START here, GLOBAL_ROUND_STARTED as a state.
struct RemainingTimeTurn {
  int ROUND_TIMER_STARTED = 0;
  int GLOBAL_ROUND_TIMER_START = 0;
  int PLAYER_TURN_TIMER = 0;
  TOLVI_JSON_FIELDS(RemainingTimeTurn, ROUND_TIMER_STARTED, GLOBAL_ROUND_TIMER_START, PLAYER_TURN_TIMER)
};

// Gathers the table, the players and the timers in one message. Only letter case is forgiven in
// keys, so the underscores matter: "round_info" matches, "RoundInfo" does not. Both this record
// and Round_Info have a balance, and each is read from its own key.
struct RejoinDataList {
  AutoResData Auto_Check;
  JoinTableData Round_Info;
  TableGamePlay Table_Game_Play;
  std::vector<PlayerGamePlay> Player_Game_Play;
  RemainingTimeTurn Remaining_Time_Turn;
  double balance = 0;
  TOLVI_JSON_FIELDS(RejoinDataList, Auto_Check, Round_Info, Table_Game_Play, Player_Game_Play, Remaining_Time_Turn,
                    balance)
};
using RejoinData = Message<RejoinDataList>;

// The values of a table's "state".
namespace GamePlayState {
// These are plain character pointers: compare them with a Text or a string, since == between two
// pointers compares addresses and not letters.
inline constexpr const char* WAITING_FOR_PLAYER = "WAITING_FOR_PLAYER";
inline constexpr const char* ROUND_TIMER_STARTED = "ROUND_TIMER_STARTED";
inline constexpr const char* COLLECT_BOOT_VALUE = "COLLECT_BOOT_VALUE";
inline constexpr const char* CARD_DISTRIBUTE = "CARD_DISTRIBUTE";
inline constexpr const char* GLOBAL_ROUND_STARTED = "GLOBAL_ROUND_STARTED";
inline constexpr const char* PLAYER_TURN_TIMER = "PLAYER_TURN_TIMER";
inline constexpr const char* WINNER_DECLARE = "WINNER_DECLARE";
inline constexpr const char* TABLE_LOCK = "TABLE_LOCK";
}  // namespace GamePlayState

// The values of a player's "userStatus" and an action's "status".
namespace PlayerStatus {
inline constexpr const char* WINNER = "WINNER";
inline constexpr const char* PERFECT = "PERFECT";
inline constexpr const char* BLACKJACK = "BLACKJACK";
inline constexpr const char* BUST = "BUST";
inline constexpr const char* STAND = "STAND";
inline constexpr const char* FOLD = "FOLD";
inline constexpr const char* PLAYING = "PLAYING";
// PlayerDetail compares a player's userStatus with this value to choose the watching picture.
inline constexpr const char* WATCHING = "WATCHING";
inline constexpr const char* LEAVE = "LEAVE";
inline constexpr const char* HIT = "HIT";
}  // namespace PlayerStatus

}  // namespace Blackjack
