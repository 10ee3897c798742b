// Drops and rejoins against the scripted server: powers granted by daubs, a background trip in
// the middle of a free daub restored by the snapshot and finished after it, the extra time, a
// dropped link restoring the marks, and a snapshot taken during the start countdown.
#include <gtest/gtest.h>

#include "bingo_all_super_power_click.h"
#include "bingo_power_timer.h"
#include "bingo_super_power_stack.h"
#include "table_player.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

class PowerPlayer : public TablePlayer {
 public:
  explicit PowerPlayer(std::vector<std::string> args) : TablePlayer(std::move(args)) {}
  SuperPowerStack& stack() { return *table().superPowers; }
  std::size_t icons() {
    std::size_t n = 0;
    for (auto& icon : stack().superPowerCloneList) n += icon && icon->object().parent() == stack().noPowerShowBtn.get();
    return n;
  }
  BoardNumberEnum mode() { return world.manager().boardNumberEnum; }
  // Daubs called balls until `n` icons sit on the stack.
  bool earnIcons(std::size_t n) {
    for (int i = 0; i < 60 && icons() < n; ++i) {
      if (daub(nextBall())) world.run(1.4, 0.05);  // a grant's flight
    }
    return icons() >= n;
  }
  bool tripToTheBackground() {
    const std::size_t rejoins = received("REJOIN"), drops = server.count("disconnect");
    world.engine.background();
    world.frame();
    if (!server.waitForCount(world, "disconnect", {}, drops + 1, 0)) {
      ADD_FAILURE() << "the background closed no link";
      return false;
    }
    world.engine.foreground();
    if (!waitFor([&] { return received("REJOIN") > rejoins; })) {
      ADD_FAILURE() << "no snapshot: " << server.count("connection") << " connections, " << server.count("request", "SIGNUP")
                    << " sign-ups, " << server.count("sent", "REJOIN") << " snapshots sent, state "
                    << static_cast<int>(world.connection().socketState);
      return false;
    }
    return true;
  }
  int firstOpenCell() {
    for (int i = 0; i < 25; ++i) {
      if (i != 12 && table().boardHandlerScript->cell(i)->clickableButton->interactable()) return i;
    }
    return -1;
  }
};

TEST(BingoRejoinGame, ABackgroundTripMidFreeDaubRestoresItAndTheMatchPlaysOnWithItsPowers) {
  PowerPlayer p({"--set", "balls=75,barStep=50,powers=ExtraTime|FreeDaub,extraSeconds=10"});
  ASSERT_TRUE(p.server.started());
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  p.load();
  ASSERT_TRUE(p.earnIcons(2));
  EXPECT_EQ(p.stack().superPowerCloneList.back()->superPowerName, "FreeDaub");
  EXPECT_EQ(p.server.command({{"cmd", "state"}})["state"]["powers"], json({"ExtraTime", "FreeDaub"}));

  // The free daub asked for and answered: banner up, clock and ball paused.
  ASSERT_TRUE(p.world.driver.tap("Bingo/Footer/Powers/FreeDaub"));
  ASSERT_TRUE(p.waitFor([&] { return p.received("FREE_DAUB") == 1; }));
  EXPECT_EQ(p.mode(), BoardNumberEnum::SELECT_FREE_DAUB);
  EXPECT_FALSE(p.world.manager().matchClock->running());

  // Away and back: the snapshot brings the free daub back with the icons, marks and score.
  const json before = p.server.command({{"cmd", "state"}})["state"];
  ASSERT_TRUE(p.tripToTheBackground());
  EXPECT_EQ(p.server.count("sent", "GAME_START"), 1u);
  EXPECT_EQ(p.mode(), BoardNumberEnum::SELECT_FREE_DAUB);
  EXPECT_TRUE(p.world.shown("Bingo/PowerPanels/FreeDaub"));
  EXPECT_FALSE(p.world.manager().matchClock->running());
  EXPECT_TRUE(p.world.manager().powerTimer->running());
  p.world.run(0.5, 0.05);
  EXPECT_EQ(p.icons(), 2u);
  for (int cell : before["covered"]) EXPECT_TRUE(p.world.shown(path::cell(cell) + "/Daub")) << cell;
  EXPECT_EQ(p.world.text(path::kSelfScore), std::to_string(before["score"].get<int>()));
  EXPECT_TRUE(p.world.manager().ballPrefabScript);

  // The free daub finished after the rejoin: any open cell takes the star.
  const int cell = p.firstOpenCell();
  ASSERT_GE(cell, 0);
  ASSERT_TRUE(p.world.driver.tap(path::cell(cell)));
  ASSERT_TRUE(p.waitFor([&] { return p.received("SELECT_FREE_DAUB") == 1; }));
  EXPECT_EQ(p.mode(), BoardNumberEnum::SELECT_BALL);
  EXPECT_TRUE(p.world.shown(path::cell(cell) + "/Star"));
  EXPECT_FALSE(p.world.shown("Bingo/PowerPanels/FreeDaub"));
  EXPECT_TRUE(p.world.manager().matchClock->running());
  EXPECT_EQ(p.icons(), 1u);
  ASSERT_EQ(p.stack().superPowerCloneList.back()->superPowerName, "ExtraTime");

  // The extra time: the clock restarts from the answer's total.
  ASSERT_TRUE(p.world.driver.tap("Bingo/Footer/Powers/ExtraTime"));
  ASSERT_TRUE(p.waitFor([&] { return p.received("EXTRA_TIME") == 1; }));
  const int total = p.server.events("sent", "EXTRA_TIME").back()["message"]["data"]["totalTime"];
  p.world.run(1.2, 0.05);  // 0.9 s of flight and shrink, then the first tick
  EXPECT_EQ(p.world.text(path::kTime), MatchClock::clockText(total));
  EXPECT_EQ(p.icons(), 0u);

  // A dropped link: the snapshot marks the star and the daubs again; the match goes on.
  const json later = p.server.command({{"cmd", "state"}})["state"];
  const std::size_t rejoins = p.received("REJOIN");
  p.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(p.waitFor([&] { return p.received("REJOIN") > rejoins; }));
  EXPECT_TRUE(p.world.shown(path::cell(cell) + "/Star"));
  EXPECT_FALSE(p.world.shown(path::cell(cell) + "/Number"));
  for (int c : later["covered"]) {
    if (c != cell) {
      EXPECT_TRUE(p.world.shown(path::cell(c) + "/Daub")) << c;
    }
  }
  EXPECT_EQ(p.mode(), BoardNumberEnum::SELECT_BALL);
  int more = 0;
  for (int i = 0; i < 20 && more < 1; ++i) more += p.daub(p.nextBall()) ? 1 : 0;
  EXPECT_EQ(more, 1);
  for (const json& request : p.server.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

TEST(BingoRejoinGame, ASnapshotDuringTheCountdownShowsItAndStartsTheClockAfterTheGo) {
  PowerPlayer p({"--set", "balls=5"});
  p.server.command({{"cmd", "hold"}, {"timer", "countdown"}});
  p.load();
  ASSERT_TRUE(p.waitFor([&] { return p.received("GAME_START") == 1; }));
  p.server.command({{"cmd", "rejoin"}, {"with", {{"RemainingGameStartTimer", 3}}}});
  p.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(p.waitFor([&] { return p.received("REJOIN") == 1; }));
  EXPECT_TRUE(p.world.shown(path::kGameStart));
  EXPECT_FALSE(p.world.manager().matchClock->running());
  ASSERT_TRUE(p.waitFor([&] { return p.world.start().reachedGo(); }));
  p.world.run(0.2, 0.05);
  EXPECT_TRUE(p.world.manager().matchClock->running());
  EXPECT_EQ(p.world.text(path::kTime), "3:00");  // the JOIN_TABLE's 180 s of this run
  // The held countdown goes on at the server: the first ball comes.
  p.server.command({{"cmd", "release"}, {"timer", "countdown"}});
  ASSERT_TRUE(p.waitFor([&] { return p.received("SEND_BALL") >= 1; }));
}

}  // namespace
}  // namespace Bingo::testing
