// The scripted server's rejoin snapshots, one per state, answered to the sign-up of a new scene.
#include <gtest/gtest.h>

#include "play_scene.h"
#include "scripted_server.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

// All preparation happens in the constructor, so a test starts with the snapshot already received
// and only checks what the scene made of it.
class RejoinScene {
 public:
  // The server is declared before the world because the world needs its port. The long ball timer
  // and the switched-off bot claims keep the server from changing the game during a test.
  explicit RejoinScene(const json& scenario) : server({"--timer", "ball=60000", "--set", "botClaims=false"}), world(server.port()) {
    server.command({{"cmd", "hold"}, {"timer", "ball"}});  // the snapshot's balls stay the last ones
    // The scenario's own fields, such as left and total, travel in the same object as the command
    // name, so the parameter is copied and completed here.
    json cmd = scenario;
    cmd["cmd"] = "scenario";
    server.command(cmd);
    // Loading starts the sign-up that the snapshot answers, so the scenario has to be in place on
    // the server before this.
    world.load();
    // The step of 0 lets frames pass without game time, so the timers checked later still stand
    // close to the snapshot's values.
    EXPECT_TRUE(server.waitForCount(world, "sent", "RE_JOIN", 1, 0));
    // Sent by the server does not yet mean handled by the client, hence a second wait for the
    // stored response.
    EXPECT_TRUE(world.waitFor([&] { return !world.receiver().rejoinResponse.en.empty(); }, 0));
    world.frame();
  }
  ScriptedServer server;
  TambolaWorld world;
};

TEST(TambolaRejoinStates, WaitingForPlayers) {
  RejoinScene s({{"name", "rejoin-waiting"}, {"left", 30000}, {"total", 60000}});
  EXPECT_EQ(s.world.state(), GameState::WAITING);
  EXPECT_TRUE(s.world.shown(path::kWaiting));
  // 30000 of 60000 ms left is half the ring and 30 on the label. A missing fill counts as 0 and
  // fails the comparison.
  EXPECT_NEAR(s.world.driver.state("Tambola/Screens/Waiting/Timer/Fill")->fillAmount.value_or(0), 0.5f, 0.01f);
  EXPECT_EQ(s.world.text("Tambola/Screens/Waiting/Timer/Seconds"), "30");
}

TEST(TambolaRejoinStates, TheCountdownWithFiveAndAHalfSecondsLeft) {
  RejoinScene s({{"name", "rejoin-countdown"}, {"left", 5400}});
  EXPECT_EQ(s.world.state(), GameState::COUNTDOWNSTART);
  EXPECT_TRUE(s.world.shown(path::kCountDown));
  // 5400 ms are shown as 5, not rounded up to 6. The 5.5 s run below then outlasts the countdown.
  EXPECT_EQ(s.world.text(path::kCountDownTimer), "5");
  EXPECT_EQ(TambolaResHendler::instance()->allGamePlayTicket.size(), 3u);
  s.world.run(5.5, 0.05);
  EXPECT_FALSE(s.world.shown(path::kCountDown));
  EXPECT_FALSE(s.world.shown(path::kInterim));
}

TEST(TambolaRejoinStates, PlayWithTheCurrentBallAtZeroFourAndSevenSeconds) {
  for (int left : {0, 4000, 7000}) {
    SCOPED_TRACE(left);
    RejoinScene s({{"name", "rejoin-play"}, {"left", left}, {"earlier", 4}});
    EXPECT_EQ(s.world.state(), GameState::RUN);
    const auto& snapshot = s.world.receiver().rejoinResponse.data;
    // Four earlier balls and the current one make five.
    ASSERT_EQ(snapshot.randomNumbers.size(), 5u);
    BallGenerate& balls = *BallGenerate::instance();
    // With no time left the current ball does not stay in the centre; with time left it is the
    // only one there. The strip holds four in both cases.
    if (left == 0) {
      s.world.run(0.6, 0.05);
      EXPECT_EQ(balls.stripBalls().size(), 4u);
      EXPECT_TRUE(balls.centreBalls().empty());
    } else {
      ASSERT_EQ(balls.centreBalls().size(), 1u);
      // The fill is the share of ten seconds still left, so 4000 gives 0.4 and 7000 gives 0.7. The
      // tolerance equals 0.2 s.
      EXPECT_NEAR(balls.centreBalls()[0]->ballFillImage->fillAmount(), left / 10000.0f, 0.02f);
      EXPECT_EQ(balls.stripBalls().size(), 4u);
    }
    // The earlier balls were marked on the tickets that hold them.
    int marked = 0;
    // The expected number comes from the snapshot: all selected numbers, summed over its tickets.
    // It is compared with the cells whose alpha is exactly 1, which is how a marked cell is told
    // apart.
    for (const auto& ticket : snapshot.tickets) marked += static_cast<int>(ticket.selectNumbers.size());
    int opaque = 0;
    for (auto& ticket : TambolaResHendler::instance()->allGamePlayTicket) {
      for (int row = 0; row < 3; ++row) {
        for (auto& cell : ticket->rowButtons(row)) opaque += cell->alpha() == 1;
      }
    }
    EXPECT_EQ(opaque, marked);
    for (int n : snapshot.allDigit) {
      EXPECT_TRUE(s.world.driver.find("Tambola/GamePlay/Board/Numbers/Number" + std::to_string(n) + "/Frame")->activeSelf());
    }
  }
}

TEST(TambolaRejoinStates, AFinishedGameShowsItsWinners) {
  RejoinScene s(json{{"name", "rejoin-win"}});
  // The constructor waits only for the rejoin response, and the winner state may follow later, so
  // it is waited for here.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.state() == GameState::WINNING; }, 0));
  EXPECT_TRUE(s.world.shown(path::kWinning));
  EXPECT_GE(s.world.driver.find("Tambola/Screens/Winning/List")->childCount(), 1);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Tambola::testing
