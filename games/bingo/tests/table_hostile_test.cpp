// The playing table against the scripted server when things go wrong: the heartbeat goes silent
// mid-match (graded, given up, reconnected, signed up again, the snapshot restoring the table),
// and hostile messages fed to the whole table (logged, no crash, the table intact).
#include <gtest/gtest.h>

#include "bingo_super_power_stack.h"
#include "table_player.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

// Index of the first dealt cell that holds the number, or -1 when no dealt cell does. Cells not
// dealt are passed over whatever number they carry, the same test TablePlayer::daub makes before
// it taps.
int firstDealt(TablePlayer& p, int number) {
  auto& board = *p.table().boardHandlerScript;
  for (int i = 0; i < BoardHandler::kCells; ++i) {
    if (board.cell(i)->dealt() && board.cell(i)->ballNumber == number) return i;
  }
  return -1;
}

// Two cells are daubed, the heartbeat is silenced until the client opens a second connection, and
// the scene is then compared cell by cell with the server's own state. The loader is checked on
// both sides: shown while the link is failing, gone once the snapshot is in.
TEST(BingoTableLiveness, ASilentHeartbeatMidMatchReconnectsAndTheSnapshotRestoresTheTable) {
  TablePlayer p({"--set", "balls=75"});
  // Held before the scene loads, so the ball timer cannot call balls between the steps; after the
  // first ball, nextBall fires it by hand.
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  int daubed = 0;
  // A ball the board lacks makes daub return false and adds nothing, so up to 12 balls are called
  // to get two daubs. Stopping at exactly two matters: the covered list is checked for that size
  // later.
  for (int i = 0; i < 12 && daubed < 2; ++i) daubed += p.daub(p.nextBall()) ? 1 : 0;
  ASSERT_EQ(daubed, 2);
  // Taken before the link fails; its id shows later that the player came back to the same table
  // and not to a new one.
  const json before = p.server.command({{"cmd", "state"}})["state"];

  p.server.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  // Three heartbeat errors are awaited first, because the loader has to be seen while the link is
  // failing, before the reconnect takes it away again.
  ASSERT_TRUE(p.world.waitFor([&] { return p.world.heart()._errorCounter >= 3; }, 0.1));
  EXPECT_TRUE(p.world.loader().shown());
  ASSERT_TRUE(p.world.waitFor([&] { return p.server.count("connection") >= 2; }, 0.1));
  // Answers resume only once the second connection is counted, so the first link gets none that
  // could keep it alive. The new link needs them to stay up.
  p.server.command({{"cmd", "heartbeat"}, {"mode", "answer"}});
  ASSERT_TRUE(p.waitFor([&] { return p.server.count("request", "SIGNUP") >= 2 && p.received("REJOIN") >= 1; }));
  // The same table, its board and marks, the score; the loader gone.
  const json state = p.server.command({{"cmd", "state"}})["state"];
  // The id comes from the earlier state, while marks, numbers and score are compared with the
  // state read after the rejoin.
  EXPECT_EQ(state["id"], before["id"]);
  // Still the one GAME_START from the first load: the table was restored by REJOIN, not by a fresh
  // start.
  EXPECT_EQ(p.received("GAME_START"), 1u);
  // The server lists covered cells by index. Each of the 25 cells must show its daub exactly when
  // its index is in the list, so both a lost mark and an extra one fail.
  std::vector<int> covered = state["covered"].get<std::vector<int>>();
  ASSERT_EQ(covered.size(), 2u);
  for (int i = 0; i < 25; ++i) {
    const bool daub = std::find(covered.begin(), covered.end(), i) != covered.end();
    EXPECT_EQ(p.world.shown(path::cell(i) + "/Daub"), daub) << i;
    EXPECT_EQ(p.world.text(path::cell(i) + "/Number"), std::to_string(state["board"][i].get<int>())) << i;
  }
  EXPECT_EQ(p.world.text(path::kSelfScore), std::to_string(state["score"].get<int>()));
  EXPECT_FALSE(p.world.loader().shown());
  // And the match goes on.
  for (int i = 0; i < 12 && daubed < 3; ++i) daubed += p.daub(p.nextBall()) ? 1 : 0;
  // The count goes on from two, so three means one more daub was answered over the new connection.
  EXPECT_EQ(daubed, 3);
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

// Scores are set to known values, a row of malformed messages is pushed, and a valid score closes
// the row. The checks then look for the log lines and for own values that must not have moved.
TEST(BingoTableHostile, BadTableMessagesAreLoggedAndTheTablePlaysOn) {
  TablePlayer p({"--set", "balls=75"});
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  int number = 0, cell = -1;
  // Calls balls until one is on the board but does not daub it, so no cell has a mark when the bad
  // messages arrive and any mark seen afterwards came from them.
  for (int i = 0; i < 20 && cell < 0; ++i) {
    number = p.nextBall();
    cell = firstDealt(p, number);
  }
  ASSERT_GE(cell, 0);
  // Own score 15 and rival 35 are the baseline. No later score message names seat 0, so 15 must
  // still stand at the end.
  p.server.push({{"en", "USERS_SCORE"}, {"data", {{"allUserScore", {{{"seatIndex", 0}, {"userScore", 15}}, {{"seatIndex", 1}, {"userScore", 35}}}}}}});

  json thirty = json::array(), ten = json::array();
  for (int i = 1; i <= 30; ++i) thirty.push_back(i);
  for (int i = 1; i <= 10; ++i) ten.push_back(i);
  // Values lie just outside or far outside their ranges: ball numbers 0 and 999, a total time of
  // 0, cells 25 and -1 on a board of 0 to 24, seats 7 and -1, boards of 30 and 10 numbers, and a
  // null score row.
  const json pushes[] = {
      {{"en", "SEND_BALL"}, {"data", {{"ballNumber", 0}, {"ballType", "B"}, {"totalTime", 6}, {"remainingTime", 6}}}},
      {{"en", "SEND_BALL"}, {"data", {{"ballNumber", 999}, {"ballType", "X"}, {"totalTime", 6}, {"remainingTime", 6}}}},
      {{"en", "SEND_BALL"}, {"data", {{"ballNumber", 7}, {"ballType", "B"}, {"totalTime", 0}, {"remainingTime", 6}}}},
      {{"en", "SELECT_BALL"}, {"data", {{"seatIndex", 1}, {"selectedBall", 0}, {"addScore", 30}, {"daubType", "PERFECT"}}}},
      {{"en", "BINGO"}, {"data", {{"seatIndex", 1}, {"bingoIndexes", {25, -1}}, {"bingoType", "Bingos"}}}},
      {{"en", "USERS_SCORE"}, {"data", {{"allUserScore", {{{"seatIndex", 1}, {"userScore", 30}}}}}}},
      {{"en", "USERS_SCORE"}, {"data", {{"allUserScore", {{{"seatIndex", 7}, {"userScore", 99}}, {{"seatIndex", -1}, {"userScore", 98}}}}}}},
      {{"en", "JOIN_TABLE"}, {"data", {{"tableId", "abc"}, {"playersArray", json::array()}, {"board", thirty}}}},
      {{"en", "JOIN_TABLE"}, {"data", {{"tableId", "abc"}, {"playersArray", json::array()}, {"board", ten}}}},
      {{"en", "SCORE_BOARD"}, {"data", {{"scoreBoard", {{{"firstValue", "x"}}, nullptr}}}}},
  };
  for (const json& m : pushes) p.server.push(m);
  // The rival's score has been 35 and 30 by now, so 40 can only come from this message. As
  // messages are handled in order, seeing it means the bad ones are done.
  p.server.push({{"en", "USERS_SCORE"}, {"data", {{"allUserScore", {{{"seatIndex", 1}, {"userScore", 40}}}}}}});
  ASSERT_TRUE(p.waitFor([&] { return p.world.text(path::kOpponentScore) == "40"; }));
  p.world.run(1, 0.05);
  EXPECT_TRUE(p.world.log.contains("no ball call for the number 0"));
  EXPECT_TRUE(p.world.log.contains("no ball call for the number 999"));
  EXPECT_TRUE(p.world.log.contains("no cell at position 25"));
  EXPECT_TRUE(p.world.log.contains("no cell at position -1"));
  EXPECT_EQ(UiEventHandler::Instance()->selfUserSeatIndex, 0);
  EXPECT_EQ(p.world.text(path::kSelfScore), "15");
  EXPECT_EQ(p.world.text(path::kOpponentScore), "40");
  // The id is taken from the JOIN_TABLE messages even though their boards have the wrong length.
  EXPECT_EQ(p.world.text(path::kTableId), "#abc");
  // The daubs of number 0 reached no cell; the board is the one dealt.
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(p.world.shown(path::cell(i) + "/Daub")) << i;

  // A one-entry result fills the own panel only.
  p.server.push({{"en", "WINNER_DECLARE"},
                 {"data", {{"WinningArray", {{{"userId", kUserId}, {"userName", "Meera"}, {"userScore", 5}, {"isWinner", true}}}},
                           {"isDraw", false}}}});
  ASSERT_TRUE(p.waitFor([&] { return p.world.shown(path::kWinner); }));
  EXPECT_EQ(p.world.text("Bingo/Winner/Own/Score"), "5");
  EXPECT_TRUE(p.world.log.contains("1 entries for two panels"));
  // Still the connection made by load: none of the messages cost the client its link.
  EXPECT_EQ(p.server.count("connection"), 1u);
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

TEST(BingoTableHostile, BadPowerAnswersAndABadSnapshotAreLoggedAndTheTablePlaysOn) {
  TablePlayer p({"--set", "balls=75"});
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  ASSERT_NE(p.nextBall(), 0);
  // The server's board, kept as the reference for the cell texts after the bad snapshot.
  const json board = p.server.command({{"cmd", "state"}})["state"]["board"];
  const json pushes[] = {
      {{"en", "SELECT_BALL"}, {"data", {{"selectedBall", 0}, {"addScore", -1}, {"isSuperPower", true}, {"typeOfSuperPower", "Shield"},
                                        {"superPowerFillBar", 250}}}},
      {{"en", "SELECT_BALL"}, {"data", {{"selectedBall", 0}, {"addScore", -1}, {"superPowerFillBar", -5}}}},
      {{"en", "GOLDEN_BALL"}, {"data", {{"goldenBall", true}, {"remainingTime", 3}, {"lisOfGoldenBalls", json::array()}}}},
      {{"en", "GOLDEN_BALL_FROM_FOUR"}, {"data", {{"ballType", "X"}, {"ballNumber", 999}}}},
      {{"en", "SELECT_GOLDEN_BALL"}, {"data", {{"selectedBall", 0}, {"addScore", 5}, {"globalTimer", 60}}}},
  };
  for (const json& m : pushes) p.server.push(m);
  p.world.run(2, 0.05);
  EXPECT_TRUE(p.world.log.contains("a power without a picture: Shield"));
  EXPECT_TRUE(p.world.log.contains("no golden ball to choose"));
  // The fill values sent were 250 and then -5; the last one leaves the bar at 0, not below it.
  EXPECT_EQ(p.table().footerFillBar->fillAmount(), 0.0f);

  // A snapshot with twenty-five held icons (some unknown), cells off the board and a long board.
  json extra = board;
  // Adds 70 to 74 to the 25 real numbers, which gives the 30 that the log line names. The real
  // ones stay in front, so the cells must still show the original board.
  for (int i = 0; i < 5; ++i) extra.push_back(70 + i);
  json icons = json::array();
  // Every third icon, from index 0 on, is the unknown name: 9 of "Nothing" and 16 of "FreeDaub".
  for (int i = 0; i < 25; ++i) icons.push_back(i % 3 ? "FreeDaub" : "Nothing");
  // The altered snapshot is set up before the drop, so it is ready when the client signs up again.
  p.server.command({{"cmd", "rejoin"},
                    {"with", {{"table", {{"board", extra}}},
                              {"user", {{"selectedBalls", {25, -1}}, {"starBalls", {40}}, {"bingoIndexesArray", {-3}},
                                        {"listOfSuperPowers", icons}, {"listOfGoldenBall", {{{"ballNumber", -4}}}}}},
                              {"superPower", {{"isSuperPower", true}, {"powerName", "GoldenBall"}, {"powerRemainingTime", 2}}}}}});
  p.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(p.waitFor([&] { return p.received("REJOIN") == 1; }));
  EXPECT_TRUE(p.world.log.contains("selectedBalls names no cell at 25"));
  EXPECT_TRUE(p.world.log.contains("starBalls names no cell at 40"));
  EXPECT_TRUE(p.world.log.contains("30 numbers for 25 cells"));
  // 25 icons were offered, and the stack stops at its limit.
  EXPECT_EQ(p.table().superPowers->superPowerCloneList.size(), SuperPowerStack::kMostIcons);
  // The golden offer runs out on the client's power timer; the board comes back and plays on.
  ASSERT_TRUE(p.waitFor([&] { return p.world.manager().boardNumberEnum == BoardNumberEnum::SELECT_BALL; }));
  EXPECT_TRUE(p.world.shown("Bingo/GamePlay"));
  for (int i = 0; i < 25; ++i) EXPECT_EQ(p.world.text(path::cell(i) + "/Number"), std::to_string(board[i].get<int>())) << i;
  int daubed = 0;
  for (int i = 0; i < 15 && daubed < 1; ++i) daubed += p.daub(p.nextBall()) ? 1 : 0;
  EXPECT_EQ(daubed, 1);
  EXPECT_EQ(p.server.count("connection"), 2u);
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

TEST(BingoTableHostile, TheSharedHostileTableLeavesThePlayingTableIntact) {
  TablePlayer p({"--set", "balls=75"});
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  ASSERT_NE(p.nextBall(), 0);
  const json board = p.server.command({{"cmd", "state"}})["state"]["board"];
  // Errors logged up to here are counted first, so the later check needs new ones from the hostile
  // messages.
  const std::size_t errors = p.world.log.count(tolvi::core::LogLevel::Error);
  const json sent = p.server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(sent.value("ok", false)) << sent.dump();
  // Messages are handled in order: once a good one after them is, so are they.
  p.server.push({{"en", "USERS_SCORE"}, {"data", {{"allUserScore", {{{"seatIndex", 1}, {"userScore", 777}}}}}}});
  // A step of 0.0 leaves the manual clock where it is while the messages are worked through; the
  // 90 seconds bound the real wait.
  ASSERT_TRUE(p.world.waitFor([&] { return p.world.text(path::kOpponentScore) == "777"; }, 0.0, std::chrono::seconds(90)));
  EXPECT_GT(p.world.log.count(tolvi::core::LogLevel::Error), errors);
  EXPECT_EQ(p.server.count("connection"), 1u);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(p.world.text(path::cell(i) + "/Number"), std::to_string(board[i].get<int>())) << i;
  // One answered daub within 15 balls shows that taps, requests and answers still work.
  int daubed = 0;
  for (int i = 0; i < 15 && daubed < 1; ++i) daubed += p.daub(p.nextBall()) ? 1 : 0;
  EXPECT_EQ(daubed, 1);
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Bingo::testing
