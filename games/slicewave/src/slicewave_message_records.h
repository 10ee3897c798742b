/*
 * Maps the wire's JSON to plain structs and back. The field list in each struct ties its members
 * to the keys of the same name, so renaming a member changes the wire. Requests spell out their
 * own envelope of event name and payload, while most messages share the Message template, with an
 * alias for each pairing. The message records, nested ones included, name the same read options.
 */
#pragma once
// The records of the Slicewave wire. Requests are written member by member in the order listed
// (each request's own order of "EVENT" and "data"); messages are {"EVENT", "data"} objects read by
// exact key: a missing key, null or a value of the wrong type keeps the member's default (the read
// lists a warning), a JSON number read into a text member becomes its decimal text.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Slicewave {

using tolvi::json::Text;

// Conversion goes one way: a tableId of 42 becomes the text "42", but a score sent as the text
// "12" is a wrong type and stays 0, while the other members are still read.
inline constexpr tolvi::json::RecordOptions kMessageReadOptions{
    .keys = tolvi::json::KeyMatch::Exact, .wrongType = tolvi::json::WrongType::FieldDefault, .numberToText = true};

// ---- requests ----

struct SignupRequestData {
  std::string userId, lobbyId, gameId, entryFee, accessToken;
  // maximumSeat starts at 2 rather than 0, so a request that leaves it alone still goes out with
  // two seats.
  int minPlayer = 0, noOfPlayer = 0, maximumSeat = 2;
  double winningAmount = 0;
  bool isUseBot = false;
  std::string moneyMode;
  int totalRound = 0;
  std::string userName, profilePic;
  bool isFTUE = false;
  std::string latitude, longitude, projectType, gameModeId;
  // This list sets what is written and in which order; a member added above but not here would not
  // be sent.
  TOLVI_JSON_FIELDS(SignupRequestData, userId, lobbyId, gameId, entryFee, accessToken, minPlayer, noOfPlayer, maximumSeat,
                    winningAmount, isUseBot, moneyMode, totalRound, userName, profilePic, isFTUE, latitude, longitude,
                    projectType, gameModeId)
};

struct SignupRequest {
  std::string EVENT;
  SignupRequestData data;
  TOLVI_JSON_FIELDS(SignupRequest, EVENT, data)
};

// The payload's one key is spelled like the event itself, so the word can stand at both levels:
// {"data":{"HEART_BEATS":"..."},"EVENT":"HEART_BEATS"}.
struct HeartBeatData {
  std::string HEART_BEATS;
  TOLVI_JSON_FIELDS(HeartBeatData, HEART_BEATS)
};

// Here the payload comes before the event name, the reverse of SignupRequest; the member order and
// the field list agree on it.
struct HeartBeatReq {
  HeartBeatData data;
  std::string EVENT;
  TOLVI_JSON_FIELDS(HeartBeatReq, data, EVENT)
};

// A list, so one request can report several fruits: 3 and 5 cut together are written as
// {"Cut_Fruits":[3,5]}.
struct CutFruits {
  std::vector<int> Cut_Fruits;
  TOLVI_JSON_FIELDS(CutFruits, Cut_Fruits)
};

struct CutFruitRequest {
  CutFruits data;
  std::string EVENT;
  TOLVI_JSON_FIELDS(CutFruitRequest, data, EVENT)
};

// The key has a small "f" where Cut_Fruits has a capital one. The member's name is the key, so
// evening out the two would change the wire.
struct MissFruit {
  std::vector<int> Miss_fruits;
  TOLVI_JSON_FIELDS(MissFruit, Miss_fruits)
};

struct MissFruitReq {
  MissFruit data;
  std::string EVENT;
  TOLVI_JSON_FIELDS(MissFruitReq, data, EVENT)
};

// The seat is spelled seatIndex here but seatindex in the response's record, so the two are not
// interchangeable.
struct LeaveTableData {
  std::string userId, tableId;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(LeaveTableData, userId, tableId, seatIndex)
};

struct LeaveTableDataReq {
  std::string EVENT;
  LeaveTableData data;
  TOLVI_JSON_FIELDS(LeaveTableDataReq, EVENT, data)
};

// ---- messages ----

template <class Data>
struct Message {
  Text EVENT;
  Data data;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(Message, EVENT, data)
};

// A missing isPlay or reJoin reads as 0 or false, so absence cannot be told from a value sent as
// such.
struct SignResponseData {
  Text id, username, profilePic, tableId, socketid, gameId;
  int isPlay = 0;
  Text lobbyId;
  bool reJoin = false;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(SignResponseData, id, username, profilePic, tableId, socketid, gameId, isPlay, lobbyId, reJoin)
};
using SignupResponse = Message<SignResponseData>;

// A missing seatIndex reads as 0, the same as a real seat 0.
struct UserJoinDatum {
  int seatIndex = 0;
  Text userId, username, profilePic;
  int score = 0;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(UserJoinDatum, seatIndex, userId, username, profilePic, score)
};

// A missing list leaves userJoinData empty, so its size has to be checked before an entry is taken
// by index.
struct JointableData {
  Text tableId;
  std::vector<UserJoinDatum> userJoinData;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(JointableData, tableId, userJoinData)
};
using JointableResponseMain = Message<JointableData>;

// The key is "timer" here and "time" in TimeData; with exact matching, reading one message as the
// other would leave the number at 0.
struct TimerData {
  int timer = 0;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(TimerData, timer)
};
using PlayertimerMain = Message<TimerData>;

struct TimeData {
  Text tableId;
  int time = 0;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(TimeData, tableId, time)
};
using GameCountDown = Message<TimeData>;

struct FruitsData {
  std::vector<std::string> defaultFruits;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(FruitsData, defaultFruits)
};
using FruitStoreMain = Message<FruitsData>;

// "RANDOM_FRUITS" and "RANDOM_FRUITS_SINGLE" carry the same members.
struct FruitDetailData {
  // Two separate lists with nothing that ties their lengths: Fruits [4, 1] with Spawn_point [2]
  // still reads, so code that pairs them must check both sizes.
  std::vector<int> Fruits, Spawn_point;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(FruitDetailData, Fruits, Spawn_point)
};
using FruitDetailDataMain = Message<FruitDetailData>;
using FruitDataSignleMain = Message<FruitDetailData>;

// combo is text while score is a number: a combo sent as 3 arrives as "3".
struct RemoveFruitData {
  int score = 0;
  Text combo;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(RemoveFruitData, score, combo)
};
using RemoveFruitMain = Message<RemoveFruitData>;

struct OpponentData {
  int opponent_Score = 0;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(OpponentData, opponent_Score)
};
using OpponentScoreResMain = Message<OpponentData>;

// Being optional keeps a life sent as 0 apart from no life at all; a plain int would read both as
// 0.
struct MissFruitData {
  // Absent when the message has none, or no integer: such a message marks no life.
  std::optional<int> life;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(MissFruitData, life)
};
using MissFruitMain = Message<MissFruitData>;

struct LeaveTablePlayerData {
  Text userId, tableId;
  int seatindex = 0;
  Text status;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(LeaveTablePlayerData, userId, tableId, seatindex, status)
};

// Stands outside the Message template because it carries a second name, eventName, beside EVENT at
// the top level.
struct LeaveTableResponse {
  Text EVENT;
  Text eventName;
  LeaveTablePlayerData data;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(LeaveTableResponse, EVENT, eventName, data)
};

// One player's result laid flat in the payload, where the tie and winner messages hold a list of
// entries.
struct GameOverData {
  Text message, userId;
  int final_score = 0;
  Text user_Name, user_profile_pic;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(GameOverData, message, userId, final_score, user_Name, user_profile_pic)
};
using GameOverMain = Message<GameOverData>;

// One result entry ("TIE_GAME", "WINNER" and "SINGLE_WINNER" entries share the members).
struct PlayerDetail {
  Text message, userId;
  int final_score = 0;
  bool isWinner = false;
  Text user_Name, user_profile_pic;
  // A double, so an amount such as 1.5 keeps its fraction; final_score holds whole numbers only.
  double amount = 0;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(PlayerDetail, message, userId, final_score, isWinner, user_Name, user_profile_pic, amount)
};

struct TieData {
  Text message, currentUser;
  std::vector<PlayerDetail> playerDetails;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(TieData, message, currentUser, playerDetails)
};
using TieResMain = Message<TieData>;

// Differs from TieData in one key, userId in place of currentUser, which exact matching would not
// bridge.
struct WinningData {
  Text message, userId;
  std::vector<PlayerDetail> playerDetails;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(WinningData, message, userId, playerDetails)
};
using WinningRootMain = Message<WinningData>;
using SingleWinnerMain = Message<WinningData>;

// The same three texts as in UserJoinDatum, but nested one level deeper under "profile".
struct Profile {
  Text userId, username, profilePic;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(Profile, userId, username, profilePic)
};

struct PlayersDetail {
  Profile profile;
  int seatIndex = 0;
  int score = 0;
  Text userStatus;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(PlayersDetail, profile, seatIndex, score, userStatus)
};

// life is a plain int here, unlike in MissFruitData, so a rejoin message without it reads as 0.
struct RejoinData {
  Text tableId;
  int seatIndex = 0, activePlayers = 0, life = 0;
  Text state;
  int remainingTimer = 0;
  Text tableState;
  std::vector<PlayersDetail> playersDetail;
  int rejoinCountDown = 0;
  bool reconnect = false;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(RejoinData, tableId, seatIndex, activePlayers, life, state, remainingTimer, tableState, playersDetail,
                    rejoinCountDown, reconnect)
};

struct RejoinDetils {
  RejoinData rejoinData;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(RejoinDetils, rejoinData)
};
using RejoinMain = Message<RejoinDetils>;

struct MatchNotFoundData {
  Text alert;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(MatchNotFoundData, alert)
};
using MatchNotFoundMain = Message<MatchNotFoundData>;

struct ButtonText {
  Text yes, no;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(ButtonText, yes, no)
};

// The count and the two button lists are read independently, so a message may give buttonCounts 2
// with a single method; size checks belong on the lists, not on the count.
struct PopupData {
  bool isPopup = false;
  Text popupType, title, message;
  int buttonCounts = 0;
  std::vector<ButtonText> button_text;
  std::vector<std::string> button_methods;
  static constexpr tolvi::json::RecordOptions jsonOptions = kMessageReadOptions;
  TOLVI_JSON_FIELDS(PopupData, isPopup, popupType, title, message, buttonCounts, button_text, button_methods)
};
using ShowPopupMain = Message<PopupData>;

}  // namespace Slicewave
