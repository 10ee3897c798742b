// The game connection against the scripted Dominoes server: the handshake, the sign-up on every
// connect with its fromBack flag and its answer time, drops, the background, no network, the
// address rule and the token.
#include <gtest/gtest.h>

#include "server_scene.h"

namespace Dominoes::testing {
namespace {

// Runs the game's connection against a scripted server and compares what the server recorded with
// the client's own state. A scene is loaded, the server's events are awaited, and then a drop, a
// trip to the background, a silent server or a lost network disturbs the connection. Each
// sign-up's fromBack flag tells which path led to it. Server commands that shape an answer have to
// be sent before the sign-up they are meant for. The address test needs no server and works on a
// plain world.
TEST(DominoesConnection, TheHandshakeCarriesTheTokenAndTheSignUpTheConfiguration) {
  ServerScene s;
  ASSERT_TRUE(s.server.started());
  s.world.load();
  EXPECT_EQ(s.world.gm().CurrentScreen, kSplashScreen);
  ASSERT_TRUE(s.waitForCount("connection", {}, 1));
  const json connection = s.events("connection")[0];
  // Compares the whole auth object, so an extra key beside the token fails too.
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}}));
  EXPECT_EQ(connection["transport"], "websocket");
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
  const json signUp = s.events("request", "SIGNUP")[0];
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  EXPECT_TRUE(signUp["ack"].get<bool>());
  EXPECT_EQ(signUp["data"]["userId"], kUserId);
  EXPECT_EQ(signUp["data"]["fromBack"], false);
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  EXPECT_EQ(s.world.connection().socketState, DominoesSocketState::Connect);
  EXPECT_EQ(s.world.requests().tableId, "dom-table-1");
  EXPECT_EQ(s.world.requests().userId, kUserId);
  EXPECT_EQ(s.world.gm().entryFeeTxt->text(), "\u20B9 10");
  EXPECT_EQ(s.world.connection().SocketUrl, "http://127.0.0.1:" + std::to_string(s.server.port()) + "/socket.io/");
  // Logged, never with the token; the request logs but not the heartbeat.
  EXPECT_TRUE(s.world.log.contains("SendDataACK || Connect || SIGNUP"));
  // Gives the client time to run and log before the absence of heartbeat lines is checked; without
  // it those checks would prove little.
  s.world.advanceReal(2.0);
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("ReceiveData || JOIN_TABLE"); }));
  EXPECT_FALSE(s.world.log.contains("SendEventData || Connect || HEART_BEAT"));
  EXPECT_FALSE(s.world.log.contains("SendEventData || Running || HEART_BEAT"));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

// Four sign-ups give false, true only for the third: the first connect, a drop, the return from
// the background, another drop. The fourth shows that the flag is used up by one sign-up and does
// not stick.
TEST(DominoesConnection, FromBackIsTrueOnlyInTheFirstSignUpAfterAForcedClose) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signUps(1));
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  // The client's own reconnection after a drop signs up again with false.
  s.command({{"cmd", "drop"}});
  ASSERT_TRUE(s.signUps(2));
  // Background on the matchmaking screen: closed, no scene reload; the return opens a new one.
  s.world.engine.background();
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.connection().isApplicationPaused);
  // With no reconnection running while paused, the third sign-up can come only from the return to
  // the foreground.
  EXPECT_FALSE(s.world.connection().reconnectionCorotine);
  s.world.engine.foreground();
  ASSERT_TRUE(s.signUps(3));
  EXPECT_FALSE(s.world.connection().isApplicationPaused);
  // A return while nothing is paused starts nothing.
  s.world.engine.foreground();
  s.command({{"cmd", "drop"}});
  ASSERT_TRUE(s.signUps(4));
  // Leaves time for a surplus sign-up to arrive, so that the exact list and the count of four
  // connections below would catch it.
  s.world.advanceReal(0.2);
  EXPECT_EQ(s.fromBacks(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(s.count("connection"), 4u);
}

TEST(DominoesConnection, AnUnansweredSignUpStartsTheConnectionAgain) {
  ServerScene s;
  // Sent before the load, so that the very first sign-up goes unanswered; with a count of 1 the
  // second is answered again.
  s.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 1}});
  s.world.load();
  ASSERT_TRUE(s.firstSignUp());
  EXPECT_TRUE(s.world.connection().signUpPending());
  // Just short of the 5 s limit: at 4.9 s there is still one connection, and the next 0.1 s
  // reaches the limit and opens the second.
  s.world.advanceReal(4.9);
  EXPECT_EQ(s.count("connection"), 1u);
  s.world.advanceReal(0.1);
  ASSERT_TRUE(s.signUps(2));
  // Giving up on an answer counts as a forced close, hence true for the second sign-up.
  EXPECT_EQ(s.fromBacks(), (std::vector<bool>{false, true}));
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  EXPECT_FALSE(s.world.connection().signUpPending());
  EXPECT_TRUE(s.world.log.contains("SIGNUP || no answer in 5 s"));
}

TEST(DominoesConnection, WithoutANetworkThePanelShowsUntilOneIsBack) {
  ServerScene s;
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  s.world.load();
  EXPECT_FALSE(s.world.gm().noInternetPopupShown());
  s.world.advanceReal(0.1);
  EXPECT_TRUE(s.world.gm().noInternetPopupShown());
  s.world.advanceReal(1.0);
  EXPECT_EQ(s.count("connection"), 0u);
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  s.world.advanceReal(0.1);
  ASSERT_TRUE(s.signUps(1));
  // Waited for separately, since the server can record the sign-up before the client has hidden
  // the panel.
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.gm().noInternetPopupShown(); }));
}

TEST(DominoesConnection, TheAddressRule) {
  struct Case {
    std::string port;
    bool host;
    std::string scene;
    std::string expected;
  };
  // With the host flag set, the configured host is used: port "0" adds no port, "3000" becomes
  // ":3000". Without it the scene's address wins, although the host is still configured; the
  // socket path is added only where it is missing, and a query stays as it is.
  const Case cases[] = {{"0", true, "", "http://10.0.0.5/socket.io/"},
                        {"3000", true, "", "http://10.0.0.5:3000/socket.io/"},
                        {"", false, "http://dev.example:4000/socket.io/?x=1", "http://dev.example:4000/socket.io/?x=1"},
                        {"", false, "http://dev.example:4000", "http://dev.example:4000/socket.io/"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    DominoesWorld world;
    world.config().socketDetails.hostURL = "http://10.0.0.5";
    world.config().socketDetails.portNumber = c.port;
    world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
    world.load([&](nlohmann::json& settings) {
      settings["isGameRunOnSDK"] = c.host;
      settings["SocketUrl"] = c.scene;
    });
    // The second pass starts with SocketUrl already filled in by the first, and must not add the
    // port or the path again.
    for (int attempt = 0; attempt < 2; ++attempt) {
      world.connection().StartSocketConnection();
      world.connection().SocketConnectionStart(world.connection().SocketUrl);
      EXPECT_EQ(world.connection().SocketUrl, c.expected);
    }
  }
}

TEST(DominoesConnection, BackgroundOnTheBoardReloadsTheSceneAndShowsTheRejoinPanel) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  // Set by hand, without a deal: the current screen is enough to make the background trip reload
  // the scene.
  s.world.gm().ChangeScreen(kGameBoardScreen);
  // Sent after the matchmaking screen has shown, so the silence falls on the sign-up after the
  // return and not on the first.
  s.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 1}});
  s.world.engine.background();
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.connection().isApplicationPaused);
  s.world.engine.foreground();
  // The reload runs once the app is back; the connection and its state survive it.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.builds == 2 && s.world.rejoin().loadingShown(); }));
  EXPECT_EQ(s.world.gm().CurrentScreen, kGameBoardScreen);
  ASSERT_TRUE(s.signUps(2));
  EXPECT_EQ(s.fromBacks(), (std::vector<bool>{false, true}));
  // Unanswered, the panel stays; a new-table answer hides it.
  s.world.advanceReal(1.0);
  EXPECT_TRUE(s.world.rejoin().loadingShown());
  // Handed straight to the receiver, as the server keeps silent here. Only the user id is filled
  // in, which is enough to be taken as a new table.
  SIGNUPDATA answer;
  answer.data.SIGNUP.userId = kUserId;
  s.world.receiver().SignUpReceiveData(answer);
  EXPECT_FALSE(s.world.rejoin().loadingShown());
  EXPECT_EQ(s.world.gm().CurrentScreen, kMatchMakingScreen);
}

}  // namespace
}  // namespace Dominoes::testing
