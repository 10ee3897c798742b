// The rejoin snapshot against the scripted server in the whole scene: a gathering table, a running
// game, the link dropped mid-game and a trip to the background during play.

#include <gtest/gtest.h>

#include "own_seat_player.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

using nlohmann::json;

bool winPanelShown(SceneWorld& w) { return shownOnScreen(w.gm().winPanel); }

TEST(ChowkaRejoin, AGatheringTableRefillsItsSlots) {
  ScriptedServer s({"--pace", "fast", "--scenario", "rejoin-gathering", "--fill", "1"});
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().rejoinResponse.Data.maxPlayers == 4; }));
  w.run(0.1);
  EXPECT_TRUE(shownOnScreen(w.shell().matchMakingPanel));
  EXPECT_FALSE(shownOnScreen(w.shell().gamePanel));
  EXPECT_EQ(w.gm().enterPlayerCount, 2);
  EXPECT_EQ(w.text("ChowkaBara/MatchMakingPanel/Slot0/Name"), "Asha");
  EXPECT_EQ(w.text("ChowkaBara/MatchMakingPanel/Slot1/Name"), "Aarav");
  EXPECT_EQ(w.text("ChowkaBara/MatchMakingPanel/Slot2/Name"), "");
  EXPECT_TRUE(w.active(&w.gm().cancelButton->object())) << "two of four seats";
}

TEST(ChowkaRejoin, ARunningGameIsRebuiltAndPlaysOn) {
  ScriptedServer s({"--pace", "fast", "--scenario", "rejoin-running", "--players", "2"});
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().rejoinResponse.Data.isGameStart; }));
  w.run(1);
  EXPECT_TRUE(shownOnScreen(w.shell().gamePanel));
  EXPECT_FALSE(shownOnScreen(w.shell().matchMakingPanel));
  EXPECT_FALSE(shownOnScreen(w.shell().reconnectingPanel));
  PlayingProfileController& own = w.view(0);
  EXPECT_EQ(own.mySeatIndex, 1);
  // Tokens by their numbers: 1, mid-path, the inner ring and home.
  const std::vector<int> tiles{0, 8, 19, 24};
  for (int n = 1; n <= 4; ++n) {
    ASSERT_NE(w.token(0, n), nullptr);
    EXPECT_EQ(w.token(0, n)->currentPos, tiles[static_cast<std::size_t>(n - 1)]) << "token " << n;
  }
  EXPECT_TRUE(w.token(0, 4)->isWin || !w.token(0, 4)->myHighlightObj->object().activeSelf()) << "home takes no touch";
  EXPECT_TRUE(w.active(own.entryArrow)) << "the snapshot's kill opens the entry";
  ASSERT_NE(own.turnLife[0], nullptr);
  // One missed turn: two of three pips stay green.
  EXPECT_EQ(own.turnLife[1]->sprite(), own.greenLife);
  EXPECT_EQ(own.turnLife[2]->sprite(), own.whiteLife);
  // The opponent's tokens stand where the server has them.
  PlayingProfileController& other = w.view(2);
  EXPECT_EQ(other.mySeatIndex, 2);
  EXPECT_EQ(w.token(2, 1)->currentPos, 3);
  EXPECT_EQ(w.token(2, 2)->currentPos, 12);
  // The turn goes on: the throws are offered and the game plays to its result.
  OwnSeatPlayer me(w);
  ASSERT_TRUE(me.playUntil([&] { return s.requestCount("MOVE") >= 1; }));
  const json move = s.requests("MOVE").front()["data"];
  EXPECT_TRUE(move["moveNumber"] == 4 || move["moveNumber"] == 2) << move.dump();
  EXPECT_NE(move["pawn"], 4) << "a finished token cannot move";
  EXPECT_TRUE(s.lines("refused").empty());
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

// The own seat plays until it has moved `moves` times, then the link goes; the reconnect's
// snapshot must put every token back where the server has it, and the game plays to its result.
void expectRebuiltAfter(SceneWorld& w, ScriptedServer& s, const std::function<void()>& lose) {
  OwnSeatPlayer me(w);
  ASSERT_TRUE(me.playUntil([&] { return s.requestCount("MOVE") >= 2 && !w.gm().isDiceThrow; }));
  // The bot thinks until the board has been compared: at the fast pace its next move would
  // change the server's board while the rebuilt one is being read.
  ASSERT_TRUE(s.command({{"cmd", "timers"}, {"botThink", 600000}}).value("ok", false));
  w.run(1);
  lose();
  ASSERT_TRUE(w.waitFor([&] { return s.lines("rejoin").size() >= 1; })) << "no rejoin";
  w.run(1);
  const json state = s.state();
  for (const json& seat : state["seats"]) {
    const int k = seat["seat"] == w.gm().mySeatIndex ? 0 : 2;
    for (const json& pawn : seat["pawns"]) {
      TokenController* token = w.token(k, pawn["pawnNumber"]);
      ASSERT_NE(token, nullptr);
      EXPECT_EQ(token->currentPos, std::min(pawn["position"].get<int>() - 1, 24)) << seat.dump();
    }
  }
  ASSERT_TRUE(s.command({{"cmd", "timers"}, {"botThink", 10}}).value("ok", false));
  s.command({{"cmd", "fire"}, {"kind", "botThink"}});
  ASSERT_TRUE(me.playUntil([&] { return winPanelShown(w); })) << s.state().dump();
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

std::vector<std::string> raceOfTwo() {
  return {"--pace", "fast", "--scenario", "race", "--players", "2", "--set", std::string("token=") + kAccessToken};
}

TEST(ChowkaRejoin, TheLinkDroppedMidGameIsRejoinedFromTheSnapshot) {
  ScriptedServer s(raceOfTwo());
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  expectRebuiltAfter(w, s, [&] {
    s.command({{"cmd", "drop"}});
    ASSERT_TRUE(w.waitFor([&] { return w.handler().socketState() != SocketState::Open; }));
    w.run(2.1);  // the watchdog's next step
  });
  EXPECT_EQ(s.requestCount("SIGNUP"), 2u);
}

TEST(ChowkaRejoin, TheBackgroundDuringPlayResetsTheTableAndTheReturnRejoins) {
  ScriptedServer s(raceOfTwo());
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  expectRebuiltAfter(w, s, [&] {
    w.engine.background();
    w.frame();
    EXPECT_EQ(w.gm().mySeatIndex, 0) << "the table is reset";
    EXPECT_TRUE(w.gm().playingControllerList.empty());
    w.engine.foreground();
    w.frame();
    EXPECT_TRUE(w.active(w.shell().reconnectingPanel));
  });
  EXPECT_EQ(s.requestCount("SIGNUP"), 2u);
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
