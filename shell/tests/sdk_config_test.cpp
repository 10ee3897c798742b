/*
 * Checks how configuration text becomes a typed record: readSDKConfig gets literal JSON, and the
 * ConfigRead it returns is inspected through usable(), problem, config and error. One full
 * document pins the mapping of the fields, and a table pins which texts stop the loading and with
 * which problem. The later tests cover key case, defaults, the server address built from the port
 * text, and the masking of the access token in the log. Reading also adds the token to the log's
 * secrets, which outlive the read, so the last test clears them.
 */
#include "tolvi/shell/sdk_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvi/core/log.h"
#include "tolvi/testkit/log_capture.h"

namespace TolviSDK {
namespace {

// The second player has only a name, so that one list element can show what a left-out key gives.
// The port is quoted because a bare number there makes the whole read fail.
constexpr const char* kFull = R"({"data": {
  "accessToken": "tok-1234", "projectType": "tolvi",
  "lobbyData": {"isSplit": true, "platformCommission": 12.5, "minPlayer": 2, "noOfPlayer": 4,
    "noOfRounds": 5, "_id": "lobby-9", "moneyMode": "cash", "isUseBot": true, "IsFTUE": true,
    "entryFee": 10.25, "winningAmount": 36.5, "minEntryFee": 1.5, "maxEntryFee": 100,
    "gameModeId": "m1", "subMode": "Pool101", "gameModeName": "CLASSIC"},
  "gameData": {"assetsPath": "/x/callbreak.bundle", "game": "CallBreak", "gameId": "g-7",
    "isLandscapeGame": true, "isPlay": false, "TokenColor": "Blue"},
  "playerData": [{"name": "Asha", "userId": "u1", "profilPic": "http://p/1.png"}, {"name": "Ravi"}],
  "selfUserDetails": {"userID": "u1", "mobileNumber": "9000000001", "displayName": "Asha", "avatar": "http://a"},
  "socketDetails": {"hostURL": "https://game.test", "portNumber": "443", "socketTimeOut": 20},
  "location": {"latitude": 12.9716, "longitude": 77.5946}}})";

TEST(SDKConfig, EveryFieldOfAFullConfiguration) {
  ConfigRead read = readSDKConfig(kFull);
  // Asserted, not expected: the next line dereferences the optional config, and `d` then refers
  // into `read`, which has to stay alive for the rest of the test.
  ASSERT_TRUE(read.usable()) << read.error;
  const SDKConfigData& d = read.config->data;
  EXPECT_EQ(d.accessToken, "tok-1234");
  EXPECT_EQ(d.projectType, "tolvi");
  const LobbyData& l = d.lobbyData;
  EXPECT_TRUE(l.isSplit);
  EXPECT_FLOAT_EQ(l.platformCommission, 12.5f);
  EXPECT_EQ(l.minPlayer, 2);
  EXPECT_EQ(l.noOfPlayer, 4);
  EXPECT_EQ(l.noOfRounds, 5);
  EXPECT_EQ(l._id, "lobby-9");
  EXPECT_EQ(l.moneyMode, "cash");
  EXPECT_TRUE(l.isUseBot);
  EXPECT_TRUE(l.IsFTUE);
  EXPECT_DOUBLE_EQ(l.entryFee, 10.25);
  EXPECT_DOUBLE_EQ(l.winningAmount, 36.5);
  EXPECT_FLOAT_EQ(l.minEntryFee, 1.5f);
  EXPECT_FLOAT_EQ(l.maxEntryFee, 100.0f);
  EXPECT_EQ(l.gameModeId, "m1");
  EXPECT_EQ(l.subMode, "Pool101");
  EXPECT_EQ(l.gameModeName, "CLASSIC");
  const GameData& g = d.gameData;
  EXPECT_EQ(g.assetsPath, "/x/callbreak.bundle");
  EXPECT_EQ(g.game, "CallBreak");
  EXPECT_EQ(g.gameId, "g-7");
  EXPECT_TRUE(g.isLandscapeGame);
  EXPECT_FALSE(g.isPlay);
  EXPECT_EQ(g.TokenColor, "Blue");
  // The size is asserted first because operator[] on a vector does no range check, and both
  // entries are indexed below.
  ASSERT_EQ(d.playerData.size(), 2u);
  EXPECT_EQ(d.playerData[0].profilPic, "http://p/1.png");
  EXPECT_EQ(d.playerData[1].name, "Ravi");
  // A key missing from one player leaves only that field absent; the entry itself still counts
  // towards the size of 2.
  EXPECT_TRUE(d.playerData[1].userId.absent());
  // Comparing the printed form checks the four fields at once, together with their labels and
  // order.
  EXPECT_EQ(d.selfUserDetails.ToString(),
            "userID: u1, mobileNumber: 9000000001, displayName: Asha, avatar: http://a");
  EXPECT_EQ(d.socketDetails.hostURL, "https://game.test");
  EXPECT_EQ(d.socketDetails.socketTimeOut, 20);
  EXPECT_DOUBLE_EQ(d.location.latitude, 12.9716);
  EXPECT_DOUBLE_EQ(d.location.longitude, 77.5946);
}

// What a text gives: a usable record, or the problem that stops the loading.
struct Case {
  const char* name;
  // Owned as a std::string, so readSDKConfig gets the text without any conversion in the loop.
  std::string text;
  ConfigProblem problem;
};

// The problems follow the order in which a text can fail: empty, not readable, no data, no game
// data. `{}` is readable JSON, so it ends as NoData and not as NotRead.
TEST(SDKConfig, TextsThatYieldARecordOrStopTheLoading) {
  // Keys are matched leniently and value types strictly. An int takes 2.0 but not 1.5, and not
  // 4294967296, which is 2^32 and so too large for 32 bits. The port only has to be a text here:
  // "abc" still gives None, because its number is worked out later by portNumberValue.
  const std::vector<Case> cases = {
      {"minimal", R"({"data":{"gameData":{}}})", ConfigProblem::None},
      {"unknown keys ignored", R"({"x":1,"data":{"y":[1,{"z":null}],"gameData":{"w":true}}})", ConfigProblem::None},
      {"case-variant keys", R"({"DATA":{"GameData":{"GAME":"Chess"}}})", ConfigProblem::None},
      {"integral number in an int", R"({"data":{"gameData":{},"lobbyData":{"minPlayer":2.0}}})", ConfigProblem::None},
      {"null record keeps defaults", R"({"data":{"gameData":{},"lobbyData":null}})", ConfigProblem::None},
      {"port 0", R"({"data":{"gameData":{},"socketDetails":{"portNumber":"0"}}})", ConfigProblem::None},
      {"port abc", R"({"data":{"gameData":{},"socketDetails":{"portNumber":"abc"}}})", ConfigProblem::None},
      {"empty text", "", ConfigProblem::EmptyText},
      {"not JSON", "data=1", ConfigProblem::NotRead},
      {"an array", R"([{"data":{}}])", ConfigProblem::NotRead},
      {"a string", R"("{\"data\":{}}")", ConfigProblem::NotRead},
      {"truncated", R"({"data":{"gameData":{})", ConfigProblem::NotRead},
      {"text field given a number", R"({"data":{"gameData":{"game":5}}})", ConfigProblem::NotRead},
      {"bool field given a text", R"({"data":{"gameData":{"isPlay":"true"}}})", ConfigProblem::NotRead},
      {"int out of 32 bits", R"({"data":{"gameData":{},"lobbyData":{"noOfPlayer":4294967296}}})", ConfigProblem::NotRead},
      {"fraction in an int", R"({"data":{"gameData":{},"lobbyData":{"noOfRounds":1.5}}})", ConfigProblem::NotRead},
      {"record given a list", R"({"data":{"gameData":[]}})", ConfigProblem::NotRead},
      {"list given an object", R"({"data":{"gameData":{},"playerData":{}}})", ConfigProblem::NotRead},
      {"port as a number", R"({"data":{"gameData":{},"socketDetails":{"portNumber":443}}})", ConfigProblem::NotRead},
      {"empty object", "{}", ConfigProblem::NoData},
      {"null data", R"({"data":null})", ConfigProblem::NoData},
      {"no game data", R"({"data":{"accessToken":"t"}})", ConfigProblem::NoGameData},
      {"null game data", R"({"data":{"gameData":null}})", ConfigProblem::NoGameData},
      {"case-variant game data", R"({"Data":{"GAMEDATA":{}}})", ConfigProblem::None},
  };
  for (const Case& c : cases) {
    ConfigRead read = readSDKConfig(c.text);
    // The case name goes into each message since all the texts share this one loop.
    EXPECT_EQ(read.problem, c.problem) << c.name << " " << read.error;
    // A text that was read keeps its record even when it can't be used: `{"data":null}` gives
    // NoData with a config, while `data=1` gives NotRead without one.
    EXPECT_EQ(read.config.has_value(), c.problem != ConfigProblem::EmptyText && c.problem != ConfigProblem::NotRead)
        << c.name;
    // Only NotRead is required to carry an explanation; for the other problems the enum value says
    // enough.
    if (c.problem == ConfigProblem::NotRead) {
      EXPECT_FALSE(read.error.empty()) << c.name;
    }
  }
}

TEST(SDKConfig, ACaseVariantKeyFillsItsFieldAndMissingKeysKeepDefaults) {
  // The keys Game, LOBBYDATA and isftue differ from the fields game, lobbyData and IsFTUE in case
  // alone, at both the record and the field level.
  ConfigRead read = readSDKConfig(R"({"data":{"gameData":{"Game":"Mixed"},"LOBBYDATA":{"isftue":true}}})");
  ASSERT_TRUE(read.usable());
  EXPECT_EQ(read.config->data.gameData.game, "Mixed");
  EXPECT_TRUE(read.config->data.lobbyData.IsFTUE);
  const SDKConfigData& d = read.config->data;
  EXPECT_TRUE(d.accessToken.absent());
  EXPECT_TRUE(d.gameData.assetsPath.absent());
  EXPECT_FALSE(d.gameData.isLandscapeGame);
  EXPECT_EQ(d.lobbyData.entryFee, 0);
  EXPECT_TRUE(d.playerData.empty());
  // An absent text prints as nothing after its label, so a record that was never given still shows
  // its four labels and separators.
  EXPECT_EQ(d.selfUserDetails.ToString(), "userID: , mobileNumber: , displayName: , avatar: ");
}

// portNumberValue turns the text into a number or nothing, and hostWithPort appends that number to
// the host. The address stays bare when there is no number or when it is 0.
TEST(SDKConfig, ServerAddressFromThePortText) {
  struct Port {
    const char* text;
    // Empty when the text is no int: letters, an empty text, or 99999999999, which doesn't fit 32
    // bits.
    std::optional<int> value;
    const char* address;
  };
  for (const Port& p : std::vector<Port>{{"0", 0, "https://h.test"},
                                         {"443", 443, "https://h.test:443"},
                                         {"abc", std::nullopt, "https://h.test"},
                                         {"", std::nullopt, "https://h.test"},
                                         {"99999999999", std::nullopt, "https://h.test"},
                                         {"-1", -1, "https://h.test:-1"}}) {
    // The two fields are set by hand, so the address rules are tested apart from the JSON reading.
    SocketDetails socket;
    socket.hostURL = "https://h.test";
    socket.portNumber = p.text;
    EXPECT_EQ(portNumberValue(socket), p.value) << p.text;
    EXPECT_EQ(hostWithPort(socket), p.address) << p.text;
  }
}

TEST(SDKConfig, TheAccessTokenIsALogSecretOnceRead) {
  tolvi::testkit::LogCapture log;
  // The result is dropped on purpose; what counts is that the read registers the token before the
  // next line logs it.
  readSDKConfig(R"({"data":{"gameData":{},"accessToken":"secret-token-for-the-log-test"}})");
  tolvi::core::logInfo("sent secret-token-for-the-log-test in a sign-up");
  EXPECT_TRUE(log.clean("secret-token-for-the-log-test"));
  // Only the token is replaced, by `***`; the words around it stay readable.
  EXPECT_TRUE(log.contains("sent *** in a sign-up"));
  // The secrets belong to the log and not to this test, so without this call they would go on
  // masking text in later tests.
  tolvi::core::Log::clearSecrets();
}

}  // namespace
}  // namespace TolviSDK
