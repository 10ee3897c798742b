// The reconnect watchdog with several games' settings: when it reconnects, the no-network branch,
// the error limit and its popup, the background, and a watchdog destroyed mid-wait.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_liveness.h"
#include "liveness_world.h"

namespace tolvi::gamenet::testing {
namespace {

// Runs a reconnect watchdog on simulated time and records what it asks its owner to do. The rig
// answers the watchdog's questions from plain flags and stores the time or error count of each
// callback, so a test sets flags, advances the world and compares the records. The callbacks
// capture the rig's address, so a rig must stay where it was built. The world is declared ahead of
// the watchdog because the watchdog is built on its engine and must be destroyed first.
struct WatchdogRig {
  explicit WatchdogRig(ReconnectWatchdogSettings settings) : watchdog(world.engine, std::move(settings)) {
    watchdog.needsReconnect = [this] { return down; };
    watchdog.networkAvailable = [this] { return online; };
    watchdog.onNoNetwork = [this] { noNetwork.push_back(world.now()); };
    watchdog.reconnect = [this] {
      reconnects.push_back(world.now());
      // Starting again from inside the callback puts the watchdog back at its first wait: call
      // break then reconnects at 3, 6 and 9, while chess, which does not restart here, goes on
      // from 3 to 4, 5 and so on.
      if (attemptRestarts) watchdog.start();  // as a game's connection attempt does
    };
    watchdog.onGiveUp = [this](int errors) { gaveUp.push_back(errors); };
  }
  LivenessWorld world;
  ReconnectWatchdog watchdog;
  bool down = true;
  bool online = true;
  bool attemptRestarts = false;
  std::vector<double> reconnects;
  std::vector<double> noNetwork;
  std::vector<int> gaveUp;
};

TEST(ReconnectWatchdog, ADownConnectionIsReopenedOnEachGamesRhythm) {
  struct Case {
    const char* game;
    ReconnectWatchdogSettings settings;
    bool attemptRestarts;
    std::vector<double> reconnects;  // within the first 10 s
  };
  const Case cases[] = {
      {"call break", callBreakWatchdog(), true, {3, 6, 9}},  // every attempt restarts the first wait
      {"chess, no restart", chessWatchdog(), false, {3, 4, 5, 6, 7, 8, 9, 10}},
      {"ludo", ludoWatchdog(), true, {4, 8}},
      {"blackjack", blackjackWatchdog(), false, {0, 2, 4, 6, 8}},  // at once: the next frame
      {"bingo", bingoWatchdog(), false, {0}},  // a reconnect ends it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    WatchdogRig rig(c.settings);
    rig.attemptRestarts = c.attemptRestarts;
    rig.watchdog.start();
    // The extra hundredth lets a tick due at exactly 10 s, such as the last one expected for
    // chess, fall inside the run.
    rig.world.run(10.01);
    ASSERT_EQ(rig.reconnects.size(), c.reconnects.size());
    // Ticks land on frames, so a time may be slightly off the round number. The size check above
    // keeps the index within both lists.
    for (std::size_t i = 0; i < c.reconnects.size(); ++i) EXPECT_NEAR(rig.reconnects[i], c.reconnects[i], 0.07);
  }
}

TEST(ReconnectWatchdog, AConnectionUpIsLeftAloneAndGameTimeDrivesIt) {
  WatchdogRig rig(callBreakWatchdog());
  rig.down = false;
  rig.watchdog.start();
  rig.world.run(5);
  EXPECT_TRUE(rig.reconnects.empty());
  rig.down = true;
  // Five seconds run at scale 0 bring no reconnect although the connection is down. One second at
  // scale 1 then brings exactly one, so the rhythm resumes where it stood instead of beginning a
  // new first wait.
  rig.world.engine.setTimeScale(0);  // the game is away: game time stands
  rig.world.run(5);
  EXPECT_TRUE(rig.reconnects.empty());
  rig.world.engine.setTimeScale(1);
  rig.world.run(1);
  EXPECT_EQ(rig.reconnects.size(), 1u);
}

TEST(ReconnectWatchdog, WithoutNetworkItSaysSoInsteadOfReconnecting) {
  for (auto rule : {ReconnectWatchdogSettings::Network::EveryTick, ReconnectWatchdogSettings::Network::WhenReconnectDue}) {
    const bool everyTick = rule == ReconnectWatchdogSettings::Network::EveryTick;
    SCOPED_TRACE(everyTick ? "every tick" : "when a reconnect is due");
    // Blackjack's ticks at 0, 2 and 4 s put one tick in each run below; only the network rule is
    // replaced.
    ReconnectWatchdogSettings settings = blackjackWatchdog();
    settings.network = rule;
    WatchdogRig rig(settings);
    rig.online = false;
    rig.down = false;
    rig.watchdog.start();
    rig.world.run(1);
    // The tick at 0 finds the connection up but no network: checking on every tick reports that,
    // while checking only for a due reconnect has nothing to report yet.
    EXPECT_EQ(rig.noNetwork.size(), everyTick ? 1u : 0u);
    rig.down = true;
    rig.world.run(2);
    EXPECT_EQ(rig.noNetwork.size(), everyTick ? 2u : 1u);
    EXPECT_TRUE(rig.reconnects.empty());
    rig.online = true;
    rig.world.run(2);
    EXPECT_EQ(rig.reconnects.size(), 1u);
  }
}

TEST(ReconnectWatchdog, EachTickWithANetworkIsToldBeforeTheReconnect) {
  // Tambola takes its no-internet popup down on every tick that finds a network.
  WatchdogRig rig(tambolaWatchdog());
  std::vector<std::string> order;
  rig.watchdog.onNetwork = [&] { order.push_back("network"); };
  rig.watchdog.reconnect = [&] { order.push_back("reconnect"); };
  rig.watchdog.onNoNetwork = [&] { order.push_back("none"); };
  rig.watchdog.start();
  rig.world.run(0.1);
  // With the connection up and the network gone, the next tick still reports "none", so these
  // settings check the network even when no reconnect is due. The tick after it adds "network"
  // alone, since nothing is down.
  rig.down = false;
  rig.online = false;
  rig.world.run(2);
  rig.online = true;
  rig.world.run(2);
  EXPECT_EQ(order, (std::vector<std::string>{"network", "reconnect", "none", "network"}));

  // A callback that stops the watchdog ends the tick there.
  rig.down = true;
  rig.watchdog.onNetwork = [&] { rig.watchdog.stop(); };
  rig.world.run(2);
  // This onNetwork records nothing itself, so a fifth entry could only come from the tick carrying
  // on to reconnect after the stop.
  EXPECT_EQ(order.size(), 4u);
  EXPECT_FALSE(rig.watchdog.running());
}

TEST(ReconnectWatchdog, TheErrorLimitGivesUpAsTheGameSays) {
  struct Case {
    const char* game;
    ReconnectWatchdogSettings settings;
    // Holds the error count passed to each onGiveUp call, so {6, 7, 8} means three calls and {3} a
    // single one.
    std::vector<int> gaveUp;  // after eight errors in a row
    bool running;
  };
  const Case cases[] = {
      {"call break: the sixth and every later one", callBreakWatchdog(), {6, 7, 8}, false},
      {"chess: the sixth stops it", chessWatchdog(), {6}, false},
      {"chowka bara: the third, once, and it goes on", chowkaBaraWatchdog(), {3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    WatchdogRig rig(c.settings);
    rig.watchdog.start();
    // The world is not advanced here, so the counts and the running state come from countError
    // alone. It keeps counting after the limit has stopped the watchdog, which is why errors
    // reaches 8 in every case.
    for (int i = 1; i <= 8; ++i) {
      rig.watchdog.countError();
      if (i == 5) {
        EXPECT_TRUE(rig.watchdog.running());  // the fifth in a row is not yet the limit
      }
    }
    EXPECT_EQ(rig.watchdog.errors, 8);
    EXPECT_EQ(rig.gaveUp, c.gaveUp);
    EXPECT_EQ(rig.watchdog.running(), c.running);
    rig.watchdog.connected();
    EXPECT_EQ(rig.watchdog.errors, 0);
  }
}

TEST(ReconnectWatchdog, TheBackgroundClosesAndTheReturnRestartsWhereTheGameAsks) {
  WatchdogRig rig(blackjackWatchdog());
  int closed = 0, returned = 0;
  bool keepOpen = false;
  rig.watchdog.closeForBackground = [&] { ++closed; };
  rig.watchdog.onReturn = [&] { ++returned; };
  rig.watchdog.keepOpenInBackground = [&] { return keepOpen; };
  rig.down = false;
  rig.watchdog.start();
  // No frame is run in this test: closing, stopping, returning and restarting must all have
  // happened by the time applicationPaused returns.
  rig.watchdog.applicationPaused(true);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(rig.watchdog.running());
  rig.watchdog.applicationPaused(false);
  EXPECT_EQ(returned, 1);
  EXPECT_TRUE(rig.watchdog.running());
  keepOpen = true;  // e.g. the winner screen is up
  rig.watchdog.applicationPaused(true);
  EXPECT_EQ(closed, 1);
  // With keepOpen set, going to the background neither closes the connection again nor stops the
  // watchdog, so closed stays at 1.
  EXPECT_TRUE(rig.watchdog.running());
}

TEST(ReconnectWatchdog, ADestroyedWatchdogTakesItsTimersWithIt) {
  LivenessWorld world;
  int reconnects = 0;
  // Held by pointer so that it can be destroyed while the world lives on. The reset at 2 s falls
  // inside call break's first wait of 3 s, and the following 5 s pass the moment when the
  // reconnect was due.
  auto watchdog = std::make_unique<ReconnectWatchdog>(world.engine, callBreakWatchdog());
  watchdog->needsReconnect = [] { return true; };
  watchdog->reconnect = [&] { ++reconnects; };
  watchdog->start();
  world.run(2);
  watchdog.reset();
  world.run(5);
  EXPECT_EQ(reconnects, 0);
}

}  // namespace
}  // namespace tolvi::gamenet::testing
