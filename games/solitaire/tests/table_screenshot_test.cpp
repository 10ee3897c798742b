// A mid-match board as the renderer draws it, headless: the piles sit where the layout puts them,
// and the capture (a quarter of the size) is compared with the checked-in picture
// (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew).

#include <gtest/gtest.h>

#include <cstdlib>

#include "mid_match.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/reference_picture.h"

namespace Solitaire::testing {
namespace {

// A quarter of the size each way, each pixel the mean of a 4x4 block (the reference stays small).
tolvi::image::Image quartered(const tolvi::image::Image& full) {
  tolvi::image::Image small(full.width / 4, full.height / 4);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (int k = 0; k < 4; ++k) {
        int sum = 0;
        for (int dy = 0; dy < 4; ++dy) {
          for (int dx = 0; dx < 4; ++dx) sum += full.pixel(4 * x + dx, 4 * y + dy)[k];
        }
        small.pixel(x, y)[k] = static_cast<std::uint8_t>((sum + 8) / 16);
      }
    }
  }
  return small;
}

tolvi::ui::Rect rectOf(TableWorld& w, tolvi::core::Object* object) { return *w.driver.state(object->path())->screenRect; }

TEST(SolitaireScreenshot, AMidMatchBoard) {
  TableWorld w;
  playToMidMatch(w);
  SolitaireBoard& board = w.board();
  ASSERT_EQ(board.cardObjectList.size(), 52u);
  EXPECT_EQ(w.text("Solitaire/MainGamePanel/TimerText"), "01:34");

  // The columns side by side 150 apart, each card of a column in its pile's x; face-down cards 30
  // apart, face-up ones after the first 60 apart.
  const float scale = rectOf(w, board.columeObjectsList[0]).width / 140.0f;
  for (int c = 0; c < 7; ++c) {
    tolvi::core::Object* column = board.columeObjectsList[static_cast<std::size_t>(c)];
    const tolvi::ui::Rect pile = rectOf(w, column);
    if (c > 0) {
      const tolvi::ui::Rect before = rectOf(w, board.columeObjectsList[static_cast<std::size_t>(c - 1)]);
      EXPECT_NEAR(pile.center().x - before.center().x, 150 * scale, 1);
    }
    const int faceDown = c == 6 ? 3 : c;
    for (int i = 0; i < column->childCount(); ++i) {
      const tolvi::ui::Rect card = rectOf(w, column->child(i));
      EXPECT_NEAR(card.center().x, pile.center().x, 1) << c << "/" << i;
      const float y = i <= faceDown ? -30.0f * i : -(30.0f * faceDown + 60.0f * (i - faceDown));
      EXPECT_NEAR(card.center().y - pile.center().y, y * scale, 1) << c << "/" << i;
    }
  }
  // The waste fans its three: -50, 0, 50 from its pile; the foundation's cards on their pile.
  const tolvi::ui::Rect waste = rectOf(w, board.wasteCardObject);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(rectOf(w, board.wasteCardObject->child(i)).center().x - waste.center().x, (-50.0f + 50.0f * i) * scale, 1);
  }
  tolvi::core::Object* spades = board.FindObject("Spade");
  EXPECT_NEAR(rectOf(w, spades->child(1)).center().x, rectOf(w, spades).center().x, 1);

  const tolvi::image::Image shot = quartered(w.driver.capture());
  ASSERT_GT(shot.width, 0);
  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/games/solitaire/tests/data/table_mid_match.png";
  const auto match = tolvi::testkit::compareWithReference(shot, reference);
  if (match.referenceWritten) GTEST_SKIP() << "reference written to " << reference;
  EXPECT_TRUE(match.close()) << match.describe();
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
}

}  // namespace
}  // namespace Solitaire::testing
