// The game connection against the scripted Call Break server: handshake, sign-up and its guard,
// refusals, connect errors, the heartbeat's limits, drops, the background, and the token.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "call_break_world.h"
#include "tolvi/testkit/node_server.h"

namespace MarloGamesCallBreak::testing {
namespace {

using CallBreak_Socketmanager::SocketState;
using json = nlohmann::json;

// The server (fast pace) and a scene whose configuration names it.
class ServerScene {
 public:
  // The world is given the port of the server started just before it, so the test's arguments must
  // be complete here. Nothing connects until the test loads the world.
  explicit ServerScene(std::vector<std::string> args = {})
      : server("call_break/server.js", withPace(std::move(args))), world(server.port()) {}

  // The server's JSON lines of one event kind (and request or message name).
  std::vector<json> events(std::string_view event, std::string_view name = {}) const {
    std::vector<json> out;
    for (const std::string& line : server.lines()) {
      // With exceptions off, a line that is not JSON gives a discarded value, which is no object
      // and is skipped by the next line.
      auto value = json::parse(line, nullptr, false);
      if (!value.is_object() || value.value("event", "") != event) continue;
      // An empty name matches every event of the kind, as for "connection", where the tests ask
      // for no name.
      if (!name.empty() && value.value("name", "") != name) continue;
      out.push_back(std::move(value));
    }
    return out;
  }
  // Counts from the server's start and not from the last look, so a second connection is awaited
  // as 2.
  std::size_t count(std::string_view event, std::string_view name = {}) const { return events(event, name).size(); }
  // Frames keep running while it waits. Tests also use it with a short limit and expect false, to
  // give an unwanted event time to show up.
  bool waitForCount(std::string_view event, std::string_view name, std::size_t n,
                    std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return world.waitFor([&] { return count(event, name) >= n; }, limit);
  }
  // A stdin command, once the server has taken it.
  void command(const json& cmd) {
    // Counted before sending, so the wait below ends with the answer to this command and not with
    // one left from an earlier command of the same name.
    const std::size_t before = answers(cmd["cmd"]);
    server.send(cmd.dump());
    // A failed ASSERT leaves only this method; the test that called it goes on.
    ASSERT_TRUE(world.waitFor([&] { return answers(cmd["cmd"]) > before; })) << cmd.dump();
  }
  // True for any answer to the sign-up, a refusal included, so a test that needs a seat must check
  // more than this.
  bool signedUp() {
    return world.waitFor([&] { return world.connection().isSignupRecived; });
  }
  // Frames of 50 ms until the monitor sends its next ping.
  bool nextPing() {
    // A new pingTime is the sign that a ping went out. Sixty frames of 0.05 s allow 3 s for it,
    // after which the answer is false.
    const std::int64_t before = world.monitor().pingTime;
    for (int i = 0; i < 60; ++i) {
      world.engine.stepFrame(0.05);
      if (world.monitor().pingTime != before) return true;
    }
    return false;
  }

  // Declared before the world because the world needs its port. The order also means that the
  // world is destroyed first, while the server is still there.
  tolvi::testkit::NodeServer server;
  CallBreakWorld world;

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast"});
    return args;
  }
  std::size_t answers(const std::string& name) const {
    std::size_t n = 0;
    for (const std::string& line : server.lines()) {
      auto value = json::parse(line, nullptr, false);
      // Only lines with an "ok" field are answers to a command, whether it holds true or false;
      // the comparison adds 0 or 1.
      n += value.is_object() && value.contains("ok") && value.value("cmd", "") == name;
    }
    return n;
  }
};

TEST(CallBreakConnection, HandshakeCarriesTheTokenAndTheSignUpIsAnswered) {
  ServerScene s;
  ASSERT_TRUE(s.server.started());
  s.world.load();
  ASSERT_TRUE(s.waitForCount("connection", {}, 1));
  const json connection = s.events("connection")[0];
  // Compares the whole object, so any further field in the handshake would fail as well.
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}}));
  EXPECT_EQ(connection["transport"], "websocket");
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
  const json signUp = s.events("request", "SIGNUP")[0];
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  EXPECT_TRUE(signUp["ack"].get<bool>());
  EXPECT_EQ(signUp["data"]["acessToken"], kAccessToken);
  EXPECT_EQ(signUp["data"]["totalRound"], 5);
  EXPECT_EQ(signUp["data"]["fromBack"], false);

  ASSERT_TRUE(s.signedUp());
  EXPECT_TRUE(s.world.table.has("setseatindex(0)"));
  EXPECT_TRUE(s.world.table.has("SitUserOnExistingTable()"));
  EXPECT_EQ(s.world.gs().MaxPlayer, 4);
  EXPECT_EQ(s.world.gs().userinfo.ID, kUserId);
  // The request above still carried false. The flag is set by now, so a later sign-up on this
  // scene says that the client comes back.
  EXPECT_TRUE(s.world.gs().fromBack);
  EXPECT_TRUE(s.world.log.contains("\"acessToken\":\"***\""));

  // Answered within the guard's 1.5 s: no new connection.
  s.world.advanceGame(1.6);
  EXPECT_FALSE(s.world.log.contains(" Close And reConnect Socket SingUp Ack Not Recived in "));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.gs().ActivePlayer == 4; }));  // the bots joined
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(CallBreakConnection, AnUnansweredSignUpResetsTheTableAndConnectsAgain) {
  ServerScene s;
  // Sent before the scene loads, so that the rule is in force when the client signs up. The count
  // of 1 leaves the second sign-up to be answered.
  s.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 1}});
  s.world.load();
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
  // Emptied so that the first line recorded from here on is the first step of the reset.
  s.world.table.calls.clear();
  // The guard counts game time: real time alone does not end it.
  s.world.engine.setTimeScale(0);
  // Three seconds of frames with game time standing still, twice the guard's limit. The 1.49 s
  // after it must still leave the table alone, and the last 0.01 s completes the 1.5 s.
  s.world.engine.stepFrame(3.0);
  s.world.engine.setTimeScale(1);
  s.world.advanceGame(1.49);
  EXPECT_TRUE(s.world.table.calls.empty());
  // The handshake reads the token afresh for the next connection.
  const std::string rotated = "rotated-token-1a2b3c";
  s.world.config().accessToken = rotated;
  s.world.advanceGame(0.01);
  EXPECT_TRUE(s.world.log.contains(" Close And reConnect Socket SingUp Ack Not Recived in 1.5"));
  const std::vector<std::string> reset = {"CloseAllUserTurnTimer()", "DisableBidPopupCanvas()", "Close_Score_Board(0)",
                                          "HideMyCardsAndDiscardedCards()", "StopRtstimer()", "CloseCenterMsgToast()",
                                          "CloseBigTopMsgToast()", "ResetAllUserDetailsWhenAppBackground()",
                                          "ResetRtsTimer()", "CloseOfflineCommomPopup()", "SetReconnectionPanel(true)"};
  // Has to hold before the next line, which would otherwise build a range past the end of the
  // list.
  ASSERT_GE(s.world.table.calls.size(), reset.size());
  // The order of these eleven steps is part of the check. Whatever the table is asked to do after
  // them is left open.
  EXPECT_EQ(std::vector<std::string>(s.world.table.calls.begin(), s.world.table.calls.begin() + reset.size()), reset);
  EXPECT_TRUE(s.world.connection().isFirstBackground);
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 2));
  EXPECT_EQ(s.count("connection"), 2u);
  EXPECT_EQ(s.events("connection")[1]["auth"]["token"], rotated);
  ASSERT_TRUE(s.signedUp());
  EXPECT_EQ(s.count("signup"), 1u);  // the first one went unanswered
  EXPECT_TRUE(s.world.log.clean(rotated));
}

TEST(CallBreakConnection, ARefusedSignUpShowsRetryWhateverItsCode) {
  // Two different codes must lead to the same popup, each with a fresh server and scene.
  for (int code : {500, 403}) {
    SCOPED_TRACE(code);
    ServerScene s;
    s.command({{"cmd", "signup"}, {"mode", "refuse"}, {"code", code}, {"count", 1}});
    s.world.load();
    ASSERT_TRUE(s.signedUp());
    EXPECT_TRUE(s.world.log.contains("SignUpAcknowledgement success false"));
    EXPECT_TRUE(s.world.log.contains("SignUpAcknowledgement || errorCode " + std::to_string(code)));
    EXPECT_EQ(s.world.table.count("OpenOfflineCommonPopup(Retry, none)"), 1u);
    EXPECT_TRUE(s.world.table.has("CloseAllUserTurnTimer()"));
    EXPECT_FALSE(s.world.table.has("SitUserOnExistingTable()"));
    // The answer counts as received: the guard does not reconnect.
    s.world.advanceGame(2.0);
    EXPECT_EQ(s.count("connection"), 1u);
  }
}

TEST(CallBreakConnection, TheSixthConnectErrorInARowShowsTheSocketErrorPopup) {
  ServerScene s;
  // More refusals than the six that are needed, so an unwanted seventh attempt would be refused
  // too and show up in the count below.
  s.command({{"cmd", "reject"}, {"count", 10}, {"code", 401}, {"content", "refused"}});
  s.world.load();
  for (std::size_t n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.count(" Socket Error : not authorized") >= n; }));
    EXPECT_EQ(s.world.connection().socketState, SocketState::Disconnect);
    // Checked after every error, so a popup that came early or came twice would fail.
    EXPECT_EQ(s.world.table.count("OpenOfflineCommonPopup(SocketError, none)"), n == 6 ? 1u : 0u);
    if (n < 6) s.world.advanceGame(3.0);  // the watchdog's first check opens the next attempt
  }
  EXPECT_EQ(s.world.connection().socketErrorCounter, 6);
  // The watchdog stopped: nothing more is tried.
  s.world.advanceGame(10.0);
  // The ten seconds above were game time. This wait gives the server real time to report a seventh
  // attempt.
  EXPECT_FALSE(s.waitForCount("rejected", {}, 7, std::chrono::milliseconds(300)));
  for (const json& rejected : s.events("rejected")) EXPECT_EQ(rejected["auth"]["token"], kAccessToken);
}

TEST(CallBreakConnection, AfterTheSixthConnectErrorNothingReconnectsForAMinute) {
  ServerScene s;
  s.command({{"cmd", "reject"}, {"count", 100}, {"code", 401}, {"content", "refused"}});
  s.world.load();
  // Attempts and errors are counted from the client's log. As long as there are fewer errors than
  // attempts, a refusal is still on its way.
  const auto attempts = [&] { return s.world.log.count(" Socket Connection Start At URL -> "); };
  const auto errors = [&] { return s.world.log.count(" Socket Error : not authorized"); };
  // A minute of both clocks in quarter seconds; each attempt's refusal is awaited before the
  // clocks go on, so the run does not hang on the server's pace.
  for (int frame = 0; frame < 240; ++frame) {
    // Also passes before the first attempt and between attempts, when both counts are equal, so a
    // frame is held back only while an answer is due.
    ASSERT_TRUE(s.world.waitFor([&] { return errors() >= attempts(); })) << frame;
    // 240 frames of 0.25 s make the 60 s.
    s.world.engine.stepFrame(0.25);
  }
  EXPECT_EQ(attempts(), 6u);
  EXPECT_EQ(errors(), 6u);
  EXPECT_EQ(s.world.table.count("OpenOfflineCommonPopup(SocketError, none)"), 1u);
  // The heartbeat of the last attempt stopped with the watchdog, its counts cleared.
  EXPECT_FALSE(s.world.log.contains(" Auto Reconnect badDelayCounter"));
  EXPECT_EQ(s.world.monitor().errorCounter, 0);
  EXPECT_FALSE(s.waitForCount("rejected", {}, 7, std::chrono::milliseconds(300)));
  EXPECT_EQ(s.count("rejected"), 6u);
}

TEST(CallBreakConnection, AnsweredHeartbeatsKeepTheLinkGood) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  for (int ping = 1; ping <= 8; ++ping) {
    SCOPED_TRACE(ping);
    ASSERT_TRUE(s.nextPing());
    // The reply must be in before the next ping goes out, or that ping would count a miss.
    ASSERT_TRUE(s.world.waitFor([] { return CallBreak_InternetHandler::isPongReceived; }));
  }
  // A reply is judged when the following ping is due, so the ninth ping is needed to judge the
  // eighth reply.
  ASSERT_TRUE(s.nextPing());
  EXPECT_EQ(s.world.monitor().errorCounter, 0);
  EXPECT_EQ(s.world.monitor().badDelayCounter, 0);
  EXPECT_EQ(s.world.monitor().shownIndicator, NetworkIndicator::Good);
  EXPECT_EQ(s.world.connection().socketState, SocketState::Running);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_FALSE(s.world.log.contains("event Name: HEART_BEAT"));  // heartbeats are never in the send log
}

TEST(CallBreakConnection, SlowHeartbeatsReconnectPastTheSlowLimit) {
  ServerScene s({"--heartbeat", "slow:300"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  for (int ping = 1; ping <= 7; ++ping) {
    SCOPED_TRACE(ping);
    ASSERT_TRUE(s.nextPing());
    EXPECT_EQ(s.count("connection"), 1u);
    // One frame moves the client's clock on by 0.7 s while the reply is still under way, so the
    // delay it measures is long whatever the machine's speed.
    s.world.engine.stepFrame(0.7);  // before the server's answer (300 ms later) comes in
    ASSERT_TRUE(s.world.waitFor([] { return CallBreak_InternetHandler::isPongReceived; }));
    EXPECT_EQ(s.world.monitor().shownIndicator, NetworkIndicator::Low);
    // Each slow reply adds one, and the seventh makes it 7. Until then the loop expects the first
    // connection to stay the only one.
    EXPECT_EQ(s.world.monitor().badDelayCounter, ping);
  }
  // The seventh slow reply passes the limit of six: the next judge reconnects.
  ASSERT_TRUE(s.world.waitFor([&] {
    // Small steps, so that the test stops close to the moment of the reconnect and no further ping
    // goes out on the old link.
    s.world.engine.stepFrame(0.05);
    return s.world.log.contains(" Auto Reconnect badDelayCounter || 7|| errorCounter  0");
  }));
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  EXPECT_EQ(s.count("request", "HEART_BEAT"), 7u);
}

TEST(CallBreakConnection, SilentHeartbeatsReconnectAfterTheSeventhMiss) {
  ServerScene s({"--heartbeat", "silent"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // The indicator after one, two, three and four misses.
  const NetworkIndicator shown[] = {NetworkIndicator::Normal1, NetworkIndicator::Normal2, NetworkIndicator::Bad,
                                    NetworkIndicator::Bad};
  for (int ping = 1; ping <= 8; ++ping) {
    SCOPED_TRACE(ping);
    ASSERT_TRUE(s.nextPing());
    // A miss is noticed only when the next ping goes out: the first ping finds none and the eighth
    // finds seven.
    EXPECT_EQ(s.world.monitor().errorCounter, ping - 1);
    if (ping >= 2 && ping <= 5) {
      // The second ping has seen one miss and reads shown[0]; the fifth has seen four and reads
      // shown[3].
      EXPECT_EQ(s.world.monitor().shownIndicator, shown[ping - 2]);
    }
  }
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_TRUE(s.world.log.contains("<Color=red>Ping server call missing:: </Color>7SocketState:: "));
  // The seventh miss is judged one interval after it was counted, and the link is renewed.
  const double counted = s.world.engine.realTime();
  // The limit of 2 s ends the loop if the reconnect does not come, and the check after it then
  // fails instead of the test hanging.
  while (!s.world.log.contains(" Auto Reconnect badDelayCounter") && s.world.engine.realTime() < counted + 2) {
    s.world.engine.stepFrame(0.05);
  }
  EXPECT_TRUE(s.world.log.contains(" Auto Reconnect badDelayCounter || 0|| errorCounter  7"));
  // The tolerance is just over one frame of 0.05 s, the finest step in which the moment can be
  // seen.
  EXPECT_NEAR(s.world.engine.realTime() - counted, 1.0, 0.06);
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
}

TEST(CallBreakConnection, AServerDropIsMendedByTheWatchdogWithASignUpFromBack) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // The game must have started before the drop, so that there is a running table to come back to.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.gs().CurrentTableState == CurrentTableState::GameStarted; }));
  s.command({{"cmd", "disconnect"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketState::Disconnect; }));
  EXPECT_TRUE(s.world.gs().isSocketClosed);
  // The watchdog counts game time but the server answers in real time, so each round moves the
  // first by a second and then gives the second up to 200 ms. The result of that wait is not used;
  // the second sign-up is checked below.
  for (int i = 0; i < 5 && s.count("connection") < 2; ++i) {
    s.world.advanceGame(1.0);
    s.waitForCount("connection", {}, 2, std::chrono::milliseconds(200));
  }
  EXPECT_TRUE(s.world.log.contains(" Socket Connection Start From || CheckSocketConnectedAlltime "));
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 2));
  EXPECT_EQ(s.events("request", "SIGNUP")[1]["data"]["fromBack"], true);
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("ReJoinGameReset()"); }));  // the table goes on
}

TEST(CallBreakConnection, TheBackgroundClosesTheConnectionAndTheReturnOpensANewOne) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.world.table.calls.clear();
  s.world.engine.background();
  // A frame of no length lets the engine handle the change without any timer moving on, so what
  // follows comes from the background alone.
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.log.contains(" Application Run In BackGround "));
  EXPECT_TRUE(s.world.table.has("ResetAllUserDetailsWhenAppBackground()"));
  ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
  // The reason Socket.IO gives when the client itself disconnects, as opposed to a lost transport.
  EXPECT_EQ(s.events("disconnect")[0]["reason"], "client namespace disconnect");
  s.world.engine.foreground();
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.log.contains("  Application Come In ForGround  Socket State Disconnect"));
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 2));
  EXPECT_EQ(s.count("connection"), 2u);
}

TEST(CallBreakConnection, TheAccessTokenOfARejoinPopupNeverReachesTheLog) {
  // Differs from the configuration's token, so the log is checked for both.
  const std::string older = "older-secret-token-9d8c";
  for (const char* form : {"string", "object"}) {
    SCOPED_TRACE(form);
    ServerScene s({"--form", form});
    s.world.load();
    ASSERT_TRUE(s.signedUp());
    s.command({{"cmd", "rejoinPopup"}, {"token", older}});
    ASSERT_TRUE(s.world.waitFor([&] { return !s.world.table.named("ShowRejoinToOldGamePopup(").empty(); }));
    // The received data must keep the real token, which the answer to the popup needs; only the
    // log shows stars.
    EXPECT_EQ(s.world.receiver().rejoinResponseHandler.data.rejoinUserData.acessToken, older);
    EXPECT_TRUE(s.world.log.contains("|| REJOIN_POPUP Event </color>"));
    EXPECT_TRUE(s.world.log.contains("\"acessToken\":\"***\""));
    EXPECT_TRUE(s.world.log.clean(older));
    EXPECT_TRUE(s.world.log.clean(kAccessToken));
  }
}

TEST(CallBreakConnection, AReplacedManagerDeliversNothingMore) {
  ServerScene s;
  // The delay runs in real time, while the guard below runs on game time and can be moved past its
  // 1.5 s at once.
  s.command({{"cmd", "signup"}, {"mode", "delay"}, {"ms", 400}, {"count", 1}});
  s.world.load();
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
  s.world.advanceGame(1.5);  // the guard replaces the connection before the answer
  ASSERT_TRUE(s.signedUp());
  ASSERT_TRUE(s.waitForCount("signup", {}, 1));
  EXPECT_EQ(s.events("signup")[0]["action"], "dropped");
  // Two sign-ups went out, but only the answer on the new connection may reach the handler.
  EXPECT_EQ(s.world.log.count(" SignUp Acknowledgement Payload "), 1u);
}

TEST(CallBreakConnection, TwoQuickConnectionsLeaveOnlyTheSecond) {
  ServerScene twice;
  // Loaded without connecting, so that the two calls below are the only ones.
  twice.world.load(false);
  twice.world.connection().StartConnection();
  twice.world.connection().StartConnection();
  EXPECT_EQ(twice.world.log.count(" Socket Alredy Conneted First Dissconect it "), 1u);
  ASSERT_TRUE(twice.signedUp());
  // The connection dropped first must not sign up late, so the server gets 300 ms to report a
  // second request.
  EXPECT_FALSE(twice.waitForCount("request", "SIGNUP", 2, std::chrono::milliseconds(300)));
  EXPECT_EQ(twice.world.log.count(" SignUp Acknowledgement Payload "), 1u);
}

TEST(CallBreakConnection, WithoutNetworkTheNoInternetStateWaitsForItsReturn) {
  ServerScene s;
  // Set before the load, so that already the first attempt finds no network.
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  s.world.load();
  EXPECT_TRUE(s.world.log.contains(" No Internet Found In Your Device "));
  EXPECT_EQ(s.world.table.count("OpenOfflineCommonPopup(NoInternet, none)"), 1u);
  s.world.advanceGame(3.0);  // the watchdog tries again; the popup stays as it is
  EXPECT_EQ(s.world.log.count(" No Internet Found In Your Device "), 2u);
  // Two failed attempts but one popup: the second attempt must not open it again.
  EXPECT_EQ(s.world.table.count("OpenOfflineCommonPopup(NoInternet, none)"), 1u);
  EXPECT_EQ(s.count("connection"), 0u);
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  s.world.advanceGame(3.0);
  // The watchdog's next attempt finds the network, closes the popup and connects without any
  // action by the player.
  EXPECT_TRUE(s.world.table.has("CloseOfflineCommomPopup()"));
  ASSERT_TRUE(s.signedUp());
  EXPECT_EQ(s.count("connection"), 1u);
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
