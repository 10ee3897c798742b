// The game screen with the tools in use, as the renderer draws it, headless: the opponent's hammer
// armed (the covers over the panels and tools, the prompt, its mark), a hint's two marks, and the
// play booster's five rockets half way along their second leg. Compared with the checked-in
// picture (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew; TOLVI_KEEP_CAPTURE=F keeps it).

#include <cstdlib>
#include <string>

#include "own_turn_scene.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/reference_picture.h"

namespace Swapfire::testing {
namespace {

class SwapfireToolsScreenshot : public OwnTurnScene {};

TEST_F(SwapfireToolsScreenshot, CoversPromptMarksAndRocketsInFlight) {
  world.run(1.0);
  world.receive(message("HINTS", {{"userId", kUserId}, {"remainingHints", 2}, {"from", {5, 2}}, {"to", {5, 3}}}));
  world.receive(message("BOOSTER_ACTIVATES",
                        {{"userId", kUserId}, {"totalPoints", 12}, {"previousPoints", 12},
                         {"validPiecesArray", cellList({{0, 1}, {2, 0}, {1, 6}, {4, 2}, {3, 5}})},
                         {"validSparkPosition", json::array()}, {"updatedBoard", board7()}, {"pieceValue", json::array()},
                         {"isBoosterActivates", false}, {"playBoosterDetails", chargeOf(0)}}));
  for (int f = 0; f < 70; ++f) world.frame(0.01);
  world.receive(message("PRE_HAMMER_CLICK", {{"userId", "bot-7"}, {"isUseHammer", false}, {"isHammerClick", true}}));
  world.frame(0);
  ASSERT_TRUE(coversShown());
  ASSERT_TRUE(world.shown(toolpath::kRockets));

  const tolvi::image::Image shot = tolvi::testkit::halved(world.driver.capture());
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/games/swapfire/tests/data/tools_in_use.png";
  const auto match = tolvi::testkit::compareWithReference(shot, reference);
  if (match.referenceWritten) GTEST_SKIP() << "reference written to " << reference;
  EXPECT_TRUE(match.close()) << match.describe();
}

}  // namespace
}  // namespace Swapfire::testing
