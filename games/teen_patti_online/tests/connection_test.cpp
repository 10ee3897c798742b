// The game connection against the scripted server: the handshake and the sign-up body, the buy-in
// that follows a fresh answer only, the sign-up's guard and retries, failures with and without the
// popup, "res", the port rule, the exit and the token.
#include <gtest/gtest.h>

#include "server_scene.h"

namespace TeenPatti::testing {
namespace {

TEST(TrivellaConnection, TheRoadFromTheHandshakeToTheSeat) {
  ServerScene s;
  ASSERT_TRUE(s.server.node.started());
  s.world.load();
  ASSERT_TRUE(s.waitForCount("connection", {}, 1));
  const json connection = s.events("connection")[0];
  EXPECT_EQ(connection["auth"], json::object());
  EXPECT_EQ(connection["transport"], "websocket");
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 1));
  const json signUp = s.events("request", "SIGN_UP")[0];
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  // Keys in their order, player counts as integers, the stake and the fee as numbers.
  EXPECT_EQ(signUp["raw"].get<std::string>(),
            std::string(R"({"userName":"Asha","userId":"user-asha","isFTUE":false,"deviceId":")") + tolvi::testkit::kTestDeviceId +
                R"(","gameId":"game-tp","lobbyId":"lobby-tp","minPlayer":2,"totalPlayer":6,"accessToken":")" + kAccessToken +
                R"(","profilePicture":"http://127.0.0.1/asha.png","stakeAmount":50.5,"entryFee":100,"projectType":"tolvi"})");

  ASSERT_TRUE(s.seated());
  EXPECT_EQ(s.events("request", "SELECT_AVAILABLE_CHIP")[0]["data"], json({{"amount", "100.00"}}));
  EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Connected);
  EXPECT_TRUE(s.world.table.has("SetBuyInPanelData(3,false)"));
  EXPECT_TRUE(s.world.table.has("FadeOutBuyInPanel"));
  EXPECT_FALSE(s.world.hud().loadingShown);
  // The answer went out of the queue; the guard is off.
  EXPECT_EQ(s.world.connection()._requestQueue.find("SIGN_UP"), nullptr);
  EXPECT_FALSE(s.world.connection().signUpGuardPending());
  // The round countdown of START_GAME_TIMER_INFO: 5 s, one a second of real time.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("StartRoundTimer"); }));
  ASSERT_TRUE(s.world.hud().countdownRunning());
  EXPECT_EQ(s.world.hud().tempMsg, "The next hand starts in 5 s");
  s.world.run(1.05);
  EXPECT_EQ(s.world.hud().tempMsg, "The next hand starts in 4 s");
  s.world.run(4.1);
  EXPECT_FALSE(s.world.hud().countdownRunning());
  EXPECT_EQ(s.world.hud().timeCount, 0);
  // The sign-up was logged, the server's answer too: neither shows the token.
  EXPECT_TRUE(s.world.log.contains("SendDataToSocket || SIGN_UP"));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(TrivellaConnection, OnlyAFreshAnswerAsksForTheBuyIn) {
  for (const char* answer : {"ftue", "reconnection"}) {
    SCOPED_TRACE(answer);
    ServerScene s({"--set", std::string("answer=") + answer});
    s.world.load();
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("HideBuyPanels"); }));
    s.world.run(0.5);
    EXPECT_EQ(s.count("request", "SELECT_AVAILABLE_CHIP"), 0u);
    if (std::string(answer) == "ftue") {
      EXPECT_TRUE(s.world.table.has("StartFTUE"));
      EXPECT_FALSE(s.world.hud().headerShown);
      EXPECT_FALSE(s.world.table.has("SelectChipsSlider"));
    } else {
      // The same text again, as the snapshot.
      EXPECT_TRUE(s.world.table.has("SelectChipsSlider"));
      EXPECT_TRUE(s.world.network.rejoin->isRejoin);
      EXPECT_FALSE(s.world.table.has("SetBuyInPanelData(3,false)"));
    }
  }
}

TEST(TrivellaConnection, AnUnansweredSignUpIsSentThreeTimesThenTheLinkIsLost) {
  ServerScene s({"--signup", "never"});
  s.world.load();
  for (std::size_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", n));
    // NetworkPingTime 3 + 2 s of game time, then a re-send 1 s later.
    EXPECT_TRUE(s.world.connection().signUpGuardPending());
    s.world.advanceGame(4.9);
    EXPECT_EQ(s.count("request", "SIGN_UP"), n);
    s.world.advanceGame(0.1);
    if (n < 3) {
      EXPECT_EQ(s.world.connection()._requestQueue.find("SIGN_UP")->TryCount, static_cast<int>(n) + 1);
      s.world.advanceGame(1.0);
    }
  }
  EXPECT_TRUE(s.world.log.contains("Request send limit exceeded"));
  EXPECT_TRUE(s.world.internet().isInternetPopupOpened);
  EXPECT_FALSE(s.world.internet().reconnectInteractable);
  EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Disconnect);
  EXPECT_FALSE(s.world.signal().monitor.running());
  EXPECT_FALSE(s.world.network.watchdog->running());
  s.world.advanceGame(10);
  EXPECT_EQ(s.count("request", "SIGN_UP"), 3u);
}

TEST(TrivellaConnection, AFailedSignUpShowsThePopupUnlessBlockedAndIsRetried) {
  for (bool block : {false, true}) {
    SCOPED_TRACE(block);
    ServerScene s({"--signup", "refuse:503", "--set", std::string("blockPopup=") + (block ? "true" : "false")});
    s.world.load();
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("**** ERROR OCCURS ****"); }));
    EXPECT_EQ(s.world.hud().popupAnim_ErrorPanel->message(), block ? "" : "Sign-up refused (503)");
    EXPECT_FALSE(s.world.table.has("SelectChipsSlider"));
    // A re-send 1 s later, no guard in between.
    s.world.advanceGame(0.99);
    EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
    s.world.advanceGame(0.02);
    ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  }
}

TEST(TrivellaConnection, ALateAnswerWithinTheGuardIsTakenAndNothingIsResent) {
  ServerScene s({"--signup", "delay:300"});
  s.world.load();
  ASSERT_TRUE(s.seated());
  s.world.advanceGame(10);
  EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
  EXPECT_EQ(s.count("connection"), 1u);
}

TEST(TrivellaConnection, TheServersResEventIsAnswered) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.seated());
  s.command({{"cmd", "emit"}, {"event", "res"}, {"args", {"hello"}}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("res || hello"); }));
}

TEST(TrivellaConnection, APortThatIsNoIntegerOpensNothingAndSaysSo) {
  TrivellaWorld world;
  world.config().socketDetails.portNumber = "80a";
  world.load();
  world.run(0.5);
  EXPECT_FALSE(world.connection().hasManager());
  EXPECT_TRUE(world.log.contains("is no decimal integer"));
  EXPECT_TRUE(world.hud().popupAnim_ErrorPanel->IsPopUpOpen());
}

TEST(TrivellaConnection, TheExitLeavesOnlyOnASuccessfulAnswerAndQuitsTheApplication) {
  ServerScene s({"--set", "leaveFails=true"});
  s.world.load();
  ASSERT_TRUE(s.seated());
  TCP_OnPlayerLeft& leave = *s.world.network.leave;
  leave.OnClick_ExitButton();
  EXPECT_EQ(leave.popup_ExitPopupAnim->message(), "Do you really want to leave the table?");
  leave.OnClick_LeavedButton();
  ASSERT_TRUE(s.waitForCount("ack", "LEAVE_LOBBY", 1));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("Ack_LeaveButton"); }));
  EXPECT_FALSE(leave.exited);
  EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Connected);

  s.command({{"cmd", "set"}, {"leaveFails", false}});
  leave.OnClick_ExitButton();
  leave.OnClick_LeavedButton();
  // The quit ends the run: the scene is torn down at the end of that frame.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.scope.activity().ending() == tolvi::host::Ending::QuitApplication; }));
  EXPECT_TRUE(s.world.table.has("SetResultScreen(false)"));
}

TEST(TrivellaConnection, AnExitWithNoLinkUpQuitsAtOnce) {
  TrivellaWorld world;  // no server on port 1
  world.load();
  world.network.leave->OnClick_LeavedButton();
  EXPECT_TRUE(world.network.leave->exited);
  EXPECT_TRUE(world.scope.activity().ending() == tolvi::host::Ending::QuitApplication);
}

}  // namespace
}  // namespace TeenPatti::testing
