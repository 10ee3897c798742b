#pragma once
// The records of the server's messages. Every message is {"en": name, "data": {...},
// "message": text}; the event receiver reads each with `kMessageReadOptions`: keys regardless of
// letter case, absent keys (and nulls) leaving the defaults (lists empty), a number in a text
// field taken as its text, and any other wrong type refusing the message. The spellings are the
// server's ("remaining_Time", "middle_line", "Message").

#include <span>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Tambola {

using tolvi::json::Text;

inline constexpr tolvi::json::RecordOptions kMessageReadOptions{
    .keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive, .numberToText = true};

// Only the dispatch key, read first.
struct MessageName {
  Text en;
  TOLVI_JSON_FIELDS(MessageName, en)
};

struct SignupResponseData {
  Text userId, userName, userProfile, socketId, tableId, token, gameId, lobbyId, latitude, longitude;
  int balance = 0;
  bool isFTUE = false;
  int entryFee = 0;
  int ticket = 0;
  TOLVI_JSON_FIELDS(SignupResponseData, userId, userName, userProfile, socketId, tableId, token, gameId, lobbyId, latitude,
                    longitude, balance, isFTUE, entryFee, ticket)
};

// The members in the order the server writes them: the reader tries the next declared key first.
struct JoinTableResponseData {
  float remaining_Time = 0;
  float total_Time = 0;
  float total_Player = 0;
  float tickets_Cost = 0;
  float total_Tickets = 0;
  float early_Five = 0;
  float top_Line = 0;
  float middle_line = 0;
  float bottom_Line = 0;
  float corners = 0;
  float full_House = 0;
  TOLVI_JSON_FIELDS(JoinTableResponseData, remaining_Time, total_Time, total_Player, tickets_Cost, total_Tickets, early_Five,
                    top_Line, middle_line, bottom_Line, corners, full_House)
};

struct GameStartResponseData {
  int timer = 0;
  TOLVI_JSON_FIELDS(GameStartResponseData, timer)
};

struct NoPlayerResponseData {
  Text message;
  TOLVI_JSON_FIELDS(NoPlayerResponseData, message)
};

struct RandomBallResponseData {
  float timer = 0;
  int ballNumber = 0;
  Text color;
  TOLVI_JSON_FIELDS(RandomBallResponseData, timer, ballNumber, color)
};

struct PlayerList {
  Text userId, userName, userProfile;
  int score = 0;
  int price = 0;
  TOLVI_JSON_FIELDS(PlayerList, userId, userName, userProfile, score, price)
};

// Also the record of "PATTERN" entries (`Pattern`): the same fields in the same order.
struct WinningPattern {
  int score = 0;
  float price = 0;
  int count = 0;
  Text type;
  bool claimed = false;
  TOLVI_JSON_FIELDS(WinningPattern, score, price, count, type, claimed)
};
using Pattern = WinningPattern;

struct Ticket {
  int ticketNo = 0;
  std::vector<std::vector<int>> ticket;
  std::vector<int> selectNumbers;
  TOLVI_JSON_FIELDS(Ticket, ticketNo, ticket, selectNumbers)
};

struct SelectTableResponseData {
  Text tableId;
  PlayerList playerList;
  int totalTickets = 0;
  int claims = 0;
  std::vector<WinningPattern> winningPatterns;
  std::vector<tolvi::json::Value> randomNumbers;
  std::vector<Ticket> ticket;
  TOLVI_JSON_FIELDS(SelectTableResponseData, tableId, playerList, totalTickets, claims, winningPatterns, randomNumbers, ticket)
};

struct LeavePlayerResponseData {
  bool leave = false;
  TOLVI_JSON_FIELDS(LeavePlayerResponseData, leave)
};

struct UserList {
  Text userId, userName, userProfile;
  int score = 0;
  float price = 0;
  TOLVI_JSON_FIELDS(UserList, userId, userName, userProfile, score, price)
};
using AllPlayerList = UserList;

struct UserListResponseData {
  std::vector<UserList> userList;
  bool isRejoin = false;
  TOLVI_JSON_FIELDS(UserListResponseData, userList, isRejoin)
};

struct PatternResponseData {
  std::vector<Pattern> pattern;
  int claims = 0;
  bool isClaimTouch = false;
  TOLVI_JSON_FIELDS(PatternResponseData, pattern, claims, isClaimTouch)
};

struct PlayerListResponseData {
  std::vector<AllPlayerList> list;
  TOLVI_JSON_FIELDS(PlayerListResponseData, list)
};

struct NumberResponseData {
  bool selected = false;
  TOLVI_JSON_FIELDS(NumberResponseData, selected)
};

struct Winner {
  Text userId, userName, userProfile;
  int score = 0;
  double won = 0;
  Text type;
  bool you = false;
  TOLVI_JSON_FIELDS(Winner, userId, userName, userProfile, score, won, type, you)
};

struct WinningResponseDataData {
  std::vector<Winner> winner;
  TOLVI_JSON_FIELDS(WinningResponseDataData, winner)
};

struct RandomNumber {
  float timer = 0;
  int ballNumber = 0;
  Text color;
  TOLVI_JSON_FIELDS(RandomNumber, timer, ballNumber, color)
};

enum class RejoinState { WAITING_FOR_PLAYER = 0, GAME_START_TIMER = 1, PLAY = 2, WIN = 3 };

inline constexpr tolvi::json::EnumName<RejoinState> kRejoinStateNames[] = {
    {"WAITING_FOR_PLAYER", RejoinState::WAITING_FOR_PLAYER},
    {"GAME_START_TIMER", RejoinState::GAME_START_TIMER},
    {"PLAY", RejoinState::PLAY},
    {"WIN", RejoinState::WIN}};
constexpr std::span<const tolvi::json::EnumName<RejoinState>> enumNames(RejoinState) { return kRejoinStateNames; }

struct RejoinResponseData {
  Text state;  // a RejoinState name
  float gameStartTimer = 0;
  int claims = 0;
  int totalTickets = 0;
  float ballRemainingTime = 0;
  float timer = 0;
  std::vector<RandomNumber> randomNumbers;
  std::vector<int> allDigit;
  JoinTableResponseData waitingTable;
  std::vector<Ticket> tickets;
  std::vector<Pattern> pattern;
  std::vector<AllPlayerList> userList;
  TOLVI_JSON_FIELDS(RejoinResponseData, state, gameStartTimer, claims, totalTickets, ballRemainingTime, timer, randomNumbers,
                    allDigit, waitingTable, tickets, pattern, userList)
};

struct InvalidTicket {
  int ticketNo = 0;  // 1-based position of the ticket on screen
  Text message;
  TOLVI_JSON_FIELDS(InvalidTicket, ticketNo, message)
};

// Its own nested `data` is not used; it is kept as any value.
struct ErrorTicketResponseData {
  Text sentId;
  tolvi::json::Value data;
  Text message;
  std::vector<InvalidTicket> invalidTicket;
  TOLVI_JSON_FIELDS(ErrorTicketResponseData, sentId, data, message, invalidTicket)
};

struct LastGameResponseData {
  Text Message;
  TOLVI_JSON_FIELDS(LastGameResponseData, Message)
};

struct ClaimCountResponsePattern {
  int count = 0;
  Text type;
  bool claimed = false;
  TOLVI_JSON_FIELDS(ClaimCountResponsePattern, count, type, claimed)
};

struct ClaimCountResponseData {
  std::vector<ClaimCountResponsePattern> pattern;
  int claim = 0;
  TOLVI_JSON_FIELDS(ClaimCountResponseData, pattern, claim)
};

struct WinOrLossResponseData {
  Text message;
  TOLVI_JSON_FIELDS(WinOrLossResponseData, message)
};

// The envelope of a message with the record `Data`.
template <class Data>
struct Response {
  Text en;
  Data data;
  Text message;
  TOLVI_JSON_FIELDS(Response, en, data, message)
};

using SignupResponse = Response<SignupResponseData>;
using JoinTableResponse = Response<JoinTableResponseData>;
using GameStartResponse = Response<GameStartResponseData>;
using NoPlayerResponse = Response<NoPlayerResponseData>;
using RandomBallResponse = Response<RandomBallResponseData>;
using SelectTableResponse = Response<SelectTableResponseData>;
using LeavePlayerResponse = Response<LeavePlayerResponseData>;
using UserListResponse = Response<UserListResponseData>;
using PatternResponse = Response<PatternResponseData>;
using PlayerListResponse = Response<PlayerListResponseData>;
using NumberResponse = Response<NumberResponseData>;
using WinningResponse = Response<WinningResponseDataData>;
using RejoinResponse = Response<RejoinResponseData>;
using LastGameResponse = Response<LastGameResponseData>;
using ClaimCountResponse = Response<ClaimCountResponseData>;
using WinOrLossResponse = Response<WinOrLossResponseData>;

// "ERROR_TICKET" names its event in `EVENT_NAME`; the dispatch still reads "en".
struct ErrorTicketResponse {
  Text EVENT_NAME;
  ErrorTicketResponseData data;
  TOLVI_JSON_FIELDS(ErrorTicketResponse, EVENT_NAME, data)
};

}  // namespace Tambola
