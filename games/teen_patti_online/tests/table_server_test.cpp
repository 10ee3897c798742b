// The whole table against the scripted server: hands played through the buttons, a drop and
// rejoin in the middle of the own turn, and the server's bad messages fed to the whole table.

#include <gtest/gtest.h>

#include "table_server.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;

class TableServer : public TableServerScene {
 public:
  using TableServerScene::TableServerScene;
  std::size_t count(const std::string& event, const std::string& name = {}) const {
    std::size_t n = 0;
    for (const json& line : server.lines(event)) n += name.empty() || line.value("name", "") == name;
    return n;
  }
  bool seated() {
    return world.waitFor([&] { return world.seats().own() && world.seats().own()->playerId == "p-user-asha" && world.slot(3).isPlayerActive; });
  }
  TCP_UserTurnManagement& turns() { return *world.table().turns; }
  tolvi::ui::Button& button(int i) { return *turns().actionButton[i]; }
  tolvi::ui::Button& see() { return *world.scene.network.stack->button_SEE; }
  bool ownTurnShown() { return turns().isMineTurn && button(1).object().activeInHierarchy(); }
  // SEE on the own turn: its answer turns the cards and the buttons the server sends after it walk
  // up again, so both are waited for before the buttons are looked at.
  bool seeOnOwnTurn() {
    const std::size_t updates = world.log.count("EventNameEnum =>UPDATE_ACTION_BUTTON");
    if (!tap(see())) return false;
    return world.waitFor([&] {
      return world.table().cards->oneCardSetCounter == 3 && world.log.count("EventNameEnum =>UPDATE_ACTION_BUTTON") > updates;
    });
  }
  // Waits for the own turn (the server's messages come on the wall clock), then lets the buttons'
  // walk up end on the manual clock.
  bool ownTurn() {
    if (!world.waitFor([&] { return ownTurnShown(); })) return false;
    world.run(1.0, 0.05);
    return ownTurnShown() && !turns().buttonAnimations->coverShown;
  }
  // Waits for the deal, then lets it and its SEE button's second pass on the manual clock.
  bool dealt() {
    if (!world.waitFor([&] { return world.table().cards->isCardDealAnimRunning; })) return false;
    world.run(3.5, 0.05);
    if (world.table().cards->isCardDealAnimRunning) ADD_FAILURE() << "deal still running: " << world.table().deal->dealOrder.size() << " throws";
    return !world.table().cards->isCardDealAnimRunning;
  }
  bool fail(const char* what, int turn) {
    ADD_FAILURE() << what << " at own turn " << turn << ": " << count("request", "MATCH") << " MATCH requests, " << winners() << " winners";
    return false;
  }
  std::size_t winners() const { return server.lines("winner").size(); }
  // Presses CHAAL at every own turn until the server has decided `n` hands.
  bool matchUntilWinner(std::size_t n) {
    for (int turn = 0; turn < 10; ++turn) {
      if (!world.waitFor([&] { return winners() >= n || ownTurnShown(); })) return fail("no own turn nor winner", turn);
      if (winners() >= n) return true;
      if (!ownTurn()) return fail("the buttons did not come up", turn);
      const std::size_t turns = world.log.count("EventNameEnum =>USER_TURN_STARTED");
      if (!tap(button(1))) return fail("CHAAL not on the screen", turn);
      if (!world.waitFor([&] { return winners() >= n || world.log.count("EventNameEnum =>USER_TURN_STARTED") > turns; })) {
        return fail("the turn did not pass", turn);
      }
    }
    return false;
  }

};

TEST(TrivellaTable, TwoHandsPlayedThroughTheButtonsThenTheExit) {
  TableServer s({"--set", "autoStart=true", "--set", "hands=2"});
  ASSERT_TRUE(s.seated());
  // Own seat 2: slot 1 shows seat 3 (bot 1).
  EXPECT_EQ(s.world.slot(1).playerId, "bot-1");
  EXPECT_EQ(s.world.slot(1).seatIndex, 3);
  for (std::size_t hand = 1; hand <= 2; ++hand) {
    SCOPED_TRACE(hand);
    ASSERT_TRUE(s.dealt());
    ASSERT_TRUE(s.ownTurn());
    for (int k : {0, 3}) EXPECT_TRUE(s.world.slot(k).dummyAnim_Cards[2]->imageOn) << "dealt to slot " << k;
    ASSERT_TRUE(s.see().object().activeSelf());
    ASSERT_TRUE(s.seeOnOwnTurn());
    EXPECT_TRUE(s.world.waitFor([&] { return s.world.slot(0).playerActionPerformMSG->cardStatus == "Seen"; }));
    // Chaal at every own turn until the show at two left decides the hand.
    ASSERT_TRUE(s.matchUntilWinner(hand));
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("EventNameEnum =>WAITING_FOR_OTHER"); }));
    s.world.log.clear();
  }
  const json winner = s.server.lines("winner").back();
  TCP_PlayerProfileData* seat = s.world.seats().GetPlayerData(winner.value("winner", ""));
  ASSERT_NE(seat, nullptr);
  EXPECT_GT(seat->playerChips, 0);
  EXPECT_GE(s.count("request", "SEE_CARD"), 2u);
  // The last hands: the button the winners made usable asks; the own row shows the cards dealt.
  LastHandViewHandler& last = *s.world.table().lastHand;
  s.world.run(1.5, 0.05);
  ASSERT_TRUE(s.tap(*last.button_LastHand));
  ASSERT_TRUE(s.world.waitFor([&] { return last.m_ProfileItemList.size() == 4; }));
  EXPECT_EQ(s.count("request", "MULTIPLE_LAST_HAND"), 1u);
  EXPECT_TRUE(last.button_Previous->interactable()) << "two hands";
  const json dealt = s.server.lines("hand").back()["cards"]["p-user-asha"];
  ProfileItem& own = *last.m_ProfileItemList[0];
  EXPECT_EQ(own.m_PlayerId, "p-user-asha");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(own.playerSelfCards[i]->cardName, dealt[i].get<std::string>());
  last.OnClick_LastHandCloseBtn();
  s.world.run(0.5, 0.05);  // the popup's fade out
  // The way out of a seat that played: the exit is shut while it sits in, so it sits out first;
  // then the exit's yes sends LEAVE_LOBBY and its answer quits.
  TCP_OnPlayerLeft& leave = *s.world.scene.network.leave;
  TCP_SitInOrOut& sit = *s.world.scene.network.sitInOrOut;
  EXPECT_FALSE(leave.exitInteractable);
  ASSERT_TRUE(s.tap(*sit.button_SitOut));
  ASSERT_TRUE(s.tap(*sit.button_SitOutYes));
  ASSERT_TRUE(s.world.waitFor([&] { return leave.exitInteractable; }));
  // The closing confirmation holds the touches until its fade has ended.
  s.world.run(0.5, 0.05);
  ASSERT_TRUE(s.tap(*leave.button_Exit));
  ASSERT_TRUE(s.tap(*leave.button_ExitPanelYes));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("HostBridge || quit application"); }));
  EXPECT_EQ(s.count("request", "LEAVE_LOBBY"), 1u);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(TrivellaTable, ADropInTheOwnTurnRejoinsWithTheOwnCardsTheRingAndTheButtons) {
  TableServer s({"--set", "autoStart=true"});
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(s.dealt());
  ASSERT_TRUE(s.ownTurn());
  ASSERT_TRUE(s.seeOnOwnTurn());
  const std::vector<std::string> cards = s.world.slot(0).faceNames();
  ASSERT_TRUE(s.ownTurn());
  s.command({{"cmd", "disconnect"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.scene.network.connection->socketState == Enum_SocketState::Disconnect; }));
  s.world.advanceGame(3.0);
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.scene.network.internet->serverTimeoutShown; }));
  ASSERT_TRUE(s.tap(*s.world.scene.network.internet->btn_reconnect));
  ASSERT_TRUE(s.world.waitFor([&] { return s.server.lines("signup").size() >= 1 && s.turns().isMineTurn; }));
  EXPECT_EQ(s.server.lines("signup").back().value("action", ""), "rejoin");
  EXPECT_EQ(s.world.slot(0).faceNames(), cards) << "the own cards face up again";
  EXPECT_TRUE(s.world.slot(0).playerTurnRing->shown);
  EXPECT_EQ(s.world.slot(1).playerId, "bot-1");
  EXPECT_EQ(s.world.table().cards->oneCardSetCounter, 3);
  EXPECT_EQ(s.count("request", "SELECT_AVAILABLE_CHIP"), 1u) << "a rejoin asks for no second buy-in";
  ASSERT_TRUE(s.ownTurn());
  ASSERT_TRUE(s.tap(s.button(1)));
  ASSERT_TRUE(s.world.waitFor([&] { return s.count("request", "MATCH") == 1; }));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(TrivellaTable, HostileMessagesToTheWholeTableAreLoggedAndLeaveItIntact) {
  TableServer s({"--set", "autoStart=true"});
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(s.ownTurn());
  s.world.log.clear();
  s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("TCP_GamePlayUI || StartRoundTimer || the message does not fit"); }));
  // The table's own bad records: seats outside 0-5, unknown ids, faceless cards, long lists,
  // priorities 0 and 9, a turn of no length.
  const json pushes[] = {
      {{"event", "JOIN_LOBBY"}, {"body", player("x-1", 7)}},
      {{"event", "DEALER"}, {"body", {{"dealerId", "ghost"}, {"handId", "h"}}}},
      {{"event", "SEE_CARD"}, {"body", {{"playerId", "p-user-asha"}, {"cards", {"??", "S-1", "S-2", "S-3", "S-4"}}}}},
      {{"event", "WINNER"}, {"body", {{"winners", {{{"playerGamePlayId", "bot-3"}, {"priority", 0}}, {{"playerGamePlayId", "bot-1"}, {"priority", 9}}}},
                                      {"playersCard", {{{"playerId", "bot-3"}, {"cards", {"A", "B", "C", "D", "E"}}}}}}}},
      {{"event", "SOD"}, {"body", {{"playerId", {"bot-1", "bot-3"}}, {"amount", {5}}}}},
      {{"event", "USER_TURN_STARTED"}, {"body", {{"playerId", "bot-3"}, {"time", 5}, {"totalTime", 0}}}},
      {{"event", "UPDATE_ACTION_BUTTON"}, {"body", {{"allowedActions", {{"allowedActionRaise", {{"allowed", true}, {"sliderValue", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}}}}}}},
      {{"event", "COLLECT_BOOT"}, {"body", {{"playerDetail", {{{"playerId", "ghost"}}}}}}},
      {{"event", "SIDE_SHOW"}, {"body", {{"playerId", "ghost"}, {"oppoPlayerId", 4}}}},
  };
  for (const json& p : pushes) s.command({{"cmd", "push"}, {"event", p["event"]}, {"body", p["body"]}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("raise steps for seven positions"); }));
  s.world.run(3.0, 0.1);
  EXPECT_EQ(s.world.scene.network.connection->socketState, Enum_SocketState::Connected);
  EXPECT_TRUE(s.world.log.contains("has no place left"));
  EXPECT_TRUE(s.world.log.contains("no face for the card ??"));
  EXPECT_TRUE(s.world.log.contains("SOD has no amount for player 1"));
  EXPECT_TRUE(s.world.log.contains("Tolvi_Error not able to find Id in boot collect"));
  EXPECT_TRUE(s.world.log.contains("TCP_SideShow || SIDE_SHOW || the message does not fit"));
  EXPECT_EQ(s.world.seats().GetPlayerData("x-1"), nullptr);
  EXPECT_EQ(s.world.slot(0).playerId, "p-user-asha");
  EXPECT_EQ(s.world.slot(1).playerId, "bot-1");
  EXPECT_EQ(s.world.slot(3).handRankText, "");
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace TeenPatti::testing
