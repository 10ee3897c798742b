// Drop and rejoin against the scripted server: the link dropped on the own turn of a DICE match
// (the server waits for the own roll), the RECONNECTION's snapshot rebuilds the board, the turn
// view and the match clock, and the match plays on to its result. A snapshot that lists no own id
// seats seats 1 to 3 in views 1 to 3. CLASSIC drops before and after the own roll offer the same
// choice again.

#include <gtest/gtest.h>

#include "ludo_number_gs_new.h"
#include "scripted_server.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;

bool ownDiceOffered() {
  DiceAnimation* dice = table().ludoNumberPlayerControl[0]->ludoNumbersUserData.diceAnimation;
  return dice != nullptr && dice->dice->touchTarget() && dice->dice->object().activeInHierarchy();
}

TEST(LudoTableRejoin, ADropOnTheOwnTurnRestoresTheTable) {
  ScriptedServer server(fastTable());
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.config().lobbyData.gameModeName = "DICE";
  w.load();
  // A few turns in (the own rolls and moves taken), on the own turn.
  for (int step = 0; step < 40; ++step) {
    ASSERT_TRUE(w.waitFor([&] { return ownDiceOffered() || offeredToken() != nullptr; }, 1.0 / 60, std::chrono::seconds(30)));
    if (ownDiceOffered() && w.receiver().userTurnCount >= 5) break;
    const std::size_t rolls = server.requestCount("DICE_ANIMATION_STARTED"), moves = server.requestCount("MOVE_TOKEN");
    if (ownDiceOffered()) {
      ASSERT_TRUE(w.driver.tap(table().ludoNumberPlayerControl[0]->ludoNumbersUserData.diceAnimation->dice->object().path()));
      ASSERT_TRUE(w.waitFor([&] { return server.requestCount("DICE_ANIMATION_STARTED") > rolls && !ownDiceOffered(); }));
    } else {
      CoockieMovement* token = offeredToken();
      ASSERT_TRUE(w.driver.tap(token->object().path()));
      ASSERT_TRUE(w.waitFor([&] { return server.requestCount("MOVE_TOKEN") > moves && !token->clickable(); }));
    }
  }
  ASSERT_TRUE(ownDiceOffered());
  w.run(1.5);  // the last walks end
  const std::size_t rolls = server.requestCount("DICE_ANIMATION_STARTED");
  const json before = server.state();
  ASSERT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("RECONNECTION") == 1; }));
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().signUpResponce.data.isAbleToReconnect; }));
  EXPECT_EQ(w.receiver().signUpResponce.data.tableState, "PLAYING");
  w.run(1);
  const json after = server.state();
  EXPECT_EQ(after["turnCount"], before["turnCount"]) << "the server waited for the own roll";
  for (const json& seat : after["seats"]) {
    LudoNumberPlayerControl* view = table().ReturnPlayerFromSeatIndex(seat["seat"].get<int>());
    ASSERT_NE(view, nullptr);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(view->ludoNumbersUserData.playerCoockie[static_cast<std::size_t>(k)]->myLastBoxIndex, seat["tokens"][k].get<int>());
    }
  }
  EXPECT_TRUE(ownDiceOffered()) << "the own turn is offered again";
  EXPECT_TRUE(w.shown(table().timerView));
  EXPECT_EQ(table().timerText->text().substr(0, 3), "09:");
  EXPECT_TRUE(w.shown(table().ludoNumberPlayerControl[0]->ludoNumbersUserData.dice));
  // And the match goes on: the own roll is taken.
  ASSERT_TRUE(w.driver.tap(table().ludoNumberPlayerControl[0]->ludoNumbersUserData.diceAnimation->dice->object().path()));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("DICE_ANIMATION_STARTED") == rolls + 1; }));
  EXPECT_EQ(server.count("refused"), 0u);
}

// CLASSIC, dropped while the own dice is offered and again after the own roll (the snapshot's
// "isDiceAnimated"): the rejoin rolls the dice again and hands the same tokens over.
TEST(LudoTableRejoin, AClassicDropBeforeOrAfterTheOwnRollOffersTheSameChoiceAgain) {
  for (const bool afterRoll : {false, true}) {
    SCOPED_TRACE(afterRoll ? "after the own roll" : "before the own roll");
    ScriptedServer server(fastTable({"--turns", "80"}));  // long enough for a six
    ASSERT_TRUE(server.node.started());
    LudoWorld w(server.port());
    w.config().lobbyData.gameModeName = "CLASSIC";
    w.load();
    const auto dropHere = [&] { return w.receiver().userTurnCount >= 3 && (afterRoll ? offeredToken(true) != nullptr : ownDiceOffered()); };
    for (int step = 0; step < 120 && !dropHere(); ++step) {
      ASSERT_TRUE(w.waitFor([&] { return ownDiceOffered() || offeredToken(true) != nullptr; }, 1.0 / 60, std::chrono::seconds(30)));
      if (dropHere()) break;
      const std::size_t rolls = server.requestCount("DICE_ANIMATION_STARTED"), moves = server.requestCount("MOVE_TOKEN");
      if (ownDiceOffered()) {
        ASSERT_TRUE(w.driver.tap(table().ludoNumberPlayerControl[0]->ludoNumbersUserData.diceAnimation->dice->object().path()));
        ASSERT_TRUE(w.waitFor([&] { return server.requestCount("DICE_ANIMATION_STARTED") > rolls && !ownDiceOffered(); }));
      } else {
        CoockieMovement* token = offeredToken(true);
        ASSERT_TRUE(w.driver.tap(token->object().path()));
        ASSERT_TRUE(w.waitFor([&] { return server.requestCount("MOVE_TOKEN") > moves && !token->clickable(); }));
      }
    }
    ASSERT_TRUE(dropHere());
    w.run(1.5);  // the last walks end
    std::vector<int> offered;
    for (CoockieMovement* token : table().ludoNumberPlayerControl[0]->tokens(true)) {
      offered.push_back(token->clickable() ? 1 : 0);
    }
    const json before = server.state();
    EXPECT_EQ(before["rolled"].get<bool>(), afterRoll);
    const std::size_t rolls = server.requestCount("DICE_ANIMATION_STARTED"), moves = server.requestCount("MOVE_TOKEN");
    ASSERT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
    ASSERT_TRUE(w.waitFor([&] { return server.requestCount("RECONNECTION") == 1; }));
    ASSERT_TRUE(w.waitFor([&] { return w.receiver().signUpResponce.data.isAbleToReconnect; }));
    EXPECT_EQ(w.receiver().signUpResponce.data.tableState, "PLAYING");
    w.run(1.5);  // a rolled dice turns again before it hands the tokens over
    const json after = server.state();
    EXPECT_EQ(after["turnCount"], before["turnCount"]);
    for (const json& seat : after["seats"]) {
      LudoNumberPlayerControl* view = table().ReturnPlayerFromSeatIndex(seat["seat"].get<int>());
      ASSERT_NE(view, nullptr);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(view->tokens(true)[static_cast<std::size_t>(k)]->myLastBoxIndex, seat["tokens"][k].get<int>());
      }
    }
    if (afterRoll) {
      EXPECT_FALSE(ownDiceOffered()) << "a taken roll is not offered twice";
      std::vector<int> again;
      for (CoockieMovement* token : table().ludoNumberPlayerControl[0]->tokens(true)) {
        again.push_back(token->clickable() ? 1 : 0);
      }
      EXPECT_EQ(again, offered);
      CoockieMovement* token = offeredToken(true);
      ASSERT_NE(token, nullptr);
      ASSERT_TRUE(w.driver.tap(token->object().path()));
      ASSERT_TRUE(w.waitFor([&] { return server.requestCount("MOVE_TOKEN") == moves + 1; }));
      EXPECT_EQ(server.requestCount("DICE_ANIMATION_STARTED"), rolls);
    } else {
      ASSERT_TRUE(ownDiceOffered());
      ASSERT_TRUE(w.driver.tap(table().ludoNumberPlayerControl[0]->ludoNumbersUserData.diceAnimation->dice->object().path()));
      ASSERT_TRUE(w.waitFor([&] { return server.requestCount("DICE_ANIMATION_STARTED") == rolls + 1; }));
    }
    w.run(0.5);
    EXPECT_EQ(server.count("refused"), 0u);
  }
}

TEST(LudoTableRejoin, ASnapshotWithoutTheOwnIdSeatsTheOthersInTheirViews) {
  LudoWorld w;
  w.config().lobbyData.gameModeName = "DICE";
  w.load();
  const json players = json::array({{{"seatIndex", 1}, {"userId", "bot-1"}, {"username", "Kabir"}, {"tokenDetails", {0, 4, 0, 0}}},
                                     {{"seatIndex", 2}, {"userId", "bot-2"}, {"username", "Meera"}, {"tokenDetails", {0, 0, 9, 0}}}});
  const json answer = {{"data", {{"isAbleToReconnect", true}, {"numberOfPlayers", 4}, {"tableState", "PLAYING"}, {"playerInfo", players},
                                 {"thisPlayerSeatIndex", 3}, {"turnTimer", 15}, {"mainGameTimer", 90.5},
                                 {"userTurnDetails", {{"currentTurnSeatIndex", 1}, {"diceValue", 2}, {"remainingTimer", 7}}}}},
                       {"userId", "someone-else"}, {"tableId", "t"}};
  w.store.setString("playerOwnId", "nobody");
  w.answers().ReconntionData(answer.dump());
  w.run(0.5);
  EXPECT_EQ(table().ludoNumberPlayerControl[1]->seat(), 1);
  EXPECT_EQ(table().ludoNumberPlayerControl[2]->seat(), 2);
  EXPECT_EQ(table().ludoNumberPlayerControl[0]->seat(), -1) << "view 0 stays as it was";
  EXPECT_EQ(table().ludoNumberPlayerControl[1]->ludoNumbersUserData.playerCoockie[1]->myLastBoxIndex, 4);
  EXPECT_EQ(table().ludoNumberPlayerControl[2]->ludoNumbersUserData.playerCoockie[2]->myLastBoxIndex, 9);
  EXPECT_EQ(table().timerText->text(), "01:29");
  EXPECT_EQ(w.answers().tableId, "PLAYING");
  // Four seats, two listed: the unlisted views show the left mark and their tokens leave the board.
  EXPECT_FALSE(table().ludoNumberPlayerControl[3]->object().activeSelf());
  EXPECT_EQ(table().ludoNumberPlayerControl[3]->ludoNumbersUserData.playerCoockie[0]->object().parent(), table().tokenKill);
}

}  // namespace
}  // namespace LudoClassic::testing
