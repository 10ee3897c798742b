// Hostile messages from the server to the whole module: the shared hostile table and Bingo's own
// bad records are logged and dropped, nothing crashes, and the connection and the table go on.
#include <gtest/gtest.h>

#include "recording_table.h"
#include "scripted_server.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

TEST(BingoHostile, BadMessagesAreLoggedAndTheModuleGoesOn) {
  ScriptedServer server({"--set", "startTable=false"});
  BingoWorld world(server.port());
  RecordingTable table;
  world.load(&table);
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 1, 0));
  ASSERT_TRUE(world.waitFor([&] { return world.connection().socketState == SocketConnectionState::RUNNING; }, 0));

  // A binary packet ends the transport by design (a drop, tested with the drops), so it is left out.
  server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(server.waitForCount(world, "hostile", {}, 1, 0));
  const std::string texts[] = {
      "{not json",
      R"({"data":{"ballNumber":5}})",
      R"({"en":"","data":{}})",
      R"({"en":"SEND_BALL ","data":{}})",
      R"({"en":"SEND_BALL","data":{"ballNumber":"five","ballType":7,"totalTime":"x","remainingTime":null}})",
      R"({"en":"JOIN_TABLE","data":{"tableId":9,"playersArray":{"userId":"x"},"board":"1,2,3"}})",
      R"({"en":"USERS_SCORE","data":{"allUserScore":[null,7,"x",{"seatIndex":"one"}]}})",
      R"({"en":"REJOIN","data":{"table":[],"user":"x","sendBallList":{"a":1}}})",
      R"({"en":"SHOW_POPUP","data":{"buttonCounts":2,"button_text":["one"],"button_methods":[1,2]}})",
      R"({"en":"SHOW_POPUP","data":{"buttonCounts":-5,"button_text":null,"button_color":"red"}})",
      R"({"en":"HEART_BEAT","data":"pong"})",
      R"({"en":"GAME_START","data":{"timer":-3}})",
      R"({"en":"GAME_START","data":{"timer":99999999999}})",
      R"({"en":"GAME_START","data":{"timer":20}})",
  };
  for (const std::string& text : texts) {
    const std::string event = text.find("\"en\":\"") != std::string::npos ? "SEND_BALL" : "ALERT";
    server.command({{"cmd", "push"}, {"event", event}, {"text", text}});
  }
  server.push({{"en", "ALERT"}, {"data", {{"Message", "still here"}}}});
  // The long texts take a while under the sanitizers on a loaded machine.
  ASSERT_TRUE(world.waitFor([&] { return table.has("AlertPopUp(still here)"); }, 0, std::chrono::seconds(90)));
  world.run(25);  // the long countdowns run out; the link stays

  EXPECT_TRUE(world.connection().socketManager.connected());
  EXPECT_EQ(server.count("connection"), 1u);
  EXPECT_TRUE(world.log.contains("a message without \"en\""));
  EXPECT_TRUE(world.log.contains("no digit picture for 20"));
  EXPECT_TRUE(world.log.contains("kept its default"));
  EXPECT_TRUE(table.has("SendBallHandler(0)"));
  EXPECT_TRUE(world.start().reachedGo());
  EXPECT_TRUE(world.log.clean(kAccessToken));
  // A good message after all of it is handled as usual.
  server.push({{"en", "SEND_BALL"}, {"data", {{"ballNumber", 33}, {"ballType", "N"}, {"totalTime", 6}, {"remainingTime", 6}}}});
  ASSERT_TRUE(world.waitFor([&] { return table.has("SendBallHandler(33N)"); }));
}

}  // namespace
}  // namespace Bingo::testing
