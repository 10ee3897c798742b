// The requests as the builder writes them: the sign-up in both modes (19 members in order, the
// fixed values), the heartbeat, the cut and miss reports with their member order, the leave.

#include <gtest/gtest.h>

#include "slicewave_world.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;

// Checks the exact text of the requests the sender builds, without sending them. The tests call a
// builder, then either parse the result to compare values and their types or compare the whole
// string. Where member order matters, keysOf walks the raw text and collects the keys of the
// outermost object, so a nested object has to be cut out and passed in by itself.
std::vector<std::string> keysOf(const std::string& text) {
  std::vector<std::string> keys;
  // nlohmann sorts keys; the order is read from the text itself.
  std::size_t at = 0;
  // Counts open braces and brackets. Keys are taken at depth 1, so {"a":{"b":1}} yields a and not
  // b.
  int depth = 0;
  bool inString = false;
  std::string current;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so that \" inside a string does not end it.
        ++at;
      } else if (c == '"') {
        inString = false;
        // A key is a string with a colon directly after it, which relies on text written without
        // spaces. At the last character text[at + 1] is the terminating null, which std::string
        // allows to be read.
        if (depth == 1 && text[at + 1] == ':') keys.push_back(current);
      } else {
        current += c;
      }
      // Skipping the rest keeps braces and brackets inside a string out of the depth.
      continue;
    }
    if (c == '"') {
      inString = true;
      current.clear();
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return keys;
}

class ProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.network(false);
    world.load();
    world.connection().StopPoll();
  }
  SlicewaveWorld world;
};

TEST_F(ProtocolTest, TheHostModeSignUpHasItsNineteenMembersInOrderAndTheFixedValues) {
  const std::string text = world.sender().SendSignupData();
  const json request = json::parse(text);
  EXPECT_EQ(keysOf(text), (std::vector<std::string>{"EVENT", "data"}));
  const std::string body = request["data"].dump();
  // The 7 is the length of "data": with its quotes and colon, so start lands on the inner opening
  // brace. The substring below also drops the outer closing brace, which works because data is the
  // last member here.
  const std::size_t start = text.find("\"data\":") + 7;
  EXPECT_EQ(keysOf(text.substr(start, text.size() - start - 1)),
            (std::vector<std::string>{"userId", "lobbyId", "gameId", "entryFee", "accessToken", "minPlayer", "noOfPlayer",
                                      "maximumSeat", "winningAmount", "isUseBot", "moneyMode", "totalRound", "userName",
                                      "profilePic", "isFTUE", "latitude", "longitude", "projectType", "gameModeId"}))
      << body;
  const json& d = request["data"];
  EXPECT_EQ(request["EVENT"], "SIGNUP");
  EXPECT_EQ(d["userId"], kUserId);
  // The fee and coordinates travel as texts, the winning amount and seats as numbers; a json text
  // never equals a number, so a changed type fails here.
  EXPECT_EQ(d["entryFee"], "12.5");
  EXPECT_EQ(d["latitude"], "12.97");
  EXPECT_EQ(d["longitude"], "77.59");
  EXPECT_EQ(d["winningAmount"], 22.5);
  EXPECT_EQ(d["maximumSeat"], 2);
  EXPECT_EQ(d["moneyMode"], "RealMoney");  // whatever the configuration's
  EXPECT_EQ(d["isUseBot"], false);         // the configuration says true
  EXPECT_EQ(d["totalRound"], 0);
  EXPECT_EQ(d["accessToken"], kAccessToken);
  EXPECT_EQ(d["minPlayer"], 2);
  EXPECT_EQ(d["gameModeId"], "mode-duel");
  EXPECT_TRUE(world.log.contains("SocketEventSender || SendSignupData"));
  EXPECT_TRUE(world.log.clean(kAccessToken));
}

TEST_F(ProtocolTest, TheDeveloperSignUpSendsTheDevicesIdentityAndEmptyTexts) {
  world.connection().isGameRunOnSDK = false;
  const json d = json::parse(world.sender().SendSignupData())["data"];
  EXPECT_EQ(d["userId"], tolvi::testkit::kTestDeviceId);
  EXPECT_EQ(d["userName"], std::string(tolvi::testkit::kTestDeviceId).substr(0, 5));
  EXPECT_EQ(d["gameId"], "1");
  EXPECT_EQ(d["entryFee"], "10");
  EXPECT_EQ(d["maximumSeat"], 2);
  EXPECT_EQ(d["lobbyId"].get<std::string>().size(), 24u);
  for (const char* key : {"accessToken", "moneyMode", "latitude", "longitude", "projectType", "gameModeId"}) {
    EXPECT_EQ(d[key], "") << key;
  }
  EXPECT_EQ(d["winningAmount"], 0);
  EXPECT_EQ(d["isFTUE"], false);
}

TEST_F(ProtocolTest, TheShortRequestsAreWrittenExactly) {
  // Both ids must be set before the array below, since its initialiser already calls the builders
  // and the leave request contains them.
  world.screens().userOwnId = "user-18";
  SocketEventGetter::tableIDStore = "sw-table-42";
  const struct {
    std::string written, expected;
  } cases[] = {
      {world.sender().SendHeartBeatEvent(), R"({"data":{"HEART_BEATS":"HEART_BEATS"},"EVENT":"HEART_BEATS"})"},
      {world.sender().SendCutFruitData(4), R"({"data":{"Cut_Fruits":[4]},"EVENT":"CUT_FRUIT"})"},
      {world.sender().ComboFruitSend({3, 0, 7}), R"({"data":{"Cut_Fruits":[3,0,7]},"EVENT":"CUT_FRUIT"})"},
      {world.sender().SendMissFruit(5), R"({"data":{"Miss_fruits":[5]},"EVENT":"MISS_FRUIT"})"},
      {world.sender().SendLEAVEEvent(),
       R"({"EVENT":"LEAVE_TABLE_RESPONSE","data":{"userId":"user-18","tableId":"sw-table-42","seatIndex":0}})"},
  };
  // Whole strings are compared, so member order counts: the leave request starts with EVENT, the
  // others with data.
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
  // The fragment is part of the heartbeat text above, so finding it would mean that the heartbeat
  // had been logged.
  EXPECT_FALSE(world.log.contains("HEART_BEATS\"},\"EVENT"));
}

}  // namespace
}  // namespace Slicewave::testing
