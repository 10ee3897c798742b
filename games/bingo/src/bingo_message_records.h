/*
 * Describes each JSON body as a plain struct whose members double as the wire's keys, so a
 * member's spelling is part of the protocol. A field list at the end of a record tells the JSON
 * library which members to visit and in which order. Outgoing bodies are wrapped in `Request`,
 * incoming ones mostly in `Response`, and a table's handlers take the inner body on its own. The
 * structs only hold values and check no ranges, so a receiver can meet defaults as well as real
 * numbers.
 */
#pragma once
// The records of the Bingo wire: every request body the client writes and every message body it
// reads. Requests are written with every field in order ("" for a text never set). Messages are
// {"en", "Data"} envelopes whose keys match regardless of letter case ("data" fills `Data`); a
// missing key leaves its field empty and a value of the wrong type keeps the field's default
// (the read lists a warning). The outer classes of the wire's names are namespaces here.

#include <cstdint>
#include <string>
#include <vector>

#include "tolvi/gamenet/server_popup.h"
#include "tolvi/json/json.h"

namespace Bingo {

using tolvi::json::Text;

// How every message is read.
inline constexpr tolvi::json::RecordOptions kMessageReadOptions{
    .keys = tolvi::json::KeyMatch::CaseInsensitive, .wrongType = tolvi::json::WrongType::FieldDefault};

// A message: its name and its body.
template <class Body>
struct Response {
  Text en;
  Body Data;
  // A member takes part in the JSON only when it is named here; a new one must be added to both
  // the declaration and this list.
  TOLVI_JSON_FIELDS(Response, en, Data)
};

// ---- requests ----

// Every request but the sign-up and the heartbeat: the table's three values, and the cell's number
// for a daub.
struct TableRequestData {
  Text userId, tableId;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(TableRequestData, userId, tableId, seatIndex)
};
// Repeats the three table values instead of nesting `TableRequestData`, because nesting would put
// them one level deeper in the JSON. The body stays flat:
// {"userId":"u1","tableId":"t1","seatIndex":0,"selectedBall":42}.
struct SelectBallRequestData {
  Text userId, tableId;
  int seatIndex = 0;
  // Written even when never set, so a forgotten assignment goes out as ball 0.
  int selectedBall = 0;
  TOLVI_JSON_FIELDS(SelectBallRequestData, userId, tableId, seatIndex, selectedBall)
};
struct UserIdRequestData {
  Text userId;
  TOLVI_JSON_FIELDS(UserIdRequestData, userId)
};
template <class Body>
struct Request {
  // The body's key is lower-case `data` here but `Data` in `Response`. Keys are written as the
  // member is spelled, so a user-id request becomes {"en":"...","data":{"userId":"u1"}}.
  Text en;
  Body data;
  TOLVI_JSON_FIELDS(Request, en, data)
};

namespace SignUpDataClass {

struct SignUpRequestData {
  Text userId, projectType, userName;
  // 64 bits because a ten-digit number such as 9876543210 is past the largest 32-bit int,
  // 2147483647.
  std::int64_t mobileNumber = 0;
  int chips = 0;
  bool isOpenFirstTime = false;
  // `acessToken` is the key as the wire spells it. Matching ignores letter case only, not
  // spelling, so correcting the name here would change the protocol.
  Text profilePic, acessToken;
  int entryFee = 0;
  int minPlayer = 0;
  int noOfPlayer = 0;
  double winningAmount = 0;
  Text gameId, lobbyId;
  bool isFTUE = false;
  // Whole numbers: assigning 21.7 stores 21. The sign-up answer carries the same two names as
  // text.
  int latitude = 0;
  int longitude = 0;
  Text gameModeName, gameModeId;
  TOLVI_JSON_FIELDS(SignUpRequestData, userId, projectType, userName, mobileNumber, chips, isOpenFirstTime, profilePic,
                    acessToken, entryFee, minPlayer, noOfPlayer, winningAmount, gameId, lobbyId, isFTUE, latitude,
                    longitude, gameModeName, gameModeId)
};
using SignUpRequest = Request<SignUpRequestData>;

struct SingUpResponseData {
  // `latitude` and `longitude` are text here and ints in the request, so values can't be copied
  // between the two records without a conversion.
  Text userProfile, userId, userName, token, socketId, tableId, acessToken, gameId, lobbyId, latitude, longitude;
  std::int64_t mobileNumber = 0;
  int chips = 0, entryFee = 0, minPlayer = 0, noOfPlayer = 0;
  double winningAmount = 0;
  bool isFTUE = false;
  TOLVI_JSON_FIELDS(SingUpResponseData, userProfile, userId, userName, token, socketId, tableId, acessToken, gameId,
                    lobbyId, latitude, longitude, mobileNumber, chips, entryFee, minPlayer, noOfPlayer, winningAmount,
                    isFTUE)
};
using SignUpResponse = Response<SingUpResponseData>;

}  // namespace SignUpDataClass

// ---- messages ----

struct PlayersArrayJoinTable {
  // The element of `playersArray` in both the join and the rejoin message. `NewUserData` has the
  // same five fields as a type of its own, so a change to a player's shape has to be made in both.
  Text userId, userName, userProfile;
  int seatIndex = 0;
  bool isLeave = false;
  TOLVI_JSON_FIELDS(PlayersArrayJoinTable, userId, userName, userProfile, seatIndex, isLeave)
};

namespace JoinTableResoClass {
struct JoinTableResponsedData {
  Text tableId;
  int bootValue = 0, maxPlayers = 0;
  double totalTime = 0;
  // 64 bits leave room for values beyond 2147483647, which a count of milliseconds since 1970
  // would need.
  std::int64_t gameStartAt = 0;
  std::vector<PlayersArrayJoinTable> playersArray;
  // One flat list without rows or columns: a number's place in the list is all that tells its
  // cell, so the order must be kept.
  std::vector<int> board;
  TOLVI_JSON_FIELDS(JoinTableResponsedData, tableId, bootValue, maxPlayers, totalTime, gameStartAt, playersArray, board)
};
using JoinTableResponse = Response<JoinTableResponsedData>;
}  // namespace JoinTableResoClass

namespace NewUserDataClass {
struct NewUserData {
  Text userId, userName, userProfile;
  int seatIndex = 0;
  bool isLeave = false;
  TOLVI_JSON_FIELDS(NewUserData, userId, userName, userProfile, seatIndex, isLeave)
};
using NewUser = Response<NewUserData>;
}  // namespace NewUserDataClass

namespace GameStartRespoClass {
struct GameStartRespoData {
  int timer = 0;
  TOLVI_JSON_FIELDS(GameStartRespoData, timer)
};
using GameStartRespo = Response<GameStartRespoData>;
}  // namespace GameStartRespoClass

namespace SendBallReponseClass {
// Also the element of the rejoin message's `sendBallList`, so a field added here is read in both
// places.
struct SendBallResponseData {
  int ballNumber = 0;
  Text ballType;
  float totalTime = 0;
  // A missing key leaves 0, which can't be told from a ball whose time has run out.
  float remainingTime = 0;
  TOLVI_JSON_FIELDS(SendBallResponseData, ballNumber, ballType, totalTime, remainingTime)
};
using SendBallResponse = Response<SendBallResponseData>;
}  // namespace SendBallReponseClass

namespace SelectBallDataClass {
struct SelectedBallResponseData {
  // Gain and loss travel as two numbers. One that is missing reads as 0, meaning no change on that
  // side.
  int seatIndex = 0, selectedBall = 0, addScore = 0, removeScore = 0;
  Text daubType;
  bool isSuperPower = false, isFillBarFull = false;
  Text typeOfSuperPower;
  // An int here, while the power messages carry the same key as a float; code shared between them
  // should take the float.
  int superPowerFillBar = 0;
  bool isBingo = false;
  TOLVI_JSON_FIELDS(SelectedBallResponseData, seatIndex, selectedBall, addScore, removeScore, daubType, isSuperPower,
                    isFillBarFull, typeOfSuperPower, superPowerFillBar, isBingo)
};
using SelectedBallResponse = Response<SelectedBallResponseData>;
}  // namespace SelectBallDataClass

namespace BingoDataClass {
struct BingoResponseData {
  int seatIndex = 0, addScore = 0, removeScore = 0;
  Text bingoType;
  bool isBingoLock = false, isDoubleScoreActive = false;
  // Empty when the message names no cells, so check the size before indexing.
  std::vector<int> bingoIndexes;
  TOLVI_JSON_FIELDS(BingoResponseData, seatIndex, addScore, removeScore, bingoType, isBingoLock, isDoubleScoreActive,
                    bingoIndexes)
};
using BingoResponse = Response<BingoResponseData>;
}  // namespace BingoDataClass

namespace DoubleScoreClass {
struct DoubleScoreResponseData {
  int seatIndex = 0;
  // The default is off, so a message without this key reads as the power not being active.
  bool doubleScore = false;
  int totalTime = 0, remainingTime = 0;
  TOLVI_JSON_FIELDS(DoubleScoreResponseData, seatIndex, doubleScore, totalTime, remainingTime)
};
using DoubleScoreResponse = Response<DoubleScoreResponseData>;
// The answer to a daub under double score. It has no `daubType` and no power flags, unlike
// `SelectedBallResponseData`, so the two can't be passed to the same handler.
struct SelectDoubleScoreNumberResponseData {
  int seatIndex = 0, selectedBall = 0, addScore = 0, removeScore = 0;
  bool isBingo = false;
  float superPowerFillBar = 0;
  TOLVI_JSON_FIELDS(SelectDoubleScoreNumberResponseData, seatIndex, selectedBall, addScore, removeScore, isBingo,
                    superPowerFillBar)
};
using SelectDoubleScoreNumberResponse = Response<SelectDoubleScoreNumberResponseData>;
}  // namespace DoubleScoreClass

namespace ExtraTimerSuperPowerClass {
struct ExtraTimerResponseData {
  int seatIndex = 0;
  double totalTime = 0;
  // Sent beside `totalTime` as a separate value; the record doesn't say whether the total already
  // includes it.
  int addTime = 0;
  float superPowerFillBar = 0;
  TOLVI_JSON_FIELDS(ExtraTimerResponseData, seatIndex, totalTime, addTime, superPowerFillBar)
};
using ExtraTimerResponse = Response<ExtraTimerResponseData>;
}  // namespace ExtraTimerSuperPowerClass

namespace FreeDaubSuperPowerClass {
struct FreeDaubResponseData {
  int seatIndex = 0;
  // Two independent flags: the record doesn't stop both from being true or both false, and an
  // empty body gives both false.
  bool freeDaub = false, isDestroy = false;
  int totalTime = 0, remainingTime = 0;
  TOLVI_JSON_FIELDS(FreeDaubResponseData, seatIndex, freeDaub, isDestroy, totalTime, remainingTime)
};
using FreeDaubResponse = Response<FreeDaubResponseData>;
}  // namespace FreeDaubSuperPowerClass

namespace SelectedFreeDaubPowerClass {
struct SelectedFreeDaubPowerResponseData {
  int seatIndex = 0, selectedBall = 0, addScore = 0, removeScore = 0;
  bool isBingo = false;
  // The odd capitals do no harm when reading: "remainingSendBallTimer" matches this member too,
  // since only the letter case differs.
  float remainingsendBallTimer = 0;
  int totalsendBallTimer = 0;
  double globalTimer = 0;
  float superPowerFillBar = 0;
  TOLVI_JSON_FIELDS(SelectedFreeDaubPowerResponseData, seatIndex, selectedBall, addScore, removeScore, isBingo,
                    remainingsendBallTimer, totalsendBallTimer, globalTimer, superPowerFillBar)
};
using SelectedFreeDaubPowerResponse = Response<SelectedFreeDaubPowerResponseData>;
}  // namespace SelectedFreeDaubPowerClass

// Stands outside the message namespaces because both the golden-ball message and the rejoin's
// `User` hold lists of it.
struct LisOfGoldenBall {
  int ballNumber = 0;
  Text ballType;
  TOLVI_JSON_FIELDS(LisOfGoldenBall, ballNumber, ballType)
};

namespace GoldenBallPowerClass {
struct GoldenBallResponseData {
  int seatIndex = 0;
  bool goldenBall = false, isDestroy = false;
  int totalTime = 0, remainingTime = 0;
  // The key here is `lisOfGoldenBalls`, but `listOfGoldenBall` in the rejoin's `User`. The names
  // differ in letters, not just in case, so neither key fills the other.
  std::vector<LisOfGoldenBall> lisOfGoldenBalls;
  TOLVI_JSON_FIELDS(GoldenBallResponseData, seatIndex, goldenBall, isDestroy, totalTime, remainingTime, lisOfGoldenBalls)
};
using GoldenBallResponse = Response<GoldenBallResponseData>;
struct GoldenBallFromFourResponseData {
  int seatIndex = 0;
  Text ballType;
  int ballNumber = 0;
  TOLVI_JSON_FIELDS(GoldenBallFromFourResponseData, seatIndex, ballType, ballNumber)
};
using GoldenBallFromFourResponse = Response<GoldenBallFromFourResponseData>;
// The free daub's answer with `daubType` added; a timer or score field new to one of them is not
// picked up by the other.
struct SelectGoldenBallFromBaordResponseData {
  int seatIndex = 0, selectedBall = 0, addScore = 0, removeScore = 0;
  bool isBingo = false;
  float remainingsendBallTimer = 0;
  Text daubType;
  int totalsendBallTimer = 0;
  double globalTimer = 0;
  float superPowerFillBar = 0;
  TOLVI_JSON_FIELDS(SelectGoldenBallFromBaordResponseData, seatIndex, selectedBall, addScore, removeScore, isBingo,
                    remainingsendBallTimer, daubType, totalsendBallTimer, globalTimer, superPowerFillBar)
};
using SelectGoldenBallFromBaordResponse = Response<SelectGoldenBallFromBaordResponseData>;
}  // namespace GoldenBallPowerClass

namespace TimeOverResponseClass {
struct TimeOverResponseData {
  Text userId;
  bool isGameFinished = false;
  Text Message;
  TOLVI_JSON_FIELDS(TimeOverResponseData, userId, isGameFinished, Message)
};
using TimeOverResponse = Response<TimeOverResponseData>;
}  // namespace TimeOverResponseClass

namespace UserScoreResponseClass {
// Carries both the user and the seat, so a receiver can match a score to a player without relying
// on the list's order.
struct AllUserScore {
  int userScore = 0;
  Text userId;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(AllUserScore, userScore, userId, seatIndex)
};
struct UserScoreResponseData {
  std::vector<AllUserScore> allUserScore;
  TOLVI_JSON_FIELDS(UserScoreResponseData, allUserScore)
};
using UserScoreResponse = Response<UserScoreResponseData>;
}  // namespace UserScoreResponseClass

namespace ScoreBoardDataClass {
struct ScoreBoard {
  int firstValue = 0, totalPoints = 0;
  Text scoreType;
  TOLVI_JSON_FIELDS(ScoreBoard, firstValue, totalPoints, scoreType)
};
struct ScoreBoardData {
  Text userId, userName;
  int userScore = 0;
  // A text of the board as a whole; each entry of `scoreBoard` has its own `scoreType` as well.
  Text scoreType;
  std::vector<::Bingo::ScoreBoardDataClass::ScoreBoard> scoreBoard;
  TOLVI_JSON_FIELDS(ScoreBoardData, userId, userName, userScore, scoreType, scoreBoard)
};
using ScoreBoardResponse = Response<ScoreBoardData>;
}  // namespace ScoreBoardDataClass

namespace WinnerResponseClass {
struct WinningArray {
  Text userId, userName, userProfile;
  int userScore = 0;
  bool isWinner = false;
  TOLVI_JSON_FIELDS(WinningArray, userId, userName, userProfile, userScore, isWinner)
};
struct WinningData {
  // The member has the same name as its element type, so the type is written with its full path:
  // the short name would change its meaning inside this struct and not compile.
  std::vector<::Bingo::WinnerResponseClass::WinningArray> WinningArray;
  bool isDraw = false;
  double winAmount = 0;
  int entryFee = 0;
  TOLVI_JSON_FIELDS(WinningData, WinningArray, isDraw, winAmount, entryFee)
};
using WinningResponse = Response<WinningData>;
}  // namespace WinnerResponseClass

namespace LeaveTableClass {
struct LeaveTableResponseData {
  Text userId, tableId;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(LeaveTableResponseData, userId, tableId, seatIndex)
};
using LeaveTableResponse = Response<LeaveTableResponseData>;
}  // namespace LeaveTableClass

namespace ShowPopUpDataClass {
using ShowPopUp = tolvi::gamenet::ServerPopupData;
// Not a `Response`, because `message` lies beside the body and not in it:
// {"en":"...","data":{...},"message":"..."}. Use this record whole as the top level; wrapping it
// would add a second envelope.
struct ShowPopUpData {
  Text en;
  // The popup's fields are those of the shared network library, so its record decides which keys
  // are read.
  ShowPopUp data;
  Text message;
  TOLVI_JSON_FIELDS(ShowPopUpData, en, data, message)
};
}  // namespace ShowPopUpDataClass

namespace AlertResponseClass {
struct AlertresponseData {
  Text Message;
  TOLVI_JSON_FIELDS(AlertresponseData, Message)
};
using Alertresponse = Response<AlertresponseData>;
}  // namespace AlertResponseClass

namespace NoPlayerFoundDataClass {
struct NoPlayerData {
  Text Message;
  TOLVI_JSON_FIELDS(NoPlayerData, Message)
};
using NoPlayerDataResponse = Response<NoPlayerData>;
}  // namespace NoPlayerFoundDataClass

namespace HeartBeatDataClass {
struct HeartBeatResponseData {
  // Written by hand because there is no field to name: the tuple holds only the end marker.
  // Written out, the body is an empty object.
  static constexpr auto jsonFields() { return std::make_tuple(::tolvi::json::detail::FieldListEnd{}); }
};
using HeartBeatResponse = Response<HeartBeatResponseData>;
}  // namespace HeartBeatDataClass

namespace RejoinDataClass {
// Has all the fields of `JoinTableResponsedData` plus two state flags. It is a separate type, so a
// field added to the join message must be added here to survive a reconnect.
struct Table {
  Text tableId;
  int bootValue = 0, maxPlayers = 0;
  double totalTime = 0;
  std::int64_t gameStartAt = 0;
  std::vector<PlayersArrayJoinTable> playersArray;
  std::vector<int> board;
  bool isGameStart = false, isWinning = false;
  TOLVI_JSON_FIELDS(Table, tableId, bootValue, maxPlayers, totalTime, gameStartAt, playersArray, board, isGameStart,
                    isWinning)
};
struct User {
  Text userId;
  int userScore = 0;
  // Lists with a missing key stay empty, which reads the same as a player who has daubed nothing
  // yet.
  std::vector<int> selectedBalls, starBalls;
  std::vector<Text> listOfSuperPowers;
  std::vector<LisOfGoldenBall> listOfGoldenBall;
  std::vector<int> bingoIndexesArray;
  float pointsOfSuperPowers = 0;
  bool isGameFinished = false;
  TOLVI_JSON_FIELDS(User, userId, userScore, selectedBalls, starBalls, listOfSuperPowers, listOfGoldenBall,
                    bingoIndexesArray, pointsOfSuperPowers, isGameFinished)
};
struct SuperPower {
  bool isSuperPower = false;
  Text powerName;
  int powerTotalTime = 0;
  // A float like the argument of `PowerTimer::SuperPowerTimer`, which drops the fraction: 7.8
  // would count down from 7.
  float powerRemainingTime = 0;
  bool doubleScoreNoTime = false, isGoldenBallSelected = false;
  TOLVI_JSON_FIELDS(SuperPower, isSuperPower, powerName, powerTotalTime, powerRemainingTime, doubleScoreNoTime,
                    isGoldenBallSelected)
};
// A snapshot of a game in progress: table, player and power are nested objects, while the claim
// flags and the start timer lie beside them. A missing object leaves its record at the defaults,
// so `isSuperPower` false also covers a body without `superPower`.
struct RejoinData {
  ::Bingo::RejoinDataClass::Table table;
  ::Bingo::RejoinDataClass::User user;
  // These have the same type as a live ball message's body, so code written for one ball works on
  // each entry.
  std::vector<SendBallReponseClass::SendBallResponseData> sendBallList;
  bool isBingo = false, isBingoLock = false, isFillBarFull = false;
  ::Bingo::RejoinDataClass::SuperPower superPower;
  int RemainingGameStartTimer = 0;
  Text Message;
  TOLVI_JSON_FIELDS(RejoinData, table, user, sendBallList, isBingo, isBingoLock, isFillBarFull, superPower,
                    RemainingGameStartTimer, Message)
};
using RejoinResponse = Response<RejoinData>;
}  // namespace RejoinDataClass

}  // namespace Bingo
