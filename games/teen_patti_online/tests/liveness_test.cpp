// The link monitor, the watchdog and the no-internet popup against the scripted server: the
// heartbeat answered, slow per band, silent and answered by message; a failing probe; a drop with
// the probe passing; the reconnect button; the background and the return, on- and offline.
#include <gtest/gtest.h>

#include "server_scene.h"

namespace TeenPatti::testing {
namespace {

using Bars = std::array<bool, 4>;

// Heartbeats are counted in two stages. Each unanswered one raises missPingNetwork; the third sets
// it back to 0 and raises PingCounter, and the link is given up when PingCounter reaches 2. That
// makes 3 x 2 = 6 heartbeats.
TEST(TrivellaLiveness, ASilentServerIsLostAtTheSixthHeartbeat) {
  ServerScene s({"--heartbeat", "silent"});
  s.world.load();
  ASSERT_TRUE(s.seated());
  TCP_SignalManager& signal = s.world.signal();
  // NetworkPingTime 3, MaxPingCounter 2, one heartbeat a second from 1 s after the connect.
  for (int n = 1; n <= 5; ++n) {
    s.world.advanceGame(1.0);
    EXPECT_TRUE(signal.monitor.running()) << n;
  }
  // After five heartbeats the first round of three is full and the second stands at two, so one
  // more silent heartbeat completes it.
  EXPECT_EQ(signal.PingCounter, 1);
  EXPECT_EQ(signal.missPingNetwork, 2);
  s.world.advanceGame(1.0);
  EXPECT_TRUE(s.world.log.contains("PING MISS OUT"));
  EXPECT_FALSE(signal.monitor.running());
  EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Disconnect);
  EXPECT_TRUE(s.world.internet().isInternetPopupOpened);
  EXPECT_FALSE(s.world.internet().reconnectInteractable);
  EXPECT_TRUE(s.world.hud().loadingShown);
  // The popup probes every second and turns its button on; the button reconnects.
  s.world.run(2.5);
  EXPECT_TRUE(s.world.internet().reconnectInteractable);
  // The server has to answer heartbeats again before the reconnect, or the new link would be lost
  // in the same way.
  s.command({{"cmd", "heartbeat"}, {"mode", "answer"}});
  s.world.internet().OnClick_Reconnect();
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  EXPECT_FALSE(s.world.internet().isInternetPopupOpened);
  EXPECT_TRUE(s.world.network.rejoin->isPlayerMinMax || s.world.table.count("SelectChipsSlider") >= 1);
}

// A link that comes up by itself under the open popup must not sign the player in; that waits for
// the button.
TEST(TrivellaLiveness, AConnectWhileThePopupMarksTheLinkDownOnlyEnablesItsButton) {
  ServerScene s({"--heartbeat", "silent"});
  s.world.load();
  ASSERT_TRUE(s.seated());
  s.world.signal().setReconetPopUp("test");
  ASSERT_TRUE(s.world.internet().isInternetDisconnected);
  EXPECT_FALSE(s.world.internet().reconnectInteractable);
  s.world.connection().Connect();
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == Enum_SocketState::Connected; }));
  EXPECT_TRUE(s.world.internet().reconnectInteractable);
  // Gives a wrongly sent SIGN_UP time to reach the server before the count is read. The one
  // expected is from the first seating.
  s.world.run(0.3);
  EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
}

// The server holds its heartbeat replies back and releases them on command, so the test decides
// how late each one is.
TEST(TrivellaLiveness, AReplyClearsTheCountsAndGradesTheBars) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.seated());
  TCP_SignalManager& signal = s.world.signal();
  s.command({{"cmd", "hbHold"}, {"hold", true}});
  s.world.advanceGame(1.0);
  s.world.advanceGame(1.0);
  EXPECT_EQ(signal.missPingNetwork, 2);
  // Bounds 0, 150, 300, 600, 1200 ms; the latency counts from the latest heartbeat.
  struct Case {
    double ms;
    Bars bars;
    const char* text;
  };
  // Each bound passed puts out one more bar from the left: 160 is above 150 and loses one, 450 is
  // above 300 and loses two, 700 is above 600 and loses three. Above 1200 no bar is left and the
  // text becomes "__" in place of a number.
  const Case cases[] = {{40, {true, true, true, true}, "40"},
                        {160, {false, true, true, true}, "160"},
                        {450, {false, false, true, true}, "450"},
                        {700, {false, false, false, true}, "700"},
                        {1300, {false, false, false, false}, "__"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    const std::size_t before = s.world.log.count("Latency");
    (void)before;
    // Moves the real clock only. The latency is measured on it, while heartbeats go out on game
    // time, so no new heartbeat restarts the measurement.
    s.world.engine.advanceReal(c.ms / 1000.0);
    s.command({{"cmd", "hbHold"}, {"hold", false}});
    ASSERT_TRUE(s.world.waitFor([&] { return signal.missPingNetwork == 0 && signal.PingCounter == 0; }));
    EXPECT_NEAR(static_cast<double>(signal.Latency), c.ms, 1.0);
    EXPECT_EQ(signal.bars, c.bars);
    if (std::string(c.text) == "__") {
      EXPECT_EQ(signal.latencyText, "__");
    } else {
      EXPECT_NEAR(std::stod(signal.latencyText), c.ms, 1.0);
    }
    // Holding must be switched on before the next heartbeat goes out. Otherwise its reply would
    // come at once and the next case would have nothing to release.
    s.command({{"cmd", "hbHold"}, {"hold", true}});
    s.world.advanceGame(1.0);
  }
}

TEST(TrivellaLiveness, AHeartbeatMessageIsAReplyToo) {
  ServerScene s({"--set", "hbReply=message"});
  s.world.load();
  ASSERT_TRUE(s.seated());
  // Eight heartbeats are more than the six at which a silent server is lost, so the link survives
  // only if the messages really clear the count.
  for (int n = 0; n < 8; ++n) {
    s.world.advanceGame(1.0);
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.signal().missPingNetwork == 0; }));
  }
  EXPECT_FALSE(s.world.log.contains("PING MISS OUT"));
  EXPECT_TRUE(s.world.signal().monitor.running());
}

TEST(TrivellaLiveness, AFailingProbeClosesTheLinkOnceAndOpensThePopupOnce) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.seated());
  // The probe is answered, but with status 500, which counts as a failure. The game server itself
  // goes on working, so it is the client that closes the link.
  s.world.probe(500);
  // SocketErrorTimeout 3 s of game time from the connect.
  s.world.advanceGame(3.0);
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.internet().isInternetPopupOpened; }));
  EXPECT_TRUE(s.world.log.contains("INTERNET OFF / Wifi OFF"));
  EXPECT_EQ(s.world.log.count("OPEN NO INTERNET POPUP"), 1u);
  EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Disconnect);
  EXPECT_FALSE(s.world.internet().reconnectInteractable);
  EXPECT_FALSE(s.world.signal().monitor.running());
  ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
  // The watchdog goes on and changes nothing more; the button does nothing while the probe fails.
  s.world.advanceGame(3.0);
  s.world.advanceGame(3.0);
  s.world.run(0.5);
  EXPECT_EQ(s.world.log.count("OPEN NO INTERNET POPUP"), 1u);
  s.world.internet().OnClick_Reconnect();
  s.world.run(0.5);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_TRUE(s.world.internet().isInternetPopupOpened);
}

TEST(TrivellaLiveness, ADropWithTheProbePassingOpensTheServerTimeoutForm) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.seated());
  s.command({{"cmd", "disconnect"}});
  // The drop has to be known to the client before game time moves on, or the watchdog's check
  // could still find the link up.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == Enum_SocketState::Disconnect; }));
  // No reconnection of the client's own, and the watchdog's next check shows the timeout form.
  s.world.advanceGame(3.0);
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.internet().serverTimeoutShown; }));
  EXPECT_EQ(s.world.internet().shownMessage, "The game server is not answering. Please reconnect.");
  // The probe passes here, so the button is usable as soon as the form opens, unlike after a
  // failing probe.
  EXPECT_TRUE(s.world.internet().reconnectInteractable);
  EXPECT_EQ(s.count("connection"), 1u);
  s.world.internet().OnClick_Reconnect();
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  EXPECT_EQ(s.count("connection"), 2u);
}

TEST(TrivellaLiveness, TheBackgroundClosesAndTheReturnReconnectsOnlyWhenOnline) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online);
    ServerScene s;
    s.world.load();
    ASSERT_TRUE(s.seated());
    s.world.engine.background();
    // A frame of zero length lets the client handle the change to the background without any game
    // time passing.
    s.world.engine.stepFrame(0);
    // The server receives APP_MINORMAX although the client ends up disconnected, so the request
    // must go out before the socket is closed.
    ASSERT_TRUE(s.waitForCount("request", "APP_MINORMAX", 1));
    EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Disconnect);
    EXPECT_TRUE(s.world.network.rejoin->isPlayerMinMax);
    EXPECT_TRUE(s.world.hud().loadingShown);
    // The probe has to fail before the return, since the return decides by it whether to connect
    // again.
    if (!online) s.world.probeFails();
    s.world.engine.foreground();
    s.world.run(0.5);
    if (online) {
      ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
      EXPECT_EQ(s.count("connection"), 2u);
      ASSERT_TRUE(s.world.waitFor([&] { return !s.world.network.rejoin->isPlayerMinMax; }));
    } else {
      EXPECT_EQ(s.count("connection"), 1u);
    }
  }
}

}  // namespace
}  // namespace TeenPatti::testing
