// The scene against the scripted server over long polling: the handshake, the main road from the
// sign-up to the result and the host quit, the client's own reconnection with its second sign-up
// and the rejoin, the keepalive while the link is down, a start without a network, the failed
// search with try again and cancel, the app focus, hostile messages and the status probe.

#include <gtest/gtest.h>

#include "recording_play.h"
#include "scripted_server.h"

namespace Yahtzee::testing {
namespace {

using json = nlohmann::json;
using State = Yahtzee_Socket_Handler::SocketState;

// Starts a scripted server of its own for each test and loads the scene against it, with a
// recording play side in place of the real one, so tests can ask which play calls the messages led
// to. Derived fixtures change the server's arguments, the HTTP side or the start.
class ConnectionTest : public ::testing::Test {
 protected:
  explicit ConnectionTest(std::vector<std::string> args = {"--set", "countdownSeconds=1"}, bool realHttp = false)
      : server(std::move(args)),
        world(server.port(), {.reachability = tolvi::device::Reachability::LAN, .realHttp = realHttp}) {}
  void SetUp() override {
    ASSERT_TRUE(server.started());
    // Held before the scene loads, so the match cannot run out during a test; a test that wants
    // the end fires this timer itself.
    server.command({{"cmd", "hold"}, {"timer", "match"}});
    world.load(&play);
  }
  // Waits until both sides agree that play has begun: the client has a turn time and its countdown
  // is over, and the server reports its own state as playing.
  bool playing() {
    return world.waitFor([&] {
      return world.manager().playerTimeSeconds > 0 && !world.data().Is_GameCountDown_Start &&
             server.state().value("state", "") == "playing";
    });
  }
  // Declared before `world`, which takes the server's port in its constructor: members are built
  // in declaration order.
  ScriptedServer server;
  YahtzeeWorld world;
  RecordingPlay play;
};

TEST_F(ConnectionTest, AWholeMatchOverPollingFromTheSignUpToTheHostQuit) {
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 1));
  const json connection = server.events("connection").at(0);
  EXPECT_EQ(connection["transport"], "polling");
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}}));
  const json signUp = server.events("request", "SIGNUP").at(0);
  // The server notes what it finds wrong with a request under `problems`; the request is printed
  // if there are some.
  EXPECT_FALSE(signUp.contains("problems")) << signUp;
  EXPECT_EQ(signUp["data"]["entryFee"], "12.5");
  ASSERT_TRUE(playing());
  // The quote-wrapped JOIN_TABLE was read: the table id and the opponent are shown.
  EXPECT_NE(world.text(world.screens().tableidtext).find("Table_id :- yz-table-0001"), std::string::npos);
  EXPECT_EQ(world.text(world.screens().OpponentName), "Robodice");
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kBoardPanel), 1.0f);
  EXPECT_GE(world.text(world.screens().Entry_fee_txt).size(), 4u);
  // Ends the match now, by the timer held in `SetUp`.
  server.command({{"cmd", "fire"}, {"timer", "match"}});
  ASSERT_TRUE(world.waitFor([&] { return world.manager().isGameover; }));
  world.run(0.5);
  EXPECT_EQ(world.text(world.screens().GameResult_txt), "YOU WON");
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kResultPanel), 1.0f);
  ASSERT_TRUE(world.tap("Yahtzee/Result/BackToLobby"));
  world.frame();
  EXPECT_TRUE(world.ended());
  EXPECT_TRUE(world.log.clean(kAccessToken));
  // Both log files must have content before the search for the token means something: an
  // unreadable file would pass that search too.
  for (const char* file : {"YahtzeeLog.text", "YahtzeeEntries.txt"}) {
    std::ifstream in(world.scope.data() / file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(text.empty()) << file;
    EXPECT_EQ(text.find(kAccessToken), std::string::npos) << file;
  }
  // The whole match has to run over one connection; a hidden reconnect would show here as a
  // second.
  EXPECT_EQ(server.count("connection"), 1u);
}

TEST_F(ConnectionTest, ADroppedLinkReconnectsSignsUpAgainAndTheRejoinRestoresTheMatch) {
  ASSERT_TRUE(playing());
  server.command({{"cmd", "drop"}});
  // Down until the client's own backoff (at least 500 ms) has passed: the blocker is up.
  ASSERT_TRUE(world.waitFor([&] { return world.connection().socketState == State::Disconnect; }));
  EXPECT_TRUE(world.screens().blockerShown());
  // The fixture does nothing to reconnect: the second sign-up has to come from the client itself.
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 2));
  EXPECT_EQ(server.count("connection"), 2u);
  // The rejoin ends on the opponent's sheet at a round's start.
  ASSERT_TRUE(world.waitFor([&] { return play.called("RollTurn") && !world.builder().Rejoined; }));
  EXPECT_TRUE(play.called("Assign_DiceValue_Rejoin 3"));
  EXPECT_TRUE(play.called("Assign_Score_Rejoin 0"));
  // The turn clock has to come back with the match, not restart from 0.
  EXPECT_GT(world.manager().playerTimeSeconds, 200);
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kBoardPanel), 1.0f);
  // Outlasts the 3 s after the connect by which the blocker is down at the latest.
  world.run(3.2);
  EXPECT_FALSE(world.screens().blockerShown());
}

TEST_F(ConnectionTest, KeepalivesWaitWhileTheLinkIsDownAndAllGoOutOnTheConnect) {
  ASSERT_TRUE(playing());
  ASSERT_TRUE(server.waitForCount(world, "request", "HeartBeat", 1));
  world.connection().CloseSocket();
  EXPECT_EQ(world.connection().socketState, State::Disconnect);
  // Long enough for at least three keepalives to fall due with nowhere to go.
  world.run(6.5);
  auto* heart = Yahtzee_HeartBeat_Manager::Instance();
  EXPECT_GE(heart->keepalive.waiting, 3);
  // Copied, because the connect empties the live counter. With 1 request before and 3 waiting, the
  // server has to reach at least 4.
  const int waiting = heart->keepalive.waiting;
  const std::size_t before = server.count("request", "HeartBeat");
  world.connection().CreateSocket();
  ASSERT_TRUE(world.waitFor([&] { return server.count("request", "HeartBeat") >= before + waiting; }));
  // One is allowed, since a new keepalive may fall due around the check.
  EXPECT_LE(heart->keepalive.waiting, 1);
}

TEST_F(ConnectionTest, FocusLostMidMatchClosesAndTheReturnRejoinsOverANewConnection) {
  ASSERT_TRUE(playing());
  world.engine.focus(false);
  // Lets the game handle the lost focus before the test waits for its disconnect.
  world.frame();
  ASSERT_TRUE(server.waitForCount(world, "disconnect", "", 1));
  EXPECT_TRUE(play.called("SaveHeldDice"));
  world.engine.focus(true);
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 2));
  // The flag alone proves nothing, as it is clear before the rejoin's answer too; the recorded
  // `RollTurn` is asked for with it.
  ASSERT_TRUE(world.waitFor([&] { return play.called("RollTurn") && !world.builder().Rejoined; }));
  // The return has to give exactly one rejoin, over the second connection and no third.
  EXPECT_EQ(server.count("sent", "USER_GAME_REJOINED"), 1u);
  EXPECT_EQ(server.count("connection"), 2u);
}

TEST_F(ConnectionTest, HostileMessagesAreDroppedAndTheTableGoesOn) {
  ASSERT_TRUE(playing());
  // A binary packet ends the transport by design (a drop, tested with the drops), so it is left out.
  server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  // Each text breaks one expectation of the reader: an empty string, JSON cut short inside its
  // quotes, an event name in the wrong case, a null event, and null data or null fields under
  // known events.
  for (const char* text : {"\"\"", "\"{\\\"EVENT\\\":\\\"NO_TURN\\\"\"", R"({"EVENT":"no_turn","data":{}})",
                           R"({"EVENT":null,"data":null})", R"({"EVENT":"CHECK_SCORE","data":null})",
                           R"({"EVENT":"WINNER","data":{"playerDetails":null}})",
                           R"({"EVENT":"JOIN_TABLE","data":{"tableId":null,"userJoinData":null}})"}) {
    server.command({{"cmd", "push"}, {"text", text}});
  }
  // Forgets the calls made since the start, so an earlier `Roll_btn_Off` cannot satisfy the wait
  // below.
  play.calls.clear();
  // A proper message after the bad ones: its effect shows that the client still reads and handles
  // the table's events.
  server.push("NO_TURN", {{"Msg", "after the storm"}}, true);
  ASSERT_TRUE(world.waitFor([&] { return play.called("Roll_btn_Off"); }));
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kBoardPanel), 1.0f);
  EXPECT_TRUE(world.connection().connectionOpen());
  EXPECT_EQ(server.count("connection"), 1u);
}

// With the SDK switched off the client takes its address from `socketUrl_Dev`. The token still
// belongs in the handshake, while the sign-up data is built from the device.
TEST(YahtzeeDeveloperMode, TheTokenGoesInTheHandshakeAndTheSignUpIsTheDevelopersOwn) {
  ScriptedServer server({"--set", "opponent=false"});
  ASSERT_TRUE(server.started());
  YahtzeeWorld world(server.port());
  RecordingPlay play;
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port());
  world.load(&play, [&](json& s) {
    s["isGameRunOnSDK"] = false;
    s["socketUrl_Dev"] = url;
  });
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 1));
  EXPECT_EQ(server.events("connection").at(0)["auth"], json({{"token", kAccessToken}}));
  const json data = server.events("request", "SIGNUP").at(0)["data"];
  // The exact count makes an extra field fail as well as a missing one.
  EXPECT_EQ(data.size(), 8u) << data;
  EXPECT_EQ(data["rejoin"], false);
  EXPECT_EQ(data["userId"], tolvi::testkit::kTestDeviceId);
}

// Takes the network away before the scene loads, so the very first connection attempt meets no
// network. The match timer is not held, as the test ends soon after the sign-up.
class NoNetworkStartTest : public ConnectionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.started());
    world.network(false);
    world.load(&play);
  }
};

TEST_F(NoNetworkStartTest, TheGameConnectsOnceTheNetworkIsReported) {
  // Time enough for a connection made too early to show up in the count.
  world.run(2.5);
  EXPECT_EQ(server.count("connection"), 0u);
  EXPECT_TRUE(world.screens().blockerShown());
  EXPECT_EQ(view::scaleOf(world.screens().NointernetPopup), 1.0f);
  world.network(true);
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 1));
  world.run(0.3);
  EXPECT_EQ(view::scaleOf(world.screens().NointernetPopup), 0.0f);
}

// No opponent ever joins and the search time is short, so each search fails quickly by itself.
class FailedSearchTest : public ConnectionTest {
 protected:
  FailedSearchTest() : ConnectionTest({"--set", "opponent=false", "--timer", "search=300"}) {}
};

TEST_F(FailedSearchTest, TryAgainSignsUpOnTheSameConnectionAndCancelLeavesToTheHost) {
  ASSERT_TRUE(world.waitFor([&] { return world.screens().isMatchnotFound; }));
  // The try again button grows over 0.1 s after the failure; this lets it reach full size before
  // the tap.
  world.run(0.2);
  ASSERT_TRUE(world.tap("Yahtzee/MatchMaking/TryAgain"));
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 2));
  // Both conditions are needed: the flag may still be set from the first failure, and the server's
  // count rises before the client has handled the second.
  ASSERT_TRUE(world.waitFor([&] { return server.count("sent", "MATCH_NOT_FOUND") >= 2 && world.screens().isMatchnotFound; }));
  EXPECT_EQ(server.count("connection"), 1u);
  // Changed before the tap, so that the third search cannot fail while the test is reaching for
  // cancel.
  server.command({{"cmd", "timers"}, {"search", 600000}});  // the third search lasts
  ASSERT_TRUE(world.tap("Yahtzee/MatchMaking/TryAgain"));
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 3));
  // The third answer starts a new search, which shows the cancel button again.
  ASSERT_TRUE(world.waitFor([&] {
    auto* cancel = world.screens().Cancel_Btn;
    return cancel->object().activeInHierarchy() && cancel->interactable() && !world.screens().isMatchnotFound;
  }));
  ASSERT_TRUE(world.tap("Yahtzee/MatchMaking/Cancel"));
  ASSERT_TRUE(world.waitFor([&] { return world.ended(); }));
  // Cancel has to ask the server once and get its answer, not just close the game.
  EXPECT_EQ(server.count("request", "LEAVE_TABLE"), 1u);
  EXPECT_EQ(server.count("sent", "LEAVE_TABLE_RESPONSE"), 1u);
}

// The one fixture here with real HTTP, which the probe needs to reach the server. Its empty
// argument list also leaves the countdown at the server's own setting.
class StatusProbeTest : public ConnectionTest {
 protected:
  StatusProbeTest() : ConnectionTest({}, true) {}
};

TEST_F(StatusProbeTest, TheStatusProbesTheGameServersHostAndLeavesThePopupAlone) {
  // Waiting for the second probe shows that the probing repeats and that the first result did not
  // stop it.
  ASSERT_TRUE(server.waitForCount(world, "probe", "", 2));
  EXPECT_TRUE(Yahtzee_Internet_Status::Instance()->ConnectedToInternet());
  EXPECT_EQ(view::scaleOf(world.screens().NointernetPopup), 0.0f);
}

}  // namespace
}  // namespace Yahtzee::testing
