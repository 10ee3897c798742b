// Hostile messages fed to the whole table (no recording fake): the shared hostile table and the
// game's own bad records (seats outside 0 to 3, token numbers outside the set, a move past the
// last square, moves left outside 1 to 24, a short move list, dice faces 0 and 7, an emoji without
// an animation, a popup shorter than its button count). Each is logged or read with defaults; the
// link stays up, no token leaves its path, and the next good message is shown as usual.

#include <gtest/gtest.h>

#include "ludo_number_gs_new.h"
#include "scripted_server.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;

void push(ScriptedServer& server, const std::string& en, const json& data) {
  const json answer = server.command({{"cmd", "push"}, {"message", {{"en", en}, {"data", data}}}});
  EXPECT_TRUE(answer.value("ok", false)) << en << " " << answer.dump();
}

TEST(LudoTableHostile, BadRecordsAreLoggedAndTheTableGoesOn) {
  ScriptedServer server(fastTable());
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.config().lobbyData.gameModeName = "DICE";
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().userTurnStart.data.userTurnCount > 0; }));
  const json sent = server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(sent.value("ok", false)) << sent.dump();

  // The match stands on the own turn (its timer is held): seat 0 holds the turn.
  push(server, "MOVE_TOKEN", {{"tokenMove", 7}, {"movementValue", 3}});
  push(server, "MOVE_TOKEN", {{"tokenMove", 0}, {"movementValue", 60}});
  push(server, "MOVE_TOKEN", {{"tokenMove", 0}, {"movementValue", 0}, {"isCapturedToken", true}, {"capturedSeatIndex", 6},
                              {"capturedTokenIndex", 9}});
  push(server, "USER_TURN_START", {{"startTurnSeatIndex", 0}, {"diceValue", 7}});
  push(server, "DICE_ANIMATION_STARTED", {{"startTurnSeatIndex", 0}, {"diceValue", 7}});
  // The roll ends on the announced face, which the dice does not have: no face, no hand-over.
  EXPECT_TRUE(w.waitFor([&] { return w.log.contains("is no face of the dice"); }));
  push(server, "USER_TURN_START", {{"startTurnSeatIndex", 9}, {"diceValue", 3}});
  push(server, "USER_TURN_START", {{"startTurnSeatIndex", -1}, {"diceValue", 0}});
  push(server, "DICE_ANIMATION_STARTED", {{"startTurnSeatIndex", 0}, {"diceValue", 0}});
  push(server, "TURN_MISSED", {{"playerSeatIndex", 12}, {"totalTurnMissCounter", 99}});
  push(server, "LEAVE_TABLE", {{"playerSeatIndex", 8}});
  push(server, "SCORE_CHECK", {{"seatIndex", 5}, {"tokenIndex", 40}, {"score", 3}});
  EXPECT_TRUE(server.command({{"cmd", "push"}, {"message", {{"en", "EMOJI"}, {"Data", {{"emoji", 99}, {"userId", "bot-1"}}}}}})
                  .value("ok", false));
  push(server, "SHOW_POPUP", {{"popupType", "commonPopup"}, {"buttonCounts", 3}, {"button_text", {"one"}}, {"button_methods", {"x"}}});
  push(server, "SHOW_POPUP", {{"popupType", "commonPopup"}, {"buttonCounts", 1}, {"button_text", {"Go"}}, {"button_methods", {"DeleteAll"}}});
  push(server, "BATTLE_FINISH", {{"payload", {{"players", json::array({json::object(), json::object(), json::object()})}}}});
  // A good message after them all.
  push(server, "TURN_MISSED", {{"playerSeatIndex", 1}, {"totalTurnMissCounter", 2}});
  LudoNumberPlayerControl& other = *table().ludoNumberPlayerControl[1];
  ASSERT_TRUE(w.waitFor([&] { return other.ludoNumbersUserData.lives[1]->child(0)->activeSelf(); }, 1.0 / 60,
                        std::chrono::seconds(30)));
  w.run(2);
  EXPECT_FALSE(other.ludoNumbersUserData.lives[2]->child(0)->activeSelf());
  EXPECT_EQ(server.count("disconnect"), 0u);
  EXPECT_TRUE(w.connection().socketManager.connected());
  EXPECT_TRUE(w.log.contains("seat 9 is no seat"));
  EXPECT_TRUE(w.log.contains("token 7 is no token"));
  EXPECT_TRUE(w.log.contains("a move of 60 squares"));
  EXPECT_TRUE(w.log.contains("has no animation"));
  EXPECT_TRUE(w.log.contains("SHOW_POPUP ||"));
  // A method outside the allow-list does nothing.
  table().serverCommonPopupButtons[0]->onClick().invoke();
  w.frame();
  w.frame();
  EXPECT_TRUE(w.log.contains("DeleteAll"));
  for (LudoNumberPlayerControl* view : table().ludoNumberPlayerControl) {
    for (bool classic : {false, true}) {
      for (CoockieMovement* token : view->tokens(classic)) {
        EXPECT_GE(token->myLastBoxIndex, -1);
        EXPECT_LE(token->myLastBoxIndex, 56);
      }
    }
  }
  EXPECT_TRUE(w.shown(&table().ludoNumberPlayerControl[0]->object())) << "the own seat stays";
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace LudoClassic::testing
