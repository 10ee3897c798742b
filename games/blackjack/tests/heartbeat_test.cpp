// The heartbeat monitor: the reply delays graded into the scene's bands, the missed replies on the
// indicator, the two limits that close the link, and a silent server against the scripted one.
// Delays are stepped by hand on the manual clock; the replies are fed to the receiver.

#include <gtest/gtest.h>

#include "scripted_table.h"
#include "table_messages.h"

namespace Blackjack::testing {
namespace {

const std::string kPong = message("HEART_BEAT", {{"message", "PONG"}});

std::size_t pings(BlackjackWorld& w) { return w.requests->of("HEART_BEAT").size(); }

// Frames until the next ping has gone out (1 ms frames, so the delays below are exact).
void untilPing(BlackjackWorld& w) {
  const std::size_t before = pings(w);
  for (int k = 0; k < 3000 && pings(w) == before; ++k) w.frame(0.001);
  ASSERT_EQ(pings(w), before + 1);
}

// The next ping answered `ms` later.
void answerAfter(BlackjackWorld& w, int ms) {
  untilPing(w);
  w.run(ms / 1000.0, 0.001);
  w.receive(kPong);
}

void started(BlackjackWorld& w) {
  w.load(false);
  w.monitor().CheckInternetWithPINGPONG();
}

TEST(BlackjackHeartbeat, RepliesAreGradedIntoTheScenesBands) {
  // Bands 0, 150, 300, 500, 800 ms.
  const struct {
    int ms;
    NetworkLook look;
    int slow;  // the slow count after a start at 2
    const char* line;
  } cases[] = {
      {100, NetworkLook::Fast, 0, nullptr},
      {200, NetworkLook::Medium, 1, nullptr},
      {400, NetworkLook::Medium, 1, " very Avarage Network "},
      {600, NetworkLook::Bad, 3, "  Low  Network "},
      {900, NetworkLook::Bad, 3, "  very Low  Network "},
      {800, NetworkLook::Medium, 2, nullptr},  // exactly the top limit: nothing changes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    BlackjackWorld w;
    started(w);
    answerAfter(w, 200);  // medium: the look before the case
    w.monitor().badDelayCounter = 2;
    w.log.clear();
    answerAfter(w, c.ms);
    EXPECT_EQ(w.monitor().shownLook, c.look);
    EXPECT_EQ(w.monitor().badDelayCounter, c.slow);
    EXPECT_EQ(w.monitor().timeDelay, c.ms);
    if (c.line != nullptr) {
      EXPECT_TRUE(w.log.contains(c.line));
    }
    EXPECT_FALSE(w.log.contains("SendDataToSocket || HEART_BEAT")) << "heartbeats are never logged";
    EXPECT_FALSE(w.log.contains("<color=green>HEART_BEAT"));
  }
}

TEST(BlackjackHeartbeat, MissedRepliesShowTheirCountAndAReplyInTimeClearsIt) {
  BlackjackWorld w;
  started(w);
  answerAfter(w, 50);
  EXPECT_EQ(w.monitor().shownLook, NetworkLook::Fast);
  untilPing(w);
  for (NetworkLook look : {NetworkLook::Fast, NetworkLook::Medium}) {
    untilPing(w);  // the check before this ping found no reply
    EXPECT_EQ(w.monitor().shownLook, look);
  }
  EXPECT_EQ(w.monitor().errorCounter, 2);
  // A reply while replies are missing is not graded; the next check clears the count.
  w.run(0.9, 0.001);
  w.receive(kPong);
  EXPECT_EQ(w.monitor().shownLook, NetworkLook::Medium);
  untilPing(w);
  EXPECT_EQ(w.monitor().errorCounter, 0);
  EXPECT_TRUE(w.monitor().running());
}

TEST(BlackjackHeartbeat, FourSlowRepliesCloseTheLinkAndShowInternet) {
  BlackjackWorld w;
  started(w);
  for (int k = 0; k < 4; ++k) answerAfter(w, 600);
  EXPECT_EQ(w.monitor().badDelayCounter, 4);
  w.run(1.1);
  EXPECT_FALSE(w.monitor().running());
  EXPECT_EQ(w.monitor().shownLook, NetworkLook::NoInternet);
  EXPECT_TRUE(w.panel(GameScreens::Internet));
  EXPECT_TRUE(w.log.contains(" HeartBeat || NoInternetConnection || ForcefullyCloseSocket "));
  EXPECT_EQ(w.connection().socketState, SocketConnectionState::DISCONNECT);
  const std::size_t sent = pings(w);
  w.run(5);
  EXPECT_EQ(pings(w), sent) << "no ping until the next connect";
}

TEST(BlackjackHeartbeat, TurnedOffItNeverPings) {
  BlackjackWorld w;
  w.load(false, [](nlohmann::json& s) { s["HeartBeat"]["checkInternetWithHeartBeat"] = false; });
  w.monitor().CheckInternetWithPINGPONG();
  w.run(10);
  EXPECT_EQ(pings(w), 0u);
  EXPECT_FALSE(w.panel(GameScreens::Internet));
}

TEST(BlackjackHeartbeat, ASilentServerIsGivenUpAfterAboutSixSecondsAndThePollReconnects) {
  ScriptedServer server({"--pace", "fast", "--heartbeat", "silent"});
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  w.load();
  // The monitor starts with the connect.
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("SocketConnected || Socket is Connected"); }));
  const double connected = w.engine.realTime();
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains(" HeartBeat || NoInternetConnection || ForcefullyCloseSocket "); }));
  const double lost = w.engine.realTime() - connected;
  EXPECT_GT(lost, 5.9);
  EXPECT_LT(lost, 6.2);
  EXPECT_TRUE(w.panel(GameScreens::Internet));
  EXPECT_EQ(w.monitor().shownLook, NetworkLook::NoInternet);
  ASSERT_TRUE(w.waitFor([&] { return server.lines("disconnect").size() == 1; }));
  EXPECT_EQ(server.requestCount("HEART_BEAT"), 4u) << "pings at 2, 3, 4 and 5 s";

  // The server answers again: the poll's new connection signs up and the heartbeat holds.
  EXPECT_TRUE(server.command({{"cmd", "heartbeat"}, {"mode", "answer"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 2; }));
  EXPECT_FALSE(w.panel(GameScreens::Internet));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("HEART_BEAT") >= 12; }));
  EXPECT_EQ(server.lines("disconnect").size(), 1u);
  EXPECT_TRUE(w.monitor().running());
}

}  // namespace
}  // namespace Blackjack::testing
