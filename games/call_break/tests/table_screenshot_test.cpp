// The table in the middle of a trick as the renderer draws it, headless: the capture is compared
// with the checked-in picture (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew), and the cards and
// panels sit where the layout puts them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "mid_trick.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/reference_picture.h"
#include "tolvi/ui/texture.h"

namespace MarloGamesCallBreak::testing {
namespace {

TEST(CallBreakScreenshot, TheTableMidTrick) {
  const auto decodedBefore = tolvi::ui::Texture::decodeCount();
  TableWorld w;
  playToMidTrick(w);
  // Headless, nothing is drawn until the capture: no picture has been decoded yet.
  EXPECT_EQ(tolvi::ui::Texture::decodeCount(), decodedBefore);

  // Where the layout puts things: the trick's cards on their places, the hand along its row.
  const auto place = [&](int i) { return *w.driver.state("CallBreak/TrickArea/Place" + std::to_string(i))->screenRect; };
  for (const auto& [card, index] : {std::pair{"Player2", 1}, std::pair{"Player3", 2}, std::pair{"Player4", 3}}) {
    auto rect = w.driver.state(std::string("CallBreak/TrickArea/DiscardedCardGroup/") + card)->screenRect;
    ASSERT_TRUE(rect.has_value()) << card;
    const tolvi::ui::Rect want = place(index);
    // Turned cards: the centre of the card's box lies where the place's top edge sits.
    EXPECT_NEAR(rect->center().x + rect->center().y, want.center().x + want.yMax(), want.height) << card;
  }
  const auto own = *w.driver.state("CallBreak/Players/Player1")->screenRect;
  EXPECT_LT(own.center().x, 300);
  EXPECT_LT(own.center().y, 300);
  const auto first = *w.driver.state("CallBreak/MyCardsParent/S-1")->screenRect;
  const auto last = *w.driver.state("CallBreak/MyCardsParent/D-4")->screenRect;
  EXPECT_NEAR((first.x + last.xMax()) / 2, 960, 2) << "the hand is centred";
  EXPECT_EQ(sorted(w.playable()), sorted({"H-13", "H-5", "H-2"})) << "over a trump any heart";

  const tolvi::image::Image shot = tolvi::testkit::halved(w.driver.capture());
  ASSERT_EQ(shot.width, 960);
  EXPECT_GT(tolvi::ui::Texture::decodeCount(), decodedBefore);
  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/games/call_break/tests/data/table_mid_trick.png";
  const auto match = tolvi::testkit::compareWithReference(shot, reference);
  if (match.referenceWritten) GTEST_SKIP() << "reference written to " << reference;
  EXPECT_TRUE(match.close()) << match.describe();
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
