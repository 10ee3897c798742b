// The game connection against the scripted Bingo server: the handshake and the sign-up, the URL
// rules, the sign-up guard's timeline, a drop, the background, the network going and coming back,
// and the events outside the list.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "recording_table.h"
#include "scripted_server.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

class ServerScene {
 public:
  explicit ServerScene(std::vector<std::string> args = {}) : server(std::move(args)), world(server.port()) {}

  void load(const std::function<void(json&)>& editSettings = {}) { world.load(&table, editSettings); }
  // Frames of no time by default, so that no timer of the client moves meanwhile; a reconnection
  // by the client's own backoff needs its clock to move (`dt`).
  bool connected(std::size_t connections = 1, double dt = 0) {
    return server.waitForCount(world, "connection", {}, connections, dt) &&
           world.waitFor([&] { return world.connection().socketManager.connected(); }, dt);
  }
  bool waitFor(std::string_view event, std::string_view name, std::size_t n, double dt = 1.0 / 60.0) {
    return server.waitForCount(world, event, name, n, dt);
  }
  std::size_t signUpsSent() const { return world.log.count("|| SendDataToSocket || SIGNUP"); }

  ScriptedServer server;
  BingoWorld world;
  RecordingTable table;
};

TEST(BingoConnection, HostModeSendsTheTokenInTheHandshakeAndOneSignUpPerConnect) {
  ServerScene s({"--set", "echoToken=true,startTable=false"});
  ASSERT_TRUE(s.server.started());
  s.server.command({{"cmd", "hold"}, {"timer", "joinGap"}});
  s.load();
  s.world.run(0.3);  // the entry log starts first
  ASSERT_TRUE(s.connected());
  const json connection = s.server.events("connection")[0];
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}}));
  EXPECT_EQ(connection["transport"], "websocket");
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  const json signUp = s.server.events("request", "SIGNUP")[0];
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  EXPECT_EQ(signUp["data"]["acessToken"], kAccessToken);
  // The answer echoes the token under "token" and "acessToken"; neither reaches a log line.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.builder().selfUserID == kUserId; }));
  EXPECT_EQ(s.world.receiver().signUpResponse.Data.token.str(), kAccessToken);
  s.world.run(3);
  EXPECT_EQ(s.server.count("request", "SIGNUP"), 1u);
  EXPECT_EQ(s.world.connection().socketState, SocketConnectionState::RUNNING);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
  // The sign-up is logged without its token (the log layer masks the value besides).
  EXPECT_GE(s.world.log.count(R"("profilePic":"http://127.0.0.1/meera.png","acessToken":"***","entryFee":12)"), 2u);
  const std::string file = Bingo_Log_Saver::current()->_filePath();
  ASSERT_FALSE(file.empty());
  std::ifstream in(file);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("RECVIE EVENT NAME"), std::string::npos);
  EXPECT_NE(saved.find("HEART_BEAT"), std::string::npos);
  EXPECT_EQ(saved.find(kAccessToken), std::string::npos);
}

TEST(BingoConnection, TheUrlFollowsTheModeAndThePathRule) {
  struct Case {
    bool host;
    std::string port, entry, url;
  };
  const Case cases[] = {
      {true, "0", "", "http://127.0.0.1/socket.io/"},
      {true, "3000", "", "http://127.0.0.1:3000/socket.io/"},
      {false, "", "http://10.0.0.5:4000/", "http://10.0.0.5:4000/socket.io/"},
      {false, "", "http://10.0.0.5:4000/socket.io/", "http://10.0.0.5:4000/socket.io/"},
  };
  for (const Case& c : cases) {
    BingoWorld world;
    world.config().socketDetails.portNumber = c.port;
    RecordingTable table;
    world.load(&table, [&](json& settings) {
      settings["isGameRunOnSDK"] = c.host;
      settings["allSocketURl"] = json::array({c.entry});
    });
    world.run(0.1);
    EXPECT_TRUE(world.log.contains("<color=cyan> SocketConnection  URL =></color> " + c.url)) << c.url;
    EXPECT_EQ(world.log.contains("Auth Token  || Recived from backend"), c.host);
  }
}

// The guard tests run long spans of the manual clock in a few milliseconds; the heartbeat on that
// clock would count the server's real-time answers as misses and reconnect, moving the guard.
void noHeartbeat(json& settings) { settings["checkInternetWithHeartBeat"] = false; }

TEST(BingoConnection, TheGuardResendsEveryFourSecondsAndReopensFromTheSixthExpiry) {
  ServerScene s({"--signup", "never"});
  s.load(noHeartbeat);
  ASSERT_TRUE(s.connected());
  EXPECT_EQ(s.signUpsSent(), 1u);
  const double at[] = {4, 8, 12, 16, 20};
  double now = 0;
  for (std::size_t i = 0; i < std::size(at); ++i) {
    s.world.run(at[i] - 0.1 - now);
    EXPECT_EQ(s.signUpsSent(), i + 1) << "before " << at[i];
    s.world.run(0.2);
    now = at[i] + 0.1;
    EXPECT_EQ(s.signUpsSent(), i + 2) << "after " << at[i];
    EXPECT_EQ(s.world.connection().signUpRetryCounter, static_cast<int>(i + 1));
  }
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 6));
  // The sixth expiry closes the connection and opens a new one; its connect event signs up.
  s.world.run(24 - now + 0.1);
  EXPECT_EQ(s.world.connection().signUpRetryCounter, 6);
  ASSERT_TRUE(s.connected(2));
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 7));
  EXPECT_EQ(s.signUpsSent(), 7u);
  EXPECT_TRUE(s.world.connection().isPending("CheakSignUp"));
  EXPECT_EQ(s.server.count("disconnect"), 1u);
  EXPECT_EQ(s.world.log.count("the socket is down"), 0u);
  // Every later expiry reopens again; the count goes on until an answer.
  s.world.run(4.1);
  ASSERT_TRUE(s.connected(3));
  EXPECT_EQ(s.world.connection().signUpRetryCounter, 7);
  s.server.command({{"cmd", "signup"}, {"mode", "answer"}});
  s.world.run(4.1);
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().signUpRetryCounter == 0; }));
  EXPECT_FALSE(s.world.connection().isSignRequested);
}

// A TCP port that takes connections and never answers: a handshake there stays open until the
// client's connect timeout.
class SilentPort {
 public:
  SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 8);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(BingoConnection, TheGuardLeavesAConnectionThatIsStillOpening) {
  ServerScene s({"--signup", "never"});
  s.load(noHeartbeat);
  ASSERT_TRUE(s.connected());
  s.world.run(20.1);
  EXPECT_EQ(s.world.connection().signUpRetryCounter, 5);
  // A new connection whose handshake hangs is opening when the sixth expiry comes.
  SilentPort silent;
  s.world.connection().SocketConnectionStart("http://127.0.0.1:" + std::to_string(silent.port()));
  s.world.run(4);
  EXPECT_EQ(s.world.connection().signUpRetryCounter, 6);
  EXPECT_TRUE(s.world.log.contains("the connection is still opening"));
  EXPECT_EQ(s.world.log.count("<color=cyan> SocketConnection  URL =></color>"), 2u);
  EXPECT_EQ(s.world.log.count("the socket is down: SIGNUP"), 0u);
  // Its connect timeout ends the attempt; the next expiry opens the server's URL again.
  s.world.run(10);
  ASSERT_TRUE(s.connected(2, 1.0 / 60.0));
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 7));
}

TEST(BingoConnection, AServerPopupDuringTheGuardStopsIt) {
  ServerScene s({"--signup", "never"});
  s.load(noHeartbeat);
  ASSERT_TRUE(s.connected());
  EXPECT_TRUE(s.world.loader().shown());
  s.server.push({{"en", "SHOW_POPUP"},
                 {"data", {{"title", "Busy"}, {"message", "Try later"}, {"buttonCounts", 1}, {"button_text", {"Exit"}},
                           {"button_methods", {"ExitBtnClick"}}}}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.shown(path::kServerPopup); }));
  EXPECT_FALSE(s.world.loader().shown());
  s.world.run(9);
  EXPECT_EQ(s.signUpsSent(), 1u);
  EXPECT_EQ(s.world.connection().signUpRetryCounter, 0);
}

TEST(BingoConnection, ADropReconnectsAndSignsUpAgain) {
  ServerScene s({"--set", "startTable=false"});
  s.load();
  ASSERT_TRUE(s.connected());
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  s.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(s.connected(2, 1.0 / 60.0));
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 2));
  EXPECT_EQ(s.server.events("connection")[1]["auth"], json({{"token", kAccessToken}}));
  s.world.run(2);
  EXPECT_EQ(s.server.count("request", "SIGNUP"), 2u);
}

TEST(BingoConnection, TheBackgroundClosesAndTheReturnResetsBeforeTheNewSignUp) {
  ServerScene s({"--set", "startTable=false"});
  s.load();
  ASSERT_TRUE(s.connected());
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketConnectionState::RUNNING; }));
  s.world.engine.background();
  s.world.frame();
  ASSERT_TRUE(s.waitFor("disconnect", {}, 1, 0));
  EXPECT_EQ(s.world.connection().socketState, SocketConnectionState::DISCONNECT);
  EXPECT_FALSE(s.world.heart().heartbeat.running());
  s.table.clear();
  bool openAtReset = true;
  s.table.calls.reserve(8);
  s.world.engine.foreground();
  s.world.frame();
  ASSERT_FALSE(s.table.calls.empty());
  EXPECT_EQ(s.table.calls.front(), "ResetGame");
  openAtReset = s.world.connection().socketManager.connected();
  EXPECT_FALSE(openAtReset);
  ASSERT_TRUE(s.connected(2));
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 2));
}

TEST(BingoConnection, NoNetworkShowsThePopupAndTheNetworkBackReconnects) {
  ServerScene s({"--set", "startTable=false"});
  s.load();
  ASSERT_TRUE(s.connected());
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  s.table.clear();
  s.world.network(false);
  s.world.run(3.5);
  EXPECT_TRUE(s.world.shown(path::kNoInternet));
  EXPECT_TRUE(Bingo_InternetHandler::isInternetPopupOpened);
  EXPECT_EQ(s.world.heart().shownLook, NetworkLook::NoInternet);
  EXPECT_TRUE(s.table.has("HideWinnerScreen"));
  EXPECT_TRUE(s.table.has("ResetGame"));
  EXPECT_FALSE(s.world.loader().shown());
  ASSERT_TRUE(s.waitFor("disconnect", {}, 1, 0));
  EXPECT_TRUE(s.world.connection().watchdog.running());
  // The watchdog keeps polling; the popup is shown once.
  s.world.run(4);
  EXPECT_EQ(s.world.log.count(" NO INTERNET "), 1u);
  s.world.network(true);
  ASSERT_TRUE(s.connected(2, 1.0 / 60.0));
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 2));
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.shown(path::kNoInternet); }));
  EXPECT_FALSE(Bingo_InternetHandler::isInternetPopupOpened);
  EXPECT_FALSE(s.world.connection().watchdog.running());
}

TEST(BingoConnection, ReconnectOnSlowInternetWithoutANetworkWaitsForTheWatchdog) {
  ServerScene s({"--set", "startTable=false"});
  s.load();
  ASSERT_TRUE(s.connected());
  s.world.network(false);
  s.world.connection().ForceFullyCloseSocket();
  s.world.connection().ReconnectOnSlowInternet();
  EXPECT_TRUE(s.world.connection().watchdog.running());
  s.world.run(2.5);
  EXPECT_TRUE(s.world.shown(path::kNoInternet));
  s.world.network(true);
  ASSERT_TRUE(s.connected(2, 1.0 / 60.0));
}

TEST(BingoConnection, AnEventNameOutsideTheListIsNeverHeard) {
  ServerScene s({"--set", "startTable=false"});
  s.load();
  ASSERT_TRUE(s.connected());
  s.server.command({{"cmd", "emit"}, {"event", "ALERTS"}, {"args", {R"({"en":"ALERT","data":{"Message":"unheard"}})"}}});
  s.server.push({{"en", "ALERT"}, {"data", {{"Message", "heard"}}}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.table.has("AlertPopUp(heard)"); }));
  EXPECT_FALSE(s.table.has("AlertPopUp(unheard)"));
}

}  // namespace
}  // namespace Bingo::testing
