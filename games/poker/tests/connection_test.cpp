// The connection against the scripted server: the handshake and the sign-up, its acknowledgement,
// refusals, the guard's retries, a drop, the background and the developer handshake.

#include <gtest/gtest.h>

#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

// Runs the connection end to end. Each test scripts the server, through launch settings or
// commands, then loads the world, which connects and signs up. The tests wait until the server has
// recorded an event or the client has reached a state, and compare the two sides: the server's
// event lists show what was sent and how often, while the store, the game state and the recorded
// table calls show what the client made of it. Waiting must come before counting, because the
// server answers in its own time.
TEST(PokerConnection, SignsUpAndSeatsTheFreshTable) {
  ServerScene s({"--set", "players=4"});
  s.world.load();
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
  const json connection = s.events("connection").at(0);
  // The whole object is compared, so an extra field, such as the developer handshake's userId,
  // would fail as well.
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}}));
  const json signUp = s.events("request", "SIGNUP").at(0);
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  EXPECT_TRUE(signUp["ack"].get<bool>());
  PokerWorld& w = s.world;
  EXPECT_EQ(w.gs().userinfo.ID, kUserId);
  EXPECT_EQ(w.store.getString("UID", ""), kUserId);
  EXPECT_EQ(w.store.getString("UN", ""), "Asha");
  EXPECT_EQ(w.store.getInt("SpadesUserSeatIndex", -1), 2);
  EXPECT_EQ(w.store.getString("TableId", ""), w.receiver().getGameTableInfo.tableId.str());
  EXPECT_EQ(w.gs().userinfo.Player_Seat, 2);
  // Position 0 belongs to the local player and carries the server's seat number, so it must agree
  // with Player_Seat and the stored seat index.
  EXPECT_EQ(w.gm().seats.at(0).SeatIndex, 2);
  EXPECT_EQ(w.gm().seats.at(0).playerID, kUserId);
  // The lobby's "PLO" makes the table four-card pot-limit Omaha.
  EXPECT_EQ(w.gm().gamePlayMode, Mode::omaha);
  EXPECT_EQ(w.gm().limitType, LimitType::potLimit);
  // The road of the hand reaches the table.
  ASSERT_TRUE(w.waitFor([&] { return !w.table.named("StartTurnTimer(").empty(); }));
  EXPECT_EQ(w.receiver().showMyCardData.cards.size(), 4u);
  EXPECT_EQ(w.table.count("SitUserOnExistingTable()"), 2u);  // the snapshot and the active list
  EXPECT_EQ(w.gm().ActivePlayerList.size(), 4u);
  EXPECT_EQ(w.connection().socketState, SocketState::Open);
  EXPECT_EQ(s.count("signup"), 1u);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(PokerConnection, EveryRefusalShowsTheSignUpErrorPopup) {
  struct Case {
    json command;
    const char* message;
  };
  const Case cases[] = {
      {{{"cmd", "signup"}, {"mode", "refuse"}, {"code", 500}}, "Sign-up refused (500)"},
      {{{"cmd", "signup"}, {"mode", "refuse"}, {"code", 401}}, "Sign-up refused (401)"},
      {{{"cmd", "set"}, {"signupAck", "nodata"}}, Poker_InternetHandler::kSignUpRefused},
      {{{"cmd", "set"}, {"signupAck", "text"}}, Poker_InternetHandler::kSignUpRefused},
  };
  // Every case gets a new scene, so a popup or an event from the case before cannot satisfy these
  // checks.
  for (const Case& c : cases) {
    ServerScene s;
    // The command goes out before the load, since the load starts the sign-up that has to meet it.
    s.command(c.command);
    s.world.load();
    PokerWorld& w = s.world;
    ASSERT_TRUE(w.waitFor([&] { return w.table.commonPopupShowing; })) << c.command.dump();
    // Comparing with a list of one entry also proves that the popup was shown just once.
    EXPECT_EQ(w.table.named("ShowCommonPopup("),
              std::vector<std::string>{std::string("ShowCommonPopup(Alert, ") + c.message + ", [Exit|red|ExitBtnClick])"});
    EXPECT_TRUE(w.table.has("SetPopupFirstButtonInteractable(false)"));
    // The empty table id shows that a refusal leaves no table information behind.
    EXPECT_TRUE(w.receiver().getGameTableInfo.tableId.empty());
    EXPECT_TRUE(w.log.contains("the sign-up was refused || code")) << c.command.dump();
  }
}

TEST(PokerConnection, AnEmptyAcknowledgementIsASuccessThatShowsNothing) {
  ServerScene s;
  s.command({{"cmd", "set"}, {"signupAck", "empty"}});
  s.world.load();
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.waitForCount("ack", "SIGNUP", 1));
  ASSERT_TRUE(w.waitFor([&] { return w.table.has("ClearBestCombination()"); }));  // ResetAll ran
  // An empty acknowledgement differs from the "nodata" and "text" ones, which count as refusals
  // and raise the popup.
  EXPECT_FALSE(w.table.commonPopupShowing);
  EXPECT_FALSE(w.table.has("SitUserOnExistingTable()"));
}

TEST(PokerConnection, AnUnansweredSignUpIsRetriedByReconnectingToItsLimit) {
  ServerScene s;
  s.command({{"cmd", "signup"}, {"mode", "never"}});
  s.world.load();
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.waitForCount("signup", "", 1));
  // Each pass takes four game seconds: after two the guard expires and raises TryCount, after two
  // more the retry goes out on a new connection. Attempt 2 therefore ends with two connections and
  // attempt 3 with three.
  for (std::size_t attempt = 2; attempt <= 3; ++attempt) {
    w.advanceGame(2);  // the guard
    EXPECT_EQ(w.connection()._requestQueue.Find("SIGNUP")->TryCount, static_cast<int>(attempt));
    w.advanceGame(2);  // the retry's delay
    ASSERT_TRUE(s.waitForCount("signup", "", attempt)) << attempt;
    EXPECT_EQ(s.count("connection"), attempt);
  }
  // The guard of the third attempt expires here; the limit is reached, so the request leaves the
  // queue instead of being counted up to 4.
  w.advanceGame(2);
  EXPECT_TRUE(w.log.contains("Request send limit exceeded"));
  EXPECT_TRUE(w.log.contains("SIGN UP RETRY FAILED SHOW THE INTERNET IS NOT STABLE POPUP"));
  EXPECT_EQ(w.connection()._requestQueue.Find("SIGNUP"), nullptr);
  // Four seconds cover one more guard and delay, time enough for a fourth attempt to show itself
  // as a connection.
  w.advanceGame(4);
  EXPECT_EQ(s.count("connection"), 3u);
}

TEST(PokerConnection, ADropReconnectsAndSignsUpOnce) {
  ServerScene s({"--set", "holdRound=true"});
  s.world.load();
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.seated());
  s.command({{"cmd", "drop"}});
  // The client has to notice the drop before the clock moves on, or the watchdog might still find
  // the old state.
  ASSERT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Disconnect; }));
  EXPECT_TRUE(w.gs().isDisconnected);
  w.advanceGame(2);  // the watchdog's next look
  ASSERT_TRUE(s.waitForCount("connection", "", 2));
  ASSERT_TRUE(s.waitForCount("signup", "", 2));
  ASSERT_TRUE(w.waitFor([&] { return !w.gs().isDisconnected && s.count("ack", "SIGNUP") >= 2; }));
  // The extra half second gives a duplicate sign-up time to arrive before the exact count below.
  w.advanceGame(0.5);
  EXPECT_EQ(s.count("signup"), 2u);
  EXPECT_TRUE(w.log.contains("after a drop: signed up once"));
}

TEST(PokerConnection, BackgroundAndReturnRunTheHostServiceAndSignUpFromBack) {
  ServerScene s({"--set", "holdRound=true"});
  s.world.load();
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.seated());
  w.connection().OnApplicationPause(true);
  EXPECT_TRUE(w.gs().isMinimize);
  EXPECT_TRUE(w.gs().fromBack);
  EXPECT_TRUE(w.gs().isDisconnected);
  ASSERT_NE(w.connection().foregroundService, nullptr);
  // The pointer is kept so that the return can be shown to use this same object and not a second
  // one.
  const tolvi::device::ForegroundService* service = w.connection().foregroundService.get();
  EXPECT_EQ(service->calls(), std::vector<std::string>{"startForeground"});
  EXPECT_TRUE(w.table.has("SetSwitchTableButton(false)"));
  w.connection().OnApplicationPause(false);
  EXPECT_EQ(w.connection().foregroundService.get(), service);
  // The call list grows over the whole trip, so it still begins with the start made on the way to
  // the background.
  EXPECT_EQ(service->calls(), (std::vector<std::string>{"startForeground", "stopForeground", "stopSelf"}));
  EXPECT_TRUE(w.table.has("ClearSidePots()"));
  ASSERT_TRUE(s.waitForCount("signup", "", 2));
  // Entry 0 is the sign-up of the first load; entry 1 is the one made by the return.
  EXPECT_TRUE(s.events("signup").at(1)["fromBack"].get<bool>());
}

TEST(PokerConnection, AReturnWithoutABackgroundTripDoesNothing) {
  ServerScene s({"--set", "holdRound=true"});
  s.world.load();
  ASSERT_TRUE(s.seated());
  s.world.connection().OnApplicationPause(false);
  s.world.advanceGame(0.1);
  // The pause creates the service, so a return alone leaves the pointer null and opens no second
  // connection.
  EXPECT_EQ(s.world.connection().foregroundService, nullptr);
  EXPECT_EQ(s.count("connection"), 1u);
}

TEST(PokerConnection, DeveloperHandshakeNeedsItsSetting) {
  // Without a token the handshake sends an empty auth; with one it sends the token together with a
  // userId, even though that is empty.
  for (const char* token : {"", "Dovra"}) {
    ServerScene s;
    PokerSceneSettings settings;
    settings.isGameRunOnSdk = false;
    settings.ALLServerURL = {s.server.url()};
    settings.developerToken = token;
    s.world.load(settings);
    ASSERT_TRUE(s.waitForCount("connection", "", 1));
    const json auth = s.events("connection").at(0)["auth"];
    // The wrapping in a string makes this a test of the text, as a pointer to an empty literal is
    // not null.
    if (std::string(token).empty()) {
      EXPECT_TRUE(auth.empty()) << auth.dump();
    } else {
      EXPECT_EQ(auth, json({{"token", "Dovra"}, {"userId", ""}}));
    }
    // The developer sign-up carries the six-character name of the user-name step.
    ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
    const json data = s.events("request", "SIGNUP").at(0)["data"];
    EXPECT_EQ(data["userName"].get<std::string>().size(), 6u);
    EXPECT_EQ(data["variant"], "AIF");
  }
}

}  // namespace
}  // namespace Merge_Poker::testing
