// The start countdown: its digits a second apart, the go and the match clock, a countdown of 0,
// counts past the scene's lists, and the clock of a rejoin without JOIN_TABLE.
#include <gtest/gtest.h>

#include "bingo_world.h"
#include "recording_table.h"

namespace Bingo::testing {
namespace {

class CountdownScene {
 public:
  CountdownScene() {
    world.loadOffline(&table);
    table.clear();
  }
  void gameStart(int timer) {
    world.receive(R"({"en":"GAME_START","data":{"timer":)" + std::to_string(timer) + "}}");
  }
  BingoWorld world;
  RecordingTable table;
};

TEST(BingoCountdown, ThreeStepsShowThreeTwoOneThenTheGoAndTheClock) {
  CountdownScene s;
  s.world.receive(R"({"en":"JOIN_TABLE","data":{"tableId":"t","totalTime":125}})");
  s.table.clear();
  s.gameStart(3);
  EXPECT_EQ(s.table.calls, std::vector<std::string>{"GameStartHandler(3)"});
  EXPECT_TRUE(s.world.shown(path::kNewGame));
  s.world.run(0.35);
  EXPECT_FALSE(s.table.has("PlayEffect(Count3)"));
  s.world.run(0.1);  // 0.45: the new-game picture has grown, the first digit is out
  EXPECT_TRUE(s.table.has("PlayEffect(Count3)"));
  EXPECT_EQ(s.world.start().countDown, 2);
  s.world.run(1);
  EXPECT_TRUE(s.table.has("PlayEffect(Count2)"));
  s.world.run(1);
  EXPECT_TRUE(s.table.has("PlayEffect(Count1)"));
  EXPECT_EQ(s.world.start().countDown, 0);
  EXPECT_FALSE(s.world.start().reachedGo());
  s.world.run(0.8);
  EXPECT_FALSE(s.world.start().reachedGo());
  s.world.run(0.2);  // 0.9 s after the last digit
  EXPECT_TRUE(s.world.start().reachedGo());
  EXPECT_FALSE(s.world.shown(path::kNewGame));
  EXPECT_TRUE(s.world.shown(path::kGo));
  const std::vector<std::string> tail(s.table.calls.end() - 5, s.table.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"PlayEffect(GoSound)", "ClearEffectsClip", "BGAudioPlay", "CancelMainTimer", "MainTimer(125)"}));
  s.world.run(3);
  EXPECT_EQ(s.table.count("MainTimer(125)"), 1u);
}

TEST(BingoCountdown, ZeroStepsNeverReachTheGo) {
  CountdownScene s;
  s.gameStart(0);
  s.world.run(5);
  EXPECT_TRUE(s.world.shown(path::kNewGame));
  EXPECT_FALSE(s.world.start().reachedGo());
  EXPECT_FALSE(s.table.has("BGAudioPlay"));
}

TEST(BingoCountdown, CountsPastTheListsAreLoggedAndStillCountDown) {
  CountdownScene s;
  s.gameStart(12);
  s.world.run(3.5);
  EXPECT_TRUE(s.world.log.contains("no digit picture for 12"));
  EXPECT_TRUE(s.world.log.contains("no countdown clip for 12"));
  s.world.run(10);
  EXPECT_TRUE(s.table.has("PlayEffect(Count9)"));
  EXPECT_TRUE(s.world.start().reachedGo());
  // A rejoin's countdown without a JOIN_TABLE in this run takes the snapshot's match time.
  CountdownScene r;
  r.world.start().rejoinTotalTime = 90;
  r.gameStart(1);
  r.world.run(2.5);
  EXPECT_TRUE(r.table.has("MainTimer(90)"));
}

TEST(BingoCountdown, TheResetStopsTheCountdownAndRemovesItsDigits) {
  CountdownScene s;
  s.gameStart(3);
  s.world.run(1.5);
  EXPECT_EQ(s.world.start().countDown, 1);
  s.world.manager().ResetGame();
  s.world.run(4);
  EXPECT_EQ(s.world.start().countDown, 0);
  EXPECT_FALSE(s.world.start().reachedGo());
  EXPECT_EQ(s.world.driver.find("Bingo/GameStartPanel/Numbers")->childCount(), 0u);
}

}  // namespace
}  // namespace Bingo::testing
