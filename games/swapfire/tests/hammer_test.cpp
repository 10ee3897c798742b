// The hammer on the scene: the button's arming and disarming, the answer's covers, prompt, mark
// and drag permission for either player, one HAMMER per arming however often the player taps,
// the arming kept across turn starts, the strike and the removal a second after the answer, a
// strike outside the board and a reset during the wait.

#include "own_turn_scene.h"

namespace Swapfire::testing {
namespace {

// The piece value follows the formula of board7, so the cell (2, 3) gives 3 + 13 % 4 = 4, the
// value dealt there. The added 8 keeps the remainder from going negative for cells outside the
// board: (9, -1) gives 3 + 16 % 4 = 3.
json hammerAnswer(const std::string& userId, int row, int column, const Board& after) {
  return {{"userId", userId}, {"updatedBoard", after}, {"isUseHammer", true}, {"totalPoints", 25}, {"previousPoints", 22},
          {"validPiecesArray", {{row, column}}}, {"validSparkPosition", json::array()},
          {"pieceValue", {3 + (row + column + 8) % 4}},
          {"playBoosterDetails", chargeOf(4)}, {"isBoosterActivates", false},
          {"hammerPosition", {{"row", row}, {"column", column}}}};
}

// Only isHammerClick carries the arming or disarming; isUseHammer stays false because no strike
// has happened yet.
std::string armingAnswer(const std::string& userId, bool on) {
  return message("PRE_HAMMER_CLICK", {{"userId", userId}, {"isUseHammer", false}, {"isHammerClick", on}});
}

class SwapfireHammer : public OwnTurnScene {};

TEST_F(SwapfireHammer, ThePressArmsAndTheSecondDisarmsEachWithItsRequest) {
  tap(toolpath::kHammerButton);
  // No answer has been fed in at this point, so the flag comes from the press itself and not from
  // the server.
  EXPECT_TRUE(board().isClickOnHammer);
  EXPECT_TRUE(world.log.contains("Clicked On HammerButton"));
  EXPECT_TRUE(world.log.contains("SendPreHammerEvent || {\"data\":{\"userId\":\"user-17\",\"tableId\":\"swapfire-table-0001\","
                                 "\"isHammerClick\":true}}"));
  tap(toolpath::kHammerButton);
  EXPECT_FALSE(board().isClickOnHammer);
  // The log still holds the first request, but that one says true, so this text can only come from
  // the second press.
  EXPECT_TRUE(world.log.contains("\"isHammerClick\":false}}"));
  EXPECT_EQ(written("SendPreHammerEvent"), 2u);
  // Disarmed: a tap pops the piece and sends nothing.
  tap(cellPath(2, 3));
  EXPECT_EQ(written("SendHammerEvent"), 0u);
}

TEST_F(SwapfireHammer, EitherPlayersArmingShowsTheCoversThePromptAndItsMarkAndStopsDrags) {
  struct Case {
    const char* userId;
    const char* mark;
    const char* otherMark;
  };
  // Each pass ends with the disarming answer, so the opponent's pass starts without covers or
  // marks left over from the own one.
  for (const Case c : {Case{kUserId, toolpath::kOwnMark, toolpath::kOpponentMark},
                       Case{"bot-7", toolpath::kOpponentMark, toolpath::kOwnMark}}) {
    SCOPED_TRACE(c.userId);
    world.receive(armingAnswer(c.userId, true));
    EXPECT_TRUE(coversShown());
    EXPECT_TRUE(world.shown(toolpath::kPrompt));
    EXPECT_TRUE(world.shown(c.mark));
    EXPECT_FALSE(world.shown(c.otherMark));
    EXPECT_FALSE(world.manager().isEventSend);
    // The same drag on the same cell starts a move at the end of the test, which shows that the
    // armed hammer held it back here and not its length or direction.
    board().CellAt(3, 3)->CheckDirectionAfterDrag({80, 0});
    EXPECT_FALSE(board().MoveRequestPending()) << "no drag while a hammer is armed";
    world.receive(armingAnswer(c.userId, false));
    EXPECT_TRUE(coversHidden());
    EXPECT_FALSE(world.shown(toolpath::kPrompt));
    EXPECT_FALSE(world.shown(c.mark));
    EXPECT_TRUE(world.manager().isEventSend);
  }
  // Disarmed: the next drag acts again.
  board().CellAt(3, 3)->CheckDirectionAfterDrag({80, 0});
  EXPECT_TRUE(board().MoveRequestPending());
}

TEST_F(SwapfireHammer, TheCoversLeaveOnlyTheOwnHammerButtonFree) {
  tap(toolpath::kHammerButton);
  world.receive(armingAnswer(kUserId, true));
  ASSERT_TRUE(coversShown());
  // The covers take these two taps. The shuffle button does send its request once the hammer is
  // put down, so it was the cover that stopped it.
  world.driver.tap(toolpath::kShuffleButton);
  world.driver.tap(toolpath::kHintButton);
  EXPECT_EQ(written("SendReShuffleEvent"), 0u) << "covered";
  EXPECT_EQ(written("SendHintEvent"), 0u) << "covered";
  tap(toolpath::kHammerButton);
  EXPECT_FALSE(board().isClickOnHammer) << "the armed hammer can be put down";
  world.receive(armingAnswer(kUserId, false));
  tap(toolpath::kShuffleButton);
  EXPECT_EQ(written("SendReShuffleEvent"), 1u);
  EXPECT_TRUE(world.log.contains("Clicked On Reshufflebutton"));
}

TEST_F(SwapfireHammer, OneStrikeRequestPerArmingKeptAcrossATurnStart) {
  tap(toolpath::kHammerButton);
  world.receive(armingAnswer(kUserId, true));
  // Three taps on two cells: the first one fixes the target, so the single request names row 2,
  // column 3 and the later cell (4, 1) is dropped.
  tap(cellPath(2, 3));
  tap(cellPath(2, 3));
  tap(cellPath(4, 1));
  EXPECT_EQ(written("SendHammerEvent"), 1u) << "later taps wait for the answer";
  EXPECT_TRUE(world.log.contains("SendHammerEvent || {\"en\":\"\",\"data\":{\"userId\":\"user-17\",\"tableId\":"
                                 "\"swapfire-table-0001\",\"hammerPosition\":{\"row\":2,\"column\":3}}}"));
  // A turn start hides the covers and marks but leaves the hammer armed.
  turn(0, 17);
  EXPECT_TRUE(coversHidden());
  EXPECT_FALSE(world.shown(toolpath::kOwnMark));
  EXPECT_TRUE(board().isClickOnHammer);
  // The request sent before the turn start still counts as this arming's one request, so the count
  // stays at 1 although the covers are gone.
  tap(cellPath(4, 1));
  EXPECT_EQ(written("SendHammerEvent"), 1u);
  // Disarming and arming again gives the next tap its request.
  tap(toolpath::kHammerButton);
  // The first press disarms and this one arms anew. No strike answer has come in between, so the
  // new arming alone is what frees the next request.
  tap(toolpath::kHammerButton);
  tap(cellPath(5, 5));
  EXPECT_EQ(written("SendHammerEvent"), 2u);
}

TEST_F(SwapfireHammer, TheAnswerWindsUpStrikesAndClearsTheCellOneSecondLater) {
  tap(toolpath::kHammerButton);
  world.receive(armingAnswer(kUserId, true));
  tap(cellPath(2, 3));
  // The column falls by one and a new piece comes in at the top.
  Board after = json(board7()).get<Board>();
  // The copies run from the bottom up, since the other order would overwrite values still to be
  // moved. Column 3 starts with 6, 3, 4 in rows 0 to 2 and ends with 5, 6, 3.
  after[2][3] = after[1][3];
  after[1][3] = after[0][3];
  after[0][3] = 5;
  // The piece is remembered before the answer comes in, so that the later checks can tell the same
  // object from a new piece with an equal value.
  Swapfire_PieceDataHolder* struck = piece(2, 3);
  ASSERT_NE(struck, nullptr);
  world.receive(message("HAMMER", hammerAnswer(kUserId, 2, 3, after)));
  EXPECT_TRUE(coversHidden());
  EXPECT_FALSE(board().isClickOnHammer) << "the strike disarms";
  EXPECT_FALSE(board().HammerSent());
  // The strike: up to scale 6 and back to 2 within 0.1 s, then gone.
  float peak = 0;
  float last = 0;
  tolvi::core::Vec3 lastTurn;
  tolvi::ui::Vec2 lastPlace;
  // Forty frames of 0.005 s allow 0.2 s, twice the length of the strike; the loop ends earlier
  // once the hammer is destroyed.
  for (int f = 0; f < 40 && board().aniObj; ++f) {
    tolvi::core::Object* h = board().aniObj.get();
    EXPECT_EQ(h->parent(), &board().CellAt(2, 3)->object()) << "the hammer strikes inside the cell";
    // The values are read before each frame is stepped, so the last ones belong to the frame just
    // before the hammer goes. The checks after the loop therefore allow some distance from the end
    // pose.
    peak = std::max(peak, h->transform().localScale().x);
    last = h->transform().localScale().x;
    lastTurn = h->transform().localEulerAngles();
    lastPlace = tolvi::ui::rectOf(h)->anchoredPosition();
    world.frame(0.005);
  }
  EXPECT_FALSE(board().aniObj) << "the hammer is destroyed after the blow";
  EXPECT_NEAR(peak, 6, 0.2);
  EXPECT_NEAR(last, 2, 0.3);
  EXPECT_NEAR(lastPlace.x, -50, 6);
  EXPECT_NEAR(lastPlace.y, 0, 6);
  EXPECT_NEAR(lastTurn.z, 0, 4);
  // Until the second is up the piece stays.
  world.run(0.75);
  EXPECT_EQ(piece(2, 3), struck);
  EXPECT_FALSE(board().CellAt(2, 3)->isMyPieceRemoved);
  world.run(0.2);
  // Either sign will do, because the cell may be flagged as empty or may already hold another
  // piece when the frame is checked.
  EXPECT_TRUE(board().CellAt(2, 3)->isMyPieceRemoved || piece(2, 3) != struck) << "cleared a second after the answer";
  EXPECT_FALSE(board().selfPlayer->hummerButton->interactable()) << "the hammer is used";
  EXPECT_FALSE(world.shown(toolpath::kOwnMark));
  world.log.clear();
  world.run(1.5);
  // Only rows 0 to 2 of the column differ from the dealt board, so these three cells show both the
  // fall and the new piece.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(piece(r, 3)->mydata.myValue, after[r][3]) << "row " << r;
  EXPECT_FALSE(world.log.contains("differs from the server's")) << "the column fell as the server says";
  EXPECT_EQ(world.text("Swapfire/Game/SelfPanel/Score"), "25");
  EXPECT_EQ(world.text("Swapfire/Game/SelfPanelTools/Progress"), "4/10");
}

TEST_F(SwapfireHammer, AStrikeOutsideTheBoardIsLoggedAndTheRestOfTheAnswerStands) {
  Board after = json(board7()).get<Board>();
  // The hammer was never armed here: the answer alone drives the strike for the opponent. The
  // board sent with it is the unchanged one.
  world.receive(message("HAMMER", hammerAnswer("bot-7", 9, -1, after)));
  world.frame();
  EXPECT_FALSE(board().aniObj) << "no hammer outside the board";
  EXPECT_TRUE(world.log.contains("HandleHammerAnimation || (9, -1) is not a cell of the board"));
  world.run(1.1);
  // The removal checks the cell for itself when the second is up, so the bad position is logged a
  // second time, with a different text.
  EXPECT_TRUE(world.log.contains("[9, -1] is not a cell of the board; skipped"));
  EXPECT_FALSE(board().opponentPlayer->hummerButton->interactable());
  world.run(1.5);
  EXPECT_EQ(world.text("Swapfire/Game/OpponentPanel/Score"), "25");
}

TEST_F(SwapfireHammer, AResetDuringTheWaitLeavesTheNextBoardUntouched) {
  Board after = json(board7()).get<Board>();
  // The dealt value at (2, 3) is 4, so the 6 makes the old answer's board differ from the one
  // dealt after the reset.
  after[2][3] = 6;
  world.receive(message("HAMMER", hammerAnswer(kUserId, 2, 3, after)));
  world.run(0.5);
  world.manager().ResetAllGameAction();
  world.receive(signUp(tableInfo(0, true)));
  turn(0, 17);
  // The piece is taken only after the new board has been dealt, as the pieces from before the
  // reset are not the ones to compare with.
  Swapfire_PieceDataHolder* kept = piece(2, 3);
  world.log.clear();
  // Half of the wait was left at the reset, so 1.5 s goes well past the moment at which the old
  // removal would have run.
  world.run(1.5);
  EXPECT_EQ(piece(2, 3), kept);
  EXPECT_FALSE(board().CellAt(2, 3)->isMyPieceRemoved);
  EXPECT_FALSE(world.log.contains("RemoveMatchingPieces  AFTER REQUEST"));
}

}  // namespace
}  // namespace Swapfire::testing
