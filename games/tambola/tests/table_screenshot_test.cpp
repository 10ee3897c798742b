// The play screen mid-game, captured headless: three tickets on the pager, the board slid in,
// four balls on the strip and the newest one's ring at the centre.
#include <gtest/gtest.h>

#include "play_scene.h"
#include "tolvi/testkit/reference_picture.h"

namespace Tambola::testing {
namespace {

TEST(TambolaScreenshot, TheTableMidGameLooksAsTheLayoutPutsIt) {
  PlayScene s;
  s.midGame();
  ASSERT_TRUE(s.world.driver.tap("Tambola/GamePlay/Center/BoardArrow"));
  s.world.run(1.1, 0.05);
  ASSERT_TRUE(s.screen().isAllDigitPanelMove);
  ASSERT_EQ(s.balls().stripBalls().size(), 4u);

  // Where the layout puts the parts.
  const auto board = *s.world.driver.state("Tambola/GamePlay/Board")->screenRect;
  EXPECT_NEAR(board.xMax(), 1920 - 18, 1);
  const auto pager = *s.world.driver.state("Tambola/GamePlay/Center/Tickets")->screenRect;
  EXPECT_LT(pager.xMax(), board.x);
  const auto strip = *s.world.driver.state("Tambola/GamePlay/Center/Strip")->screenRect;
  EXPECT_GT(strip.y, pager.yMax());

  // The clock and the frame rate change from run to run.
  s.world.driver.find("Tambola/GamePlay/Header/Clock")->setActive(false);
  s.world.driver.find("Tambola/GamePlay/Header/Fps")->setActive(false);
  const auto shot = s.world.driver.capture();
  const auto match = tolvi::testkit::compareWithReference(shot, std::string(TOLVI_SOURCE_DIR) + "/games/tambola/tests/data/table_mid_game.png");
  if (!match.referenceWritten) {
    EXPECT_TRUE(match.close()) << match.describe();
  }
}

}  // namespace
}  // namespace Tambola::testing
