// A six-seat table mid-hand as the renderer draws it, headless, with the game's bundle: the capture
// is compared with the checked-in picture (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew), and the
// seats, the own cards and the chip in flight sit where the layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "mid_hand.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/reference_picture.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace TeenPatti::testing {
namespace {

TEST(TrivellaScreenshot, SixSeatsMidHand) {
  TableWorld w;
  tolvi::ui::UiSystem ui(w.engine, tolvi::ui::Orientation::Portrait);
  tolvi::ui::Driver driver(ui);
  std::shared_ptr<tolvi::bundle::Bundle> bundle =
      tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/teenpattionline.bundle");
  ASSERT_TRUE(bundle);
  playToMidHand(w);

  auto centre = [&](const tolvi::core::Object& o) { return driver.state(o.path())->screenRect->center(); };
  const tolvi::ui::Vec2 middle{540, 960};
  // Each slot's seat at its place from the canvas's centre (screen rectangles count y up too).
  const float places[6][2] = {{0, -560}, {-380, -220}, {-380, 240}, {0, 520}, {380, 240}, {380, -220}};
  for (int k = 0; k < 6; ++k) {
    const tolvi::ui::Vec2 at = centre(w.slot(k).object());
    EXPECT_NEAR(at.x, middle.x + places[k][0], 2) << k;
    EXPECT_NEAR(at.y, middle.y + places[k][1], 2) << k;
  }
  // The own three cards face up, left to right above the own seat.
  const auto& own = w.slot(0);
  EXPECT_EQ(own.faceNames(), (std::vector<std::string>{"H-1", "H-13", "H-12"}));
  for (int i = 0; i < 3; ++i) {
    const tolvi::ui::Vec2 card = centre(own.image_Cards[i]->object());
    EXPECT_GT(card.y, centre(own.object()).y) << i;
    if (i > 0) {
      EXPECT_GT(card.x, centre(own.image_Cards[i - 1]->object()).x) << i;
    }
  }
  // The chaal's chip on its way from slot 1 to the pot.
  TCP_ChipThrow_Anim& chips = *w.table().chips;
  ASSERT_EQ(chips.chipsInFlight(), 1u);
  const tolvi::ui::Vec2 chip = centre(*chips.ChipsPrefabs[0]);
  const tolvi::ui::Vec2 pot = centre(w.hud().mainPotRef->object());
  const tolvi::ui::Vec2 from = centre(w.slot(1).object());
  EXPECT_GT(chip.x, from.x);
  EXPECT_LT(chip.x, pot.x);
  EXPECT_TRUE(w.slot(2).playerTurnRing->shown) << "slot 2 holds seat 4, on turn";

  const tolvi::image::Image shot = tolvi::testkit::halved(driver.capture());
  ASSERT_EQ(shot.width, 540);
  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/games/teen_patti_online/tests/data/table_mid_hand.png";
  const auto match = tolvi::testkit::compareWithReference(shot, reference);
  if (match.referenceWritten) GTEST_SKIP() << "reference written to " << reference;
  EXPECT_TRUE(match.close()) << match.describe();
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
}

}  // namespace
}  // namespace TeenPatti::testing
