// The wire records: every request written with its fields in order, both sign-ups, and the
// inbound records read as the server spells them.
#include <gtest/gtest.h>

#include "bingo_world.h"
#include "recording_table.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

// Checks the text that passes between game and server, in both directions, without a connection.
// Outgoing requests come from the world's SocketEventManager, which combines ids from the builder,
// the UiEventHandler singleton and the configuration; they are compared as text wherever field
// order matters. Incoming records are parsed with kMessageReadOptions, which ignore the case of
// keys and tolerate fields of the wrong type. OfflineScene loads the world first, because the
// requests read their ids from that loaded state.
class OfflineScene {
 public:
  OfflineScene() { world.loadOffline(&table); }
  BingoWorld world;
  RecordingTable table;
};

TEST(BingoProtocol, TableRequestsCarryTheIdsAndTheSeatInOrder) {
  OfflineScene s;
  s.world.builder().selfUserID = "u-7";
  // The seat and table ids live in a singleton, so they are set after the scene has loaded and
  // before any request is built.
  UiEventHandler::Instance()->tableID = "tbl-42";
  UiEventHandler::Instance()->selfUserSeatIndex = 1;
  const SocketEventManager& b = s.world.builder();
  // The tail shared by the requests that name a ball; its two closing braces end data and then the
  // whole message.
  const std::string cell = R"("data":{"userId":"u-7","tableId":"tbl-42","seatIndex":1,"selectedBall":7}})";
  const std::string seat = R"("data":{"userId":"u-7","tableId":"tbl-42","seatIndex":1}})";
  const std::pair<std::string, std::string> cases[] = {
      {b.SelectBallRequestFun(7), R"({"en":"SELECT_BALL",)" + cell},
      {b.SelectFreeDaubRequestFun(7), R"({"en":"SELECT_FREE_DAUB",)" + cell},
      {b.SelectGoldenBallFromBoardRequestFun(7), R"({"en":"SELECT_GOLDEN_BALL",)" + cell},
      {b.SelectDoubleScoreNumberReqFun(7), R"({"en":"SELECT_DOUBLE_SCORE",)" + cell},
      {b.FourGoldenBallClickRequest(7), R"({"en":"GOLDEN_BALL_FROM_FOUR",)" + cell},
      {b.DoubleScoreRequestFun(), R"({"en":"DOUBLE_SCORE",)" + seat},
      {b.ExtraTimerReuqestFun(), R"({"en":"EXTRA_TIME",)" + seat},
      {b.FreeDaubrequestFun(), R"({"en":"FREE_DAUB",)" + seat},
      {b.GoldenBallPowerRequest(), R"({"en":"GOLDEN_BALL",)" + seat},
      {b.BingoEventRequestFun(), R"({"en":"BINGO",)" + seat},
      {b.LeaveTableRequestFun(), R"({"en":"LEAVE_TABLE",)" + seat},
      {b.HEART_BEAT(), R"({"en":"HEART_BEAT","data":{"userId":"u-7"}})"},
      // The configuration's user id, not the sign-up answer's.
      {b.WinnerConfirmRequestSend(), R"({"en":"WIN_CONFIRMATION","data":{"userId":"user-15"}})"},
  };
  // Compares whole strings, so a changed field order, an added space or a number written as text
  // fails, which a comparison of parsed JSON would partly miss.
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(BingoProtocol, HostSignUpHasTheNineteenKeysInOrderAndTheirTypes) {
  OfflineScene s;
  const json signUp = json::parse(s.world.builder().SignUpRequestDataFun());
  EXPECT_EQ(signUp["en"], "SIGNUP");
  const json& d = signUp["data"];
  std::vector<std::string> keys;
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  // nlohmann orders keys by name; the written order is checked on the raw text below.
  EXPECT_EQ(keys.size(), 19u);
  const std::string raw = s.world.builder().SignUpRequestDataFun();
  // The spelling acessToken is the one on the wire, so it has to stay as it is here and in the
  // request.
  const char* order[] = {"userId", "projectType", "userName", "mobileNumber", "chips", "isOpenFirstTime", "profilePic",
                         "acessToken", "entryFee", "minPlayer", "noOfPlayer", "winningAmount", "gameId", "lobbyId",
                         "isFTUE", "latitude", "longitude", "gameModeName", "gameModeId"};
  // Each search starts where the previous key was found, so a key written too early is not found
  // again. If chips came before mobileNumber, the search for chips would fail.
  std::size_t at = 0;
  for (const char* key : order) {
    // The quotes and the colon make the match a whole key, not a piece of a longer name or a
    // value.
    const std::size_t found = raw.find(std::string("\"") + key + "\":", at);
    ASSERT_NE(found, std::string::npos) << key << " out of order in " << raw;
    at = found;
  }
  EXPECT_EQ(d["userId"], kUserId);
  EXPECT_EQ(d["projectType"], "TOLVI1");
  EXPECT_EQ(d["userName"], "Meera");
  EXPECT_TRUE(d["mobileNumber"].is_number_integer());
  // 9876543210 is larger than 32 bits can hold, so the number has to stay 64-bit all the way
  // through.
  EXPECT_EQ(d["mobileNumber"].get<std::int64_t>(), 9876543210LL);
  EXPECT_EQ(d["chips"], 1000);
  EXPECT_EQ(d["isOpenFirstTime"], false);
  EXPECT_EQ(d["acessToken"], kAccessToken);
  EXPECT_EQ(d["entryFee"], 12);  // 12.9 truncated
  // Unlike the entry fee, the winning amount keeps its fraction.
  EXPECT_EQ(d["winningAmount"], 21.5);
  EXPECT_EQ(d["latitude"], 0);
  EXPECT_EQ(d["longitude"], 0);
  EXPECT_EQ(d["gameModeName"], "");
  EXPECT_EQ(d["gameModeId"], "mode-speed");
  EXPECT_EQ(d["isFTUE"], true);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(BingoProtocol, DeveloperSignUpUsesTheSampleValues) {
  OfflineScene s;
  // SignUpBody gives the bare body without the en and data wrapper, so the fields are read from
  // the top level.
  const json d = json::parse(tolvi::json::write(SocketEventManager::SignUpBody(false, true)));
  // The device's id stands in for both the user id and the user name.
  const std::string id = s.world.scope.device.uniqueId();
  EXPECT_EQ(d["userId"], id);
  EXPECT_EQ(d["userName"], id);
  EXPECT_EQ(d["mobileNumber"], 1234567890);
  EXPECT_EQ(d["chips"], 100);
  EXPECT_EQ(d["isOpenFirstTime"], true);
  for (const char* text : {"projectType", "profilePic", "acessToken", "gameId", "lobbyId", "gameModeName", "gameModeId"}) {
    EXPECT_EQ(d[text], "") << text;
  }
  for (const char* number : {"entryFee", "minPlayer", "noOfPlayer", "winningAmount", "latitude", "longitude"}) {
    EXPECT_EQ(d[number], 0) << number;
  }
}

TEST(BingoProtocol, AMobileNumberThatDoesNotParseIsSentAsZero) {
  // A hyphen, an empty text, twenty digits that overflow 64 bits, and a plus sign with a space.
  // None may be sent in part, such as 98 from the first.
  for (const char* mobile : {"98-76", "", "99999999999999999999", "+91 98765"}) {
    OfflineScene s;
    // Changed after loading, so the request must read the configuration when it is built.
    s.world.config().selfUserDetails.mobileNumber = mobile;
    const json d = json::parse(s.world.builder().SignUpRequestDataFun())["data"];
    EXPECT_EQ(d["mobileNumber"], 0) << mobile;
    // A bad number does not hold up the sign-up; the other fields are still sent.
    EXPECT_EQ(d["userId"], kUserId);
    EXPECT_TRUE(s.world.log.contains("the mobile number is no whole number")) << mobile;
  }
}

TEST(BingoProtocol, BodiesReadUnderDataInAnyCaseWithTheServersSpellings) {
  for (const char* key : {"data", "Data", "DATA"}) {
    // The key under test is pasted between two raw strings that supply its quotes. The inner keys
    // vary in case too, with BALLNUMBER and balltype.
    auto ball = tolvi::json::read<SendBallReponseClass::SendBallResponse>(
        std::string(R"({"en":"SEND_BALL",")") + key + R"(":{"BALLNUMBER":7,"balltype":"B","totalTime":6,"remainingTime":5.5}})",
        kMessageReadOptions);
    // A failed read has to stop the test here, because the lines below dereference the result.
    ASSERT_TRUE(ball) << key;
    EXPECT_EQ(ball->Data.ballNumber, 7) << key;
    EXPECT_EQ(ball->Data.ballType.str(), "B");
    EXPECT_FLOAT_EQ(ball->Data.remainingTime, 5.5f);
  }
  auto win = tolvi::json::read<WinnerResponseClass::WinningResponse>(
      R"({"en":"WINNER_DECLARE","data":{"WinningArray":[{"userId":"a","userScore":40,"isWinner":true}],"isDraw":false,"winAmount":18.5,"entryFee":10}})",
      kMessageReadOptions);
  ASSERT_TRUE(win);
  ASSERT_EQ(win->Data.WinningArray.size(), 1u);
  EXPECT_EQ(win->Data.WinningArray[0].userScore, 40);
  // lisOfGoldenBalls is the server's spelling; correcting it in the record would leave the list
  // empty.
  auto golden = tolvi::json::read<GoldenBallPowerClass::GoldenBallResponse>(
      R"({"en":"GOLDEN_BALL","data":{"goldenBall":true,"lisOfGoldenBalls":[{"ballNumber":12,"ballType":"B"},{"ballNumber":70,"ballType":"O"}]}})",
      kMessageReadOptions);
  ASSERT_TRUE(golden);
  EXPECT_EQ(golden->Data.lisOfGoldenBalls.size(), 2u);
  // A field of the wrong type keeps its default; the rest reads.
  auto wrong = tolvi::json::read<SendBallReponseClass::SendBallResponse>(
      R"({"en":"SEND_BALL","data":{"ballNumber":"seven","ballType":"G"}})", kMessageReadOptions);
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->Data.ballNumber, 0);
  EXPECT_EQ(wrong->Data.ballType.str(), "G");
  // The read counts as successful, and the warnings are what tells a caller that ballNumber was
  // refused, since its 0 alone looks like a value.
  EXPECT_FALSE(wrong.warnings().empty());
}

}  // namespace
}  // namespace Bingo::testing
