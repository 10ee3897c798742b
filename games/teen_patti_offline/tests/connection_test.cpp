// The connection against the scripted server: the handshake and the sign-up's fields, its
// acknowledgement, the game modes and the developer mode, the sign-up guard, a drop and the
// background, none of which reopens the connection, and the address rules.
#include <gtest/gtest.h>

#include "offline_world.h"
#include "scripted_server.h"
#include "socket_event_manager.h"

namespace OfflineTeenPatti::testing {
namespace {

// The world is built on the server's port, so the server has to be up first. The checks read both
// ends: the server's record and the receiver.
TEST(OfflineConnection, TheSignUpCarriesTheConfigurationAndItsAnswerIsStored) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  OfflineWorld w(server.portText());
  w.load();
  EXPECT_EQ(w.connection().hostURL, "http://127.0.0.1:" + server.portText());
  ASSERT_TRUE(w.waitFor([&] { return signedUp(w); }));
  ASSERT_EQ(server.count("connection"), 1u);
  const nlohmann::json connection = server.events("connection").front();
  EXPECT_EQ(connection["lobbyId"], kLobbyId);
  EXPECT_TRUE(connection["tokenSent"].get<bool>());
  EXPECT_FALSE(connection.contains("problems")) << connection.dump();
  EXPECT_EQ(connection["transport"], "websocket");
  const auto requests = server.events("request", "SIGN_UP");
  ASSERT_EQ(requests.size(), 1u);
  const nlohmann::json& r = requests.front();
  EXPECT_FALSE(r.contains("problems")) << r.dump();
  EXPECT_TRUE(r["ack"].get<bool>());
  const nlohmann::json& d = r["data"];
  // The server reports the token by a marker instead of its text, so this shows that one arrived,
  // not which one.
  EXPECT_EQ(d["accessToken"], "<sent>");
  // The fee and the coordinates are numbers in the configuration but travel as texts: 250 becomes
  // "250" and 12.9716 becomes "12.9716", while maximumSeat below is a number.
  EXPECT_EQ(d["entryFee"], "250");
  EXPECT_EQ(d["latitude"], "12.9716");
  EXPECT_EQ(d["longitude"], "77.5946");
  EXPECT_EQ(d["rummyType"], "POOL_RUMMY");
  EXPECT_EQ(d["gamePoolType"], "Classic");
  EXPECT_EQ(d["userId"], "user-otp-3");
  EXPECT_EQ(d["userName"], "Asha");
  EXPECT_EQ(d["deviceId"], tolvi::testkit::kTestDeviceId);
  EXPECT_EQ(d["maximumSeat"], 5);
  EXPECT_EQ(d["fromBack"], false);
  EXPECT_TRUE(w.connection().isSignupRecived);
  EXPECT_EQ(w.receiver().signUpDataReciever.tableId, "table-otp-0001");
  EXPECT_EQ(w.receiver().signUpDataReciever.data.signupResponse.chips, 5000);
  // The guard finds the answer and closes nothing.
  w.run(3.5);
  // 3.5 s is past the 3 s or so at which an unanswered sign-up closes the socket, so a guard that
  // missed the answer would have acted by now.
  EXPECT_EQ(w.connection().socketState, SocketState::Running);
  EXPECT_TRUE(w.connection().Manager.connected());
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

// One server serves all four worlds in turn and its record keeps growing, which is why each round
// needs the index of its own sign-up.
TEST(OfflineConnection, GameModesAndTheDeveloperMode) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  struct Case {
    const char* mode;
    bool developer;
    const char* rummyType;
    const char* poolType;
    // The configured mode name as the sign-up leaves it: blank for Points and Deals, unchanged for
    // the pool modes.
    const char* modeAfter;
  };
  const Case cases[] = {{"Points", false, "POINT_RUMMY", "", ""},
                        {"Deals", false, "DEALS_RUMMY", "", ""},
                        {"101 Pool", false, "POOL_RUMMY", "101 Pool", "101 Pool"},
                        {"Classic", true, "POOL_RUMMY", "Classic", "Classic"}};
  std::size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    OfflineWorld w(server.portText());
    w.config().lobbyData.gameModeName = c.mode;
    w.load([&](nlohmann::json& s) { s["gameRunOnSDK"] = !c.developer; });
    ASSERT_TRUE(w.waitFor([&] { return server.count("request", "SIGN_UP") > seen; }));
    // Kept by value: events() returns a temporary vector, and a reference into it would dangle
    // after this statement. With two rounds done, seen is 2 and picks the third sign-up.
    const nlohmann::json d = server.events("request", "SIGN_UP")[seen]["data"];
    ++seen;
    EXPECT_EQ(d["rummyType"], c.rummyType);
    EXPECT_EQ(d["gamePoolType"], c.poolType);
    EXPECT_EQ(w.config().lobbyData.gameModeName.str(), c.modeAfter);
    if (c.developer) {
      // The developer mode signs up with the device id in place of the configured user. Its last
      // seven characters are the name, so the id must have at least seven.
      const std::string id = tolvi::testkit::kTestDeviceId;
      EXPECT_EQ(d["userId"], id);
      EXPECT_EQ(d["userName"], id.substr(id.size() - 7));
      EXPECT_EQ(w.config().selfUserDetails.userID.str(), id);
    } else {
      EXPECT_EQ(d["userId"], "user-otp-3");
    }
  }
}

TEST(OfflineConnection, AnUnansweredSignUpClosesTheSocketForGood) {
  ScriptedServer server({"--signup", "never"});
  ASSERT_TRUE(server.started());
  OfflineWorld w(server.portText());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return server.count("signup") == 1; }));
  EXPECT_EQ(w.connection().socketState, SocketState::Connect);
  // The two runs bracket the guard: still waiting after 2.9 s, closed by 3.1 s.
  w.run(2.9, 0.1);
  EXPECT_EQ(w.connection().socketState, SocketState::Connect);
  w.run(0.2, 0.1);
  EXPECT_EQ(w.connection().socketState, SocketState::Disconnect);
  EXPECT_FALSE(w.connection().Manager.connected());
  ASSERT_TRUE(w.waitFor([&] { return server.count("disconnect") == 1; }));
  // Socket.IO gives this reason when the client closes the connection itself, so a lost transport
  // would fail here.
  EXPECT_EQ(server.events("disconnect").front()["reason"], "client namespace disconnect");
  // Nothing reopens it; the table plays on.
  w.run(12, 0.1);
  EXPECT_EQ(server.count("connection"), 1u);
  w.deal();
  EXPECT_TRUE(w.manager().isplay);
}

TEST(OfflineConnection, ADropOrTheBackgroundEndsTheConnectionAndNothingReopensIt) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  {
    // The block ends this world before the next one is made, since both are reached through the
    // same static instance accessors.
    OfflineWorld w(server.portText());
    w.load();
    ASSERT_TRUE(w.waitFor([&] { return signedUp(w); }));
    server.command({{"cmd", "drop"}});
    ASSERT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Disconnect; }));
    EXPECT_FALSE(w.monitor().needToCheckInternet());
    w.run(12, 0.1);
    EXPECT_EQ(server.count("connection"), 1u);
  }
  OfflineWorld w(server.portText());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return signedUp(w); }));
  w.engine.background();
  w.frame();
  EXPECT_EQ(w.connection().socketState, SocketState::Disconnect);
  EXPECT_FALSE(w.connection().Manager.connected());
  w.engine.foreground();
  w.run(12, 0.1);
  EXPECT_TRUE(w.log.contains("SocketConnection || connecting"));
  // One connection for each of the two worlds; a reconnect after the return to the foreground
  // would make it three.
  EXPECT_EQ(server.count("connection"), 2u);
  EXPECT_EQ(w.connection().socketState, SocketState::Disconnect);
}

TEST(OfflineConnection, ARefusedConnectIsAnErrorAndNothingTriesAgain) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  // Three refusals are armed although one is expected: a retry would be refused and recorded too,
  // and the count of 1 below would fail.
  server.command({{"cmd", "reject"}, {"count", 3}});
  OfflineWorld w(server.portText());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Error; }));
  EXPECT_TRUE(w.log.contains("SocketConnection || Error Message : not authorized"));
  EXPECT_EQ(w.connection().socketErrorCount, 1);
  w.run(12, 0.1);
  EXPECT_EQ(server.count("rejected"), 1u);
  EXPECT_EQ(server.count("connection"), 0u);
  EXPECT_FALSE(w.connection().Manager.connected());
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(OfflineConnection, TheAddressRules) {
  {
    OfflineWorld w("0");
    w.load();
    // A port of 0 is accepted but left out of the URL.
    EXPECT_EQ(w.connection().hostURL, "http://127.0.0.1");
    EXPECT_FALSE(w.connection().addressRefused);
  }
  // The text has to be a number as a whole: its leading 80 is not taken, and no socket is made.
  OfflineWorld w("80a");
  w.load();
  EXPECT_TRUE(w.connection().addressRefused);
  EXPECT_FALSE(w.connection().hasSocket());
  EXPECT_TRUE(w.log.contains("the port \"80a\" is no decimal integer"));
  w.deal();
  EXPECT_TRUE(w.manager().isplay);
}

TEST(OfflineConnection, TheRummyTypeOfAGameMode) {
  EXPECT_EQ(SocketEventManager::rummyTypeOf("201 Pool"), "POOL_RUMMY");
  EXPECT_EQ(SocketEventManager::rummyTypeOf("Points"), "POINT_RUMMY");
  EXPECT_EQ(SocketEventManager::rummyTypeOf("Deals"), "DEALS_RUMMY");
  // A name that is neither Points nor Deals, even one without Pool in it, gives the pool type.
  EXPECT_EQ(SocketEventManager::rummyTypeOf("Speed"), "POOL_RUMMY");
}

}  // namespace
}  // namespace OfflineTeenPatti::testing
