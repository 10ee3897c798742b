// Rejoining a table that waits or locks in, against the scripted server: the reconnect's snapshot
// tells the state and the time it has left, and the client shows the waiting text, the round timer
// from that time, or the lock-in toast, with the leave button locked while the table locks in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pool_rummy_all_pop_up_manager.h"
#include "rejoin_server_scene.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

PoolRummy_AllPopUpManager& popups() { return *PoolRummy_AllPopUpManager::instance(); }

bool leaveLocked() { return !sceneTable().leaveTableButton->interactable(); }

TEST(PoolRummyRejoinWaits, ASeatAtTheWaitingTableIsRestoredWithTheWaitingTextAndTheTablePlaysOn) {
  StateScene s("rejoin=true,holdStart=true");
  ASSERT_TRUE(s.server.started());
  TableWorld& w = s.world;
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("<b>JOIN_TABLE</b>"); }));
  const std::string table = w.gm().tableUniqueId;
  const json snapshot = s.reconnect();
  ASSERT_EQ(snapshot.value("tableState", ""), "WAIT_FOR_PLAYER");
  w.run(0.5);
  EXPECT_EQ(snapshot.value("tableId", ""), table) << "the same table, not a new one";
  ASSERT_TRUE(popups().serverCenterToast.object->activeSelf());
  EXPECT_EQ(popups().serverCenterToast.text->text(), "Waiting for other players to join");
  EXPECT_TRUE(w.handCards().empty());
  EXPECT_FALSE(sceneTable().loader->activeSelf());
  // The leave is free while the table waits: its confirmation opens.
  ASSERT_FALSE(leaveLocked());
  ASSERT_TRUE(w.tap(sceneTable().leaveTableButton->object()));
  w.frame();
  EXPECT_TRUE(sceneTable().leaveGamePopUp.object->activeSelf());
  ASSERT_TRUE(w.tap(sceneTable().leaveGamePopUp.no->object()));

  s.command({{"cmd", "start"}});
  ASSERT_TRUE(s.ownTurn());
  EXPECT_EQ(w.gm().tableUniqueId, table);
  EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 1u);
  s.expectCleanRequests();
}

TEST(PoolRummyRejoinWaits, TheRoundTimerOfAWaitingTableCountsOnFromTheTimeItHasLeft) {
  struct Case {
    std::string state, timer;  // the paused state and the server's delay for it
    int left;                  // the snapshot's seconds
    std::string shown;         // the centre toast at the first count
  };
  const std::vector<Case> cases = {
      {"WAITING_FOR_PLAYERS", "waitPlayers=4000", 4, "More players may join in 4 sec"},
      {"ROUND_TIMER_STARTED", "roundTimer=6000", 6, "Round starts in 6 sec"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    StateScene s("rejoin=true,holdStart=true,pauseAt=" + c.state, {"--timer", c.timer});
    ASSERT_TRUE(s.server.started());
    TableWorld& w = s.world;
    const json snapshot = s.rejoinAfterStart();
    ASSERT_EQ(snapshot.value("tableState", ""), c.state);
    EXPECT_EQ(snapshot.value("timer", -1), c.left);
    w.frame(0);
    ASSERT_TRUE(popups().serverCenterToast.object->activeSelf());
    EXPECT_EQ(popups().serverCenterToast.text->text(), c.shown);
    w.run(1.1);
    EXPECT_NE(popups().serverCenterToast.text->text(), c.shown) << "it counts down";
    EXPECT_FALSE(leaveLocked());
    EXPECT_FALSE(sceneTable().loader->activeSelf());
    EXPECT_TRUE(w.handCards().empty());
  }
}

TEST(PoolRummyRejoinWaits, ALockInSnapshotLocksTheLeaveAndShowsTheToastOnlyFromThreeSecondsLeft) {
  struct Case {
    int lockInMs, left;
    bool roundTimer, toast;
  };
  const std::vector<Case> cases = {{3000, 3, true, true}, {2000, 2, true, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lockInMs);
    StateScene s("rejoin=true,holdStart=true,pauseAt=LOCK_IN_PERIOD", {"--timer", "lockIn=" + std::to_string(c.lockInMs)});
    ASSERT_TRUE(s.server.started());
    TableWorld& w = s.world;
    const json snapshot = s.rejoinAfterStart();
    ASSERT_EQ(snapshot.value("tableState", ""), "LOCK_IN_PERIOD");
    ASSERT_EQ(snapshot.value("timer", -1), c.left);
    w.frame(0);
    // The client was away from the whole road, so any round timer or toast is the restore's.
    EXPECT_EQ(w.log.contains("StartRTSTimer || "), c.roundTimer);
    if (c.roundTimer) {
      EXPECT_EQ(popups().serverCenterToast.text->text(), "Round starts in " + std::to_string(c.left) + " sec");
    }
    EXPECT_EQ(popups().bigTopToast.object->activeSelf(), c.toast);
    if (c.toast) {
      EXPECT_EQ(popups().bigTopToast.text->text(), "The table is locked");
      w.run(2.9);
      EXPECT_TRUE(popups().bigTopToast.object->activeSelf());
      w.run(0.2);
      EXPECT_FALSE(popups().bigTopToast.object->activeSelf()) << "closed 3 s after the restore";
    }
    EXPECT_TRUE(leaveLocked());
    w.tap(sceneTable().leaveTableButton->object());
    w.frame();
    EXPECT_FALSE(sceneTable().leaveGamePopUp.object->activeSelf()) << "a locked leave opens nothing";
    w.run(0.5);
    EXPECT_FALSE(sceneTable().loader->activeSelf());
    EXPECT_EQ(s.count("connection"), 2u);
  }
}

}  // namespace
}  // namespace PoolRummy::testing
