// The scripted server's hostile table sent over the real socket once the own turn has started: every
// message is logged and dropped or skipped, the connection stays, and the table still answers the
// own leave that follows. A binary attachment is left out: the Socket.IO client closes the
// transport on one (it speaks text packets only), and the game rebuilds, as after any drop.
#include <gtest/gtest.h>

#include "server_scene.h"

namespace PoolRummy::testing {
namespace {

TEST(PoolRummyHostileWire, TheServersHostileTableLeavesTheConnectionAndTheTable) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("SetPlayerTurn(0, 30, 30, false, true)"); }));
  const std::string tableId = s.world.gm().tableUniqueId;

  s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  const std::size_t sent = s.count("hostile");
  ASSERT_GT(sent, 10u);
  // A last message after them, read in order once every hostile one was digested.
  const json marker = {{"en", "AFTER_THE_HOSTILE_TABLE"}, {"data", json::object()}};
  s.command({{"cmd", "push"}, {"event", "JOIN_TABLE"}, {"message", marker}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("AFTER_THE_HOSTILE_TABLE"); }, std::chrono::seconds(30)));

  EXPECT_EQ(s.count("connection"), 1u) << "no message dropped the connection";
  EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
  EXPECT_EQ(s.world.connection().socketState, SocketState::Running);
  // The bad seat lists and counts were logged and skipped, never indexed.
  for (const char* line : {"is no table of 2 to 6", "no table information", "no \"en\""}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(s.world.log.contains(line));
  }
  EXPECT_GE(s.world.gm().playerCount, 2);
  EXPECT_LE(s.world.gm().playerCount, 6);

  // The table still plays: the own leave quits to the host.
  s.command({{"cmd", "leave"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(s.world.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_FALSE(tableId.empty());
}

}  // namespace
}  // namespace PoolRummy::testing
