// The board as the scene lays it out: the squares in board order with their names and places,
// every piece on its home square, and the black side's half turn with upright pieces.
#include <gtest/gtest.h>

#include "chess_board_box_controller.h"
#include "chess_messages.h"
#include "table_world.h"

namespace Quick_Classic::testing {
namespace {

TEST(ChessTableLayout, TheSquaresAreNamedYThenXInBoardOrderAndThePiecesStandHome) {
  TableWorld w;
  w.load(false);
  const auto& squares = w.gm().boardBoxControllers;
  ASSERT_EQ(squares.size(), 64u);
  EXPECT_EQ(squares[0]->object().name(), "7 0");
  EXPECT_EQ(squares[0]->positionXY, (PositionXY{0, 7}));
  EXPECT_EQ(squares[63]->object().name(), "0 7");
  EXPECT_EQ(squares[63]->positionXY, (PositionXY{7, 0}));
  for (int i = 0; i < 64; ++i) EXPECT_EQ(squares[static_cast<std::size_t>(i)]->object().siblingIndex(), i);
  const auto topLeft = *w.driver.state(w.squarePath(0, 7))->screenRect;
  const auto bottomRight = *w.driver.state(w.squarePath(7, 0))->screenRect;
  EXPECT_LT(topLeft.center().x, bottomRight.center().x);
  EXPECT_GT(topLeft.center().y, bottomRight.center().y);
  ASSERT_EQ(w.gm().allPlayer.size(), 32u);
  for (ChessPlayerController* piece : w.gm().allPlayer) {
    SCOPED_TRACE(piece->object().name());
    EXPECT_EQ(piece->square(), w.gm().squareAt(piece->XPos, piece->YPos));
    EXPECT_EQ(piece->object().siblingIndex(), ChessBoxProperties::kPieceIndex);
    EXPECT_EQ(piece->square()->object().childCount(), 4);
  }
  EXPECT_EQ(w.pieceOn(4, 0), w.piece(kWhite, King, 0));
  EXPECT_EQ(w.pieceOn(3, 7), w.piece(kBlack, Queen, 0));
  EXPECT_EQ(w.pieceOn(6, 1)->uniqueId, 14);
  EXPECT_EQ(w.pieceOn(6, 6)->uniqueId, 30);
}

}  // namespace
}  // namespace Quick_Classic::testing
