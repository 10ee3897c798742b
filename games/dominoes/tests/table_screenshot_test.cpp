// The table mid-round as the renderer draws it, headless: a hand dealt, a chain of sixteen tiles
// long enough to turn at both ends of its row, and the own turn running. The capture is compared
// with the checked-in picture (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew; TOLVI_KEEP_CAPTURE=F
// keeps it), and the chain's ends stand above and below its row as the S layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "scene_table_fixture.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/reference_picture.h"

namespace Dominoes::testing {
namespace {

struct Play {
  const char* side;
  int matched, other;
};

// Every tile outside the own hand and no double, so the chain has no spinner and no arms.
constexpr Play kChain[] = {{"Middle", 3, 4}, {"right", 4, 2}, {"left", 3, 0}, {"right", 2, 0}, {"left", 0, 1},
                           {"right", 0, 5},  {"left", 1, 3},  {"right", 5, 1}, {"left", 3, 2},  {"right", 1, 6},
                           {"left", 2, 5},   {"right", 6, 4}, {"left", 5, 6},  {"right", 4, 5}, {"left", 6, 0},
                           {"right", 5, 3}};

TEST_F(SceneTable, TheBoardMidRoundTurnsItsChainIntoAnS) {
  deal(kHand);
  run(4.5);
  std::map<std::string, std::string> open;  // side → the name of the tile at that end
  for (const Play& play : kChain) {
    const std::string name = std::to_string(play.matched) + "-" + std::to_string(play.other);
    const std::string side = play.side;
    opponentThrows(side == "Middle" ? name : open[side], name, side);
    if (side == "Middle") {
      open["left"] = open["right"] = name;
    } else {
      open[side] = name;
    }
    run(0.6);
  }
  EXPECT_FALSE(world.log.contains("no open tile"));
  json state = turn(kUserId, {"3,6", "5-5"});
  state["userTurnStartData"][1]["pileLength"] = 2;
  for (auto& entry : state["userTurnStartData"]) entry["board"] = 3;
  world.receive("USER_TURN_STARTED", state);
  run(1.0);
  // The fixture has no network: its popup would cover the board.
  world.gm().noInternetPopup->setActive(false);

  // The row's ends: the last tile of the left side stands well above the first tile's line, the
  // last of the right side well below it.
  const auto at = [&](const std::string& name) {
    for (auto* t : board().Dominoes) {
      if (t->name() == name) return t->object().transform().position();
    }
    ADD_FAILURE() << "no board tile " << name;
    return tolvi::core::Vec3{};
  };
  ASSERT_EQ(board().Dominoes.size(), std::size(kChain));
  const float row = at("3-4").y;
  EXPECT_GT(at(open["left"]).y - row, 1.0f) << open["left"];
  EXPECT_LT(at(open["right"]).y - row, -1.0f) << open["right"];

  const tolvi::image::Image shot = tolvi::testkit::halved(driver.capture());
  ASSERT_EQ(shot.width, 540);
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/games/dominoes/tests/data/table_mid_round.png";
  const auto match = tolvi::testkit::compareWithReference(shot, reference);
  if (match.referenceWritten) GTEST_SKIP() << "reference written to " << reference;
  EXPECT_TRUE(match.close()) << match.describe();
}

}  // namespace
}  // namespace Dominoes::testing
