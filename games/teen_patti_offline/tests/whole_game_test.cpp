// Whole hands against the scripted server: the sign-up, a hand to its showdown, the restart with
// the stored balances and a second sign-up, with no access token in any log line; and the shared
// hostile messages and the game's own bad records pushed while a hand runs.
#include <gtest/gtest.h>

#include "offline_world.h"
#include "scripted_server.h"

namespace OfflineTeenPatti::testing {
namespace {

TEST(OfflineWholeGame, SignUpAHandToItsShowdownTheRestartAndASecondSignUp) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  OfflineWorld w(server.portText());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return signedUp(w); }));
  ASSERT_TRUE(w.tap("Home/Selector/Option[1]"));  // boot 500
  w.deal();
  ASSERT_TRUE(w.manager().isplay);
  // A round: the local seat and every other seat play a blind chaal, then the local seat sees and
  // the others are left to time out.
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  for (const char* id : {"Rahul", "Priya", "Vikram", "Anjali"}) ASSERT_TRUE(w.tapSeat(id)) << id;
  ASSERT_EQ(w.current(), &w.local());
  ASSERT_TRUE(w.tap("Seats/Player/Seat/See"));
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  w.run(41, 0.05);
  ASSERT_TRUE(w.winner().Ischecked);
  EXPECT_TRUE(w.shown("Seats/Player/Seat/Crown"));
  EXPECT_TRUE(w.shown("Table/Winner"));
  w.run(1.2, 0.05);
  // Boots 5 x 500, blind chaals 5 x 500, the local seen chaal 1000.
  const float won = 10000 - 500 - 500 - 1000 + 2500 + 2500 + 1000;
  EXPECT_EQ(w.local().coin(), won);
  EXPECT_EQ(w.stored("Player"), won);
  EXPECT_EQ(w.stored("Rahul"), 9000);
  // The connection never mattered to the table; it is still there until the restart.
  EXPECT_TRUE(w.connection().Manager.connected());
  w.run(4, 0.05);
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().signUpAnswers > 0 && server.count("request", "SIGN_UP") == 2; }));
  EXPECT_FALSE(w.manager().isplay);
  EXPECT_EQ(w.amounts().BootAmount, 100);
  EXPECT_EQ(w.local().coin(), won);
  EXPECT_EQ(w.text("Seats/Rahul/Seat/Coin"), "9.00K");
  ASSERT_TRUE(w.waitFor([&] { return server.count("disconnect") == 1; }));
  EXPECT_EQ(server.count("connection"), 2u);
  EXPECT_TRUE(w.waitFor([&] { return signedUp(w); }));
  // No access token in any line, the sign-ups' included.
  EXPECT_TRUE(w.log.contains("SendAckEventData || SIGN_UP"));
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(OfflineWholeGame, HostileMessagesLeaveTheHandAsItWas) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  OfflineWorld w(server.portText());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return signedUp(w); }));
  w.deal();
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  ASSERT_EQ(w.current(), &w.seat("Rahul"));
  const float pot = w.table().tableCoinBucket->getamount();
  const float rahul = w.seat("Rahul").coin();
  const float timeLeft = w.seat("Rahul").timeLeft();
  // A binary packet ends the transport by design: it comes last.
  server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  server.command({{"cmd", "push"}, {"message", {{"en", "WINNER"}, {"data", {{"winner", "Rahul"}}}}}});
  server.command({{"cmd", "push"}, {"event", "SIGN_UP"}, {"text", "{\"en\":\"SIGN_UP\",\"data\":[1,2,3],\"tableId\":{}}"}});
  // Every message delivered, game time held.
  ASSERT_TRUE(w.waitFor([&] { return w.log.count("WINNER ignored") >= 2; }));
  for (int i = 0; i < 30; ++i) w.frame(0);
  EXPECT_TRUE(w.log.contains("dropped"));
  EXPECT_TRUE(w.manager().isplay);
  EXPECT_FALSE(w.winner().Ischecked);
  EXPECT_EQ(w.current(), &w.seat("Rahul"));
  EXPECT_EQ(w.seat("Rahul").timeLeft(), timeLeft);
  EXPECT_EQ(w.seat("Rahul").coin(), rahul);
  EXPECT_EQ(w.table().tableCoinBucket->getamount(), pot);
  EXPECT_TRUE(w.connection().Manager.connected());
  // The hand goes on.
  ASSERT_TRUE(w.tapSeat("Rahul"));
  EXPECT_EQ(w.seat("Rahul").coin(), rahul - 100);
  EXPECT_EQ(w.current(), &w.seat("Priya"));
  // The binary packet: the connection ends for good, the table plays on.
  server.command({{"cmd", "hostile"}, {"name", "binary argument"}});
  ASSERT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Disconnect; }));
  ASSERT_TRUE(w.tapSeat("Priya"));
  EXPECT_EQ(w.current(), &w.seat("Vikram"));
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace OfflineTeenPatti::testing
