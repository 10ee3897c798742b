// The receiver on a recording table: the dispatch key, the owner swap of seat 1, the sign-up
// answer in both forms, the moves of both players, the join and the checks of outside sizes.

#include <gtest/gtest.h>

#include "messages.h"
#include "recording_table.h"
#include "swapfire_world.h"

namespace Swapfire::testing {
namespace {

// The text of kSwitch ends with the whole of this one, so a search for kNoName matches both lines.
// Search for kSwitch to recognise a key that was read but has no handler.
constexpr const char* kNoName = "EVENT NAME NOT FOUND IN JSON DATA";
constexpr const char* kSwitch = "SWITCH CASE || EVENT NAME NOT FOUND IN JSON DATA";

// The recording table takes the place of the board and notes calls as texts, so the tests can
// compare which calls came, with what arguments and in what order.
class ReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override { world.loadOffline(&table); }
  // Forgets the calls of the sign-up itself, so that a test's comparison starts with its own
  // message.
  void signedUp(const json& info = tableInfo()) {
    world.receive(signUp(info));
    table.clear();
  }
  SwapfireWorld world;
  RecordingTable table;
};

TEST_F(ReceiverTest, TheDispatchKeyByNameOrNumber) {
  struct Case {
    json en;
    bool handled;
    const char* logged;  // a line that must be there, or none
  };
  // Three outcomes: the join under its name or as 4, in text or number form; keys dropped
  // silently, among them a number too large for 64 bits; and keys that end in the kSwitch line.
  const Case cases[] = {
      {"JOIN_TABLE", true, nullptr},  {"4", true, nullptr},    {4, true, nullptr},       {"7", false, nullptr},
      {"ENIMATION_COMPLETED", false, nullptr}, {"16", false, nullptr}, {"99999999999999999999", false, nullptr},
      {"signup", false, kSwitch},     {"-1", false, kSwitch},  {"none", false, kSwitch}, {"0", false, kSwitch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.en.dump());
    table.clear();
    world.log.clear();
    // An empty player list is enough to recognise the join, which then records a call with 0
    // players.
    world.receive(message(c.en, {{"playarDetails", json::array()}}));
    EXPECT_EQ(table.has("SetPlayerDeatails(0)"), c.handled);
    if (c.logged != nullptr) {
      EXPECT_TRUE(world.log.contains(c.logged));
    } else if (!c.handled) {
      EXPECT_FALSE(world.log.contains(kSwitch)) << "dropped without a line";
    }
  }
  world.log.clear();
  world.receive(R"({"data":{}})");
  EXPECT_TRUE(world.log.contains(kNoName));
  world.log.clear();
  // Text that does not parse ends in the same line as a message without a key, and no exception
  // gets out.
  world.receive("not json");
  EXPECT_TRUE(world.log.contains(kNoName));
}

TEST_F(ReceiverTest, SeatOneSwapsOwnersOnBoardsAndValuesNeverPositions) {
  // Within each group of ten, 1 and 2 change places: 11 becomes 12 and 42 becomes 41. Values
  // ending in another digit, such as 3, 13 and 26, stay. The board is changed in place.
  Board board{{1, 2, 11, 22, 3, 13, 26}, {31, 32, 41, 42, 21, 12, 6}};
  Swapfire_SocketEventReceiver::ChangeBoardArrayForOppennetPlayer(board);
  EXPECT_EQ(board, (Board{{2, 1, 12, 21, 3, 13, 26}, {32, 31, 42, 41, 22, 11, 6}}));

  json info = tableInfo(1);
  info["boardArray"][0][0] = 2;
  signedUp(info);
  ASSERT_EQ(Swapfire_GameConfig::selfData.seatIndex, 1);
  world.receive(message("MOVE", moveData("bot-7", 0, true)));
  EXPECT_EQ(table.lastBoard[0][0], 2) << "the updated board's 1 is the other seat's colour";
  // The value list is swapped like the board, and so are the arrow and spark values: seat 0 gets
  // 12 and 41 for the same move, seat 1 gets 11 and 42.
  EXPECT_EQ(table.lastValues, (std::vector<int>{2, 1, 12}));
  EXPECT_TRUE(table.has("Arrow(11)"));
  EXPECT_TRUE(table.has("Spark(42)"));
  EXPECT_TRUE(table.has("MovePiece(0:1,0:0,opponent)")) << "positions stay";
}

TEST_F(ReceiverTest, ANewTableOpensTheMatchMakingAndARejoinTheRunningTurn) {
  world.receive(signUp(tableInfo(1)));
  EXPECT_EQ(Swapfire_GameConfig::tableId, "swapfire-table-0001");
  EXPECT_EQ(Swapfire_GameConfig::selfData.userId, kUserId);
  EXPECT_EQ(Swapfire_GameConfig::totalUserTurnTimer, 30);
  // The first row starts with 1 on the wire, as the rejoin of seat 0 below shows. Seat 1 gets 2 in
  // its place, while 4, 5, 6 and 3 are unchanged.
  EXPECT_TRUE(table.has("SetUpGameBoard(2 4 5 6 3 4 5)")) << "seat 1 sees the swapped board";
  EXPECT_FALSE(world.shown(path::kSignUp));
  EXPECT_TRUE(world.shown(path::kMatchMaking));
  EXPECT_FALSE(table.has("SetCanvasAtRejoin"));

  table.clear();
  json info = tableInfo(0, true);
  info["tableState"] = "ROUND_TIMER_STARTED";
  info["gameStartTimer"] = 4;
  world.receive(signUp(info));
  // The full list fixes the order too: the board is laid out before the players are filled in, and
  // the turn starts after both. The turn's arguments are seat, seconds left, round, moves left and
  // whether the round is new.
  EXPECT_EQ(table.calls, (std::vector<std::string>{"SetUpGameBoard(1 4 5 6 3 4 5)", "SetPlayerDeatails(2)", "SetPlayerBoosterDeatails(2)",
                                                   "SetCurrentRound(2)", "StartUserTurn(1,17,2,2,same)", "SetRemainMoves(2)",
                                                   "SetCanvasAtRejoin", "TurnChangeDoFadeAnimation"}));
  EXPECT_FALSE(world.shown(path::kMatchMaking));
  EXPECT_TRUE(world.shown(path::kCountdown)) << "the rejoin during the countdown shows it";
  world.frame();
  EXPECT_EQ(world.popups().totalTimer, 3) << "4 s left: its first picture is shown";
  EXPECT_FALSE(world.shown(path::kConnecting));
}

TEST_F(ReceiverTest, TheMovesOfBothPlayers) {
  signedUp();
  struct Case {
    const char* user;
    int seatIndex;
    bool valid, autoMove;
    std::vector<std::string> calls;
  };
  // A valid own move records no MovePiece, while the other player's does and has 0.5 instead of 0
  // as the removal's last argument. An invalid own move leaves the timers alone, moves the piece
  // and makes the board clickable again. An invalid one of the other player touches just score and
  // booster. An automatic move uses SwapAutoMove for either player.
  const Case cases[] = {
      {"user-17", 0, true, false,
       {"StopAllUserTimer", "RemoveMatchingPieces(user-17,3,0)", "Arrow(12)", "Spark(41)", "SetPlayerMoves(0,1,15,10)",
        "SetPlayBoosterDetails(own,4,10)", "SetBoosterButton(own,true)"}},
      {"user-17", 0, false, false,
       {"MovePiece(0:1,0:0,own)", "MakeBoardClickeble(true)", "SetPlayerMoves(0,1,15,10)", "SetPlayBoosterDetails(own,4,10)",
        "SetBoosterButton(own,true)"}},
      {"bot-7", 1, true, false,
       {"StopAllUserTimer", "MovePiece(0:1,0:0,opponent)", "RemoveMatchingPieces(bot-7,3,0.5)", "Arrow(12)", "Spark(41)",
        "SetPlayerMoves(1,1,15,10)", "SetPlayBoosterDetails(opponent,4,10)", "SetBoosterButton(opponent,true)"}},
      {"user-17", 0, true, true,
       {"StopAllUserTimer", "SwapAutoMove(0:0,0:1)", "RemoveMatchingPieces(user-17,3,0)", "Arrow(12)", "Spark(41)",
        "SetPlayerMoves(0,1,15,10)", "SetPlayBoosterDetails(own,4,10)", "SetBoosterButton(own,true)"}},
      {"bot-7", 1, true, true,
       {"StopAllUserTimer", "SwapAutoMove(0:0,0:1)", "RemoveMatchingPieces(bot-7,3,0.5)", "Arrow(12)", "Spark(41)", "SetPlayerMoves(1,1,15,10)",
        "SetPlayBoosterDetails(opponent,4,10)", "SetBoosterButton(opponent,true)"}},
      {"bot-7", 1, false, false,
       {"SetPlayerMoves(1,1,15,10)", "SetPlayBoosterDetails(opponent,4,10)", "SetBoosterButton(opponent,true)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + (c.valid ? " valid" : " invalid") + (c.autoMove ? " auto" : ""));
    table.clear();
    // Cleared for each case, because the check at the end expects it set after a valid move of the
    // own user and still false after the rest.
    world.manager().isEventSend = false;
    json d = moveData(c.user, c.seatIndex, c.valid);
    d["isAutoMove"] = c.autoMove;
    world.receive(message("MOVE", d));
    EXPECT_EQ(table.calls, c.calls);
    EXPECT_EQ(world.manager().isEventSend, c.valid && std::string(c.user) == kUserId);
  }
}

TEST_F(ReceiverTest, OutsideSizesAreCheckedAndThePartSkipped) {
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
    const char* missing;  // the call that must not come
    const char* kept;     // a call that still comes
  };
  // Each edit spoils one part of a good move. The `missing` call belongs to that part, and the
  // `kept` call shows that handling went on past it.
  const Case cases[] = {
      {"ragged board", [](json& d) { d["updatedBoard"][3].erase(2); }, "RemoveMatchingPieces", "SetPlayerMoves(0,1,15,10)"},
      {"6 x 7 board", [](json& d) { d["updatedBoard"].erase(6); }, "RemoveMatchingPieces", "Arrow(12)"},
      {"no arrowData", [](json& d) { d.erase("arrowData"); }, "Arrow(", "Spark(41)"},
      {"no playBoosterDetails", [](json& d) { d.erase("playBoosterDetails"); }, "SetPlayBoosterDetails", "SetBoosterButton(own,true)"},
      {"board of texts", [](json& d) { d["updatedBoard"] = "seven"; }, "RemoveMatchingPieces", "SetPlayerMoves(0,1,15,10)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Signs up again for each case, so that no state or recorded call of the previous one can
    // satisfy the checks.
    signedUp();
    json d = moveData(kUserId, 0, true);
    c.edit(d);
    world.log.clear();
    world.receive(message("MOVE", d));
    EXPECT_EQ(table.starting(c.missing), 0u);
    EXPECT_TRUE(table.has(c.kept));
    // The kinds of damage are reported differently: either as an error or as a field that kept its
    // default. One of the two must appear.
    EXPECT_TRUE(world.log.count(tolvi::core::LogLevel::Error) > 0 || world.log.contains("kept its default"));
  }
  // 0 and 50 are no usable sizes. 6 could be one, but the answer's board has seven columns, so it
  // is refused for not matching.
  for (int size : {0, 50, 6}) {
    SCOPED_TRACE(size);
    table.clear();
    json info = tableInfo();
    info["gameBoard"] = size;
    world.receive(signUp(info));
    EXPECT_EQ(table.starting("SetUpGameBoard"), 0u) << "a board that does not fit is not laid out";
    EXPECT_TRUE(table.has("SetPlayerDeatails(2)")) << "the rest of the answer is handled";
  }
}

TEST_F(ReceiverTest, TheJoinOpensTheSplashAfterOneAndAHalfSecondsAndClosesTheSearchAfterTwo) {
  signedUp();
  ASSERT_TRUE(world.shown(path::kMatchMaking));
  world.receive(message("JOIN_TABLE", {{"playarDetails", {seat(kUserId, 0), seat("bot-7", 1)}}, {"isPlayScreen", true}}));
  EXPECT_EQ(table.calls, (std::vector<std::string>{"SetPlayerDeatails(2)", "SetPlayerBoosterDeatails(2)", "SetRemainMoves(2)"}));
  // The runs add up to 1.4, 1.6 and 2.1 s after the join, on either side of the splash at 1.5 s
  // and past the end of the search at 2 s. In between, both screens are open.
  world.run(1.4);
  EXPECT_FALSE(world.shown(path::kSplash));
  world.run(0.2);
  EXPECT_TRUE(world.shown(path::kSplash));
  EXPECT_TRUE(world.shown(path::kMatchMaking));
  world.run(0.5);
  EXPECT_FALSE(world.shown(path::kMatchMaking));
  world.receive(message("ROUND_TIMER_STARTED", {{"timer", 5}, {"massage", "Game will start in"}}));
  EXPECT_FALSE(world.shown(path::kSplash));
  EXPECT_TRUE(world.shown(path::kCountdown));
}

TEST_F(ReceiverTest, ACountdownBeforeTheSplashOpensKeepsTheSplashClosed) {
  signedUp();
  world.receive(message("JOIN_TABLE", {{"playarDetails", {seat(kUserId, 0), seat("bot-7", 1)}}, {"isPlayScreen", true}}));
  // The countdown arrives 0.5 s after the join, while the opening of the splash is still pending.
  world.run(0.5);
  world.receive(message("ROUND_TIMER_STARTED", {{"timer", 5}, {"massage", "Game will start in"}}));
  EXPECT_TRUE(world.shown(path::kCountdown));
  // Reaches 3.5 s after the join, past both delayed steps: the splash must have been called off,
  // yet the search screen must still be closed.
  world.run(3);
  EXPECT_FALSE(world.shown(path::kSplash)) << "the splash opened over the board after the countdown closed it";
  EXPECT_FALSE(world.shown(path::kMatchMaking));
}

TEST_F(ReceiverTest, TurnsLeavesWinnersAndToolsReachTheirHandlers) {
  signedUp();
  world.receive(message("USER_TURN_STARTED", {{"currentTurnSI", 0}, {"turnTimer", 30}, {"currentRound", 3}, {"remainingMove", 2},
                                              {"isNewRound", true}}));
  EXPECT_EQ(table.calls, (std::vector<std::string>{"StartUserTurn(0,30,3,2,new)", "SetCurrentRound(3)"}));
  table.clear();
  // The tools are sent without any data, so the expected arguments are defaults: cell 0:0, zero
  // targets, and the opponent's panel because no user id matches the own one.
  const std::pair<const char*, const char*> tools[] = {{"RESHUFFLE", "SetReshuffleButton(opponent,false)"},
                                                       {"HAMMER", "HandleHammerAnimation(0:0)"},
                                                       {"BOOSTER_ACTIVATES", "BoosterAnimationHandle(0)"},
                                                       {"PRE_HAMMER_CLICK", "StartHammerAnimation(opponent,false)"},
                                                       {"HINTS", "HandleHintAnimation(0,,)"}};
  for (const auto& [tool, call] : tools) {
    world.receive(message(tool, json::object()));
    EXPECT_TRUE(table.has(call)) << tool;
  }
  table.clear();
  // The leave of another player also takes away the reshuffle cover, but the game goes on until
  // the own leave arrives.
  world.receive(message("LEAVE_TABLE", {{"userId", "bot-7"}}));
  EXPECT_FALSE(world.ended()) << "another player's leave only logs";
  EXPECT_TRUE(table.has("HideReShuffleBG"));
  world.receive(message("LEAVE_TABLE", {{"userId", kUserId}}));
  EXPECT_TRUE(world.ended()) << "the own leave ends in the host quit";
}

}  // namespace
}  // namespace Swapfire::testing
