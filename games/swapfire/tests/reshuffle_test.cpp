// The reshuffle on the scene: the button's request, the scatter (covers and the reshuffle cover,
// pieces shrinking, cells fading), the rebuild 0.2 s later on the same cells and pieces with the
// new values, the way home and the covers hidden at its end; a board of the wrong size.

#include <map>

#include "own_turn_scene.h"

namespace Swapfire::testing {
namespace {

// Counts everything below the object, at any depth, but not the object itself.
int descendants(const tolvi::core::Object& o) {
  int n = 0;
  for (int i = 0; i < o.childCount(); ++i) n += 1 + descendants(*o.child(i));
  return n;
}

// The new board: every value moved one cell on, so each cell's value changes.
Board shuffled() {
  Board b = json(board7()).get<Board>();
  for (auto row : b) std::rotate(row.begin(), row.begin() + 1, row.end());
  // An arrow value among the plain ones, so the rebuild has to show a booster piece as well.
  b[3][3] = 21;
  return b;
}

class SwapfireReshuffle : public OwnTurnScene {
 protected:
  // Keeps the piece pointers by cell, so that a later comparison shows whether the very same
  // objects are still in place, not merely equal values.
  std::map<std::pair<int, int>, Swapfire_PieceDataHolder*> pieces() {
    std::map<std::pair<int, int>, Swapfire_PieceDataHolder*> out;
    for (int r = 0; r < 7; ++r) {
      for (int c = 0; c < 7; ++c) out[{r, c}] = piece(r, c);
    }
    return out;
  }
  // An unchanged count before and after shows that the reshuffle neither adds objects to the board
  // nor leaves any behind.
  int objectsOnTheBoard() { return descendants(*board().allBoxHolder); }
};

TEST_F(SwapfireReshuffle, TheButtonAsksOnce) {
  tap(toolpath::kShuffleButton);
  EXPECT_TRUE(world.log.contains("Clicked On Reshufflebutton"));
  EXPECT_TRUE(world.log.contains("SendReShuffleEvent || {\"en\":\"\",\"data\":{\"userId\":\"user-17\",\"tableId\":"
                                 "\"swapfire-table-0001\"}}"));
  // The log lines show the request being made; this counts what was really written, which must be
  // a single event for the tap.
  EXPECT_EQ(written("SendReShuffleEvent"), 1u);
}

TEST_F(SwapfireReshuffle, ScatterRebuildAndGatherOnTheSameCellsAndPieces) {
  const auto before = pieces();
  const int objects = objectsOnTheBoard();
  const Board fresh = shuffled();
  world.receive(message("RESHUFFLE", {{"userId", kUserId}, {"boardArray", fresh}, {"isUseReshuffle", true}}));
  EXPECT_TRUE(coversShown());
  EXPECT_FALSE(world.shown(toolpath::kPrompt));
  EXPECT_TRUE(world.shown(toolpath::kReshuffleCover));
  EXPECT_FALSE(board().selfPlayer->shuffleButton->interactable()) << "the reshuffle is used";
  // Stops short of the rebuild at 0.2 s, so the pieces must be visibly smaller and the cells paler
  // while the old values are still in place.
  world.run(0.15);
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      EXPECT_LT(piece(r, c)->transform().localScale().x, 0.8f) << r << "," << c << " shrinks";
      EXPECT_LT(board().CellAt(r, c)->boardBoxData.myImage->alpha(), 0.5f) << "the cell fades";
    }
  }
  EXPECT_EQ(piece(0, 0)->mydata.myValue, before.at({0, 0})->mydata.myValue) << "not rebuilt before 0.2 s";
  // Now at 0.25 s, just past the rebuild: the new values are there, but the pieces are still on
  // their way home.
  world.run(0.1);
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) EXPECT_EQ(piece(r, c)->mydata.myValue, fresh[r][c]) << r << "," << c;
  }
  EXPECT_TRUE(coversShown()) << "until the pieces are home";
  // Brings the total to 0.85 s, by which time each piece must be back at the centre of its cell,
  // at full size and in full view.
  world.run(0.6);
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      Swapfire_PieceDataHolder* p = piece(r, c);
      EXPECT_EQ(p, before.at({r, c})) << "the same piece in the same cell";
      const auto at = p->mydata.myRect->anchoredPosition();
      EXPECT_NEAR(at.x, 0, 0.5);
      EXPECT_NEAR(at.y, 0, 0.5);
      EXPECT_NEAR(p->transform().localScale().x, 1, 0.01);
      EXPECT_NEAR(board().CellAt(r, c)->boardBoxData.myImage->alpha(), 1, 0.01);
    }
  }
  EXPECT_EQ(objectsOnTheBoard(), objects) << "no object made";
  EXPECT_TRUE(coversHidden());
  EXPECT_FALSE(world.shown(toolpath::kReshuffleCover));
}

TEST_F(SwapfireReshuffle, AReshuffleDuringARefillPlaysOnTheBoardTheRefillLeaves) {
  json move = moveData(kUserId, 0, true);
  // No boosters in this move, so the refill is a plain one.
  move["arrowData"] = {{"positions", json::array()}, {"value", json::array()}};
  move["sparkData"] = {{"positions", json::array()}, {"value", json::array()}};
  move["pieceValue"] = {1, 4, 5};
  world.receive(message("MOVE", move));
  world.run(0.2);
  // Makes sure the reshuffle really arrives in the middle of a removal; otherwise the test would
  // repeat the plain case.
  ASSERT_TRUE(board().Removing());
  const Board fresh = shuffled();
  world.receive(message("RESHUFFLE", {{"userId", kUserId}, {"boardArray", fresh}, {"isUseReshuffle", true}}));
  // Covers both in turn: about 0.8 s is left of the refill, and the reshuffle takes up to 0.85 s
  // more.
  world.run(2.0);
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      Swapfire_PieceDataHolder* p = piece(r, c);
      ASSERT_NE(p, nullptr) << r << "," << c;
      EXPECT_EQ(p->mydata.myValue, fresh[r][c]) << r << "," << c;
      EXPECT_NEAR(p->mydata.myRect->anchoredPosition().y, 0, 0.5);
      EXPECT_NEAR(p->transform().localScale().x, 1, 0.01);
    }
  }
  EXPECT_TRUE(coversHidden());
  EXPECT_FALSE(world.shown(toolpath::kReshuffleCover));
}

TEST_F(SwapfireReshuffle, ABoardOfTheWrongSizeChangesNothing) {
  const auto before = pieces();
  // One row too few, one column too many, and no board at all.
  for (Board bad : {Board(6, 7, 3), Board(7, 8, 3), Board{}}) {
    SCOPED_TRACE(bad.size());
    // Each board has to produce its own message; without this, the first one's line would satisfy
    // the later checks.
    world.log.clear();
    world.receive(message("RESHUFFLE", {{"userId", "bot-7"}, {"boardArray", bad}, {"isUseReshuffle", true}}));
    EXPECT_TRUE(world.log.contains("RESHUFFLE || the board is not 7 by 7"));
    EXPECT_TRUE(coversHidden());
    // Well past the 0.2 s at which a rebuild would happen, so a late change of the board would be
    // noticed.
    world.run(0.8);
    EXPECT_FALSE(world.shown(toolpath::kReshuffleCover));
    EXPECT_EQ(pieces(), before);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(piece(0, c)->mydata.myValue, json(board7())[0][c].get<int>());
    // The message names bot-7, so it is the opponent's button that is looked at.
    EXPECT_FALSE(board().opponentPlayer->shuffleButton->interactable());
  }
}

}  // namespace
}  // namespace Swapfire::testing
