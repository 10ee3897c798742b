// Hints on the scene: the button's request and line, the answer's count, pops and two marks, the
// marks gone after 5 s, at the next swap or at a turn start, the button off at 0, cells outside
// the board.

#include "own_turn_scene.h"

namespace Swapfire::testing {
namespace {

// The cells are passed as plain JSON and not as row and column numbers, so that a test can also
// send lists that are too short, too long or empty.
std::string hintAnswer(int remaining, json from, json to) {
  return message("HINTS", {{"userId", kUserId}, {"remainingHints", remaining}, {"from", std::move(from)}, {"to", std::move(to)},
                           {"validPiecesArray", json::array()}, {"pieceValue", 0}});
}

class SwapfireHint : public OwnTurnScene {
 protected:
  std::string mark(int r, int c) const { return cellPath(r, c) + "/HintMark"; }
  // This counts the board's own list of marks, which must empty along with the marks on the
  // screen.
  std::size_t marks() { return board().hintParticalList.size(); }
};

TEST_F(SwapfireHint, TheButtonAsksOnceAndClearsTheLine) {
  // The line gets three points first, so that the count of 0 after the tap proves that the press
  // cleared it.
  board().line->setPositionCount(3);
  tap(toolpath::kHintButton);
  EXPECT_TRUE(world.log.contains("clicked On hintButton"));
  EXPECT_TRUE(world.log.contains("SendHintEvent || {\"data\":{\"userId\":\"user-17\",\"tableId\":\"swapfire-table-0001\"}}"));
  EXPECT_EQ(written("SendHintEvent"), 1u);
  EXPECT_EQ(board().line->positionCount(), 0);
  EXPECT_FALSE(board().line->object().activeSelf()) << "the line stays hidden";
}

TEST_F(SwapfireHint, TheLastHintMarksBothCellsForFiveSecondsAndTurnsTheButtonOff) {
  world.receive(hintAnswer(0, {1, 2}, {1, 3}));
  world.frame();
  EXPECT_EQ(world.text("Swapfire/Game/HintCount"), "0");
  EXPECT_TRUE(world.shown(mark(1, 2)));
  EXPECT_TRUE(world.shown(mark(1, 3)));
  EXPECT_EQ(marks(), 2u);
  EXPECT_FALSE(board().hintButton->interactable());
  // The two runs stop on either side of the 5 s limit: the marks are still there after 4.8 s and
  // gone after 5.1 s.
  world.run(4.8);
  EXPECT_TRUE(world.shown(mark(1, 2)));
  world.run(0.3);
  EXPECT_FALSE(world.shown(mark(1, 2)));
  EXPECT_FALSE(world.shown(mark(1, 3)));
  EXPECT_EQ(marks(), 0u);
}

TEST_F(SwapfireHint, TheMarksGoAtTheNextSwapOrTurnStart) {
  world.receive(hintAnswer(2, {4, 4}, {5, 4}));
  world.frame();
  EXPECT_TRUE(board().hintButton->interactable()) << "hints are left";
  EXPECT_EQ(world.text("Swapfire/Game/HintCount"), "2");
  ASSERT_TRUE(world.shown(mark(4, 4)));
  // A negative y drags downwards, so (4, 4) swaps with (5, 4), the very pair the hint named.
  board().CellAt(4, 4)->CheckDirectionAfterDrag({0, -80});
  ASSERT_TRUE(board().MoveRequestPending()) << "the drag made a swap";
  world.frame();
  EXPECT_FALSE(world.shown(mark(4, 4)));
  EXPECT_FALSE(world.shown(mark(5, 4)));

  world.receive(hintAnswer(1, {0, 0}, {0, 1}));
  world.frame();
  ASSERT_TRUE(world.shown(mark(0, 1)));
  // This turn goes to seat 1, the opponent, so the marks must go even when the turn that starts is
  // not the own one.
  turn(1, 30);
  world.frame();
  EXPECT_FALSE(world.shown(mark(0, 0)));
  EXPECT_FALSE(world.shown(mark(0, 1)));
  EXPECT_EQ(marks(), 0u);
}

TEST_F(SwapfireHint, CellsOutsideTheBoardGetNoMark) {
  const std::pair<json, json> cases[] = {
      {json{9, 9}, json{1, 3}}, {json{1}, json{-1, 0}}, {json{1, 2, 3}, json::array()}, {json{0, 7}, json{7, 0}}};
  // The pairs cover indices far too large, a negative row, lists of one, three and no entries, and
  // 7, which is one past the last index. The remaining count must still be shown for each of them.
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(from.dump() + " " + to.dump());
    world.log.clear();
    world.receive(hintAnswer(1, from, to));
    world.frame();
    EXPECT_TRUE(world.log.contains("HandleHintAnimation ||"));
    EXPECT_EQ(world.text("Swapfire/Game/HintCount"), "1");
    // The first pair holds one good cell, (1, 3), which gets a mark. Without this clearing it
    // would stay and upset the count of 1 after the loop.
    board().DestroyHintPartical();
  }
  world.receive(hintAnswer(1, {9, 9}, {1, 3}));
  world.frame();
  EXPECT_EQ(marks(), 1u) << "the cell on the board still gets its mark";
  EXPECT_TRUE(world.shown(mark(1, 3)));
}

}  // namespace
}  // namespace Swapfire::testing
