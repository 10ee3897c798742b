// The signal monitor: pings only while connected, misses in a row, the popups it gives up with,
// the reconnect that follows, and the grading of each acknowledged ping.

#include <gtest/gtest.h>

#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

// A connection state without a connection: the attempt to the closed port is stopped first.
void pretendOpen(PokerWorld& w) {
  if (w.connection().socket) w.connection().socket->close();
  w.connection().socketState = SocketState::Open;
}

// Real seconds forward, a frame after each.
void real(PokerWorld& w, double seconds) {
  for (double t = 0; t < seconds - 1e-9; t += 1) w.advanceReal(1);
}

TEST(PokerHeartbeat, GradesEachAcknowledgedPing) {
  PokerWorld w;
  w.load();
  w.gs().PongTimer = {0, 100, 200, 400, 1000};
  struct Case {
    std::int64_t ms;
    int colour;
  };
  for (const Case c : {Case{50, 0}, Case{150, 1}, Case{399, 2}, Case{999, 3}, Case{1000, -1}, Case{0, 0}}) {
    w.signal().Shownetwork(c.ms);
    EXPECT_EQ(w.signal().shownColor, c.colour) << c.ms;
  }
  w.gs().PongTimer = {10, 100, 200, 400, 1000};
  w.signal().Shownetwork(5);
  EXPECT_EQ(w.signal().shownColor, -1);
  EXPECT_EQ(w.table.calls.back(), "SetNetworkIndicator()");
  w.signal().Shownetwork(20);
  EXPECT_EQ(w.table.calls.back(), "SetNetworkIndicator(#32CD32)");
}

TEST(PokerHeartbeat, FiveMissesInARowGiveUpFourDoNot) {
  PokerWorld w;
  w.load();
  pretendOpen(w);  // no server: the pings go nowhere
  real(w, 5);
  auto missFor = [&](int n) {
    for (int i = 0; i < n; ++i) real(w, 1);
  };
  missFor(4);
  EXPECT_EQ(w.connection().pingMissCounter, 4);
  w.connection().HeartBeatAcknowledgement("{}");
  EXPECT_EQ(w.connection().socketState, SocketState::Running);
  EXPECT_EQ(w.connection().pingMissCounter, 0);
  missFor(5);
  EXPECT_EQ(w.connection().pingMissCounter, 4);
  EXPECT_FALSE(w.table.commonPopupShowing);
  missFor(1);
  EXPECT_EQ(w.table.named("ShowCommonPopup("),
            std::vector<std::string>{"ShowCommonPopup(Alert, Your internet is not stable, please check., [Reconnect|green|Reconnect])"});
  EXPECT_TRUE(w.internet().isInternetDisconnected);
  EXPECT_EQ(w.connection().pingMissCounter, 0);
  EXPECT_FALSE(w.connection().heartbeat.running());
}

TEST(PokerHeartbeat, NoPingOutsideOpenAndRunning) {
  PokerWorld w;
  w.load();
  pretendOpen(w);
  for (SocketState state : {SocketState::Error, SocketState::Disconnect, SocketState::Connecting}) {
    w.connection().socketState = state;
    const int sent = w.signal().Network_id;
    real(w, 8);
    EXPECT_EQ(w.signal().Network_id, sent);
    EXPECT_EQ(w.connection().pingMissCounter, 0);
  }
}

TEST(PokerHeartbeat, AMissWithoutNetworkGivesUpAtOnce) {
  PokerWorld w;
  w.load();
  pretendOpen(w);
  real(w, 5);
  w.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  real(w, 1);
  EXPECT_EQ(w.table.named("ShowCommonPopup("),
            std::vector<std::string>{"ShowCommonPopup(Alert, No internet available, [Reconnect|green|Reconnect])"});
  EXPECT_TRUE(w.table.has("SetNoInternetMark(true)"));
  EXPECT_TRUE(w.table.has("SetNetworkIndicator()"));
  // The popup opens once: the first message stays.
  w.internet().Show_Nointernetpopup(Poker_InternetHandler::kUnstable);
  EXPECT_EQ(w.table.named("ShowCommonPopup(").size(), 1u);
}

TEST(PokerHeartbeat, ASilentServerEndsInThePopupAndAReconnectWithOneSignUp) {
  ServerScene s({"--set", "holdRound=true"});
  s.world.load();
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.seated());
  real(w, 6);
  ASSERT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Running; }));
  // The answers come on the server's own time: the colour once one is graded.
  EXPECT_TRUE(w.waitFor([&] { return w.signal().shownColor >= 0; })) << w.signal().shownColor;
  s.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  for (int i = 0; i < 5 && !w.table.commonPopupShowing; ++i) {
    const int sent = w.signal().Network_id;
    real(w, 1);
    ASSERT_TRUE(w.waitFor([&] { return w.signal().Network_id > sent || w.table.commonPopupShowing; }));
  }
  real(w, 1);
  ASSERT_TRUE(w.table.commonPopupShowing);
  EXPECT_TRUE(w.table.has("ShowCommonPopup(Alert, Your internet is not stable, please check., [Reconnect|green|Reconnect])"));
  EXPECT_EQ(w.connection().socketState, SocketState::Disconnect);
  s.command({{"cmd", "heartbeat"}, {"mode", "answer"}});
  w.advanceGame(2);  // the watchdog reconnects
  ASSERT_TRUE(s.waitForCount("signup", "", 2));
  ASSERT_TRUE(w.waitFor([&] { return w.table.count("SetPopupFirstButtonInteractable(true)") > 0; }));
  // The player's "Reconnect" signs up again on the same connection.
  w.table.clear();
  EXPECT_TRUE(w.popup().PopupButtonClick("Reconnect"));
  w.advanceGame(0.02);
  ASSERT_TRUE(s.waitForCount("signup", "", 3));
  EXPECT_EQ(s.count("connection"), 2u);
  EXPECT_TRUE(w.table.has("HideCommonPopup()"));
}

}  // namespace
}  // namespace Merge_Poker::testing
