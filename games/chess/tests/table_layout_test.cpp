// The board as the scene lays it out: the squares in board order with their names and places,
// every piece on its home square, and the black side's half turn with upright pieces, in the
// scene's objects and in a headless capture of a game under way.
#include <gtest/gtest.h>

#include "chess_board_box_controller.h"
#include "chess_messages.h"
#include "scripted_table.h"
#include "table_world.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/temp_folder.h"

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

// Of a captured picture's drawn pixels, the share in its lower half (rows run top-down) and the
// mean brightness of its top and bottom quarters.
struct PictureBalance {
  double lowerShare = 0;
  double topLight = 0;
  double bottomLight = 0;
};

PictureBalance balance(const tolvi::image::Image& img) {
  PictureBalance out;
  std::size_t drawn = 0, lower = 0, top = 0, bottom = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      const double light = (p[0] + p[1] + p[2]) / 3.0;
      if (y < img.height / 4) {
        out.topLight += light;
        ++top;
      } else if (y >= img.height - img.height / 4) {
        out.bottomLight += light;
        ++bottom;
      }
      if (p[3] < 128) continue;
      ++drawn;
      if (y >= img.height / 2) ++lower;
    }
  }
  if (drawn > 0) out.lowerShare = static_cast<double>(lower) / drawn;
  if (top > 0) out.topLight /= top;
  if (bottom > 0) out.bottomLight /= bottom;
  return out;
}

TEST(ChessTableLayout, AHeadlessCaptureMidGameAsBlackShowsTheTurnedBoardWithUprightPieces) {
  // A pawn's picture is heavier at its foot: so it stands on white's unturned board.
  double upright = 0;
  {
    TableWorld w;
    w.load(false);
    const tolvi::image::Image pawn = w.ui.capture(&w.pieceOn(0, 1)->object());
    ASSERT_FALSE(pawn.empty());
    upright = balance(pawn).lowerShare;
    ASSERT_GT(upright, 0.55);
  }
  ScriptedServer server({"--set", "colour=black,holdTurns=true"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  ASSERT_TRUE(w.waitFor([&] { return own.ownTurn() && !w.gm().gameStartPanel->shown(); }, std::chrono::seconds(20), 1.0 / 60.0));
  w.run(0.7);
  ASSERT_EQ(w.gm().selfUserColor, kBlack);

  const tolvi::image::Image screen = w.ui.capture();
  ASSERT_FALSE(screen.empty());
  tolvi::testkit::TempFolder folder;
  EXPECT_TRUE(tolvi::image::writePng(screen, folder.file("black-mid-game.png")));
  // The board is turned: white's light pieces fill its top, black's dark ones its bottom.
  const tolvi::image::Image board = w.ui.capture(&w.gm().boardBoxController->object());
  ASSERT_FALSE(board.empty());
  const PictureBalance whole = balance(board);
  EXPECT_GT(whole.topLight, whole.bottomLight + 20) << whole.topLight << " " << whole.bottomLight;
  // And every pawn of both sides stands upright on it.
  for (int x = 0; x < 8; ++x) {
    for (int y : {1, 6}) {
      ChessPlayerController* pawn = w.pieceOn(x, y);
      if (pawn == nullptr) continue;  // the bot's first move
      const tolvi::image::Image picture = w.ui.capture(&pawn->object());
      ASSERT_FALSE(picture.empty());
      EXPECT_NEAR(balance(picture).lowerShare, upright, 0.05) << "pawn on " << x << " " << y;
    }
  }
}

}  // namespace
}  // namespace Quick_Classic::testing
