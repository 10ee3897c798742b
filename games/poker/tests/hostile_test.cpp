// Bad server messages over the wire, fed to the network side with the recording table: the shared
// hostile table in the Poker envelope and the game's own bad records. Each is logged; nothing
// crashes, the connection stays and the next good message is handled.

#include <gtest/gtest.h>

#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

TEST(PokerHostile, TheSharedTableAndTheGamesOwnBadRecords) {
  ServerScene s({"--set", "holdRound=true"});
  s.world.load();
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(w.waitFor([&] { return w.gs().gameState == GameState::ROUND_TIMER_STARTED; }));
  // A binary packet ends the transport by the client's design (a drop, tested on its own).
  s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  const std::vector<json> own = {
      {{"name", "user_turn_started"}, {"event", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 2}, {"time", "15"}}}},
      {{"name", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 2}, {"time", json::array()}}}},
      {{"name", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 99}, {"time", "15"}}}},
      {{"name", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 2}, {"time", "1e999"}}}},
      {{"name", "COLLECT_BOOT_VALUE"}, {"record", {{"totalAmount", 1e9}, {"userInfo", {{{"userId", "ghost"}, {"coin", 1e9}}}}}}},
      {{"name", "SHOW_MY_PLAY_ACTION"}, {"record", {{"playAction", "DANCE"}, {"seatIndex", 3}}}},
      {{"name", "LEAVE_TABLE"}, {"record", {{"seatIndex", -4}, {"playerLeave", true}}}},
      {{"name", "SEND_MESSAGE_TABLE"}, {"record", {{"seatIndex", 42}, {"emojiNumber", 9999}}}},
      {{"name", "SHOW_POPUP"}, {"record", {{"popupType", "commonPopup"}, {"buttonCounts", 9}, {"button_text", {"a"}}}}},
      {{"name", "CHOOSE_DEALER"}, {"record", {{"dealerPlayer", "two"}}}},
  };
  for (json command : own) {
    command["cmd"] = "push";
    s.command(command);
  }
  // A good message after them all still reaches the table.
  s.command({{"cmd", "push"}, {"name", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 3}, {"time", "15"}}}});
  ASSERT_TRUE(w.waitFor([&] { return w.table.has("StartTurnTimer(1, 15, 15)"); }));
  EXPECT_TRUE(w.log.contains("not an event: user_turn_started"));
  EXPECT_TRUE(w.log.contains("no seat shows server seat 99"));
  EXPECT_TRUE(w.log.contains("no seat holds user ghost"));
  EXPECT_TRUE(w.log.contains("not an action: DANCE"));
  EXPECT_TRUE(w.log.contains("ShowServer_CommonPopup ||"));
  EXPECT_FALSE(w.table.commonPopupShowing);
  EXPECT_TRUE(w.connection().socket->connected());
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  EXPECT_TRUE(w.log.clean(kAccessToken));
  // An unknown popup method runs nothing.
  EXPECT_FALSE(w.popup().PopupButtonClick("ForcefullyCloseSocket"));
  EXPECT_EQ(w.connection().socketState, SocketState::Open);
}

}  // namespace
}  // namespace Merge_Poker::testing
