// Hostile messages from the scripted server: the shared table and the game's own, fed to the
// whole scene with a recording table; each is dropped or read with defaults while the link stays
// up and the next good message is handled as usual.

#include <gtest/gtest.h>

#include "recording_table.h"
#include "scripted_server.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;

TEST(LudoHostile, TheLinkStaysAndTheTableGoesOn) {
  ScriptedServer server(fastTable());
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  RecordingTable table;
  w.load();
  w.receiver().table = &table;
  ASSERT_TRUE(w.waitFor([&] { return !table.with("UserTurnStart").empty(); }));
  // A binary attachment is not a text event of this wire (the other games' tests skip it too).
  const json sent = server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(sent.value("ok", false)) << sent.dump();
  const std::size_t count = sent["sent"].size();
  EXPECT_GE(count, 30u);
  const json pushed = server.command({{"cmd", "push"}, {"message", {{"en", "TURN_MISSED"}, {"data", {{"playerSeatIndex", 1}}}}}});
  ASSERT_TRUE(pushed.value("ok", false)) << pushed.dump() << " " << server.lines("disconnect").size();
  // The clocks stand while the long texts are read (the client's ping timeout runs on its clock).
  ASSERT_TRUE(w.waitFor([&] { return !table.with("TurnMiss 1").empty(); }, 0, std::chrono::seconds(30)));
  EXPECT_EQ(server.count("connection"), 1u);
  EXPECT_EQ(server.count("disconnect"), 0u);
  EXPECT_EQ(w.state(), SocketState::Running);
  EXPECT_TRUE(w.connection().socketManager.connected());
  EXPECT_TRUE(table.with("Line").empty()) << "a bad tie-breaker draws nothing";
  EXPECT_TRUE(w.log.contains("TIE_BREAKER || fewer than two players"));
  EXPECT_TRUE(w.log.contains("\"Nid\" is no integer"));
  w.receiver().table = nullptr;
}

}  // namespace
}  // namespace LudoClassic::testing
