// Whole matches against the scripted server with the client's own drags, in seat 0 and in seat 1:
// the client's board equal to the server's after every answer (its own moves, one refused, a turn
// ended by automatic moves, the bot's valid and refused moves); rejoins on the board (the own turn
// with time left, the bot's turn, the countdown); and the refill on boards the test deals (two
// gaps in one column, gaps in row 0, a booster cleared and one made).

#include <gtest/gtest.h>

#include "server_match.h"

namespace Swapfire::testing {
namespace {

struct MatchCount {
  int own = 0, refused = 0, automatic = 0, bot = 0, botRefused = 0;
};

// Plays the match to the winner screen: on the own turn a drag (the first one a swap that lines up
// nothing), in round `autoRound` the own turn left to run out; every other step lets the server
// go on by one turn gap. The boards are compared after every step.
MatchCount playToTheWinner(ServerMatch& m, int seat, int autoRound) {
  MatchCount count;
  std::size_t botSeen = 0;
  for (int step = 0; step < 120; ++step) {
    if (!m.settle()) {
      ADD_FAILURE() << "step " << step << ": the client does not settle";
      return count;
    }
    m.check("step " + std::to_string(step));
    const auto sent = m.server.events("sent", "MOVE");
    for (; botSeen < sent.size(); ++botSeen) {
      const json& data = sent[botSeen]["message"]["data"];
      if (data["isAutoMove"].get<bool>()) continue;
      (data["isValidMove"].get<bool>() ? count.bot : count.botRefused) += 1;
    }
    if (m.world.shown(path::kWinner)) return count;
    const json state = m.server.state();
    const bool play = state["state"] == "play";
    if (state["state"] == "over" || state["state"] == "declared") {
      // The last turn is over: the winner comes by itself.
      EXPECT_TRUE(m.world.waitFor([&] { return m.world.shown(path::kWinner); })) << state.dump();
      return count;
    }
    const bool mine = play && state["turnSeat"] == seat && state["moves"][seat].get<int>() > 0;
    if (!mine) {
      // The countdown or the bot's thinking comes before the next gap is due.
      if (!m.fire("turnGap")) m.world.waitStill([&] { return m.server.state() != state; });
      continue;
    }
    // The turn goes on after the last own answer.
    if (m.fire("turnGap")) continue;
    if (state["round"] == autoRound && count.automatic == 0) {
      EXPECT_TRUE(m.fire("turn")) << "the own turn's time";
      count.automatic = 1;
      continue;
    }
    if (!m.ownTurnOpen()) {
      ADD_FAILURE() << "step " << step << ": the own turn does not open";
      return count;
    }
    const Board before = m.clientBoard();
    if (count.refused == 0) {
      const auto none = swapsOf(before, false);
      EXPECT_FALSE(m.move(none.at(3)).value("isValidMove", true)) << "a swap that lines up nothing";
      // Back in 0.1 s and open again.
      m.world.run(0.15);
      EXPECT_EQ(m.clientBoard(), before);
      EXPECT_FALSE(m.board().IsLocked()) << "a refused own move unlocks";
      count.refused = 1;
      continue;
    }
    const auto lining = swapsOf(before, true);
    if (lining.empty()) {
      ADD_FAILURE() << "the board has no move";
      return count;
    }
    const json answer = m.move(lining[count.own % lining.size()]);
    EXPECT_TRUE(answer.value("isValidMove", false)) << answer.dump();
    EXPECT_EQ(answer.value("seatIndex", -1), seat);
    count.own += 1;
  }
  ADD_FAILURE() << "the match does not end";
  return count;
}

TEST(SwapfireServerMatch, AWholeMatchInSeatZeroKeepsTheBoardEqualToTheServersAfterEveryAnswer) {
  ServerMatch m({"--set", "rounds=3"});
  m.open();
  const MatchCount count = playToTheWinner(m, 0, 2);
  EXPECT_GE(count.own, 4);
  EXPECT_EQ(count.refused, 1);
  EXPECT_EQ(count.automatic, 1);
  EXPECT_GE(count.bot, 6);
  EXPECT_GE(count.botRefused, 1) << "the bot's refused tries change nothing on the board";
  EXPECT_TRUE(m.world.shown(path::kWinner));
  EXPECT_EQ(Swapfire_WinnerScreen::inst()->selfPlayer->name, "Meera");
}

TEST(SwapfireServerMatch, AWholeMatchInSeatOneSeesTheServersBoardWithItsOwnColourAsOne) {
  ServerMatch m({"--set", "rounds=3,seat=1"});
  m.open();
  const MatchCount count = playToTheWinner(m, 1, 3);
  EXPECT_EQ(m.seat(), 1);
  EXPECT_GE(count.own, 3);
  EXPECT_EQ(count.automatic, 1);
  EXPECT_GE(count.bot, 6);
  EXPECT_TRUE(m.world.shown(path::kWinner));
  // The comparisons meant something: the server's board holds pieces of both players' colours,
  // which the client shows the other way round.
  const Board raw = m.server.state()["board"].get<Board>();
  EXPECT_NE(seenFrom(raw, 1), raw);
}

// A drop, then the watchdog's reconnect and the new sign-up's snapshot.
void dropAndRejoin(ServerMatch& m) {
  const std::size_t signUps = m.server.count("ack", "SIGNUP");
  const std::size_t read = m.world.log.count("SocketEventReceiver || SIGNUP || {");
  m.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(m.world.waitStill([&] { return m.world.connection().socketState == SocketState::Disconnect; }));
  m.world.run(3.1);
  ASSERT_TRUE(m.world.waitFor([&] { return m.server.count("ack", "SIGNUP") > signUps; }));
  ASSERT_TRUE(m.world.waitStill([&] { return m.world.log.count("SocketEventReceiver || SIGNUP || {") > read; }));
  const json info = m.server.events("ack", "SIGNUP").back()["answer"]["data"]["GAME_TABLE_INFO"];
  ASSERT_TRUE(info["isRejoin"].get<bool>());
}

TEST(SwapfireServerMatch, ARejoinDuringTheOwnTurnWithTimeLeftOpensTheBoardAtOnce) {
  ServerMatch m;
  m.open();
  ASSERT_TRUE(m.ownTurnOpen());
  ASSERT_TRUE(m.move(swapsOf(m.clientBoard(), true).at(0)).value("isValidMove", false));
  ASSERT_TRUE(m.settle());
  m.check("the first move");
  ASSERT_TRUE(m.fire("turnGap"));
  ASSERT_TRUE(m.ownTurnOpen()) << "the turn goes on";
  m.world.log.clear();
  dropAndRejoin(m);
  EXPECT_FALSE(m.board().IsLocked()) << "a rejoined own turn opens at once, without the shake";
  EXPECT_TRUE(Swapfire_GameConfig::selfData.isMyTurn);
  EXPECT_FALSE(m.world.shown(path::kMatchMaking));
  m.check("the rejoin's board");
  const json answer = m.move(swapsOf(m.clientBoard(), true).at(0));
  EXPECT_TRUE(answer.value("isValidMove", false));
  EXPECT_EQ(answer.value("remainingMove", -1), 0) << "the move after the rejoin is the turn's second";
  ASSERT_TRUE(m.settle());
  m.check("the move after the rejoin");
}

TEST(SwapfireServerMatch, ARejoinDuringTheBotsTurnKeepsTheBoardLockedUntilTheOwnTurn) {
  ServerMatch m({}, {"turn", "botMove"});
  m.open();
  ASSERT_TRUE(m.ownTurnOpen());
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(m.move(swapsOf(m.clientBoard(), true).at(0)).value("isValidMove", false));
    ASSERT_TRUE(m.settle());
    ASSERT_TRUE(m.fire("turnGap"));
    if (k == 0) {
      ASSERT_TRUE(m.ownTurnOpen());
    }
  }
  ASSERT_TRUE(m.world.waitStill([&] { return m.server.state()["turnSeat"] == 1; }));
  m.world.run(3.0);
  ASSERT_TRUE(m.settle());
  m.check("the own turn's end");
  dropAndRejoin(m);
  m.world.run(0.3);
  EXPECT_TRUE(m.board().IsLocked());
  EXPECT_FALSE(Swapfire_GameConfig::selfData.isMyTurn);
  m.check("the rejoin's board");
  // The bot's move after the rejoin is replayed on the rebuilt board.
  m.release("botMove");
  ASSERT_TRUE(m.world.waitStill([&] { return m.server.count("sent", "MOVE") >= 1; }));
  ASSERT_TRUE(m.settle());
  m.check("the bot's move after the rejoin");
}

TEST(SwapfireServerMatch, ARejoinDuringTheCountdownShowsItAndTheFirstTurnPlaysOnTheSameBoard) {
  // The countdown at its human length, so the snapshot tells whole seconds left.
  ServerMatch m({"--timer", "countdown=5000"}, {"turn", "countdown"});
  m.open();
  ASSERT_TRUE(m.world.waitStill([&] { return m.world.shown(path::kCountdown); }));
  dropAndRejoin(m);
  EXPECT_TRUE(m.world.shown(path::kCountdown));
  EXPECT_EQ(m.server.events("ack", "SIGNUP").back()["answer"]["data"]["GAME_TABLE_INFO"]["gameStartTimer"], 5);
  m.check("the rejoin's board");
  m.release("countdown");
  // The first turn is fresh: locked until its shake is over.
  ASSERT_TRUE(m.world.waitStill([&] { return m.world.log.contains("StartUserTurn  ||  SI = 0 || time = 30"); }));
  EXPECT_TRUE(m.board().IsLocked());
  ASSERT_TRUE(m.ownTurnOpen());
  EXPECT_TRUE(m.move(swapsOf(m.clientBoard(), true).at(0)).value("isValidMove", false));
  ASSERT_TRUE(m.settle());
  m.check("the first move");
}

// A board of the neutral colours 3 to 6 with no line, as the server's self-test draws on.
Board plainBoard() {
  Board b(7, 7);
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) b[r][c] = 3 + (r * 2 + c) % 4;
  }
  return b;
}

TEST(SwapfireServerMatch, TheRefillOfDealtBoardsMatchesTheServers) {
  struct Case {
    const char* name;
    std::vector<std::tuple<int, int, int>> set;
    Swap swap;
    // Pieces that fall: (from row, column) now in (to row, column).
    std::vector<std::tuple<int, int, int>> falls;
    std::vector<std::tuple<int, int, int>> after;  // cells the answer leaves with a value
  };
  const std::vector<Case> cases = {
      // Rows 3 and 4 lined up by one swap: columns 0 to 2 have two gaps each.
      {"two gaps in one column", {{3, 0, 1}, {3, 1, 1}, {3, 2, 2}, {4, 0, 2}, {4, 1, 2}, {4, 2, 1}}, {3, 2, 4, 2},
       {{1, 0, 3}, {2, 1, 4}, {0, 2, 2}}, {}},
      {"gaps in row 0", {{0, 0, 1}, {0, 1, 1}, {1, 2, 1}}, {1, 2, 0, 2}, {{1, 0, 1}, {5, 5, 5}}, {}},
      // A line of four with a column arrow in it: the arrow clears its column, a row arrow is made.
      {"a booster cleared and one made", {{2, 0, 1}, {2, 1, 1}, {3, 2, 1}, {2, 3, 21}}, {3, 2, 2, 2}, {{1, 0, 2}},
       {{2, 2, 11}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Board dealt = plainBoard();
    for (auto [r, c, v] : k.set) dealt[r][c] = v;
    ASSERT_FALSE(hasLine(dealt));
    ServerMatch m;
    ASSERT_TRUE(m.server.command({{"cmd", "board"}, {"rows", dealt}}).value("ok", false));
    m.open();
    ASSERT_TRUE(m.ownTurnOpen());
    ASSERT_EQ(m.clientBoard(), dealt);
    std::vector<Swapfire_PieceDataHolder*> falling;
    for (auto [r, c, to] : k.falls) falling.push_back(m.board().CellAt(r, c)->GetMyPiece());
    const json answer = m.move(k.swap);
    ASSERT_TRUE(answer.value("isValidMove", false)) << answer.dump();
    ASSERT_TRUE(m.settle());
    m.check("after the refill");
    for (std::size_t i = 0; i < k.falls.size(); ++i) {
      const auto [r, c, to] = k.falls[i];
      EXPECT_EQ(m.board().CellAt(to, c)->GetMyPiece(), falling[i]) << "the piece of (" << r << ", " << c << ") in row " << to;
    }
    for (auto [r, c, v] : k.after) EXPECT_EQ(m.clientBoard()[r][c], v) << r << ", " << c;
  }
}

}  // namespace
}  // namespace Swapfire::testing
