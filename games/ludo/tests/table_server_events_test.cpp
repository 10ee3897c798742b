// The table against the scripted server's own events: the extra time of a run-out own turn and a
// rejoin inside it, rejoins during the start countdown and in a NUMBER match, a level end decided
// by the tie-breaker on a four-seat table a bot left, the server's popups, and SCORE_CHECK.

#include <gtest/gtest.h>

#include "ludo_number_gs_new.h"
#include "scripted_server.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;
using tolvi::core::Color;

const Color kRed(1, 0, 0, 1);

void dropAndRejoin(ScriptedServer& server, LudoWorld& w) {
  const std::size_t before = server.requestCount("RECONNECTION");
  ASSERT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("RECONNECTION") == before + 1; }));
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().signUpResponce.data.isAbleToReconnect; }));
}

// The own turn runs out at once; its extra time is held.
TEST(LudoServerEvents, ExtraTimeAndARejoinInsideIt) {
  ScriptedServer server({"--pace", "fast", "--set", "extraTime=true", "--timer", "turn=50,extraTime=600000"});
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.config().lobbyData.gameModeName = "DICE";
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("USER_EXTRA_TIME_START") == 1 && table().extraTime.data.remainingTimer > 0; }));
  UserTimer& ring = *view(0).timer;
  EXPECT_TRUE(ring.running());
  EXPECT_EQ(ring.AllPlayerTimerImage->color(), kRed) << "extra time shows the red ring";
  EXPECT_DOUBLE_EQ(ring.turnTime, 600) << "out of the sign-up's extra time";

  w.receiver().signUpResponce.data.isAbleToReconnect = false;
  ring.TurnDataReset();
  dropAndRejoin(server, w);
  EXPECT_TRUE(w.receiver().signUpResponce.data.userTurnDetails.isExtraTime);
  w.run(0.2);
  EXPECT_TRUE(ring.running()) << "the snapshot's extra time runs the red ring again";
  EXPECT_EQ(ring.AllPlayerTimerImage->color(), kRed);
  EXPECT_GT(ring.remainTime, 500);
}

TEST(LudoServerEvents, ARejoinDuringTheStartCountdown) {
  ScriptedServer server({"--pace", "fast", "--timer", "gameTimer=600000"});
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.shown(table().timerCountScreen); }));
  w.run(2);
  dropAndRejoin(server, w);
  EXPECT_EQ(w.receiver().signUpResponce.data.tableState, "GAME_TIMER_STARTED");
  w.frame();
  EXPECT_TRUE(w.shown(table().timerCountScreen));
  EXPECT_GE(table().waitingTimer, 590) << "the snapshot's seconds left";
  EXPECT_FALSE(table().settingBtn->interactable());
  EXPECT_FALSE(w.shown(table().tostMessage->WaitingForPlayerMessage));
}

CoockieMovement* offeredCoockie() {
  for (CoockieMovement* token : view(0).ludoNumbersUserData.playerCoockie) {
    if (token->clickable() && token->object().activeInHierarchy()) return token;
  }
  return nullptr;
}

TEST(LudoServerEvents, ARejoinInANumberMatch) {
  ScriptedServer server(fastTable());
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.config().lobbyData.gameModeName = "NUMBER";
  w.load();
  // Three own numbers played, then the fourth own turn.
  for (int own = 0; own < 3; ++own) {
    ASSERT_TRUE(w.waitFor([&] { return offeredCoockie() != nullptr; }, 1.0 / 60, std::chrono::seconds(30)));
    const std::size_t moves = server.requestCount("MOVE_TOKEN");
    CoockieMovement* token = offeredCoockie();
    ASSERT_TRUE(w.driver.tap(token->object().path()));
    ASSERT_TRUE(w.waitFor([&] { return server.requestCount("MOVE_TOKEN") > moves && !token->clickable(); }));
  }
  ASSERT_TRUE(w.waitFor([&] { return offeredCoockie() != nullptr; }, 1.0 / 60, std::chrono::seconds(30)));
  w.run(1.5);
  dropAndRejoin(server, w);
  w.run(1);
  EXPECT_EQ(w.receiver().userTurnCount, 3);
  LudoNumberUiManager& screens = w.screens();
  EXPECT_EQ(screens.numberListObjects.size(), 24u);
  EXPECT_FLOAT_EQ(tolvi::ui::rectOf(screens.viewPort)->anchoredPosition().x, 3 * -115.0f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(screens.viewMoreListObjects[static_cast<std::size_t>(i)].image->color().a, 0.3f) << i;
  EXPECT_FLOAT_EQ(screens.viewMoreListObjects[3].image->color().a, 1);
  const json state = server.state();
  const json& own = state["seats"][state["ownSeat"].get<int>()];
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(view(0).ludoNumbersUserData.playerCoockie[static_cast<std::size_t>(k)]->myLastBoxIndex, own["tokens"][k].get<int>());
  }
  // And the match goes on from the snapshot.
  ASSERT_TRUE(w.waitFor([&] { return offeredCoockie() != nullptr; }));
  const std::size_t moves = server.requestCount("MOVE_TOKEN");
  ASSERT_TRUE(w.driver.tap(offeredCoockie()->object().path()));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("MOVE_TOKEN") == moves + 1; }));
  EXPECT_EQ(server.count("refused"), 0u);
}

// Four seats, the own turns running out; seat 2 leaves after a turn and the other three end level.
// The countdown is held until seat 2 has been seen: at the fast pace its leave follows the full
// table within milliseconds, and a slow frame would take both in at once.
TEST(LudoServerEvents, ALevelEndOnAFourSeatTableABotLeft) {
  ScriptedServer server({"--pace", "fast", "--set", "players=4,turns=6,tieAtEnd=true,botLeaves=2,botLeaveTurn=1", "--timer",
                         "turn=50,tieGap=600000,lockGap=600000"});
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.config().lobbyData.gameModeName = "DICE";
  w.config().lobbyData.noOfPlayer = 4;
  w.load();
  LudoNumberPlayerControl* left = nullptr;
  ASSERT_TRUE(w.waitFor([&] {
    for (int v = 0; v < 4; ++v) {
      if (view(v).seat() == 2 && view(v).object().activeSelf()) left = &view(v);
    }
    return left != nullptr;
  }));
  ASSERT_EQ(server.command({{"cmd", "release"}, {"kind", "lockGap"}}).value("fired", 0), 1);
  ASSERT_TRUE(w.waitFor([&] { return !left->object().activeSelf(); })) << "the seat that left is hidden";
  EXPECT_EQ(server.sentCount("LEAVE_TABLE"), 1u);
  for (CoockieMovement* token : left->ludoNumbersUserData.playerCoockie) EXPECT_EQ(token->object().parent(), table().tokenKill);

  ASSERT_TRUE(w.waitFor([&] { return w.shown(table().tieBreakerBackground); }, 1.0 / 60, std::chrono::seconds(30)));
  const json tie = server.lines("tieBreaker").at(0);
  w.run(12);  // three lines of up to 57 squares, one after the other, then the blink
  const int winner = w.receiver().tieBreaker.data.winnerIndex;
  EXPECT_EQ(winner, tie["winner"].get<int>());
  LudoNumberPlayerControl* shown = table().ReturnPlayerFromSeatIndex(winner);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(table().extraScoreText->text(), shown->ludoNumbersUserData.username + " GETS +5 POINTS");
  ASSERT_EQ(server.command({{"cmd", "release"}, {"kind", "tieGap"}}).value("fired", 0), 1);
  ASSERT_TRUE(w.waitFor([&] { return !table().resultShown.empty(); }));
  EXPECT_EQ(table().resultShown, winner == table().ownSeat() ? "win" : "lost");
  EXPECT_TRUE(w.shown(table().fourPlayer));
}

// The own turn runs out at once and the bot's turn that follows is held.
TEST(LudoServerEvents, ServerPopupsAndAScoreCheck) {
  ScriptedServer server({"--pace", "fast", "--timer", "turn=50,botMove=600000"});
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.config().lobbyData.gameModeName = "DICE";
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().userTurnCount >= 2 && w.receiver().userStartIndex != table().ownSeat(); }));

  struct Case {
    int buttons;
    bool plain;
    std::string methods;  // the buttons wired, in order
  };
  for (const Case& c : std::vector<Case>{{1, false, "OnClickExit"}, {2, true, "OnClickExit,ClosePopup"}, {3, false, ""}}) {
    SCOPED_TRACE(c.buttons);
    table().ClosePopup();
    server.command({{"cmd", "popup"}, {"buttons", c.buttons}, {"plain", c.plain}});
    ASSERT_TRUE(w.waitFor([&] { return w.shown(table().serverCommonPopup); }));
    for (int b = 0; b < 3; ++b) EXPECT_EQ(w.shown(&table().serverCommonPopupButtons[static_cast<std::size_t>(b)]->object()), b < c.buttons) << b;
    EXPECT_EQ(table().popupShownMethods, c.methods) << "three buttons are not wired";
  }
  // Without a colour list two buttons are red, then green (the second green).
  EXPECT_EQ(table().serverCommonPopupButtons[1]->object().getComponent<tolvi::ui::Image>()->color(), Color::rgb8(46, 170, 96));

  // Out of the own turn an own token's press asks how far it walked.
  CoockieMovement& token = *view(0).ludoNumbersUserData.playerCoockie[1];
  table().TokenPressed(token);
  ASSERT_TRUE(w.waitFor([&] { return token.tokenAwayBG->activeSelf() || token.tokenAwayBGRight->activeSelf(); }))
      << "the walked squares shown";
  EXPECT_EQ(server.sentCount("SCORE_CHECK"), 1u);
  EXPECT_EQ(server.requests("SCORE_CHECK").at(0)["data"]["data"]["tokenIndex"], 1);
  EXPECT_EQ(token.tokenAwayBG->activeSelf() ? token.tokenAwayText->text() : token.tokenAwayTextRight->text(), "0");
  EXPECT_EQ(server.count("refused"), 0u);
}

}  // namespace
}  // namespace LudoClassic::testing
