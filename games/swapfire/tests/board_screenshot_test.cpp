// The game screen mid-turn as the renderer draws it, headless: a rejoined own turn with time left
// on a board of every kind of piece (plain colours, arrows both ways, bombs, sparks), the header
// with the table id. The capture is compared with the checked-in picture
// (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew; TOLVI_KEEP_CAPTURE=F keeps it), and the board stands
// where the layout puts it: centred across the screen, its cells 128 units square and 10 apart.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "messages.h"
#include "swapfire_board.h"
#include "swapfire_world.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/reference_picture.h"

namespace Swapfire::testing {
namespace {

TEST(SwapfireScreenshot, TheBoardMidTurnStandsWhereTheLayoutPutsIt) {
  SwapfireWorld world;
  world.loadOffline(nullptr);
  json info = tableInfo(0, true);
  info["currentTurnSI"] = 0;
  json rows = json::array();
  for (int r = 0; r < 7; ++r) {
    json row = json::array();
    for (int c = 0; c < 7; ++c) {
      const int k = r * 7 + c;
      // Mostly plain pieces, with a booster of each kind here and there.
      row.push_back(k % 9 == 4 ? std::vector<int>{11, 24, 31, 42, 13, 22}[(k / 9) % 6] : 1 + (r * 2 + c) % 6);
    }
    rows.push_back(row);
  }
  info["boardArray"] = rows;
  world.receive(signUp(info));
  world.run(1.0);
  Swapfire_Board& board = *Swapfire_Board::Inst();
  ASSERT_TRUE(world.shown("Swapfire/Game"));
  EXPECT_FALSE(board.IsLocked()) << "the rejoined own turn is open";

  // The layout: the holder centred across the 1080-unit canvas; neighbouring cells 138 apart.
  const auto holder = world.driver.state("Swapfire/Game/AllBoxHolderBg/AllBoxHolder");
  ASSERT_TRUE(holder && holder->screenRect);
  const auto first = world.driver.centreOf("Swapfire/Game/AllBoxHolderBg/AllBoxHolder/ Box (0 , 0)");
  const auto next = world.driver.centreOf("Swapfire/Game/AllBoxHolderBg/AllBoxHolder/ Box (0 , 1)");
  const auto below = world.driver.centreOf("Swapfire/Game/AllBoxHolderBg/AllBoxHolder/ Box (1 , 0)");
  ASSERT_TRUE(first && next && below);
  const auto& rect = *holder->screenRect;
  EXPECT_NEAR(rect.x + rect.width / 2, 540.0, 1.0);
  EXPECT_NEAR(next->x - first->x, 138.0, 1.0);
  EXPECT_NEAR(std::abs(below->y - first->y), 138.0, 1.0);

  const tolvi::image::Image shot = tolvi::testkit::halved(world.driver.capture());
  ASSERT_EQ(shot.width, 540);
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/games/swapfire/tests/data/board_mid_turn.png";
  const auto match = tolvi::testkit::compareWithReference(shot, reference);
  if (match.referenceWritten) GTEST_SKIP() << "reference written to " << reference;
  EXPECT_TRUE(match.close()) << match.describe();
}

}  // namespace
}  // namespace Swapfire::testing
