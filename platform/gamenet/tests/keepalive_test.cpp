// The keepalive with Yahtzee's settings: a ping every 2 s of real time, held while the
// connection is down and sent together when it is back, or dropped where the game says so.
#include <gtest/gtest.h>

#include <vector>

#include "liveness_world.h"
#include "tolvi/gamenet/keepalive.h"

namespace tolvi::gamenet::testing {
namespace {

TEST(Keepalive, PingsWaitForTheConnectionOneByOne) {
  for (bool hold : {true, false}) {
    SCOPED_TRACE(hold ? "held" : "dropped");
    LivenessWorld world;
    Keepalive keepalive(world.engine, KeepaliveSettings{core::ClockKind::Real, 2, hold});
    bool up = true;
    std::vector<double> sent;
    keepalive.canSend = [&] { return up; };
    keepalive.sendPing = [&] { sent.push_back(world.now()); };
    keepalive.start();
    EXPECT_EQ(sent.size(), 1u);  // the first goes at once
    world.run(0.5);
    up = false;  // ten seconds of outage: pings fall due at 2, 4, 6, 8 and 10
    world.run(10.0);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(keepalive.waiting, hold ? 5 : 0);
    up = true;
    world.run(0.0625);
    EXPECT_EQ(sent.size(), hold ? 6u : 1u);
    EXPECT_EQ(keepalive.waiting, 0);
    world.run(2.0);
    EXPECT_EQ(sent.size(), hold ? 7u : 2u);  // and on with the rhythm
  }
}

TEST(Keepalive, StoppedOrDestroyedItSendsNothingMore) {
  LivenessWorld world;
  int sent = 0;
  auto keepalive = std::make_unique<Keepalive>(world.engine);
  keepalive->sendPing = [&] { ++sent; };
  keepalive->start();
  world.run(2.0);
  EXPECT_EQ(sent, 2);
  keepalive->stop();
  world.run(4.0);
  EXPECT_EQ(sent, 2);
  keepalive->start();
  keepalive.reset();
  world.run(4.0);
  EXPECT_EQ(sent, 3);
}

}  // namespace
}  // namespace tolvi::gamenet::testing
