// The wire: the requests the builder writes (fields in order, JSON types, the two modes) and the
// receiver's reading of messages (the "eventName" dispatch, dropped records, the log lines).

#include <gtest/gtest.h>

#include "socket_event_manager.h"
#include "table_messages.h"

namespace Blackjack::testing {
namespace {

// Each test loads the scene into a fresh BlackjackWorld, then either asks SocketEventManager for a
// request's text or feeds a message through w.receive and reads the log, the panels and the static
// state it leaves. Long requests are parsed and checked member by member, short ones are compared
// as exact text, which fixes their order as well. Setup order counts: the configuration is edited
// before load, and the sign-up and the join are received before a request that carries the table
// id is built.
TEST(BlackjackProtocol, TheSignUpCarriesTwentyFieldsInOrderFromTheConfiguration) {
  BlackjackWorld w;
  // 12.5 has an exact binary form, so this float compares equal to the double 12.5 below. A value
  // such as 12.1f would not survive the widening.
  w.config().lobbyData.maxEntryFee = 12.5f;
  w.config().lobbyData.IsFTUE = false;
  w.load(false);
  const std::string text = SocketEventManager::SendSignUpRequestData();
  const json data = json::parse(text).at("data");
  const std::vector<std::string> order = {"userId", "deviceId", "playerName", "profilePic", "maxPlayer", "bootValue", "maxAmount",
                                          "minAmount", "lobbyId", "accessToken", "gameId", "isFTUE", "isAlredyPlaying",
                                          "isAnyRunningGame", "longitude", "latitude", "projectType", "gameModeId",
                                          "winningAmount", "moneyMode"};
  // The order is looked up in the raw text. Each search starts where the previous key was found,
  // so a key written too early is not found again and the test stops there.
  std::size_t cursor = 0;
  for (const std::string& key : order) {
    const std::size_t at = text.find("\"" + key + "\":", cursor);
    ASSERT_NE(at, std::string::npos) << key << " in order";
    cursor = at;
  }
  // The loop found twenty different keys, so a size of 20 rules out an extra one.
  EXPECT_EQ(data.size(), 20u);
  EXPECT_EQ(data["userId"], kUserId);
  EXPECT_EQ(data["deviceId"], "");
  EXPECT_EQ(data["playerName"], "Asha");
  EXPECT_EQ(data["maxPlayer"], 4);
  EXPECT_EQ(data["bootValue"], 12.5) << "the boot is the lobby's highest entry fee";
  EXPECT_EQ(data["maxAmount"], 10);
  EXPECT_EQ(data["minAmount"], 5);
  EXPECT_EQ(data["lobbyId"], "lobby-bj");
  EXPECT_EQ(data["accessToken"], kAccessToken);
  EXPECT_EQ(data["gameId"], "game-bj");
  EXPECT_EQ(data["isFTUE"], false);
  EXPECT_EQ(data["longitude"], "77.5946");
  EXPECT_EQ(data["latitude"], "12.9716");
  EXPECT_EQ(data["projectType"], "tolvi");
  EXPECT_EQ(data["winningAmount"], 36);
  EXPECT_EQ(data["moneyMode"], "RealMoney");
  // JSON numbers compare by value, so 4.0 would pass as 4 above; the types need this check of
  // their own.
  EXPECT_TRUE(data["bootValue"].is_number() && data["isAlredyPlaying"].is_boolean() && data["maxPlayer"].is_number_integer());
  EXPECT_EQ(w.text("Blackjack/TableInfo/MinPlayer"), "Min Player :- 2");
  EXPECT_EQ(w.text("Blackjack/TableInfo/MaxPlayer"), "Max Player :- 4");
}

TEST(BlackjackProtocol, DeveloperModeSignsUpWithTheDevice) {
  BlackjackWorld w;
  // The flag is changed in the settings handed to load. With it false, the user id, the device id
  // and the name all derive from the test device id.
  w.load(false, [](json& s) { s["SocketConnection"]["isGameRunOnSDK"] = false; });
  const json data = json::parse(SocketEventManager::SendSignUpRequestData()).at("data");
  const std::string id = tolvi::testkit::kTestDeviceId;
  EXPECT_EQ(data["userId"], id);
  EXPECT_EQ(data["deviceId"], id);
  EXPECT_EQ(data["playerName"], id.substr(0, 5));
  EXPECT_EQ(data["maxPlayer"], 6);
  EXPECT_EQ(data["bootValue"], 20);
  EXPECT_EQ(data["maxAmount"], 400);
  // Only the lengths are pinned here, not the text of the two values.
  EXPECT_EQ(std::string(data["lobbyId"]).size(), 26u);
  EXPECT_EQ(std::string(data["accessToken"]).size(), 1u);
  // These members must be present as empty strings; leaving them out is not the same request.
  for (const char* empty : {"gameId", "longitude", "latitude", "moneyMode", "projectType"}) EXPECT_EQ(data[empty], "") << empty;
  EXPECT_EQ(w.text("Blackjack/TableInfo/MinPlayer"), "Min Player :- 2");
  EXPECT_EQ(w.text("Blackjack/TableInfo/MaxPlayer"), "Max Player :- 6");
}

TEST(BlackjackProtocol, TheOtherRequestsCarryTheTableAndTheOwnUser) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  w.receive(table("JOIN_TABLE", {0, 1}, 0, "WAITING_FOR_PLAYER"));
  EXPECT_EQ(SocketEventManager::PingPong(), R"({"data":{"message":"PING"}})");
  EXPECT_EQ(SocketEventManager::FeatureRequest(), std::string(R"({"data":{"tableId":")") + kTableId + R"(","userId":"user-7"}})");
  // Building the feature request also logs the table id and the user.
  EXPECT_TRUE(w.log.contains(std::string(kTableId) + " == " + kUserId));
  EXPECT_EQ(SocketEventManager::PreviousHistoryRequest(), std::string(R"({"data":{"tableId":")") + kTableId + R"("}})");
  EXPECT_EQ(SocketEventManager::EmojiRequestEvent(3),
            std::string(R"({"data":{"tableId":")") + kTableId + R"(","userId":"user-7","emojieNo":3}})");
  EXPECT_EQ(SocketEventManager::ShowCardRequest("S-10"),
            std::string(R"({"data":{"tableId":")") + kTableId + R"(","userId":"user-7","cards":"S-10"}})");
}

TEST(BlackjackProtocol, TheReceiverDispatchesOnEventNameAndDropsWhatDoesNotFit) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  EXPECT_TRUE(w.log.contains("SocketEventReceiver || EventName =====> <color=green>SIGNUP</color>"));
  EXPECT_TRUE(w.log.clean(kAccessToken)) << "the sign-up answer is logged without its text";
  // The two statics show that the answer was acted on, not just logged.
  EXPECT_EQ(GameMaster::myUserId, kUserId);
  EXPECT_TRUE(SocketConnection::isSignupRecevied);

  // Each row pairs a message with the log line it must cause. Broken JSON ends in the same line as
  // a missing name, and 4.5 is refused rather than cut to 4.
  const struct {
    const char* what;
    std::string text;
    const char* line;
  } dropped[] = {
      {"a member of the wrong type", message("ROUND_TIMER_STARTED", {{"timer", "five"}}), "the record does not read, dropped"},
      {"a fraction in an integer", message("ROUND_TIMER_STARTED", {{"timer", 4.5}}), "the record does not read, dropped"},
      {"no event name", json{{"data", {{"timer", 5}}}}.dump(), "no \"eventName\""},
      {"no JSON", "{not json", "no \"eventName\""},
      {"an unknown name", message("DEAL_AGAIN", {}), "no event named \"DEAL_AGAIN\""},
      {"FOLD", message("FOLD", {{"seatIndex", 1}}), "FOLD || no handling"},
      {"AUTO_CHECK", message("AUTO_CHECK", {}), "AUTO_CHECK || no handling"},
      {"SWITCH_TABLE", message("SWITCH_TABLE", {}), "SWITCH_TABLE || no handling"},
  };
  for (const auto& d : dropped) {
    SCOPED_TRACE(d.what);
    // Two rows can expect the same line, so the log is emptied first or an earlier row could
    // satisfy a later one.
    w.log.clear();
    w.receive(d.text);
    EXPECT_TRUE(w.log.contains(d.line));
    // A readable ROUND_TIMER_STARTED opens this panel, as the end of the test shows, so a closed
    // panel means the dropped timer records had no partial effect.
    EXPECT_FALSE(w.panel(GameScreens::GameBegin));
  }
  w.log.clear();
  w.receive(message("HEART_BEAT", {{"message", "PONG"}}));
  EXPECT_EQ(w.log.count("HEART_BEAT"), 0u) << "heartbeats are never logged";
  w.receive(message("ROUND_TIMER_STARTED", {{"timer", 5}}));
  EXPECT_TRUE(w.log.contains(R"(SocketResponseData {"data":{"timer":5},"eventName":"ROUND_TIMER_STARTED"})"));
  EXPECT_TRUE(w.panel(GameScreens::GameBegin));
}

}  // namespace
}  // namespace Blackjack::testing
