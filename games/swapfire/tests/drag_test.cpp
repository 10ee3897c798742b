// Drags on the scene's board: the direction and the neighbour, the once-per-permission rule, the
// local swap and its timing, the lock, the answers (an own refused move, the opponent's replay,
// an automatic move) and the pending MOVE dropped by the reset and by a new connection.

#include <gtest/gtest.h>

#include "own_turn_scene.h"

namespace Swapfire::testing {
namespace {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// These tests have no server: `drag` makes the client's local swap, and `moveAnswer` builds the
// reply that a test hands to `world.receive` when it wants the server to have judged the move.
class SwapfireDrag : public OwnTurnScene {
 protected:
  // A drag from the cell's centre by `by` screen points, with time standing still.
  void drag(int r, int c, ui::Vec2 by) {
    const auto centre = world.driver.centreOf(cellPath(r, c));
    // A failed assertion leaves only this helper, not the calling test, and it does so before
    // `frameDelta` is touched, so the clock is never left stopped.
    ASSERT_TRUE(centre.has_value()) << cellPath(r, c);
    // With a zero frame time the frames of the gesture don't advance the glide or the 500 ms
    // before the MOVE is sent, so a test's own `run` calls measure both from the start.
    const double dt = world.driver.frameDelta;
    world.driver.frameDelta = 0;
    world.driver.drag(*centre, *centre + by, 3);
    world.driver.frameDelta = dt;
  }
  // The answer reports no matched pieces, arrows or sparks, so what a test sees move comes from
  // `from`, `to`, the validity and the automatic flag.
  std::string moveAnswer(const std::string& userId, int seat, bool valid, json from, json to, bool automatic = false) {
    json d = moveData(userId, seat, valid);
    d["from"] = std::move(from);
    d["to"] = std::move(to);
    d["isAutoMove"] = automatic;
    d["validPiecesArray"] = json::array();
    d["arrowData"] = {{"positions", json::array()}, {"value", json::array()}};
    d["sparkData"] = {{"positions", json::array()}, {"value", json::array()}};
    d["updatedBoard"] = board7();
    return message("MOVE", d);
  }
  // The indices aren't checked, which lets a test build cells that are off the board.
  static json at(int r, int c) { return {{"row", r}, {"column", c}}; }
};

// Screen y grows upwards while rows grow downwards, so a drag of +60 in y goes from row 3 to row
// 2. The larger component picks the axis and a tie is vertical: {40, 40} goes up, while {-48, 36}
// goes left because 48 is more than 36.
TEST_F(SwapfireDrag, ADragSwapsWithTheNeighbourInItsDirection) {
  struct Case {
    const char* name;
    ui::Vec2 by;
    int row, column;
  };
  for (const Case& k : {Case{"right", {60, 0}, 3, 4}, Case{"left", {-60, 0}, 3, 2}, Case{"up", {0, 60}, 2, 3},
                        Case{"down", {0, -60}, 4, 3}, Case{"diagonal is vertical", {40, 40}, 2, 3},
                        Case{"mostly left", {-48, 36}, 3, 2}}) {
    SCOPED_TRACE(k.name);
    // A drag uses up the permission and locks the board, so both are given back for each case.
    world.manager().isEventSend = true;
    board().MakeBoardClickeble(true);
    // The pieces are looked up anew in each case, because the case before has left others in these
    // cells.
    core::Ref<Swapfire_PieceDataHolder> dragged(piece(3, 3)), other(piece(k.row, k.column));
    drag(3, 3, k.by);
    ASSERT_TRUE(dragged && other);
    // The pieces change cells at once, before any time has passed; the glide only moves the
    // picture after them.
    EXPECT_EQ(dragged->object().parent(), &board().CellAt(k.row, k.column)->object());
    EXPECT_EQ(other->object().parent(), &board().CellAt(3, 3)->object());
    EXPECT_TRUE(board().IsLocked());
    EXPECT_FALSE(world.manager().isEventSend);
    EXPECT_TRUE(board().MoveRequestPending());
    // The glide ends after 0.1 s and both pieces pop (0.2 s out, 0.2 s back).
    world.run(0.1 + 1.0 / 60.0);
    // The pop lasts 0.4 s in all, so by now position and size must be back at their resting
    // values.
    world.run(0.45);
    EXPECT_EQ(dragged->mydata.myRect->anchoredPosition(), (ui::Vec2{0, 0}));
    EXPECT_EQ(other->mydata.myRect->sizeDelta(), (ui::Vec2{-10, -10}));
    board().CancelMoveRequest();
  }
}

TEST_F(SwapfireDrag, ADragOffTheBoardDoesNothingAndTheNextDragActs) {
  core::Ref<Swapfire_PieceDataHolder> corner(piece(0, 0));
  // From the corner, up would be row -1 and left column -1. Neither may use up the permission or
  // lock the board, or the valid drag that follows would be ignored.
  for (ui::Vec2 by : {ui::Vec2{0, 60}, ui::Vec2{-60, 0}}) {
    drag(0, 0, by);
    EXPECT_EQ(corner->object().parent(), &board().CellAt(0, 0)->object());
    EXPECT_FALSE(board().IsLocked());
    EXPECT_FALSE(board().MoveRequestPending());
    EXPECT_TRUE(world.manager().isEventSend);
  }
  EXPECT_TRUE(world.log.contains("NO MOVE FOUND"));
  drag(0, 0, {60, 0});
  EXPECT_EQ(corner->object().parent(), &board().CellAt(0, 1)->object());
  EXPECT_TRUE(board().MoveRequestPending());
}

// Two things can stop a drag: the board's lock and the permission `isEventSend`, which the first
// drag sets to false. The test lifts the first to see the second work alone.
TEST_F(SwapfireDrag, OnlyTheFirstDragOfAPermissionActs) {
  core::Ref<Swapfire_PieceDataHolder> a(piece(2, 2)), b(piece(2, 3)), c(piece(5, 5));
  drag(2, 2, {60, 0});
  // A second gesture before the answer (the lock is lifted to show the permission alone holds).
  board().MakeBoardClickeble(true);
  drag(5, 5, {0, 60});
  EXPECT_EQ(c->object().parent(), &board().CellAt(5, 5)->object());
  EXPECT_EQ(a->object().parent(), &board().CellAt(2, 3)->object());
  EXPECT_EQ(b->object().parent(), &board().CellAt(2, 2)->object());
}

TEST_F(SwapfireDrag, ARefusedOwnMoveReturnsWithTwoBurstsAndUnlocks) {
  core::Ref<Swapfire_PieceDataHolder> a(piece(0, 0)), b(piece(0, 1));
  drag(0, 0, {60, 0});
  // The MOVE leaves after 500 ms (dropped here: no connection), and its answer follows.
  world.run(0.5 + 1.0 / 60.0);
  // Sending ends the pending state but not the lock; the board stays closed until the answer
  // arrives.
  ASSERT_FALSE(board().MoveRequestPending());
  EXPECT_TRUE(board().IsLocked());
  // The answer alone puts the pieces back in their cells, unlocks the board and renews the
  // permission, with no frame in between; just the bursts wait for the glide back.
  world.receive(moveAnswer(kUserId, 0, false, at(0, 0), at(0, 1)));
  EXPECT_EQ(a->object().parent(), &board().CellAt(0, 0)->object());
  EXPECT_EQ(b->object().parent(), &board().CellAt(0, 1)->object());
  EXPECT_FALSE(board().IsLocked());
  EXPECT_TRUE(world.manager().isEventSend);
  EXPECT_EQ(board().CellAt(0, 0)->object().findChild("InvalidMoveBurst"), nullptr) << "the bursts wait for the glide";
  world.run(0.1 + 1.0 / 60.0);
  EXPECT_NE(board().CellAt(0, 0)->object().findChild("InvalidMoveBurst"), nullptr);
  EXPECT_NE(board().CellAt(0, 1)->object().findChild("InvalidMoveBurst"), nullptr);
  world.run(1.1);
  EXPECT_EQ(board().CellAt(0, 0)->object().findChild("InvalidMoveBurst"), nullptr) << "a burst removes itself";
  drag(0, 0, {0, -60});
  EXPECT_EQ(a->object().parent(), &board().CellAt(1, 0)->object()) << "the next drag acts";
}

// The two answers differ only in their cells and the automatic flag, so the missing glide and hand
// in the first, and their presence in the second, come from that flag.
TEST_F(SwapfireDrag, AnAutomaticMoveIsNotShownAndTheOpponentsMoveReplaysWithTheHand) {
  turn(1, 17);
  EXPECT_TRUE(board().IsLocked());
  core::Ref<Swapfire_PieceDataHolder> x(piece(2, 2)), y(piece(3, 2));
  world.receive(moveAnswer("bot-7", 1, true, at(2, 2), at(3, 2), true));
  // The server swapped them: the board follows at once, with no glide and no hand.
  EXPECT_EQ(x->object().parent(), &board().CellAt(3, 2)->object());
  EXPECT_EQ(y->object().parent(), &board().CellAt(2, 2)->object());
  EXPECT_EQ(x->mydata.myRect->anchoredPosition(), (ui::Vec2{0, 0}));
  EXPECT_EQ(board().CellAt(2, 2)->object().findChild("Hand"), nullptr);
  EXPECT_EQ(board().CellAt(3, 2)->object().findChild("Hand"), nullptr);
  // Its removal and refill run before the next answer moves anything.
  world.run(0.5 + 0.5 + 1.0 / 60.0);
  ASSERT_FALSE(board().Removing());

  // These are looked up after the removal and refill, which may have changed what stands in the
  // cells.
  core::Ref<Swapfire_PieceDataHolder> a(piece(4, 4)), b(piece(4, 5));

  world.receive(moveAnswer("bot-7", 1, true, at(4, 4), at(4, 5)));
  EXPECT_EQ(a->object().parent(), &board().CellAt(4, 5)->object());
  EXPECT_EQ(b->object().parent(), &board().CellAt(4, 4)->object());
  // The hand is a child of the start cell (4, 4) although it sets out from the end cell (4, 5). A
  // `Ref` turns false once its object is gone, which is how its removal is checked below.
  core::Ref<core::Object> hand(board().CellAt(4, 4)->object().findChild("Hand"));
  ASSERT_TRUE(hand) << "the hand travels from the move's end cell to its start";
  // Halfway through the replay the piece must still be off its resting place; an own drag's glide
  // of 0.1 s would be over by now.
  world.run(0.25);
  EXPECT_NE(a->mydata.myRect->anchoredPosition(), (ui::Vec2{0, 0})) << "the replay takes 0.5 s";
  world.run(0.25 + 1.0 / 60.0);
  // One more frame lets the hand's removal take effect before the `Ref` is tested.
  world.frame();
  EXPECT_FALSE(hand) << "the hand goes when it arrives";
  EXPECT_EQ(board().CellAt(4, 4)->object().findChild("InvalidMoveBurst"), nullptr);
}

TEST_F(SwapfireDrag, TheMoveWaitingToBeSentIsDroppedByTheResetAndByANewConnection) {
  drag(1, 1, {60, 0});
  ASSERT_TRUE(board().MoveRequestPending());
  Swapfire_GameManager::ResetAllGameAction();
  EXPECT_FALSE(board().MoveRequestPending());

  // The reset ended the game, so a fresh sign-up and an own turn are needed before a second move
  // can be left waiting.
  world.receive(signUp(tableInfo(0, true)));
  turn(0, 17);
  drag(1, 1, {60, 0});
  ASSERT_TRUE(board().MoveRequestPending());
  // The check follows with no frame in between: starting a connection drops the move at once,
  // whatever becomes of the attempt.
  world.connection().SocketConnectionStart("http://127.0.0.1:1");
  EXPECT_FALSE(board().MoveRequestPending());
  EXPECT_TRUE(world.log.contains("the move waiting to be sent is dropped"));
}

TEST_F(SwapfireDrag, AnswersForCellsOffTheBoardAreLogged) {
  // Three ways not to be two cells of the board: a row below 0, a cell past the last index of 6,
  // and the same cell twice.
  for (const auto& [from, to] : {std::pair{at(-1, 0), at(0, 0)}, std::pair{at(0, 0), at(7, 9)}, std::pair{at(2, 2), at(2, 2)}}) {
    world.receive(moveAnswer("bot-7", 1, true, from, to));
  }
  EXPECT_TRUE(world.log.contains("is not two cells of the board; nothing moved"));
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) EXPECT_EQ(piece(r, c)->object().parent(), &board().CellAt(r, c)->object());
  }
}

}  // namespace
}  // namespace Swapfire::testing
