// Reading a 2 KB server message into its record, and writing a 20-field request.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "counted.h"
#include "tolvi/json/json.h"

namespace {

using tolvi::json::Text;

struct PlayerRound {
  Text userId, username, profilePicture;
  int seatIndex = 0;
  std::vector<std::string> currentCards;
  int bid = 0;
  bool bidTurn = false;
  int hands = 0;
  float point = 0;
  bool isAuto = false, isLeft = false;
  TOLVI_JSON_FIELDS(PlayerRound, userId, username, profilePicture, seatIndex, currentCards, bid,
                    bidTurn, hands, point, isAuto, isLeft)
};

struct Rejoin {
  bool statusFlag = false;
  Text message, reason, type, title, roundTableId, userBalance;
  bool isRejoin = false;
  Text bootValue;
  int userTurnTimer = 0;
  std::vector<int> winningScores;
  int seatIndex = 0;
  Text tableId, tableState;
  int totalPlayers = 0, noOfPlayer = 0, totalRound = 0, currentRound = 0;
  Text winnningAmonut;
  std::vector<std::string> turnCurrentCards;
  Text turnCardSequence;
  bool breakingCallBreak = false;
  int currentTurn = 0, dealerPlayer = 0;
  bool isBidTurn = false;
  int currentTurnTimer = 0;
  float potValue = 0;
  int remaningRoundTimer = 0;
  std::vector<PlayerRound> playarDetail;
  Text massage;
  TOLVI_JSON_FIELDS(Rejoin, statusFlag, message, reason, type, title, roundTableId, userBalance,
                    isRejoin, bootValue, userTurnTimer, winningScores, seatIndex, tableId,
                    tableState, totalPlayers, noOfPlayer, totalRound, currentRound, winnningAmonut,
                    turnCurrentCards, turnCardSequence, breakingCallBreak, currentTurn,
                    dealerPlayer, isBidTurn, currentTurnTimer, potValue, remaningRoundTimer,
                    playarDetail, massage)
};

struct RejoinMessage {
  Text en;
  Rejoin data;
  static constexpr tolvi::json::RecordOptions jsonOptions{
      .keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive};
  TOLVI_JSON_FIELDS(RejoinMessage, en, data)
};

std::string message() {
  std::string s =
      R"({"en":"REJOIN","data":{"statusFlag":true,"message":"ok","reason":"","type":"x","title":"Rejoin",)"
      R"("roundTableId":"65a1b2c3d4e5f60718293a4b","userBalance":"1234.50","isRejoin":true,"bootValue":"10",)"
      R"("userTurnTimer":15,"winningScores":[-5,5],"seatIndex":2,"tableId":"65a1b2c3d4e5f60718293a4c",)"
      R"("tableState":"ROUND_STARTED","totalPlayers":4,"noOfPlayer":4,"totalRound":5,"currentRound":2,)"
      R"("winnningAmonut":"36.00","turnCurrentCards":["S-1","H-12"],"turnCardSequence":"S",)"
      R"("breakingCallBreak":false,"currentTurn":1,"dealerPlayer":0,"isBidTurn":false,"currentTurnTimer":11,)"
      R"("potValue":40.5,"remaningRoundTimer":0,"playarDetail":[)";
  for (int i = 0; i < 4; ++i) {
    if (i) s += ",";
    s += R"({"userId":"65a1b2c3d4e5f6071829aaa)" + std::to_string(i) + R"(","username":"Player Name )" +
         std::to_string(i) +
         R"(","profilePicture":"https://cdn.example.com/avatars/abcdef0123456789.png","seatIndex":)" +
         std::to_string(i) +
         R"(,"currentCards":["S-1","S-2","H-3","D-4","C-5","C-6","H-7","S-8","D-9","C-10","H-11","S-12","D-13"],)"
         R"("bid":3,"bidTurn":false,"hands":1,"point":2.5,"isAuto":false,"isLeft":false})";
  }
  s += R"(],"massage":""}})";
  return s;
}

void ReadTwoKilobyteMessage(benchmark::State& state) {
  const std::string text = message();
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    auto r = tolvi::json::read<RejoinMessage>(text);
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadTwoKilobyteMessage);

struct SignUp {
  bool isAlredyPlaying = false;
  Text acessToken, minPlayer, noOfPlayer, lobbyId;
  bool isUseBot = false;
  Text entryFee, moneyMode;
  int totalRound = 0;
  Text winningAmount, userName, userId, profilePic, gameId;
  bool isFTUE = false, fromBack = false;
  Text deviceId;
  bool isPlay = false;
  Text latitude, longitude, gameModeId;
  TOLVI_JSON_FIELDS(SignUp, isAlredyPlaying, acessToken, minPlayer, noOfPlayer, lobbyId, isUseBot,
                    entryFee, moneyMode, totalRound, winningAmount, userName, userId, profilePic,
                    gameId, isFTUE, fromBack, deviceId, isPlay, latitude, longitude, gameModeId)
};
struct SignUpEnvelope {
  SignUp data;
  TOLVI_JSON_FIELDS(SignUpEnvelope, data)
};

void WriteTwentyFieldRequest(benchmark::State& state) {
  SignUpEnvelope e;
  SignUp& s = e.data;
  s.acessToken = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.abcdefghijklmnop";
  s.minPlayer = "2";
  s.noOfPlayer = "4";
  s.lobbyId = "65a1b2c3d4e5f60718293a4b";
  s.isUseBot = true;
  s.entryFee = "10";
  s.moneyMode = "REAL";
  s.totalRound = 5;
  s.winningAmount = "36";
  s.userName = "Player Name";
  s.userId = "65a1b2c3d4e5f6071829aaa0";
  s.profilePic = "https://cdn.example.com/avatars/abcdef0123456789.png";
  s.gameId = "65a1b2c3d4e5f60718293a4d";
  s.deviceId = "0123456789abcdef0123456789abcdef";
  s.latitude = "28.6139";
  s.longitude = "77.209";
  s.gameModeId = "65a1b2c3d4e5f60718293a4e";
  std::size_t size = 0;
  for (auto _ : state) {
    std::string text = tolvi::json::write(e);
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(WriteTwentyFieldRequest);

}  // namespace
