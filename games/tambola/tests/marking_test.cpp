// Number taps and their answers: the tap acts on the touch going down, each answer marks the
// oldest waiting tap, and a rejoin's marks come back at once.
#include <gtest/gtest.h>

#include "play_scene.h"
#include "tambola_game_manager.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

float alphaOf(PlayScene& s, const std::string& cell) { return s.world.driver.state(cell)->color->a; }

TEST(TambolaMarking, ATapActsWhenTheTouchGoesDownAndAnEmptyCellDoesNothing) {
  PlayScene s;
  s.selectTable();
  s.world.audio.recorder().clear();
  s.world.driver.press(*s.world.driver.centreOf(PlayScene::cellPath(1, 0, 4)));  // 43, still held
  EXPECT_TRUE(s.world.log.contains(R"(SendDataToSocket || SELECT_NUMBER || {"data":{"tno":1,"sno":43}})"));
  EXPECT_EQ(effects(s), std::vector<std::string>{"Click"});
  s.world.driver.release(*s.world.driver.centreOf(PlayScene::cellPath(1, 0, 4)));
  EXPECT_EQ(s.world.log.count("SendDataToSocket || SELECT_NUMBER || "), 1u);

  ASSERT_TRUE(s.world.driver.tap(PlayScene::cellPath(1, 0, 1)));  // an empty cell
  EXPECT_EQ(s.world.log.count("SendDataToSocket || SELECT_NUMBER || "), 1u);
  EXPECT_EQ(effects(s).size(), 1u);
}

TEST(TambolaMarking, EachAnswerMarksTheOldestWaitingTap) {
  PlayScene s;
  s.selectTable();
  const std::string first = PlayScene::cellPath(1, 0, 4), second = PlayScene::cellPath(1, 0, 2);
  ASSERT_TRUE(s.world.driver.tap(first));
  ASSERT_TRUE(s.world.driver.tap(second));
  s.send("SELECT_NUMBER", {{"selected", true}});
  s.world.run(0.1, 0.02);
  EXPECT_GT(alphaOf(s, first), 0.2f);
  EXPECT_LT(alphaOf(s, first), 0.8f);  // on its way: 0.2 s
  s.world.run(0.15, 0.02);
  EXPECT_FLOAT_EQ(alphaOf(s, first), 1);
  EXPECT_FLOAT_EQ(alphaOf(s, second), 0);
  s.send("SELECT_NUMBER", {{"selected", false}});
  s.world.run(0.3, 0.02);
  EXPECT_FLOAT_EQ(alphaOf(s, second), 0);
  EXPECT_FLOAT_EQ(alphaOf(s, first), 1);

  // An answer that no tap waits for changes nothing; the table reset forgets waiting taps.
  ASSERT_TRUE(s.world.driver.tap(first));
  s.selectTable();
  s.send("SELECT_NUMBER", {{"selected", true}});
  s.world.run(0.3, 0.02);
  EXPECT_EQ(s.world.log.count("no tap is waiting for this answer"), 1u);
  EXPECT_FLOAT_EQ(alphaOf(s, first), 0);
}

TEST(TambolaMarking, ARejoinBringsTheMarksBackAtOnce) {
  PlayScene s;
  json tickets = sampleTickets();
  tickets[0]["selectNumbers"] = {43, 12, 99};  // 99 is on no ticket
  tickets[1]["selectNumbers"] = {90};
  s.send("RE_JOIN", {{"state", "PLAY"}, {"tickets", tickets}, {"totalTickets", 3}, {"claims", 1}});
  EXPECT_FLOAT_EQ(alphaOf(s, PlayScene::cellPath(1, 0, 4)), 1);
  EXPECT_FLOAT_EQ(alphaOf(s, PlayScene::cellPath(1, 1, 1)), 1);
  EXPECT_FLOAT_EQ(alphaOf(s, PlayScene::cellPath(2, 2, 8)), 1);
  EXPECT_FLOAT_EQ(alphaOf(s, PlayScene::cellPath(1, 0, 0)), 0);
  int marked = 0;
  for (int position = 1; position <= 3; ++position) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 9; ++column) marked += alphaOf(s, PlayScene::cellPath(position, row, column)) == 1;
    }
  }
  EXPECT_EQ(marked, 3);
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/HeaderClaims"), "CLAIMS 1");
}

}  // namespace
}  // namespace Tambola::testing
