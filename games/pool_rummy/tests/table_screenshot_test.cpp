// The hand in four labelled groups as the renderer draws it, headless: the capture is compared
// with the checked-in picture (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew), and each label sits over
// its group where the layout puts it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "table_world.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/reference_picture.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

// Runs the real path from the dealt hand through the sort answer to the drawn picture. The label
// positions are checked by number first, so a layout error is reported apart from a difference in
// the picture.
TEST(PoolRummyScreenshot, TheHandInFourLabelledGroups) {
  TableWorld w;
  w.load(false);
  w.gm().playerUniqueId = kUserId;
  w.gm().rummyType = "POINT_RUMMY";
  // The cards are dealt in the order in which the groups below list them, so sorting changes the
  // spacing and labels but not the sequence.
  const std::vector<std::string> dealt = {"S_3_0_1", "S_4_0_1", "S_5_0_2", "D_9_0_1", "D_10_0_1", "H_5_J_2", "C_11_0_2",
                                          "C_12_0_1", "H_12_0_1", "S_12_0_1", "J_J_J_1", "D_2_0_2", "S_7_0_1"};
  w.receive(json{{"en", "PROVIDED_CARDS"},
                 {"data", {{"trumpCard", {"H_5_0_1"}}, {"openDeckCard", {"S_2_0_1", "C_9_0_2"}}, {"totalPoint", 80},
                           {"cards", {group(dealt, "Invalid", 80)}}}}}
                .dump());
  w.run(3.5);
  const json groups = json::array({group({"S_3_0_1", "S_4_0_1", "S_5_0_2"}, "Pure Sequence", 0),
                                   group({"D_9_0_1", "D_10_0_1", "H_5_J_2", "C_11_0_2"}, "Impure Sequence", 0),
                                   group({"C_12_0_1", "H_12_0_1", "S_12_0_1"}, "Set", 0),
                                   group({"J_J_J_1", "D_2_0_2", "S_7_0_1"}, "Invalid", 9)});
  w.receive(json{{"en", "CARDS_IN_SORTS"}, {"data", {{"userId", kUserId}, {"tableId", "t"}, {"cards", groups}, {"totalPoints", 9}}}}.dump());
  w.run(0.5);

  // Each label over the middle of its group's cards, all above the cards.
  const auto cards = w.handCards();
  // Both counts are asserted because the loop indexes the cards and labels without further checks.
  ASSERT_EQ(cards.size(), 13u);
  ASSERT_EQ(w.hand().groupTypeList.size(), 4u);
  // Index of the current group's first card. With groups of 3, 4, 3 and 3 cards it takes the
  // values 0, 3, 7 and 10, and n - 1 further on is the group's last card.
  std::size_t k = 0;
  for (std::size_t g = 0; g < 4; ++g) {
    const std::size_t n = groups[g]["group"].size();
    const auto firstRect = *w.driver.state(cards[k]->object().path())->screenRect;
    const auto lastRect = *w.driver.state(cards[k + n - 1]->object().path())->screenRect;
    const auto label = *w.driver.state(w.hand().groupTypeList[g].object->path())->screenRect;
    // The middle is taken from the left edge of the first card to the right edge of the last, with
    // 3 units of tolerance on the screen.
    EXPECT_NEAR(label.center().x, (firstRect.x + lastRect.xMax()) / 2, 3) << g;
    EXPECT_GT(label.y, firstRect.center().y) << g;
    k += n;
  }

  const tolvi::image::Image shot = tolvi::testkit::halved(w.driver.capture());
  // The capture is halved before it is compared, so the checked-in picture is 960 wide as well.
  ASSERT_EQ(shot.width, 960);
  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/games/pool_rummy/tests/data/hand_in_groups.png";
  const auto match = tolvi::testkit::compareWithReference(shot, reference);
  // A run that has just written the reference compared nothing, so it is reported as skipped and
  // not as passed.
  if (match.referenceWritten) GTEST_SKIP() << "reference written to " << reference;
  EXPECT_TRUE(match.close()) << match.describe();
  // The variable holds the path to write to. EXPECT above does not end the test, so the picture is
  // also kept when the comparison fails, which is when it is most useful.
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
}

}  // namespace
}  // namespace PoolRummy::testing
