// The scene built from the real bundle names no picture or sound the bundle lacks: a name the
// scene looks up and the art or sound set does not make would stand as a white box or silence.
#include <gtest/gtest.h>

#include <string>

#include "scene_table_fixture.h"

namespace Dominoes::testing {
namespace {

TEST_F(SceneTable, EveryPictureAndSoundTheSceneNamesIsInItsBundle) {
  ASSERT_NE(bundle, nullptr);
  // A deal and a turn build the pooled tiles and the boneyard from their prefabs too.
  deal(kHand);
  run(4.5);
  world.receive("USER_TURN_STARTED", turn(kUserId, {"6-3"}));
  run(0.5);
  std::string missing;
  for (const std::string& line : world.log.texts()) {
    if (line.find("the scene bundle has no") != std::string::npos || line.find("bundle is not loaded") != std::string::npos) {
      missing += line + "\n";
    }
  }
  EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace Dominoes::testing
