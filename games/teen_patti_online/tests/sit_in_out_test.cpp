// Sitting out and in and switching tables: the seats' changes fed by hand (own and other seats,
// the pack, the waiting text, the buttons, a seatless id, the back key) and the presses against
// the scripted server (SITOUT and its failure, the sit-here press, SWITCH_TABLE and the new
// sign-up on the same connection).

#include <gtest/gtest.h>

#include "table_server.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;

// A sign-up answer without buy-in entries or reconnection that brings the three confirmation
// texts. The two about sitting out differ, so a test can tell which one the popup chose.
json signUpWithMessages() {
  return {{"error", false},
          {"data", {{"buyInInfo", json::array()}, {"reconnection", false},
                    {"configMessages", {{"leaveConfirmation", "Leave?"}, {"sitOutConfirmation", "Sit out from the next hand?"},
                                        {"sitoutAndPackConfirmation", "Sitting out now packs your cards."}}}}}};
}

// The body shared by SITOUT and SITIN, with quiet defaults: no chips, no timer to remove, no
// message. Whatever a test passes in extra replaces the field of the same name.
json sitMessage(const std::string& id, const json& extra = json::object()) {
  json m = {{"playerId", id}, {"availableChips", 0.0}, {"removeTimer", false}, {"afterWinner", false}, {"message", ""}, {"reBuyAllowed", true}};
  m.update(extra);
  return m;
}

class SitTable : public ::testing::Test {
 protected:
  // The sign-up goes first to bring the confirmation texts, then the snapshot seats the own player
  // p0 and two others in slots 0 to 2. Slot 3 stays free, which the test of ids without a seat
  // uses.
  void SetUp() override {
    w.load();
    w.receive("SIGN_UP", signUpWithMessages());
    w.receive("SELECT_AVAILABLE_CHIP", snapshot("p0", json::array({player("p0", 0), player("p1", 1), player("p2", 2)})));
  }
  TCP_SitInOrOut& sit() { return *w.scene.network.sitInOrOut; }
  TCP_OnPlayerLeft& leave() { return *w.scene.network.leave; }
  TCP_SwitchTable& switchTable() { return *w.scene.network.switchTable; }
  // Returns a reference to the slot's own text, so each call reads the current state.
  const std::string& status(int k) { return w.slot(k).playerActionPerformMSG->cardStatus; }
  TableWorld w;
};

// The game state picks the text: GAMESTART gives the warning about the pack, GAMEOVER the plain
// question about the next hand.
TEST_F(SitTable, TheConfirmationWarnsOfThePackWhileTheCardsAreInPlay) {
  struct Case {
    Enum_GameState state;
    const char* text;
  };
  for (const Case& c : {Case{Enum_GameState::GAMESTART, "Sitting out now packs your cards."},
                        Case{Enum_GameState::GAMEOVER, "Sit out from the next hand?"}}) {
    sit().SetEnum_GameState(c.state);
    sit().OnClick_OpenSitOutPanel();
    EXPECT_EQ(sit().script_SitOutPopupAnim->message(), c.text);
    EXPECT_TRUE(sit().button_SitOutYes->interactable());
    // Closes the panel so that the next case opens it anew and has to choose its text again.
    sit().OnClick_SitOutNoButton();
  }
}

// Runs the same sit-out twice, with rebuying refused and then allowed. The flag decides only
// whether the rebuy buttons can be pressed; they are shown in both cases.
TEST_F(SitTable, TheOwnSitOutOpensExitAndSwitchAndTheRebuyButtonsByTheServersWord) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    // The exit, the switch and the second rebuy button are shut first, as the previous pass has
    // left them open. What is found open below is then this SITOUT's work.
    leave().ActiveOrHideExitBTN(false, false);
    switchTable().SwitchTableInteractableBtn(false);
    sit().ActiveOrHideAnotherReBuyButton(false);
    w.receive("SITOUT", sitMessage("p0", {{"reBuyAllowed", allowed}}));
    EXPECT_TRUE(w.slot(0).isSitOut);
    EXPECT_FALSE(w.slot(0).isSitIn);
    EXPECT_EQ(status(0), "Watching");
    EXPECT_FALSE(sit().anotherReBuyShown) << "not before 0.3 s";
    // 0.4 s is past the 0.3 s delay after which the second rebuy button appears.
    w.run(0.4, 0.05);
    EXPECT_TRUE(sit().anotherReBuyShown);
    EXPECT_TRUE(sit().reBuyBtnObjAnother->object().activeSelf());
    EXPECT_EQ(sit().reBuyInteractable, allowed);
    EXPECT_EQ(sit().anotherReBuyInteractable, allowed);
    EXPECT_TRUE(leave().exitInteractable);
    EXPECT_TRUE(switchTable().interactable);
    EXPECT_FALSE(sit().sitOutInteractable);
    EXPECT_TRUE(sit().sitHereShown);
  }
  // The back key while sitting out asks about the exit.
  leave().CheckExitButtonStatus();
  // A scale above 0 is how the test sees that the popup has begun to open.
  EXPECT_GT(leave().popup_ExitPopupAnim->scale(), 0);
}

// The difference between the two messages is removeTimer: set for p1, whose seat is packed and
// whose text is shown, and left false for p2, whose text is ignored.
TEST_F(SitTable, ASitOutInTheHandPacksTheSeatAndShowsTheWaitingText) {
  w.receive("SITOUT", sitMessage("p1", {{"removeTimer", true}, {"message", "Bot sits out"}}));
  EXPECT_TRUE(w.slot(1).isFold) << "packed";
  EXPECT_TRUE(w.slot(1).isSitOut);
  EXPECT_EQ(status(1), "Watching");
  EXPECT_EQ(w.hud().tempMsg, "Bot sits out");
  // A packed seat no longer counts as part of the deal.
  EXPECT_FALSE(w.seats().inDeal(w.slot(1)));
  EXPECT_TRUE(sit().sitOutInteractable) << "another seat leaves the own buttons";
  // Between hands nothing is packed and the waiting text stays.
  w.receive("SITOUT", sitMessage("p2", {{"message", "not shown"}}));
  EXPECT_FALSE(w.slot(2).isFold);
  EXPECT_EQ(w.hud().tempMsg, "Bot sits out");
}

// Sits the player out first, so that the sit-in has flags, buttons and a status to turn back.
TEST_F(SitTable, TheOwnSitInShowsTheChipsOpensSitOutAndShutsTheExit) {
  w.receive("SITOUT", sitMessage("p0"));
  w.receive("SITIN", sitMessage("p0", {{"availableChips", 500.0}}));
  EXPECT_TRUE(w.slot(0).isSitIn);
  EXPECT_FALSE(w.slot(0).isSitOut);
  EXPECT_DOUBLE_EQ(w.slot(0).playerChips, 500);
  EXPECT_EQ(status(0), "Waiting");
  EXPECT_TRUE(sit().sitOutInteractable);
  // Exit and sit-out are opposites here: the sit-out opens the exit, and the sit-in shuts it again
  // in favour of the sit-out button.
  EXPECT_FALSE(leave().exitInteractable);
  EXPECT_FALSE(sit().sitHereShown);
  EXPECT_FALSE(sit().anotherReBuyShown);
  EXPECT_FALSE(sit().anotherReBuyInteractable);
  // Another seat: only its status.
  w.receive("SITIN", sitMessage("p2", {{"availableChips", 75.0}}));
  EXPECT_EQ(status(2), "Waiting");
  EXPECT_FALSE(leave().exitInteractable);
  // The back key in play asks about the sit-out.
  sit().CheckSitoutButtonStatus();
  EXPECT_GT(sit().script_SitOutPopupAnim->scale(), 0);
}

TEST_F(SitTable, AMessageForAnIdWithoutASeatIsLoggedAndDropped) {
  for (const char* name : {"SITOUT", "SITIN"}) {
    // Cleared for each name, otherwise the line logged for SITOUT would also satisfy the check for
    // SITIN.
    w.log.clear();
    w.receive(name, sitMessage("nobody"));
    // Both messages log the same text, with SITOUT in it even when SITIN was received.
    EXPECT_TRUE(w.log.contains("NO MATCH In SITOUT || nobody")) << name;
    // An empty id (or none) is no free seat's.
    w.receive(name, "{}");
    // The snapshot fills slots 0 to 2, so slot 3 is the one an empty id could be mistaken for.
    EXPECT_FALSE(w.slot(3).isSitOut || w.slot(3).isSitIn) << name;
    EXPECT_EQ(status(3), "") << name;
  }
  EXPECT_TRUE(sit().sitOutInteractable);
}

// ---- against the server ----

class SitServer : public TableServerScene {
 public:
  using TableServerScene::TableServerScene;
  TCP_SitInOrOut& sit() { return *world.scene.network.sitInOrOut; }
};

// The first press is refused by the server's setting and the second accepted; after that the
// player comes back through the sit-here press.
TEST(TrivellaSitInOut, TheSitOutPressAndTheSitHerePressGoThroughTheServer) {
  SitServer s({"--set", "sitOutFails=true"});
  ASSERT_TRUE(s.seated());
  // A failed SITOUT gives the sit-out button back.
  ASSERT_TRUE(s.tap(*s.sit().button_SitOut));
  ASSERT_TRUE(s.tap(*s.sit().button_SitOutYes));
  // The press shuts the button at once, before any answer, so its reopening below can only come
  // from the failed one.
  EXPECT_FALSE(s.sit().sitOutInteractable);
  ASSERT_TRUE(s.requested("SITOUT"));
  ASSERT_TRUE(s.world.waitFor([&] { return s.sit().sitOutInteractable; }));
  EXPECT_FALSE(s.world.slot(0).isSitOut);
  s.command({{"cmd", "set"}, {"sitOutFails", false}});
  ASSERT_TRUE(s.tap(*s.sit().button_SitOut));
  ASSERT_TRUE(s.tap(*s.sit().button_SitOutYes));
  // The refused request is counted too, hence 2 here and index 1 for the accepted request's body.
  ASSERT_TRUE(s.requested("SITOUT", 2));
  EXPECT_EQ(s.requests("SITOUT")[1]["data"], json::object());
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.slot(0).isSitOut; }));
  EXPECT_EQ(s.world.slot(0).playerActionPerformMSG->cardStatus, "Watching");
  // An ASSERT, as the press that follows makes no sense without the sit-here button.
  ASSERT_TRUE(s.sit().sitHereShown);
  // The sit-here press: SITIN with the scene's flag and no reason; the server's SITIN follows.
  s.sit().OnClick_SitInButton(false);
  // Hidden by the press itself; the seat changes only when the server's own SITIN arrives.
  EXPECT_FALSE(s.sit().sitHereShown);
  ASSERT_TRUE(s.requested("SITIN"));
  EXPECT_EQ(s.requests("SITIN")[0]["data"], json({{"auto", false}, {"reason", ""}}));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.slot(0).isSitIn; }));
  EXPECT_EQ(s.world.slot(0).playerActionPerformMSG->cardStatus, "Waiting");
  EXPECT_FALSE(s.world.scene.network.leave->exitInteractable);
}

TEST(TrivellaSitInOut, TheSwitchShowsTheLoadingAndSignsUpAgainOnTheSameConnection) {
  SitServer s({"--set", "switchFails=true"});
  ASSERT_TRUE(s.seated());
  TCP_SwitchTable& sw = *s.world.scene.network.switchTable;
  // The server sits the player out because that is what opens the switch button; the wait below
  // makes sure it is open before the tap.
  s.command({{"cmd", "sitOut"}});
  ASSERT_TRUE(s.world.waitFor([&] { return sw.interactable; }));
  // A failed answer only closes the confirmation.
  ASSERT_TRUE(s.tap(*sw.button_TableChange));
  ASSERT_TRUE(s.tap(*sw.button_TableSwitchYes));
  EXPECT_FALSE(sw.yesInteractable);
  ASSERT_TRUE(s.requested("SWITCH_TABLE"));
  // The yes button coming back marks the failed answer. Neither the loading nor a second sign-up
  // may follow from it.
  ASSERT_TRUE(s.world.waitFor([&] { return sw.yesInteractable; }));
  EXPECT_FALSE(s.world.hud().loadingShown);
  EXPECT_EQ(s.requests("SIGN_UP").size(), 1u);
  s.command({{"cmd", "set"}, {"switchFails", false}});
  ASSERT_TRUE(s.tap(*sw.button_TableChange));
  ASSERT_TRUE(s.tap(*sw.button_TableSwitchYes));
  // Counts include the refused switch and the first sign-up, so the accepted switch shows as the
  // second of each.
  ASSERT_TRUE(s.requested("SWITCH_TABLE", 2));
  ASSERT_TRUE(s.requested("SIGN_UP", 2));
  EXPECT_EQ(s.server.lines("connection").size(), 1u) << "the same connection";
  // The new table's answer buys in again and seats the player.
  ASSERT_TRUE(s.requested("SELECT_AVAILABLE_CHIP", 2));
  // All three are needed: the loading gone, the seat active, and the sit-out from the old table no
  // longer set.
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.hud().loadingShown && s.world.slot(0).isPlayerActive && !s.world.slot(0).isSitOut; }));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace TeenPatti::testing
