// The wire as the client writes and reads it: the requests' exact shapes, the server address, the
// records' reading rules and the receiver's routing of names.

#include <gtest/gtest.h>

#include <regex>

#include "recording_play.h"
#include "yahtzee_message_records.h"
#include "yahtzee_world.h"

namespace Yahtzee::testing {
namespace {

// nlohmann's default object iterates its keys alphabetically, so this list holds the right names
// but says nothing of their order on the wire. keysInTextOrder takes it as the names to look up.
std::vector<std::string> keysOf(const nlohmann::json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// nlohmann keeps keys sorted; the order on the wire is read from the text itself.
std::vector<std::string> keysInTextOrder(const std::string& text, const nlohmann::json& object) {
  // Each key is searched with its quotes and colon, so a value or a longer key that contains the
  // same word is not taken for it. The pairs sort by position first, which gives the order in the
  // text. The search relies on compact output, with no blank before the colon, and takes the first
  // hit in the whole envelope.
  std::vector<std::pair<std::size_t, std::string>> found;
  for (const std::string& key : keysOf(object)) found.emplace_back(text.find("\"" + key + "\":"), key);
  std::sort(found.begin(), found.end());
  std::vector<std::string> keys;
  for (auto& [at, key] : found) keys.push_back(key);
  return keys;
}

// The world is loaded with the recording play side attached, so a test can call the builder, the
// connection and the receiver directly and then look at the texts, the log or the recorded calls.
class ProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.network(false);  // no connection is opened
    world.load(&play);
  }
  YahtzeeWorld world;
  RecordingPlay play;
};

TEST_F(ProtocolTest, TheHostSignUpCarriesItsTwentyKeysInOrderWithTheirForms) {
  const std::string text = world.builder().SINGUP();
  // rfind with position 0 can only match at the very start, so this is a "starts with" check. It
  // is an ASSERT because the parse below needs a whole envelope.
  ASSERT_EQ(text.rfind(R"({"EVENT":"SIGNUP","data":{)", 0), 0u) << text;
  const nlohmann::json data = nlohmann::json::parse(text)["data"];
  const std::vector<std::string> order{"accessToken", "userId",  "lobbyId",  "gameId",    "minPlayer",   "noOfPlayer",
                                       "isUseBot",    "entryFee", "moneyMode", "totalRound", "userName",   "profilePic",
                                       "isFTUE",      "latitude", "longitude", "projectType", "gameModeId", "isPlay",
                                       "winAmount",   "maximumSeat"};
  // The keys come from the parsed data, so an extra or a missing key changes the list's length,
  // and the one comparison covers both the set of keys and their order.
  EXPECT_EQ(keysInTextOrder(text, data), order);
  // The JSON types matter as much as the values, since a JSON "2" does not equal 2. The player
  // counts, fee, winnings and latitude travel as texts, the round and seat totals as numbers, and
  // the flags as real booleans.
  EXPECT_EQ(data["accessToken"], kAccessToken);
  EXPECT_EQ(data["minPlayer"], "2");
  EXPECT_EQ(data["noOfPlayer"], "2");
  EXPECT_EQ(data["entryFee"], "12.5");
  EXPECT_EQ(data["winAmount"], "22.5");
  EXPECT_EQ(data["latitude"], "12.97");
  EXPECT_EQ(data["totalRound"], 13);
  EXPECT_EQ(data["maximumSeat"], 2);
  EXPECT_EQ(data["isUseBot"], true);
  EXPECT_EQ(data["isPlay"], true);
  EXPECT_EQ(data["isFTUE"], false);
}

TEST_F(ProtocolTest, TheDeveloperSignUpCarriesItsEightKeysAndTheRejoinFlag) {
  // Clearing this flag makes SINGUP() write the developer form. Two of its members come straight
  // from builder fields: Rejoined gives "rejoin" and Profile_Pic gives "profilePic".
  world.connection().isGameRunOnSDK = false;
  world.builder().Rejoined = true;
  world.builder().Profile_Pic = "http://127.0.0.1/sample.png";
  const std::string text = world.builder().SINGUP();
  const nlohmann::json data = nlohmann::json::parse(text)["data"];
  EXPECT_EQ(keysInTextOrder(text, data), (std::vector<std::string>{"userId", "username", "lobbyId", "gameId",
                                                                    "profilePic", "entryFee", "maximumSeat", "rejoin"}));
  // Only the form of the name is checked. regex_match must cover the whole string, so "Mobile7"
  // and "Mobile42" pass while "Mobile123" does not.
  EXPECT_TRUE(std::regex_match(data["username"].get<std::string>(), std::regex("Mobile[0-9]{1,2}"))) << data;
  EXPECT_EQ(data["lobbyId"].get<std::string>().size(), 24u);
  EXPECT_EQ(data["gameId"], "1");
  // The fee is a number here, while the host form sends it as text ("12.5").
  EXPECT_EQ(data["entryFee"], 10);
  EXPECT_EQ(data["rejoin"], true);
  EXPECT_EQ(data["profilePic"], "http://127.0.0.1/sample.png");
}

TEST_F(ProtocolTest, TheOtherRequestsAndTheKeepaliveHaveTheirExactTexts) {
  world.data().playerId = "user-16";
  world.data().tableId = "table-9";
  auto& b = world.builder();
  // Comparing whole strings also fixes the key order and the absence of blanks. An empty selection
  // must be written as [], and the two lists together hold the five dice.
  EXPECT_EQ(b.SENDROLLDIE({}, {1, 2, 3, 4, 5}), R"({"EVENT":"ROLL_DIE","data":{"selected":[],"unselected":[1,2,3,4,5]}})");
  EXPECT_EQ(b.SENDROLLDIE({6, 6}, {2, 3, 4}), R"({"EVENT":"ROLL_DIE","data":{"selected":[6,6],"unselected":[2,3,4]}})");
  // The category's name becomes the key and the score its numeric value, so the inner object has a
  // single member that differs from call to call.
  EXPECT_EQ(b.SENDCHECKSCORE("fullHouse", 25),
            R"({"EVENT":"CHECK_SCORE","data":{"selectedCategoryofuser":{"fullHouse":25}}})");
  EXPECT_EQ(b.SENDLEAVETABLE("user-16", "table-9"),
            R"({"EVENT":"LEAVE_TABLE","data":{"userId":"user-16","tableId":"table-9","seatIndex":2}})");
  // The keepalive carries its name under "name", not under "EVENT" like the requests.
  EXPECT_EQ(b.HeartBeatJson(), R"({"name":"HeartBeat"})");
}

TEST_F(ProtocolTest, TheServerAddressFollowsTheHostAndPort) {
  // An empty url means that no address can be built. Port "0" or "" adds nothing, "8080" goes
  // between host and path, and "80a" or "8.5" is refused because each holds a character that is no
  // digit. "/socket.io/" is appended unless the host already ends with that path, with or without
  // the last slash.
  struct Case {
    std::string host, port;
    std::optional<std::string> url;
  } cases[] = {
      {"http://127.0.0.1", "0", "http://127.0.0.1/socket.io/"},
      {"http://127.0.0.1", "8080", "http://127.0.0.1:8080/socket.io/"},
      {"http://127.0.0.1", "", "http://127.0.0.1/socket.io/"},
      {"http://game.test/socket.io/", "0", "http://game.test/socket.io/"},
      {"http://game.test/socket.io", "0", "http://game.test/socket.io"},
      {"http://127.0.0.1", "80a", std::nullopt},
      {"http://127.0.0.1", "8.5", std::nullopt},
  };
  for (const Case& c : cases) {
    world.config().socketDetails.hostURL = c.host;
    world.config().socketDetails.portNumber = c.port;
    EXPECT_EQ(world.connection().socketUrl(), c.url) << c.host << " " << c.port;
  }
  // The configuration still holds the port "8.5" from the last case, which gave no address above.
  // The developer addresses come out all the same, so they depend on buildUrl and their own
  // fields, not on the configured port.
  world.connection().isGameRunOnSDK = false;
  world.connection().socketUrl_Dev = "http://dev.test";
  world.connection().socketUrl_Stage = "http://stage.test/socket.io/";
  world.connection().buildUrl = Yahtzee_Socket_Handler::BUILDURL::DEV;
  EXPECT_EQ(world.connection().socketUrl(), "http://dev.test/socket.io/");
  world.connection().buildUrl = Yahtzee_Socket_Handler::BUILDURL::STAGE;
  EXPECT_EQ(world.connection().socketUrl(), "http://stage.test/socket.io/");
}

TEST_F(ProtocolTest, AnAddressWithABadPortShowsTheErrorPopupWhoseButtonQuitsToTheHost) {
  world.config().socketDetails.portNumber = "port";
  // With no address to connect to, CreateSocket leaves the manager empty and reports the failure
  // twice: to the player in the popup and to the log.
  world.connection().CreateSocket();
  EXPECT_FALSE(world.connection().socketManager.manager());
  EXPECT_TRUE(world.screens().ErrorPopup->activeSelf());
  EXPECT_TRUE(world.log.contains("is not a decimal number"));
  ASSERT_TRUE(world.tap("Yahtzee/ErrorPopup/Content/Exit"));
  world.frame();
  EXPECT_TRUE(world.ended());
}

TEST(YahtzeeRecords, NumbersBecomeTextsAndNullsKeepDefaultsWhereTheRecordSaysSo) {
  // These options turn numbers into texts, so 3 and "6" both arrive as text, and the unknown
  // member "extra" does not make the read fail.
  auto sheet = tolvi::json::read<Score_Serialize::Data>(
      R"({"score":{"ones":3,"twos":"6","upperSectionTotal":63,"total":null,"currentRound":"13","extra":1}})",
      kMessageReadOptions);
  ASSERT_TRUE(sheet && sheet->score);
  EXPECT_EQ(sheet->score->ones, "3");
  EXPECT_EQ(sheet->score->twos, "6");
  EXPECT_EQ(sheet->score->upperSectionTotal, "63");
  // A member that is missing stays absent, while the null "total" reads as an empty text.
  EXPECT_TRUE(sheet->score->threes.absent());
  EXPECT_EQ(sheet->score->total.str(), "");
  EXPECT_EQ(sheet->score->currentRound, "13");

  // The sign-up answer is one of the records whose null does not keep the default.
  auto signUp = tolvi::json::read<Signup_Serealize::Data>(R"({"id":7,"username":null,"rejoin":null})",
                                                          Signup_Serealize::Data::jsonOptions);
  ASSERT_TRUE(signUp);
  EXPECT_EQ(signUp->id, "7");
  EXPECT_TRUE(signUp->username.absent());
  EXPECT_FALSE(signUp->rejoin);
}

TEST(YahtzeeDisplay, TheSearchTimerShowsWholeSecondsAndNamesAreShortened) {
  // The value is cut, not rounded (45.7 gives "45"), never goes below "0", and is not split into
  // minutes (75 stays "75").
  const std::pair<double, std::string> times[] = {{75, "75"}, {45.7, "45"}, {0.05, "0"}, {-3, "0"}, {600.2, "600"}};
  for (const auto& [t, shown] : times) EXPECT_EQ(Yahtzee_Serialize_Data::DisplayTime(t), shown) << t;
  // Up to five characters stay as they are; a longer name keeps five and gets "...". The last case
  // shows that code points are counted, not bytes: its five kept characters take fifteen bytes in
  // UTF-8.
  const std::pair<std::string, std::string> names[] = {
      {"Ravi", "Ravi"}, {"Rahul", "Rahul"}, {"Anushka", "Anush..."}, {"Priyadarsh", "Priya..."}, {"अनुष्काजी", "अनुष्..."}};
  for (const auto& [name, shown] : names) EXPECT_EQ(Yahtzee_Serialize_Data::ShortName(name), shown) << name;
}

TEST_F(ProtocolTest, TheReceiverTrimsQuotesMatchesNamesExactlyAndDropsTheRestSilently) {
  // Two layers of quotes are tested at once: one pair around the whole message and an escaped pair
  // inside the event's name. Both must go before NO_TURN is recognised.
  world.receive(R"("{"EVENT":"\"NO_TURN\"","data":{"Msg":"x"}}")");
  EXPECT_TRUE(play.called("Roll_btn_Off"));
  EXPECT_EQ(world.connection().socketState, Yahtzee_Socket_Handler::SocketState::Running);
  play.calls.clear();
  world.log.clear();
  // In turn: wrong case, a name without a play operation, an unknown name, no name, no JSON at
  // all, and a known name under the wrong key. None may reach the play side.
  for (const char* text : {R"({"EVENT":"no_turn","data":{}})", R"({"EVENT":"HEART_BEAT_SOCKET_EVENT","data":{}})",
                           R"({"EVENT":"NOT_OURS","data":{}})", R"({"data":{}})", "not json", R"({"name":"NO_TURN"})"}) {
    world.receive(text);
  }
  EXPECT_TRUE(play.calls.empty());
  // The message is logged as it arrives; its name adds no line of its own.
  EXPECT_EQ(world.log.count("NOT_OURS"), 1u);
  // An envelope with extra members is handled by its "EVENT" alone.
  world.receive(R"({"name":"x","EVENT":"NO_TURN","data":{},"more":[1]})");
  EXPECT_TRUE(play.called("Roll_btn_Off"));
}

TEST_F(ProtocolTest, ASendWithoutAConnectionIsLoggedAndLost) {
  // The failed send ends in exactly one log line and throws nothing to its caller.
  world.builder().SendLeaveTable();
  EXPECT_EQ(world.log.count("Exception SendData Methods -> "), 1u);
}

}  // namespace
}  // namespace Yahtzee::testing
