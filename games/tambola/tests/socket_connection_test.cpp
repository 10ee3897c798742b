// The game connection against the scripted Tambola server: the handshake and the sign-up in both
// modes, the URL rules, both ways back after a drop (one sign-up per connect), the watchdog and
// the network, the background, the retry of the no-player popup, and the leave.
#include <gtest/gtest.h>

#include <fstream>

#include "recording_table.h"
#include "scripted_server.h"
#include "tolvi/host/host_bridge.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

// Runs the real connection against the scripted server, with a recording table in place of the
// play screen. The server comes before the world because the world is built with its port.
class ServerScene {
 public:
  explicit ServerScene(std::vector<std::string> args = {}) : server(std::move(args)), world(server.port()) {}

  // Nothing connects until this is called, so a test can first write files or change the
  // configuration. The settings can be edited on the way in.
  void load(const std::function<void(json&)>& editSettings = {}) { world.load(&table, editSettings); }
  // The step of 0 holds game time still, so waiting here does not bring the watchdog's next tick
  // closer.
  bool connected() {
    return world.waitFor([&] { return world.connection().socketState == SocketConnectionState::CONNECTED; }, 0);
  }
  // By default game time moves on with the wait, and the watchdog with it. Pass 0 where a tick
  // would disturb the test.
  bool waitFor(std::string_view event, std::string_view name, std::size_t n, double dt = 1.0 / 60.0) {
    return server.waitForCount(world, event, name, n, dt);
  }
  std::vector<json> signUps() const { return server.events("request", "SIGN_UP"); }

  ScriptedServer server;
  TambolaWorld world;
  RecordingTable table;
};

TEST(TambolaConnection, HostModeSendsTheTokenInTheHandshakeAndOneSignUp) {
  ServerScene s;
  ASSERT_TRUE(s.server.started());
  s.load();
  ASSERT_TRUE(s.waitFor("connection", {}, 1));
  // The whole auth object is compared, so nothing but the token may travel in it.
  EXPECT_EQ(s.server.events("connection")[0]["auth"], json({{"token", kAccessToken}}));
  EXPECT_EQ(s.server.events("connection")[0]["transport"], "websocket");
  ASSERT_TRUE(s.waitFor("request", "SIGN_UP", 1));
  const json signUp = s.signUps()[0];
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  // The text is compared as sent and not as parsed JSON, so the order of the fields and their form
  // count too: entryFee is the number 10.0, ticket the string 3.
  EXPECT_EQ(signUp["raw"],
            R"({"data":{"userId":"user-14","userName":"Asha","userProfile":"http://127.0.0.1/asha.png","entryFee":10.0,)"
            R"("ticket":"3","token":"tambola-handshake-token-8c2f41","lobbyId":"lobby-tb-1","gameId":"game-tb",)"
            R"("isFTUE":true,"projectType":"tolvi","gameModeId":"mode-3"}})");
  EXPECT_TRUE(s.table.has("PlayClip(Welcome)"));

  ASSERT_TRUE(s.world.waitFor([&] { return s.world.state() == GameState::WAITING; }));
  EXPECT_EQ(s.world.manager().myUserId, kUserId);
  EXPECT_EQ(s.world.connection().socketState, SocketConnectionState::CONNECTED);
  // Three more seconds give the watchdog time to tick. On a healthy connection it must add neither
  // a connection nor a sign-up.
  s.world.run(3);
  EXPECT_EQ(s.signUps().size(), 1u);
  EXPECT_EQ(s.server.count("connection"), 1u);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(TambolaConnection, DeveloperModeSignsUpWithTheSampleValuesAndTheDeveloperToken) {
  // The developer file is optional. Without it the sign-up still goes out, with an empty token and
  // a line in the log.
  for (bool withFile : {true, false}) {
    SCOPED_TRACE(withFile ? "with the developer file" : "without it");
    ServerScene s;
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before loading can read it.
    if (withFile) std::ofstream(s.world.scope.data() / "tambola-developer.json") << R"({"token": "dev-token-5531"})";
    const std::string url = "http://127.0.0.1:" + std::to_string(s.server.port());
    s.load([&](json& settings) {
      settings["isGameRunOnSDK"] = false;
      settings["serverType"] = "Dev";
      // Only the second address leads to the server, so a successful sign-up shows that Dev picks
      // that entry.
      settings["allsocketURL"] = {"http://127.0.0.1:1", url, "", ""};
    });
    ASSERT_TRUE(s.waitFor("request", "SIGN_UP", 1));
    // In this mode the handshake carries no auth; the token appears only in the sign-up's data.
    EXPECT_TRUE(s.server.events("connection")[0]["auth"].is_null());
    const json signUp = s.signUps()[0];
    EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
    const json data = signUp["data"];
    EXPECT_EQ(data["userId"], tolvi::testkit::kTestDeviceId);
    // The device id serves as the user id, and its first five characters as the name.
    EXPECT_EQ(data["userName"], std::string(tolvi::testkit::kTestDeviceId).substr(0, 5));
    EXPECT_EQ(data["entryFee"], 10.0);
    EXPECT_EQ(data["ticket"], "3");
    EXPECT_EQ(data["token"], withFile ? "dev-token-5531" : "");
    // For these two ids only the length is fixed, not the content.
    EXPECT_EQ(data["lobbyId"].get<std::string>().size(), 26u);
    EXPECT_EQ(data["gameId"].get<std::string>().size(), 17u);
    EXPECT_EQ(data["isFTUE"], false);
    EXPECT_EQ(data["projectType"], "");
    EXPECT_EQ(data["gameModeId"], "");
    EXPECT_EQ(s.world.connection().socketURL, url + "/socket.io/");
    EXPECT_TRUE(s.world.log.clean("dev-token-5531"));
    // Both sides are booleans: the log line must be there without the file and absent with it.
    EXPECT_EQ(s.world.log.contains("the sign-up carries no token"), !withFile);
  }
}

TEST(TambolaConnection, TheAddressFollowsThePortAndThePathIsAddedOnce) {
  struct Case {
    std::string host, port, url;
  };
  // A port of 0 or a blank one adds nothing to the host, 3001 is appended, and a host that already
  // contains the socket path is left alone.
  const Case cases[] = {{"http://127.0.0.1", "0", "http://127.0.0.1/socket.io/"},
                        {"http://127.0.0.1", "3001", "http://127.0.0.1:3001/socket.io/"},
                        {"http://127.0.0.1", " ", "http://127.0.0.1/socket.io/"},
                        {"http://127.0.0.1/socket.io/x", "0", "http://127.0.0.1/socket.io/x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + " " + c.port);
    TambolaWorld world;
    world.config().socketDetails.hostURL = c.host;
    world.config().socketDetails.portNumber = c.port;
    RecordingTable table;
    world.load(&table);
    EXPECT_EQ(world.connection().socketURL, c.url);
    // Refused at once: the next attempts keep the stored address as it is.
    world.waitFor([&] { return world.connection().socketState == SocketConnectionState::ERROR; }, 0);
    // This is long enough for two watchdog ticks of two seconds. Each new attempt starts from the
    // stored address, so a path added per attempt would show up here as a doubled one.
    world.run(4.1);
    EXPECT_EQ(world.connection().socketURL, c.url);
    // Ends the retries of this case before the next world is built.
    world.connection().link.close();
  }
}

TEST(TambolaConnection, AnAddressThatCannotBeUsedShowsTheErrorPopupWhoseButtonEndsTheRun) {
  // The three ports fail for different reasons: a letter in the number, a negative value, and one
  // above the highest port, 65535.
  for (const char* port : {"30a1", "-5", "70000"}) {
    SCOPED_TRACE(port);
    TambolaWorld world;
    world.config().socketDetails.portNumber = port;
    RecordingTable table;
    world.load(&table);
    world.run(3);
    // Even after three seconds no manager exists, so the watchdog did not try the unusable address
    // either.
    EXPECT_FALSE(world.connection().link.manager());
    EXPECT_TRUE(world.shown(path::kError));
    EXPECT_EQ(world.text(std::string(path::kError) + "/Box/Content"),
              "The game server's address is not valid. Please go back and try again.");
    EXPECT_TRUE(world.log.contains("the configuration's server address cannot be used"));
    ASSERT_TRUE(world.driver.tap(std::string(path::kError) + "/Box/Exit"));
    EXPECT_EQ(world.scope.activity().ending(), tolvi::host::Ending::Finished);
  }
}

TEST(TambolaConnection, AfterADropTheClientsOwnReconnectionSignsUpOnce) {
  // With a minute between balls, no new ball arrives to disturb the reconnection.
  ServerScene s({"--timer", "ball=60000"});
  s.load();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.state() == GameState::WAITING; }));
  s.server.command({{"cmd", "drop"}});
  // Waiting without game time keeps the watchdog from ticking before the time scale is set to 0.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketConnectionState::DISCONNECT; }, 0));
  // Game time stands, so the watchdog cannot be the one that reconnects.
  s.world.engine.setTimeScale(0);
  // The frames still have a length, but none of it becomes game time, so only a reconnection that
  // runs without game time can produce the second sign-up.
  ASSERT_TRUE(s.waitFor("request", "SIGN_UP", 2, 0.05));
  s.world.run(2);
  s.world.engine.setTimeScale(1);
  // With game time running again the watchdog ticks on the restored connection. The counts below
  // show that it leaves that connection alone.
  s.world.run(4);
  EXPECT_EQ(s.signUps().size(), 2u);
  EXPECT_EQ(s.server.count("connection"), 2u);
  EXPECT_EQ(s.world.connection().connectCount, 2);
  // The server answers the second sign-up with a snapshot, as the player already has a seat at the
  // table.
  ASSERT_TRUE(s.waitFor("sent", "RE_JOIN", 1));
}

TEST(TambolaConnection, AServerDisconnectIsReopenedByTheWatchdogAndTheOldManagerStaysClosed) {
  ServerScene s({"--timer", "ball=60000"});
  s.load();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.state() == GameState::WAITING; }));

  // The server ends the session: the client does not come back by itself, the watchdog does.
  s.server.command({{"cmd", "disconnect"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketConnectionState::DISCONNECT; }, 0));
  // Steps of 0.1 s move game time on, which the watchdog needs for its tick.
  ASSERT_TRUE(s.waitFor("request", "SIGN_UP", 2, 0.1));
  EXPECT_TRUE(s.world.log.contains("SocketConnectionStart"));

  // A drop leaves the manager retrying by itself; the watchdog's tick comes first and replaces
  // it, and the old one never connects again.
  ASSERT_TRUE(s.connected());
  s.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketConnectionState::DISCONNECT; }, 0));
  // Game time jumps by one whole watchdog interval and a single frame of length 0 follows, so the
  // tick runs before the dropped manager's own retry is due.
  s.world.engine.advanceGame(2);
  s.world.frame(0);
  EXPECT_EQ(s.world.connection().socketState, SocketConnectionState::CONNECTING);
  ASSERT_TRUE(s.waitFor("request", "SIGN_UP", 3, 0.05));
  // Eight seconds give the replaced manager time to retry if it were still alive. Three
  // connections are expected: the first, the one after the disconnect and the one after the drop.
  s.world.run(8, 0.05);
  EXPECT_EQ(s.server.count("connection"), 3u);
  EXPECT_EQ(s.signUps().size(), 3u);
  EXPECT_EQ(s.world.connection().connectCount, 3);
}

TEST(TambolaConnection, WithoutANetworkThePopupShowsAndTheWayBackSignsUpAgain) {
  ServerScene s({"--timer", "ball=60000"});
  s.load();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.state() == GameState::WAITING; }));
  s.world.scope.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  // Just over two seconds, so that one watchdog tick falls into the wait and finds the network
  // gone.
  s.world.run(2.1);
  EXPECT_TRUE(s.world.shown(path::kNoInternet));
  // The client closes the connection itself on that tick. The server is still reachable in the
  // test, so it sees the disconnect.
  ASSERT_TRUE(s.waitFor("disconnect", {}, 1, 0));
  // Further ticks without a network must not try to connect, so the count stays at 1.
  s.world.run(4);
  EXPECT_TRUE(s.world.shown(path::kNoInternet));
  EXPECT_EQ(s.server.count("connection"), 1u);

  s.world.scope.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  // The tick that finds the network opens the connection; its connect event comes later.
  for (int i = 0; i < 150 && s.world.connection().socketState != SocketConnectionState::CONNECTING; ++i) s.world.frame();
  // At this point the connection is only being opened. The popup has already given way to the
  // loading screen, which can show because the state moved past its first value earlier.
  EXPECT_FALSE(s.world.shown(path::kNoInternet));
  EXPECT_TRUE(s.world.shown(path::kLoading));
  EXPECT_EQ(s.world.text(path::kLoadingText), "Loading...");
  ASSERT_TRUE(s.waitFor("request", "SIGN_UP", 2, 0));
  ASSERT_TRUE(s.connected());
  EXPECT_FALSE(s.world.shown(path::kLoading));
}

TEST(TambolaConnection, TheBackgroundKeepsTheFirstConnectionAndClosesALaterOne) {
  // The server answers the sign-up but starts no table, so the state stays at FTUE, the case in
  // which the background must leave the connection alone.
  ServerScene s({"--set", "startTable=false"});
  s.load();
  ASSERT_TRUE(s.connected());
  ASSERT_TRUE(s.waitFor("sent", "SIGN_UP", 1, 0));
  s.world.run(0.2);
  ASSERT_EQ(s.world.state(), GameState::FTUE);
  s.world.engine.background();
  s.world.run(1);
  s.world.engine.foreground();
  s.world.run(3);
  EXPECT_EQ(s.server.count("disconnect"), 0u);
  EXPECT_TRUE(s.world.connection().watchdog.running());
  EXPECT_EQ(s.signUps().size(), 1u);

  // Once a message moved the state, the background closes the connection and stops the watchdog.
  s.server.command({{"cmd", "set"}, {"startTable", true}});
  // A sign-up sent by hand on the same connection makes the server start the table. It is the
  // second of the three counted below.
  s.world.connection().SendSignUp();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.state() == GameState::WAITING; }));
  s.world.engine.background();
  // One frame lets the closing take effect before the server is asked about it.
  s.world.frame();
  ASSERT_TRUE(s.waitFor("disconnect", {}, 1, 0));
  EXPECT_FALSE(s.world.connection().watchdog.running());
  EXPECT_EQ(s.world.connection().socketState, SocketConnectionState::DISCONNECT);
  s.world.engine.foreground();
  // Coming back opens a new connection with its own sign-up: three sign-ups in all, but only two
  // connections.
  ASSERT_TRUE(s.waitFor("request", "SIGN_UP", 3, 0.05));
  ASSERT_TRUE(s.waitFor("sent", "RE_JOIN", 1, 0.05));
  EXPECT_EQ(s.server.count("connection"), 2u);
}

TEST(TambolaConnection, TheNoPlayerPopupsRetrySignsUpAgainOnTheSameConnection) {
  ServerScene s({"--set", "noPlayer=true"});
  s.load();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.shown(path::kNoPlayer); }));
  EXPECT_EQ(s.world.text(std::string(path::kNoPlayer) + "/Box/Content"), "No other player joined the table. Please try again.");
  ASSERT_TRUE(s.world.driver.tap(std::string(path::kNoPlayer) + "/Box/Retry"));
  EXPECT_FALSE(s.world.shown(path::kNoPlayer));
  // The retry must send its sign-up without any game time passing, so no watchdog tick can be
  // behind it.
  ASSERT_TRUE(s.waitFor("request", "SIGN_UP", 2, 0));
  // The second sign-up leads to a table, so the popup's answer does not repeat itself.
  ASSERT_TRUE(s.waitFor("sent", "SELECT_TABLE", 1));
  EXPECT_EQ(s.server.count("connection"), 1u);
  EXPECT_FALSE(s.signUps()[1].contains("problems"));
}

TEST(TambolaConnection, TheLeaveIsAskedAndOnlyAGrantedLeaveEndsTheRun) {
  // The server starts out refusing to let the player go; the answer is switched further down.
  ServerScene s({"--timer", "ball=60000", "--set", "leave=false"});
  s.load();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.state() == GameState::RUN; }));
  s.world.driver.back();
  ASSERT_TRUE(s.world.shown(path::kLeave));
  ASSERT_TRUE(s.world.driver.tap(std::string(path::kLeave) + "/Box/Yes"));
  ASSERT_TRUE(s.waitFor("sent", "LEAVE_TABLE", 1));
  // The refusal has been sent but may not have been handled yet. Half a second gives the client
  // time to act on it before the panel is checked.
  s.world.run(0.5);
  EXPECT_EQ(s.server.events("request", "LEAVE_TABLE")[0]["raw"], R"({"data":{}})");
  EXPECT_TRUE(s.world.shown(path::kLeave));
  EXPECT_EQ(s.world.scope.activity().ending(), tolvi::host::Ending::None);

  // The panel is still open after the refusal, so the same button is tapped again without the back
  // key. This makes two requests, of which only the granted one ends the run.
  s.server.command({{"cmd", "set"}, {"leave", true}});
  ASSERT_TRUE(s.world.driver.tap(std::string(path::kLeave) + "/Box/Yes"));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.scope.activity().ending() == tolvi::host::Ending::Finished; }));
  EXPECT_EQ(s.server.count("request", "LEAVE_TABLE"), 2u);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Tambola::testing
