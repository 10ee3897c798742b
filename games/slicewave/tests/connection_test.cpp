// The scene against the scripted server over WebSocket: the handshake and the main road to the
// host quit, the miss counter (answered, late, two misses then a reply, three misses), the lost
// network, requests while connecting, focus and background trips, play again, the developer
// mode's token, the address rules and hostile messages.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "scripted_server.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;
using State = SocketConnectionState;

// Runs one scene against one scripted server for each test. SetUp starts the server, lets a
// derived fixture set it up through before(), and only then loads the scene, so such settings hold
// from the first connection on. The helpers drive frames until the server's records and the
// scene's state agree, since the two change at different moments.
class ConnectionTest : public ::testing::Test {
 protected:
  // A derived fixture passes its own server arguments here. The world takes the port of the server
  // just built.
  explicit ConnectionTest(std::vector<std::string> args = {}) : server(std::move(args)), world(server.port()) {}
  void SetUp() override {
    ASSERT_TRUE(server.started());
    before();
    world.load();
  }
  // Called from SetUp and not from the constructor, where an override in a derived fixture would
  // not yet be reached.
  virtual void before() {}
  // Connected, signed up, and the start countdown shown.
  bool playing() {
    // The sent count shows that the server got this far, the panel and isPlay that the scene has
    // handled the message.
    return world.waitFor([&] {
      return server.count("sent", "GAME_START_COUNT_DOWN") >= 1 && world.shown(GamePanels::Gameplay) &&
             world.master().isPlay;
    });
  }
  // signUps is the total since the server started, not per link: a test that has dropped its first
  // link waits with 2. The sign-up can be recorded before the scene's state is RUNNING, so both
  // are awaited.
  bool connected(std::size_t signUps) {
    return server.waitForCount(world, "request", "SIGNUP", signUps) &&
           world.waitFor([&] { return world.connection().socketState == State::RUNNING; });
  }
  // Goes through the same action that the game's requests use, so the connection's own rules for
  // sending apply.
  void send(const std::string& text) { AllAction::DataSendToServer()(text); }
  // Gives an empty string when the file can't be opened, so a test for a text's absence needs
  // another text's presence beside it.
  std::string logFile() {
    std::ifstream in(world.scope.data() / "SlicewaveLog.text");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The server must stay declared before the world: members are built in this order, and the world
  // needs the port. They are destroyed in reverse, so the scene goes while its server still
  // stands.
  ScriptedServer server;
  SlicewaveWorld world;
};

TEST_F(ConnectionTest, AMatchFromTheSignUpThroughCutsAndMissesToTheResultAndTheHostQuit) {
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 1));
  const json connection = server.events("connection").at(0);
  EXPECT_EQ(connection["transport"], "websocket");
  // The whole auth object is compared, so an extra key beside the token fails too.
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}}));
  const json signUp = server.events("request", "SIGNUP").at(0);
  EXPECT_FALSE(signUp.contains("problems")) << signUp;
  ASSERT_TRUE(playing());
  EXPECT_EQ(world.text(world.screens().playerDetails[1].playerNameText.at(0)), "Slicebot");
  EXPECT_EQ(world.text(world.screens().playerDetails[0].playerNameText.at(0)), "You");
  EXPECT_EQ(world.text(world.screens().tebleID).substr(0, 1), "#");
  // A "#" and eight characters of the table's id.
  EXPECT_EQ(world.text(world.screens().tebleID).size(), 9u);
  // The place in this list is the index used in the requests: Apple is 0, Bomb 2 and Orange 5.
  EXPECT_TRUE(world.play.called("CopyFruits Apple,Banana,Bomb,Coconut,Lemon,Orange,Peach,Pear,Strawberry,Watermelon"));
  // playing() holds as soon as the countdown is shown, so the server's own state is awaited before
  // cuts and misses are sent.
  ASSERT_TRUE(world.waitFor([&] { return server.state().value("state", "") == "playing"; }));
  send(world.sender().SendCutFruitData(0));
  send(world.sender().ComboFruitSend({1, 3, 4}));
  // One point for the single fruit and three for the combo of three make 4, the same score the
  // game-over data carries below.
  ASSERT_TRUE(world.waitFor([&] { return world.text(world.screens().currentScoreText) == "4"; }));
  EXPECT_TRUE(world.screens().comboMainSprite);
  // The third miss ends the player's match; isWin marks that end, here a loss.
  for (int i = 0; i < 3; ++i) send(world.sender().SendMissFruit(5));
  ASSERT_TRUE(world.waitFor([&] { return world.screens().isWin; }));
  EXPECT_EQ(world.text(world.screens().reasonTxt), "YOU MISS THREE FRUIT");
  ASSERT_TRUE(world.waitFor([&] { return world.play.called("GameOverDataSet 4"); }));
  ASSERT_TRUE(world.waitFor([&] { return world.play.called("WinningDataSet " + std::string(kUserId)); }));
  for (const json& request : server.events("request")) EXPECT_FALSE(request.contains("problems")) << request;
  world.screens().LeaveButton();
  ASSERT_TRUE(world.waitFor([&] { return world.ended(); }));
  EXPECT_EQ(server.count("connection"), 1u);
  EXPECT_TRUE(world.log.clean(kAccessToken));
  const std::string file = logFile();
  // This line proves that the log was written and read, without which the missing token below
  // would prove nothing.
  EXPECT_NE(file.find("SocketEventGetter || EventResponse"), std::string::npos);
  EXPECT_EQ(file.find(kAccessToken), std::string::npos);
}

TEST_F(ConnectionTest, AnAnsweredHeartbeatKeepsTheCountAtZero) {
  ASSERT_TRUE(connected(1));
  ASSERT_TRUE(server.waitForCount(world, "request", "HEART_BEATS", 1));
  ASSERT_TRUE(world.waitFor([&] { return world.connection().isHeartBeatReceived; }));
  // The check comes 1 s after its ping, so 1.05 s is just enough to pass it.
  world.run(1.05, 0.05);
  EXPECT_EQ(world.connection().missCount, 0);
  // Heartbeats are kept out of the log both as requests and as responses.
  EXPECT_FALSE(world.log.contains("HEART_BEATS\"},\"EVENT\""));
  EXPECT_FALSE(world.log.contains("EventResponse =====> <color=cyan><b>HEART_BEATS"));
}

class SilentHeartbeatTest : public ConnectionTest {
 protected:
  // Set before the scene loads, so even the first ping gets no answer.
  void before() override { server.command({{"cmd", "heartbeat"}, {"mode", "silent"}}); }
};

// Counted from the first ping at about 0 s: the checks at 1 s and 3 s miss (1, then 2), the ping
// at 4 s is answered and its check at 5 s sets the count back to 0. The pings at 6, 8 and 10 s go
// unanswered, and the check at 11 s is the third miss in a row, which closes the link after six
// pings.
TEST_F(SilentHeartbeatTest, ALateReplyCountsForNothingTwoMissesThenAReplyClearAndThreeMissesEndTheLink) {
  // Pings every 2 s, each checked 1 s later; the counts are looked at half-way between a check
  // and the next ping, so a frame's lateness never decides them.
  constexpr double dt = 0.01;
  ASSERT_TRUE(connected(1));
  ASSERT_TRUE(server.waitForCount(world, "request", "HEART_BEATS", 1));
  world.run(1.5, dt);
  EXPECT_EQ(world.connection().missCount, 1);
  // The reply to the first ping, after its check: the next ping clears it first.
  server.push("HEART_BEATS", json::object());
  ASSERT_TRUE(world.waitFor([&] { return world.connection().isHeartBeatReceived; }));
  // The second ping clears the late reply's flag, so its own check finds no answer and the count
  // goes from 1 to 2. Had the late reply counted, it would not have reached 2.
  world.run(2.0, dt);
  EXPECT_EQ(world.connection().missCount, 2);
  EXPECT_TRUE(world.log.contains("HeartBeatCount || missCount ||  2"));
  server.command({{"cmd", "heartbeat"}, {"mode", "answer"}});
  world.run(1.0, dt);  // the third ping
  ASSERT_TRUE(server.waitForCount(world, "request", "HEART_BEATS", 3));
  ASSERT_TRUE(world.waitFor([&] { return world.connection().isHeartBeatReceived; }));
  world.run(1.0, dt);
  EXPECT_EQ(world.connection().missCount, 0);
  server.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  // The last ping is seen by the server before the link ends: one that arrives with the close
  // is dropped by Socket.IO before it is recorded.
  world.run(5.0, dt);
  ASSERT_TRUE(server.waitForCount(world, "request", "HEART_BEATS", 6));
  // Two misses are already counted here; this run passes the sixth ping's check, the third.
  world.run(1.5, dt);
  EXPECT_TRUE(world.log.contains("internet connection very slow"));
  ASSERT_TRUE(server.waitForCount(world, "disconnect", "", 1));
  EXPECT_TRUE(world.play.called("FreezeAllFruit"));
  EXPECT_EQ(server.count("request", "HEART_BEATS"), 6u);
  // The poll opens a new link; the count starts afresh, so its first missed check does not end it.
  // Time stands still from the poll's connect on, so the new link's first check is 1 s ahead
  // however long the server takes to answer.
  ASSERT_TRUE(tolvi::testkit::runUntil(
      world.engine, [&] { return world.connection().socketState == State::CONNECTING; }, std::chrono::seconds(15), dt));
  ASSERT_TRUE(connected(2));
  EXPECT_EQ(server.count("connection"), 2u);
  EXPECT_EQ(world.connection().missCount, 0);
  // The server counts pings over both links, so the new link's first is the seventh.
  ASSERT_TRUE(server.waitForCount(world, "request", "HEART_BEATS", 7));
  world.run(1.5, dt);
  EXPECT_EQ(world.connection().missCount, 1);
  EXPECT_EQ(server.count("disconnect"), 1u);
}

TEST_F(ConnectionTest, WithoutANetworkTheLinkClosesThePanelStaysAndTheReturnReconnects) {
  ASSERT_TRUE(connected(1));
  world.network(false);
  // Long enough for one round of the reachability poll, which runs every second.
  world.run(1.05, 0.05);
  ASSERT_TRUE(server.waitForCount(world, "disconnect", "", 1));
  EXPECT_TRUE(world.shown(GamePanels::IntenetConnection));
  EXPECT_EQ(world.connection().socketState, State::DISCONNECT);
  EXPECT_TRUE(world.play.called("FreezeAllFruit"));
  EXPECT_TRUE(world.log.contains(" NO INTERNET || brfore || "));
  // Further polls without a network must neither open a link nor take the panel away.
  world.run(2.0, 0.05);
  EXPECT_EQ(server.count("connection"), 1u);
  EXPECT_TRUE(world.shown(GamePanels::IntenetConnection));
  world.network(true);
  world.run(1.05, 0.05);
  EXPECT_TRUE(world.shown(GamePanels::LoadingScreen));
  ASSERT_TRUE(connected(2));
  EXPECT_EQ(server.count("connection"), 2u);
}

TEST_F(ConnectionTest, RequestsWhileConnectingAreDroppedWithALogLine) {
  // The request has to be sent in this short state, before the link is RUNNING.
  ASSERT_TRUE(world.waitFor([&] { return world.connection().socketState == State::CONNECTING; }));
  send(world.sender().SendCutFruitData(3));
  EXPECT_TRUE(world.log.contains("dropped in CONNECTING || CUT_FRUIT"));
  ASSERT_TRUE(connected(1));
  send(world.sender().SendMissFruit(1));
  // A request held back while connecting would have gone out before this one, so its arrival lets
  // the count of zero cuts below be trusted.
  ASSERT_TRUE(server.waitForCount(world, "request", "MISS_FRUIT", 1));
  EXPECT_EQ(server.count("request", "CUT_FRUIT"), 0u);
}

TEST_F(ConnectionTest, FocusLostClosesAndStopsThePollUntilTheFocusReturns) {
  ASSERT_TRUE(playing());
  world.engine.focus(false);
  // A frame of no length handles the focus change without moving the timers on.
  world.frame(0);
  ASSERT_TRUE(server.waitForCount(world, "disconnect", "", 1));
  // Unlike a lost network, a lost focus leaves the game panel up and shows neither the loading nor
  // the connection panel.
  EXPECT_TRUE(world.shown(GamePanels::Gameplay));
  EXPECT_FALSE(world.shown(GamePanels::LoadingScreen));
  EXPECT_FALSE(world.shown(GamePanels::IntenetConnection));
  EXPECT_FALSE(world.master().isPlay);
  EXPECT_TRUE(world.play.called("FreezeAllFruit"));
  // A connect event on the closed socket starts nothing.
  world.connection().OnSocketConnected();
  EXPECT_FALSE(world.connection().heartbeat.running());
  // Time for several polls: a poll still running would have connected and signed up again.
  world.run(3.0, 0.05);
  EXPECT_EQ(server.count("connection"), 1u);
  EXPECT_EQ(server.count("request", "SIGNUP"), 1u);
  world.engine.focus(true);
  world.frame(0);
  ASSERT_TRUE(connected(2));
  EXPECT_EQ(server.count("connection"), 2u);
}

TEST_F(ConnectionTest, TheBackgroundClosesAndTheReturnSignsUpAgainWithARejoin) {
  ASSERT_TRUE(playing());
  // The server must have a round under way before the trip, so that the second sign-up is answered
  // with a rejoin and not a new match.
  ASSERT_TRUE(world.waitFor([&] { return server.state().value("state", "") == "playing"; }));
  world.engine.background();
  world.frame(0);
  ASSERT_TRUE(server.waitForCount(world, "disconnect", "", 1));
  EXPECT_EQ(world.connection().socketState, State::DISCONNECT);
  world.engine.foreground();
  world.frame(0);
  world.run(0.1, 0.05);
  ASSERT_TRUE(connected(2));
  ASSERT_TRUE(world.waitFor([&] { return world.play.called("RejoinDataSet ROUND_STARTED 3"); }));
}

class FailedSearchTest : public ConnectionTest {
 protected:
  // With no opponent to join, each search ends in MATCH_NOT_FOUND.
  FailedSearchTest()
      : ConnectionTest({"--pace", "fast", "--set", "launches=false,botPlays=false,opponent=false", "--timer", "search=200"}) {}
};

TEST_F(FailedSearchTest, MatchNotFoundShowsTheNoticeAndPlayAgainSignsUpOnTheSameConnection) {
  ASSERT_TRUE(world.waitFor([&] { return world.matchmaking().isStop; }));
  EXPECT_TRUE(world.matchmaking().pleaseTryAgainImg->activeSelf());
  // Forgets the calls made while loading, so the reset found below comes from LoadScene alone.
  world.play.calls.clear();
  world.screens().LoadScene();
  EXPECT_TRUE(world.play.called("ResetAllGame"));
  EXPECT_TRUE(world.shown(GamePanels::MatchcMaking));
  EXPECT_FALSE(world.matchmaking().isStop);
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 2));
  EXPECT_TRUE(world.log.contains("<color=pink> NEW GAME START </color>"));
  // The first search has already sent one such message, so two are needed; isStop was cleared by
  // LoadScene and shows that the scene has handled the second.
  ASSERT_TRUE(world.waitFor([&] { return server.count("sent", "MATCH_NOT_FOUND") >= 2 && world.matchmaking().isStop; }));
  EXPECT_EQ(server.count("connection"), 1u);
  world.screens().BackToLobby();
  world.frame(0);
  EXPECT_TRUE(world.ended());
}

TEST_F(ConnectionTest, HostileMessagesAreDroppedAndTheTableGoesOn) {
  ASSERT_TRUE(playing());
  // A binary packet ends the transport by design (a drop), so it is left out.
  server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  // Known events with wrong types, values out of range or missing fields, and an event whose name
  // is a number.
  for (const json& message :
       {json{{"EVENT", "POP_FRUITS"}, {"data", {{"Fruits", {1}}}}},
        json{{"EVENT", "MISS_FRUIT"}, {"data", {{"life", 7}}}},
        json{{"EVENT", "MISS_FRUIT"}, {"data", {{"life", -1}}}},
        json{{"EVENT", "MISS_FRUIT"}, {"data", {{"life", "two"}}}},
        json{{"EVENT", "REMOVE_FRUITS"}, {"data", {{"score", "many"}, {"combo", 99}}}},
        json{{"EVENT", "REMOVE_FRUITS"}, {"data", {{"score", 2}, {"combo", "99"}}}},
        json{{"EVENT", "JOIN_TABLE"}, {"data", {{"tableId", "abc"}, {"userJoinData", "nobody"}}}},
        json{{"EVENT", "RANDOM_FRUITS"}, {"data", {{"Fruits", {{"a", 1}}}, {"Spawn_point", nullptr}}}},
        json{{"EVENT", "WAITING_PLAYER_TIMER"}, {"data", {{"timer", 1e300}}}},
        json{{"EVENT", "USER_GAME_REJOINED"}, {"data", {{"rejoinData", {1, 2}}}}},
        json{{"EVENT", 7}, {"data", nullptr}}}) {
    server.command({{"cmd", "push"}, {"message", message}});
  }
  // Sent as raw text, since these are not messages with an event and an object as data: no JSON,
  // no EVENT, a number as data, and an array.
  for (const char* text : {"no json at all", R"({"data":{}})", R"({"EVENT":"REMOVE_FRUITS","data":5})", "[]"}) {
    server.command({{"cmd", "push"}, {"text", text}});
  }
  // A valid message sent last on the same link: messages arrive in order, so once 41 is shown,
  // those before it have been handled and the checks below can't run too early.
  server.push("OPPONENT_SCORE", {{"opponent_Score", 41}});
  ASSERT_TRUE(world.waitFor([&] { return world.text(world.screens().playerDetails[1].playerScoreText.at(0)) == "41"; }));
  // JOIN_TABLE's usable part is still taken: its table id is shown although its userJoinData is
  // only a string.
  EXPECT_EQ(world.text(world.screens().tebleID), "#abc");
  // Lives of 7, -1 and "two" leave the life pictures as they were.
  for (auto* life : world.screens().wrongImages) EXPECT_EQ(SlicewaveWorld::spriteName(life), "LifeLeft");
  EXPECT_TRUE(world.log.contains("no badge for a combo of 99"));
  EXPECT_TRUE(world.connection().connectionOpen());
  EXPECT_EQ(server.count("connection"), 1u);
}

class AddressTest : public ::testing::TestWithParam<int> {};

TEST_P(AddressTest, APortOfZeroAddsNothingAndTheSocketPathIsAppendedOnce) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  SlicewaveWorld world(server.port());
  const std::string host = "http://127.0.0.1:" + std::to_string(server.port());
  world.config().socketDetails.portNumber = "0";
  world.config().socketDetails.hostURL = GetParam() == 0 ? host : host + "/socket.io/";
  world.load();
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 1));
  EXPECT_EQ(world.connection().socketURL, host + "/socket.io/");
}

INSTANTIATE_TEST_SUITE_P(Slicewave, AddressTest, ::testing::Values(0, 1));

// A shell's token wins even in developer mode; the setting's token serves only when there is no
// shell.
TEST(SlicewaveDeveloperMode, TheHandshakeCarriesTheShellsTokenOrTheDeveloperSettingWithoutAShell) {
  for (const bool withShell : {true, false}) {
    ScriptedServer server;
    ASSERT_TRUE(server.started());
    SlicewaveWorld world(server.port(), {.reachability = tolvi::device::Reachability::LAN}, withShell);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port());
    world.load([&](json& s) {
      s["isGameRunOnSDK"] = false;
      // Only the second address leads to the server, so the sign-up's arrival shows that "Dev"
      // picked that one.
      s["allSocketURL"] = {"http://127.0.0.1:1", url};
      s["serverType"] = "Dev";
      s["developerToken"] = "developer-token-31";
    });
    ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 1)) << withShell;
    EXPECT_EQ(server.events("connection").at(0)["auth"], json({{"token", withShell ? kAccessToken : "developer-token-31"}}));
    const json data = server.events("request", "SIGNUP").at(0)["data"];
    // In this mode the user is the device's id, with or without a shell.
    EXPECT_EQ(data["userId"], tolvi::testkit::kTestDeviceId);
    EXPECT_EQ(data["gameId"], "1");
  }
}

}  // namespace
}  // namespace Slicewave::testing
