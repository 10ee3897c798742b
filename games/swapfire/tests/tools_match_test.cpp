// The opponent's tools in a whole match against the scripted server (the bot takes a hint, arms
// and disarms its hammer, strikes, reshuffles and fires its booster), the client in seat 1, its
// board equal to the server's after every answer; and the tools' hostile answers, each logged and
// skipped with the table playing on.

#include <gtest/gtest.h>

#include "swapfire_game_manager.h"
#include "tools_server.h"

namespace Swapfire::testing {
namespace {

// Every answer the server has sent or acknowledged that changes the board, and those the client
// has read.
std::size_t serverAnswers(ToolsMatch& m) {
  std::size_t n = m.server.count("ack", "MOVE");
  for (const char* en : {"MOVE", "HAMMER", "RESHUFFLE", "BOOSTER_ACTIVATES"}) n += m.server.count("sent", en);
  return n;
}
std::size_t clientAnswers(ToolsMatch& m) {
  std::size_t n = 0;
  for (const char* en : {"MOVE", "HAMMER", "RESHUFFLE", "BOOSTER_ACTIVATES"}) n += m.read(en);
  return n;
}

// Frames until every answer is read and played out: the strike's 1 s, the booster's 0.9 s, the
// reshuffle, the removals and refills.
bool playedOut(ToolsMatch& m) {
  if (!m.world.waitFor([&] { return clientAnswers(m) >= serverAnswers(m); })) return false;
  m.world.run(1.2);
  return m.settleTools();
}

TEST(SwapfireToolsMatch, TheBotsToolsInAWholeMatchKeepTheBoardEqualToTheServersInSeatOne) {
  // Every step of the server waits for the test, so each answer is played out before the next.
  ToolsMatch m({"--set", "seat=1,rounds=5,botTools=hint+disarm+hammer+reshuffle+booster"});
  m.open();
  ASSERT_TRUE(m.world.waitStill([&] { return m.server.count("table") > 0 && m.serverState()["state"] == "play"; }));
  m.server.command({{"cmd", "charge"}, {"bot", 10}});
  int ownTurns = 0;
  for (int step = 0; step < 200 && !m.world.shown(path::kWinner); ++step) {
    ASSERT_TRUE(playedOut(m)) << "step " << step;
    m.same("step " + std::to_string(step));
    const json state = m.serverState();
    if (state["state"] == "over" || state["state"] == "declared") {
      ASSERT_TRUE(m.world.waitFor([&] { return m.world.shown(path::kWinner); }));
      break;
    }
    if (m.fire("toolGap") || m.fire("turnGap") || m.fire("botMove")) continue;
    if (state["state"] == "play" && state["turnSeat"] == 1 && state["moves"][1].get<int>() > 0) {
      // The own turns run out in the server's automatic moves.
      ASSERT_TRUE(m.fire("turn"));
      ++ownTurns;
      continue;
    }
    // The countdown runs.
    m.world.waitStill([&] { return m.serverState() != state; });
  }
  ASSERT_TRUE(m.world.shown(path::kWinner));
  EXPECT_EQ(ownTurns, 5);

  EXPECT_EQ(m.server.count("sent", "PRE_HAMMER_CLICK"), 3u) << "armed, disarmed, armed";
  for (const char* en : {"HAMMER", "RESHUFFLE", "BOOSTER_ACTIVATES"}) EXPECT_EQ(m.server.count("sent", en), 1u) << en;
  EXPECT_EQ(m.server.count("sent", "HINTS"), 0u) << "the bot's hint is its own";
  EXPECT_EQ(m.read("PRE_HAMMER_CLICK"), 3u);
  Swapfire_Board& b = m.board();
  EXPECT_FALSE(b.opponentPlayer->hummerButton->interactable()) << "the bot's hammer is used";
  EXPECT_FALSE(b.opponentPlayer->shuffleButton->interactable()) << "the bot's reshuffle is used";
  EXPECT_TRUE(b.selfPlayer->hummerButton->interactable()) << "the own hammer is not";
  EXPECT_FALSE(b.isClickOnHammer);
}

TEST(SwapfireToolsMatch, TheToolsHostileAnswersAreLoggedAndSkippedAndTheTablePlaysOn) {
  ToolsMatch m;
  m.openOnOwnTurn();
  Swapfire_Board& b = m.board();
  const Board before = m.clientBoard();
  // Each made for the table at hand; the server's board stays as it is.
  auto push = [&](const std::string& name, const std::string& en) {
    const std::size_t got = m.read(en);
    EXPECT_TRUE(m.server.command({{"cmd", "hostileTools"}, {"name", name}}).value("ok", false)) << name;
    EXPECT_TRUE(m.readMore(en, got)) << name;
  };
  auto atRest = [&](int n, float x, float y) {
    const auto p = b.rocket.at(static_cast<std::size_t>(n))->anchoredPosition();
    return p.x == x && p.y == y;
  };

  push("hammer outside the board", "HAMMER");
  m.world.run(1.2);
  EXPECT_TRUE(m.world.log.contains("(9, -2) is not a cell of the board; no strike is shown"));
  EXPECT_TRUE(m.world.log.contains("is not a cell of the board; skipped"));
  ASSERT_TRUE(m.settleTools());
  EXPECT_EQ(m.clientBoard(), before);

  push("booster with 3 targets", "BOOSTER_ACTIVATES");
  EXPECT_EQ(b.RocketsFlying(), 3);
  EXPECT_TRUE(m.world.log.contains("3 targets for five rockets"));
  m.world.run(0.3);
  EXPECT_TRUE(atRest(3, -26, -2) && atRest(4, 28, -4)) << "the rockets without a target stay at rest";
  m.world.run(0.9);
  EXPECT_EQ(b.RocketsFlying(), 0);
  EXPECT_FALSE(m.shownObject(b.rocketBoosterAnimationObject)) << "the last rocket to land ends the flight";
  ASSERT_TRUE(m.settleTools());
  EXPECT_EQ(m.clientBoard(), m.serverBoard()) << "three cells cleared, the board mended to the answer's";

  push("booster with 7 targets", "BOOSTER_ACTIVATES");
  EXPECT_EQ(b.RocketsFlying(), 5) << "five rockets, targets past the fifth not flown to";
  m.world.run(1.2);
  ASSERT_TRUE(m.settleTools());
  EXPECT_EQ(m.clientBoard(), m.serverBoard());

  push("booster with a target outside", "BOOSTER_ACTIVATES");
  EXPECT_EQ(b.RocketsFlying(), 3) << "the targets outside are skipped";
  EXPECT_TRUE(m.world.log.contains("rocket 2's target [7, 2]") && m.world.log.contains("rocket 4's target [4, -1]"));
  m.world.run(1.2);
  ASSERT_TRUE(m.settleTools());
  EXPECT_EQ(m.clientBoard(), m.serverBoard());

  push("hint cells outside the board", "HINTS");
  EXPECT_TRUE(b.hintParticalList.empty());
  EXPECT_TRUE(m.world.log.contains("[7, 0] is not a cell of the board; no mark"));
  push("hint cell beside the board", "HINTS");
  EXPECT_EQ(b.hintParticalList.size(), 1u) << "the cell inside is marked";
  EXPECT_TRUE(m.world.log.contains("[0, 7] is not a cell of the board; no mark"));

  for (const char* name : {"reshuffle board of six rows", "reshuffle board with a short row"}) {
    const std::size_t skipped = m.world.log.count("RESHUFFLE || the board is not 7 by 7; it is skipped");
    push(name, "RESHUFFLE");
    EXPECT_EQ(m.world.log.count("RESHUFFLE || the board is not 7 by 7; it is skipped"), skipped + 1) << name;
    m.world.run(1.5);
    EXPECT_FALSE(m.shownObject(b.reShuffleBG)) << name;
    EXPECT_EQ(m.clientBoard(), m.serverBoard()) << name;
  }
  EXPECT_TRUE(m.interactable(toolpath::kShuffleButton)) << "the own reshuffle is still there";

  // The table plays on: the turn goes on and the next move is accepted on the server's board.
  EXPECT_TRUE(m.world.connection().socketManager.connected());
  const std::size_t starts = m.world.log.count("StartUserTurn  ||  SI");
  m.server.push({{"en", "USER_TURN_STARTED"}, {"data", {{"currentTurnSI", 0}, {"turnTimer", 25}, {"currentRound", 1},
                                                         {"remainingMove", 2}, {"isNewRound", false}}}});
  ASSERT_TRUE(m.world.waitStill([&] { return m.world.log.count("StartUserTurn  ||  SI") > starts; }));
  ASSERT_TRUE(m.ownTurnOpen());
  EXPECT_FALSE(m.coversShown());
  EXPECT_TRUE(m.move(swapsOf(m.clientBoard(), true).at(0)).value("isValidMove", false));
  ASSERT_TRUE(m.settle());
  EXPECT_EQ(m.clientBoard(), m.serverBoard());
}

}  // namespace
}  // namespace Swapfire::testing
