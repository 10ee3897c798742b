// The receiver's handling of the tools' answers on a recording table: what happens at once, what
// waits (the hammer 1 s, the play booster 0.9 s, the reshuffle's rebuild 0.2 s), in which order,
// for which panel, with the seat-1 swap, and the waits dropped by the reset.

#include <gtest/gtest.h>

#include "messages.h"
#include "recording_table.h"
#include "swapfire_world.h"

namespace Swapfire::testing {
namespace {

// Builds the booster charge block with a fixed total of 10, so the current count is the one number
// a test varies. hammerData passes 6 and boosterData 0, which come back as "6,10" and "0,10" in
// the recorded panel calls.
json boosterDetails(int current) {
  return {{"defaultPiece", 0}, {"currentPieceCount", current}, {"totalPieceCount", 10}, {"boosterType", "ROCKET"}};
}

// A strike on cell (2, 3) by the given user. The numbers differ from one another so that a
// mixed-up argument shows in the recorded calls: score 20 from 15, charge 6 of 10. The piece value
// is 1, an owner's number, so that the seat-1 swap to 2 can be seen.
json hammerData(const std::string& userId) {
  return {{"userId", userId}, {"updatedBoard", board7(2)}, {"isUseHammer", true}, {"totalPoints", 20}, {"previousPoints", 15},
          {"validPiecesArray", {{2, 3}}}, {"validSparkPosition", json::array()}, {"pieceValue", {1}},
          {"playBoosterDetails", boosterDetails(6)}, {"isBoosterActivates", false},
          {"hammerPosition", {{"row", 2}, {"column", 3}}}};
}

// Five targets, one per rocket. The values 1, 2 and 11 belong to an owner and change under the
// seat-1 swap, while 3 and 4 do not, so one list covers both kinds.
json boosterData(const std::string& userId) {
  return {{"userId", userId}, {"totalPoints", 44}, {"previousPoints", 30},
          {"validPiecesArray", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}}, {"validSparkPosition", json::array()},
          {"updatedBoard", board7(1)}, {"pieceValue", {1, 2, 11, 3, 4}}, {"isBoosterActivates", false},
          {"playBoosterDetails", boosterDetails(0)}};
}

class ToolAnswers : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture, so recorded calls and waiting answers do not carry
  // over from one test to the next.
  void SetUp() override { world.loadOffline(&table); }
  void signedUp(int seat = 0) {
    // The seat decides the numbering of boards and piece values later on. The calls made by the
    // sign-up itself are then cleared, so the exact lists in the tests begin with the tool's
    // answer.
    world.receive(signUp(tableInfo(seat)));
    table.clear();
  }
  // The calls after the first `from` calls.
  std::vector<std::string> since(std::size_t from) const {
    // The clamp keeps the start inside the list when `from` is larger than the number of calls, as
    // after a clear; the result is then empty.
    return {table.calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, table.calls.size())), table.calls.end()};
  }
  SwapfireWorld world;
  RecordingTable table;
};

TEST_F(ToolAnswers, AHammerAnswerStrikesAtOnceAndClearsAndUpdatesTheStrikerOneSecondLater) {
  struct Case {
    const char* userId;
    int seat;
    const char* panel;
    int shownFirst;  // the updated board's first cell as the client numbers it
  };
  // The two cases differ in seat and striker together. In seat 0 the board's first cell stays 2;
  // in seat 1 it is shown as 1. The panel follows the user id, not the seat.
  for (const Case c : {Case{kUserId, 0, "own", 2}, Case{"bot-7", 1, "opponent", 1}}) {
    SCOPED_TRACE(c.userId);
    signedUp(c.seat);
    world.receive(message("HAMMER", hammerData(c.userId)));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"StopAllUserTimer", "SetHidePanal(false,false)", "HandleHammerAnimation(2:3)"}));
    // 0.95 s stops just short of the 1 s wait and the later 0.1 s passes it, so the delay is
    // pinned between 0.95 and 1.05 s.
    world.run(0.95);
    EXPECT_EQ(table.starting("RemoveMatchingPieces"), 0u) << "the board waits for the strike";
    const std::size_t before = table.calls.size();
    world.run(0.1);
    const std::string p = c.panel;
    const std::string mover = c.userId;
    // The whole list is compared, so order counts: the removal comes before the panel updates and
    // the score last. The mover's id is passed on as the server sent it, with no swap.
    EXPECT_EQ(since(before), (std::vector<std::string>{"RemoveMatchingPieces(" + mover + ",1,0)", "SetHummerButton(" + p + ",true)",
                                                       "SetPlayBoosterDetails(" + p + ",6,10)", "SetBoosterButton(" + p + ",false)",
                                                       "StartHammerAnimation(" + p + ",false)", "ScoreAnimation(" + p + ",20,15)"}));
    // Stops the test here if no board was recorded, since the next line indexes its first row.
    ASSERT_FALSE(table.lastBoard.empty());
    EXPECT_EQ(table.lastBoard[0][0], c.shownFirst) << "seat 1 sees the owners swapped";
    EXPECT_EQ(table.lastValues, (std::vector<int>{c.seat == 1 ? 2 : 1}));
    // Leaves nothing waiting before the next case signs up again on the same table.
    world.manager().ResetAllGameAction();
  }
}

TEST_F(ToolAnswers, APlayBoosterAnswerFliesAtOnceAndClearsAfterNineTenths) {
  // Seat 1 with the client's own id: the calls below name the own panel while the values are
  // swapped, which shows that the two are decided separately.
  signedUp(1);
  world.receive(message("BOOSTER_ACTIVATES", boosterData(kUserId)));
  // Unlike the hammer's answer, the covers are set before the timers are stopped. The 5 matches
  // the number of targets in boosterData.
  EXPECT_EQ(table.calls, (std::vector<std::string>{"SetHidePanal(true,false)", "StopAllUserTimer", "BoosterAnimationHandle(5)"}));
  world.run(0.85);
  EXPECT_EQ(table.starting("RemoveMatchingPieces"), 0u);
  const std::size_t before = table.calls.size();
  // Takes the clock from 0.85 to 0.95 s, across the 0.9 s wait.
  world.run(0.1);
  EXPECT_EQ(since(before), (std::vector<std::string>{"RemoveMatchingPieces(user-17,5,0)", "SetBoosterButton(own,false)",
                                                     "SetPlayBoosterDetails(own,0,10)", "ScoreAnimation(own,44,30)"}));
  // 1 becomes 2, 2 becomes 1 and 11 becomes 12; 3 and 4 stay as they are.
  EXPECT_EQ(table.lastValues, (std::vector<int>{2, 1, 12, 3, 4})) << "seat 1: owners swapped";
  EXPECT_EQ(table.lastBoard[0][0], 2);
}

TEST_F(ToolAnswers, AReshuffleScattersRebuildsTwoTenthsLaterAndGathers) {
  signedUp(1);
  Board fresh = json(board7(1)).get<Board>();
  // A 22 in the second cell makes the swap visible on a two-digit value too, next to the plain 1
  // in the first.
  fresh[0][1] = 22;
  world.receive(message("RESHUFFLE", {{"userId", "bot-7"}, {"boardArray", fresh}, {"isUseReshuffle", true}}));
  // The old pieces go and the button is updated at once; just the rebuild and the gathering wait.
  EXPECT_EQ(table.calls, (std::vector<std::string>{"StopAllUserTimer", "SetHidePanal(true,false)", "RemoveOldPiece",
                                                   "SetReshuffleButton(opponent,true)"}));
  world.run(0.15);
  EXPECT_EQ(table.starting("SetUpGameBoard"), 0u);
  const std::size_t before = table.calls.size();
  // From 0.15 to 0.25 s, across the 0.2 s wait.
  world.run(0.1);
  // Seat 1: 1 -> 2, 22 -> 21.
  EXPECT_EQ(since(before), (std::vector<std::string>{"SetUpGameBoard(2 21 5 6 3 4 5)", "GatherAfterShuffle"}));
}

TEST_F(ToolAnswers, TheResetDropsEveryWaitingToolAnswer) {
  signedUp();
  Board fresh = json(board7(3)).get<Board>();
  world.receive(message("HAMMER", hammerData(kUserId)));
  world.receive(message("BOOSTER_ACTIVATES", boosterData("bot-7")));
  world.receive(message("RESHUFFLE", {{"userId", kUserId}, {"boardArray", fresh}, {"isUseReshuffle", true}}));
  // Shorter than the shortest wait, 0.2 s, so the delayed parts of the three answers are still
  // pending when the reset comes.
  world.run(0.1);
  world.manager().ResetAllGameAction();
  // Drops the calls made at once and those of the reset, so that whatever is recorded from here on
  // must come from a wait that survived.
  table.clear();
  // Longer than the longest wait, the hammer's 1 s.
  world.run(1.5);
  EXPECT_TRUE(table.calls.empty()) << "nothing of the three answers after the reset: " << table.calls.size() << " calls";
}

TEST_F(ToolAnswers, TheHammerArmingOfEitherPlayerSetsCoversPromptDragsAndItsMark) {
  signedUp();
  struct Case {
    const char* userId;
    bool armed;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {kUserId, true, {"SetHidePanal(true,true)", "StartHammerAnimation(own,true)"}},
      {kUserId, false, {"SetHidePanal(false,false)", "StartHammerAnimation(own,false)"}},
      {"bot-7", true, {"SetHidePanal(true,true)", "StartHammerAnimation(opponent,true)"}},
      {"bot-7", false, {"SetHidePanal(false,false)", "StartHammerAnimation(opponent,false)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.userId) + (c.armed ? " arms" : " disarms"));
    table.clear();
    // Set to the opposite of the expected result, so the check below passes only if the answer
    // itself changed the flag.
    world.manager().isEventSend = c.armed;
    world.receive(message("PRE_HAMMER_CLICK", {{"userId", c.userId}, {"isUseHammer", false}, {"isHammerClick", c.armed}}));
    EXPECT_EQ(table.calls, c.calls);
    EXPECT_EQ(world.manager().isEventSend, !c.armed) << "no drags while a hammer is armed";
  }
}

TEST_F(ToolAnswers, AHintGoesToTheBoardWithItsCells) {
  signedUp();
  world.receive(message("HINTS", {{"userId", kUserId}, {"remainingHints", 3}, {"from", {1, 2}}, {"to", {1, 3}},
                                  {"validPiecesArray", {{1, 2}}}, {"pieceValue", 4}}));
  // The remaining count, then the two cells as row and column. The answer's piece list and value
  // do not appear in the recorded call.
  EXPECT_EQ(table.calls, (std::vector<std::string>{"HandleHintAnimation(3,1 2,1 3)"}));
}

TEST_F(ToolAnswers, ToolBoardsOfTheWrongSizeAndMissingChargesAreLoggedAndSkipped) {
  signedUp();
  json shortBoard = board7(1);
  // Drops the last row, leaving six.
  shortBoard.erase(shortBoard.size() - 1);
  world.receive(message("RESHUFFLE", {{"userId", kUserId}, {"boardArray", shortBoard}, {"isUseReshuffle", true}}));
  // The covers go up and come straight down again, as no gathering will follow to end the
  // reshuffle. RemoveOldPiece is absent, so the old pieces stay, yet the button is still updated.
  EXPECT_EQ(table.calls, (std::vector<std::string>{"StopAllUserTimer", "SetHidePanal(true,false)", "SetHidePanal(false,false)",
                                                   "SetReshuffleButton(own,true)"}));
  EXPECT_TRUE(world.log.contains("RESHUFFLE || the board is not 7 by 7"));
  world.run(0.5);
  EXPECT_EQ(table.starting("SetUpGameBoard"), 0u) << "nothing is rebuilt from a board of the wrong size";

  table.clear();
  json hammer = hammerData(kUserId);
  // Two faults in one answer: neither the short board nor the missing charge block may keep the
  // button and the score from being updated.
  hammer["updatedBoard"] = shortBoard;
  hammer.erase("playBoosterDetails");
  world.receive(message("HAMMER", hammer));
  world.run(1.05);
  EXPECT_EQ(table.starting("RemoveMatchingPieces"), 0u);
  EXPECT_TRUE(world.log.contains("HAMMER || no playBoosterDetails"));
  EXPECT_TRUE(table.has("SetHummerButton(own,true)")) << "the rest of the answer is shown";
  EXPECT_TRUE(table.has("ScoreAnimation(own,20,15)"));
}

}  // namespace
}  // namespace Swapfire::testing
