// The last-hand view and the hand strength meter: rows, profit and loss, the steps over five
// hands and hostile rows fed by hand; the button's request, its failure and the popup against
// the scripted server; the meter from a snapshot, its movement and its resets.

#include <gtest/gtest.h>

#include "table_server.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;

// Builds one player's entry of a hand. The update runs last and swaps whole values, so a key given
// in extra replaces the default: {"card", four names} leaves a four-card row, not seven. Keys not
// named keep seat 1, 500 chips, three cards with H-2 highlighted, and priority 2.
json row(const std::string& id, double bet, double win, const json& extra = json::object()) {
  json r = {{"entityId", id}, {"userName", "Name " + id}, {"seatIndex", 1}, {"lastCallAmount", bet}, {"winningAmount", win},
            {"availableChips", 500.0}, {"card", {"S-1", "H-2", "D-3"}}, {"highLightPlayerCard", {"H-2"}}, {"priority", 2}};
  r.update(extra);
  return r;
}

// Builds one hand with p0 as the own player. Here extra is merged at the top level, beside
// tableGamePlay. As update does not merge nested objects, an extra that carries its own
// tableGamePlay discards the players, playerId, handId and timeStemp set here and must bring those
// it needs itself.
json hand(const std::string& handId, const json& players, const json& extra = json::object()) {
  json h = {{"tableGamePlay", {{"playerList", players}, {"playerId", "p0"}, {"handId", handId}, {"timeStemp", "at " + handId}}}};
  h.update(extra);
  return h;
}

class LastHand : public ::testing::Test {
 protected:
  // Every test of this fixture starts with p0, the own player, in seat 0 and p1 in seat 1.
  // Messages are handed straight to the receiver, so these tests involve no server and their order
  // is fixed by the calls.
  void SetUp() override {
    w.load();
    w.receive("SELECT_AVAILABLE_CHIP", snapshot("p0", json::array({player("p0", 0), player("p1", 1)})));
  }
  LastHandViewHandler& view() { return *w.table().lastHand; }
  // Reads through at(), so a row that was not made throws and fails the test instead of reading
  // past the end of the list.
  ProfileItem& item(std::size_t i) { return *view().m_ProfileItemList.at(i); }
  // Collects the ids in display order. A null entry becomes "<gone>", so a list that still holds a
  // removed row shows up in the failed comparison and does not crash the test.
  std::vector<std::string> rowIds() {
    std::vector<std::string> ids;
    for (auto& r : view().m_ProfileItemList) ids.push_back(r ? r->m_PlayerId : "<gone>");
    return ids;
  }
  TableWorld w;
};

// The message lists p1, p0, p2 and the view must show p0, p1, p2: the own entry moves to the front
// and the others keep their order. The three rows also cover the three results of win minus bet:
// 100 - 40 = 60, 0 - 40 = -40 and 40 - 40 = 0.
TEST_F(LastHand, TheOwnRowComesFirstAndEveryAmountIsWritten) {
  w.receive("LAST_HAND", json{{"data", {hand("h-9", json::array({row("p1", 40, 0, {{"delaer", true}}),
                                                                 row("p0", 40, 100, {{"winner", true}, {"type", "Pair"}}),
                                                                 row("p2", 40, 40)}))}}});
  EXPECT_EQ(rowIds(), (std::vector<std::string>{"p0", "p1", "p2"}));
  // The object names follow the place in the view, not the place in the message: p0 came second
  // but is ProfileItem1.
  EXPECT_EQ(item(0).object().name(), "ProfileItem1");
  EXPECT_EQ(item(1).object().name(), "ProfileItem2");
  EXPECT_EQ(item(2).object().name(), "ProfileItem3");
  EXPECT_EQ(shownText(view().m_Text_HandIdAndUserId), "h-9");
  EXPECT_EQ(shownText(view().m_Text_Timer), "at h-9");
  EXPECT_EQ(shownText(item(0).m_ProfileName), "Name p0");
  EXPECT_EQ(shownText(item(0).m_BetAmountValue), "\u20B9 40.00");
  EXPECT_EQ(shownText(item(0).m_WinAmountValue), "\u20B9 100.00");
  EXPECT_EQ(shownText(item(0).m_EndingStack), "\u20B9 500.00");
  EXPECT_EQ(shownText(item(0).m_CardHandRank), "Pair") << "priority 2 names the second rule";
  EXPECT_TRUE(item(0).winnerShown);
  EXPECT_FALSE(item(0).dealerShown);
  EXPECT_TRUE(item(1).dealerShown);
  // Profit, loss and even.
  EXPECT_EQ(shownText(item(0).m_ProfitOrLossValue), "+\u20B9 60.00");
  EXPECT_EQ(item(0).m_ProfitOrLossValue->color(), item(0).color_Profit);
  EXPECT_EQ(shownText(item(1).m_ProfitOrLossValue), "-\u20B9 40.00");
  EXPECT_EQ(item(1).m_ProfitOrLossValue->color(), item(1).color_Loss);
  // Two texts share the result. An even hand writes "-" into m_ProfitOrLoss and leaves the value
  // text empty; a gain or a loss writes the signed amount into the value text and leaves
  // m_ProfitOrLoss empty, as the last check of this group shows for p0.
  EXPECT_EQ(shownText(item(2).m_ProfitOrLoss), "-");
  EXPECT_EQ(shownText(item(2).m_ProfitOrLossValue), "") << "even leaves the first text as it was";
  EXPECT_EQ(shownText(item(0).m_ProfitOrLoss), "");
  // The own cards: faces by name, the best card highlighted, the others dimmed.
  Card& second = *item(0).playerSelfCards[1];
  // The row holds S-1, H-2, D-3 and highLightPlayerCard names H-2 alone, so index 1 is lit while
  // index 0 is dimmed and shrunk to the dimmed scale.
  EXPECT_EQ(second.cardName, "H-2");
  EXPECT_TRUE(second.shown);
  EXPECT_TRUE(second.highlightOn);
  EXPECT_FALSE(second.dimOn);
  EXPECT_TRUE(item(0).playerSelfCards[0]->dimOn);
  EXPECT_FLOAT_EQ(item(0).playerSelfCards[0]->scale, Card::kDimmedScale);
  EXPECT_FALSE(item(0).communityCards[0]->shown) << "no community cards open";
  // A LAST_HAND not asked for fills the rows but opens nothing.
  w.run(0.5, 0.05);
  EXPECT_FALSE(view().popup_LastHand->IsPopUpOpen());
}

// Neither entry is p0, yet a row for the own player is still made and keeps the first place with
// an empty id. The others therefore start at ProfileItem2, and code that reads the first row must
// expect one without a player. Its rank, win and bet show "-", while its name and ending stack
// stay empty.
TEST_F(LastHand, WithoutTheOwnEntryTheFirstRowStaysFresh) {
  w.receive("LAST_HAND", json{{"data", {hand("h-1", json::array({row("p1", 10, 0), row("p2", 10, 20)}))}}});
  EXPECT_EQ(rowIds(), (std::vector<std::string>{"", "p1", "p2"}));
  EXPECT_EQ(shownText(item(0).m_ProfileName), "");
  EXPECT_EQ(shownText(item(0).m_CardHandRank), "-");
  EXPECT_EQ(shownText(item(0).m_WinAmountValue), "-");
  EXPECT_EQ(shownText(item(0).m_BetAmountValue), "-");
  EXPECT_EQ(shownText(item(0).m_EndingStack), "");
  EXPECT_FALSE(item(0).winnerShown);
  EXPECT_EQ(item(1).object().name(), "ProfileItem2");
  // An empty list changes nothing.
  w.receive("LAST_HAND", R"({"data":[]})");
  EXPECT_EQ(rowIds(), (std::vector<std::string>{"", "p1", "p2"}));
  EXPECT_EQ(shownText(view().m_Text_HandIdAndUserId), "h-1");
}

// The counter is the zero-based index of the shown hand. Five hands open on the last one, index 4,
// where only the step back is usable; at index 0 only the step forward is.
TEST_F(LastHand, PreviousAndNextWalkFiveHands) {
  json hands = json::array();
  // The own bet equals the hand's number, so the bet text tells which hand's rows are on show:
  // after walking back to h-1 it must read 1.00.
  for (int i = 1; i <= 5; ++i) hands.push_back(hand("h-" + std::to_string(i), json::array({row("p0", i, 0), row("p1", 1, i)})));
  w.receive("LAST_HAND", json{{"data", hands}});
  auto& previous = *view().button_Previous;
  auto& next = *view().button_Next;
  EXPECT_EQ(view().multipleLastHandCounter, 4);
  EXPECT_EQ(shownText(view().m_Text_HandIdAndUserId), "h-5");
  EXPECT_TRUE(previous.interactable());
  EXPECT_FALSE(next.interactable());
  for (int i = 4; i >= 1; --i) {
    // Four presses take the counter from 4 to 0 and the title from h-5 to h-1.
    previous.click();
    EXPECT_EQ(shownText(view().m_Text_HandIdAndUserId), "h-" + std::to_string(i));
    EXPECT_EQ(view().m_ProfileItemList.size(), 2u) << "the hand before's rows are gone";
    // The list and the layout group are checked apart, because a row dropped from the list but
    // left under the group would still be drawn beneath the new ones.
    EXPECT_EQ(view().m_VerticalLayoutScript->m_verticalLayoutGroup->childCount(), 2);
  }
  EXPECT_FALSE(previous.interactable());
  EXPECT_TRUE(next.interactable());
  EXPECT_EQ(shownText(item(0).m_BetAmountValue), "\u20B9 1.00");
  // The button is already off here. If the press still counted, the counter would become -1, which
  // names no hand.
  previous.click();
  EXPECT_EQ(view().multipleLastHandCounter, 0) << "a press past the start does nothing";
  next.click();
  EXPECT_EQ(shownText(view().m_Text_HandIdAndUserId), "h-2");
  EXPECT_TRUE(previous.interactable());
  // One step forward has led to h-2, so three more reach h-5, the end of the list.
  for (int i = 0; i < 3; ++i) next.click();
  EXPECT_EQ(shownText(view().m_Text_HandIdAndUserId), "h-5");
  EXPECT_FALSE(next.interactable());
  // The close (also the reset): no rows, no texts, both steps off, the button usable.
  view().OnClick_LastHandCloseBtn();
  EXPECT_TRUE(view().m_ProfileItemList.empty());
  EXPECT_EQ(view().m_VerticalLayoutScript->m_verticalLayoutGroup->childCount(), 0);
  EXPECT_EQ(shownText(view().m_Text_HandIdAndUserId), "");
  EXPECT_FALSE(previous.interactable());
  EXPECT_FALSE(next.interactable());
  EXPECT_TRUE(view().lastHandInteractable);
}

// A row has three places for own cards and three for community cards. Longer lists must be cut to
// the first three and logged, and a slot count above three must not reach past the places.
TEST_F(LastHand, RowsTakeAtMostThreeCardsOfEachKind) {
  w.receive("LAST_HAND", json{{"data", {hand("h-4", json::array({row("p0", 1, 0, {{"card", {"S-1", "S-2", "S-3", "S-4"}},
                                                                                 {"highLightCommunityCard", {"C-9"}}})}),
                                             {{"NUMBER_OF_OPEN_CARD_CUMMINITY_CARD", 7}})}}});
  // The hand's community cards are the table's: five of them, and seven slots asked for.
  w.receive("LAST_HAND", json{{"data", {hand("h-5", json::array({row("p0", 1, 0, {{"card", {"S-1", "S-2", "S-3", "S-4"}},
                                                                                 {"highLightCommunityCard", {"C-9"}}})}),
                                             {{"NUMBER_OF_OPEN_CARD_CUMMINITY_CARD", 7},
                                              {"tableGamePlay", {{"playerList", {row("p0", 1, 0, {{"card", {"S-1", "S-2", "S-3", "S-4"}}})}},
                                                                 {"playerId", "p0"}, {"handId", "h-5"},
                                                                 {"communityCard", {"C-9", "C-10", "C-11", "C-12", "C-13"}}}}})}}});
  // In the h-5 message the tableGamePlay given as extra replaces the one built by hand(), so the
  // row comes from the inner playerList and the five community cards from that same record.
  EXPECT_TRUE(w.log.contains("ProfileItem || 4 own cards for three places"));
  EXPECT_TRUE(w.log.contains("ProfileItem || 5 community cards for three places"));
  ASSERT_EQ(view().m_ProfileItemList.size(), 1u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(item(0).playerSelfCards[i]->cardName, "S-" + std::to_string(i + 1));
    EXPECT_TRUE(item(0).communityCards[i]->shown);
  }
  // C-9, C-10 and C-11 fill the three places; C-12 and C-13 are dropped.
  EXPECT_EQ(item(0).communityCards[2]->cardName, "C-11");
  // Bad texts are logged and leave the rows.
  for (const char* bad : {"{not json", "[1]", R"({"data":"x"})", R"({"data":[{"tableGamePlay":{"playerList":"x"}}]})"}) {
    // The four texts fail at different depths: broken JSON, a list at the top, a string for data,
    // and a string for playerList inside a well-formed hand. The one row from h-5 must survive
    // each, so a refused text may not clear the view.
    w.receive("LAST_HAND", bad);
    EXPECT_EQ(view().m_ProfileItemList.size(), 1u) << bad;
  }
}

// A snapshot sets the meter directly, while TurnOnMeterLight with true moves it over one second. A
// strength of 0 counts as nothing to show and leaves the meter dark.
TEST_F(LastHand, TheMeterLightsFromTheSnapshotMovesInASecondAndResets) {
  TCP_HandStrengthMeter& meter = *w.table().meter;
  EXPECT_FALSE(meter.meterShown);
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("p0", json::array({player("p0", 0, {{"handStrength", 0}})})));
  EXPECT_FALSE(meter.meterShown) << "0 changes nothing";
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("p0", json::array({player("p0", 0, {{"handStrength", 62}}), player("p1", 1)})));
  EXPECT_TRUE(meter.meterShown);
  EXPECT_TRUE(meter.handStrengthMeterObj->activeSelf());
  EXPECT_FLOAT_EQ(meter.value, 62) << "a snapshot lights it at once";
  // Animated: from where it is to the value in one second.
  meter.TurnOnMeterLight(80, true);
  w.run(0.5, 0.05);
  // Halfway through the second the value has to lie strictly between 62 and 80. The further 0.6 s
  // bring the total to 1.1 s, past the end of the move, where it must stop at exactly 80.
  EXPECT_GT(meter.value, 62);
  EXPECT_LT(meter.value, 80);
  w.run(0.6, 0.05);
  EXPECT_FLOAT_EQ(meter.value, 80);
  EXPECT_FLOAT_EQ(meter.slider_Meter->value(), 80);
  // A reset in the middle of a move stops it.
  meter.TurnOnMeterLight(20, true);
  w.run(0.2, 0.05);
  TCP_StackManager::FireReset(false);
  EXPECT_FALSE(meter.meterShown);
  EXPECT_FALSE(meter.handStrengthMeterObj->activeSelf());
  // Runs longer than the stopped move would have needed. If the reset only hid the meter, the move
  // towards 20 would go on and leave a value other than 0.
  w.run(1.0, 0.05);
  EXPECT_FLOAT_EQ(meter.value, 0);
  // The own pack and the end of the winners reset it too.
  meter.TurnOnMeterLight(30, false);
  // Slot 1 belongs to p1 in the latest snapshot and slot 0 to the own player, so the same call
  // must spare the meter for the one and reset it for the other.
  w.seats().PackPlayerCard(w.slot(1), false, true);
  EXPECT_TRUE(meter.meterShown) << "another seat's pack";
  w.seats().PackPlayerCard(w.slot(0), false, true);
  EXPECT_FALSE(meter.meterShown);
  // The own pack has just put the meter out, so it is lit again to make the next check depend on
  // ResetAfterWinner alone.
  meter.TurnOnMeterLight(30, false);
  w.table().ResetAfterWinner();
  EXPECT_FALSE(meter.meterShown);
}

// The snapshots change isEnableLastHand and lastHandRequired together. RESTART_ROUND carries only
// the first, so that part shows that the flag in the own player's entry is enough to turn the
// button off and on.
TEST_F(LastHand, TheButtonFollowsTheSnapshotTheRestartTheShowAndTheWinners) {
  LastHandViewHandler& v = view();
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("p0", json::array({player("p0", 0, {{"isEnableLastHand", false}}), player("p1", 1)}),
                                              {{"lastHandRequired", false}}));
  EXPECT_FALSE(v.lastHandInteractable);
  EXPECT_FALSE(v.button_LastHandGroup->interactable());
  EXPECT_FALSE(v.button_LastHandGroup->blocksTouches());
  EXPECT_FALSE(v.button_LastHand->object().activeSelf());
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("p0", json::array({player("p0", 0, {{"isEnableLastHand", true}}), player("p1", 1)}),
                                              {{"lastHandRequired", true}}));
  EXPECT_TRUE(v.lastHandInteractable);
  EXPECT_TRUE(v.button_LastHand->object().activeSelf());
  w.receive("RESTART_ROUND", json{{"playerList", {player("p0", 0, {{"isEnableLastHand", false}}), player("p1", 1)}}, {"handId", "h-2"}});
  EXPECT_FALSE(v.lastHandInteractable);
  EXPECT_FALSE(v.button_LastHand->isInteractable());
  w.receive("RESTART_ROUND", json{{"playerList", {player("p0", 0, {{"isEnableLastHand", true}}), player("p1", 1)}}, {"handId", "h-3"}});
  EXPECT_TRUE(v.lastHandInteractable);
  // The own show turns it off; the winners naming the own player turn it on after the last one.
  w.receive("SIDE_SHOW", json{{"playerId", "p0"}, {"oppoPlayerId", "p1"}, {"isShowTime", true}});
  EXPECT_FALSE(v.lastHandInteractable);
  // The winner is p1, and p0 stands only in playerSequence, so getting the button back does not
  // depend on having won. The 1.2 s let the winners play out first.
  w.receive("WINNER", json{{"winners", {{{"playerGamePlayId", "p1"}, {"priority", 1}}}}, {"playerSequence", {"p1", "p0"}}});
  w.run(1.2, 0.05);
  EXPECT_TRUE(v.lastHandInteractable);
}

// ---- against the server ----

TEST(TrivellaLastHand, TheButtonAsksOpensThePopupAndAFailureGivesItBack) {
  // Both settings are given at the start: the first request is to be refused, and five hands lie
  // ready for the second.
  TableServerScene s({"--set", "lastHandFails=true", "--set", "lastHandsMade=5"});
  ASSERT_TRUE(s.seated());
  LastHandViewHandler& v = *s.world.table().lastHand;
  v.LastHandBtnInteractableOrNot(true);
  ASSERT_TRUE(s.tap(*v.button_LastHand));
  // The button goes off with the tap, before any answer, so a second tap cannot send another
  // request while one is pending. The answer must therefore give it back on failure too, or it
  // would stay dead.
  EXPECT_FALSE(v.lastHandInteractable);
  ASSERT_TRUE(s.requested("MULTIPLE_LAST_HAND"));
  EXPECT_EQ(s.requests("MULTIPLE_LAST_HAND")[0]["data"], json::object());
  ASSERT_TRUE(s.world.waitFor([&] { return v.lastHandInteractable; }));
  s.world.run(0.5, 0.05);
  EXPECT_FALSE(v.popup_LastHand->IsPopUpOpen());
  EXPECT_TRUE(v.m_ProfileItemList.empty());
  // Five made-up hands: the popup opens on the last, the own row first.
  s.command({{"cmd", "set"}, {"lastHandFails", false}});
  ASSERT_TRUE(s.tap(*v.button_LastHand));
  // Waits for a count of 2 because the refused request is still in the server's record; a count of
  // 1 would be met before the new one arrived.
  ASSERT_TRUE(s.requested("MULTIPLE_LAST_HAND", 2));
  ASSERT_TRUE(s.world.waitFor([&] { return v.m_ProfileItemList.size() == 2; }));
  s.world.run(0.5, 0.05);
  EXPECT_TRUE(v.popup_LastHand->IsPopUpOpen());
  EXPECT_EQ(v.multipleLastHandCounter, 4);
  EXPECT_EQ(v.m_Text_HandIdAndUserId->text(), "hand-5");
  EXPECT_EQ(v.m_ProfileItemList[0]->m_PlayerId, "p-user-asha");
  EXPECT_EQ(v.m_ProfileItemList[1]->m_ProfitOrLoss->text(), "-") << "Player_B's win equals the bet";
  // Four taps lead from index 4 to index 0, the first hand.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(s.tap(*v.button_Previous));
  EXPECT_EQ(v.m_Text_HandIdAndUserId->text(), "hand-1");
  EXPECT_EQ(v.m_ProfileItemList[0]->m_ProfitOrLossValue->text(), "+\u20B9 60.00");
  EXPECT_EQ(v.m_ProfileItemList[0]->m_PlayerId, "p-user-asha") << "own row first though the server lists it second";
  v.OnClick_LastHandCloseBtn();
  s.world.run(0.5, 0.05);
  EXPECT_FALSE(v.popup_LastHand->IsPopUpOpen());
  EXPECT_TRUE(v.lastHandInteractable);
  // The server's own LAST_HAND with four-card rows: logged, three shown.
  s.command({{"cmd", "lastHand"}, {"hands", 1}, {"cards", 4}});
  // These rows come without a request, so there is no answer to wait for; the log line about the
  // cut cards marks their arrival.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("4 own cards for three places"); }));
  ASSERT_EQ(v.m_ProfileItemList.size(), 2u);
  EXPECT_EQ(v.m_ProfileItemList[0]->playerSelfCards[2]->cardName, "D-12");
  EXPECT_FALSE(v.popup_LastHand->IsPopUpOpen());
}

// The meter must wait for the server's answer: a refused sit-out leaves the player in the hand
// with the meter lit, and only the accepted one resets it.
TEST(TrivellaLastHand, TheSitOutAnswerResetsTheMeter) {
  TableServerScene s({"--set", "sitOutFails=true"});
  ASSERT_TRUE(s.seated());
  TCP_HandStrengthMeter& meter = *s.world.table().meter;
  TCP_SitInOrOut& sit = *s.world.scene.network.sitInOrOut;
  meter.TurnOnMeterLight(40, false);
  ASSERT_TRUE(s.tap(*sit.button_SitOut));
  ASSERT_TRUE(s.tap(*sit.button_SitOutYes));
  // The usable button is taken as the sign that the refusal has come in. Checked any earlier, a
  // lit meter would prove nothing.
  ASSERT_TRUE(s.world.waitFor([&] { return sit.sitOutInteractable; }));
  EXPECT_TRUE(meter.meterShown) << "a failed sit-out keeps it";
  s.command({{"cmd", "set"}, {"sitOutFails", false}});
  ASSERT_TRUE(s.tap(*sit.button_SitOut));
  ASSERT_TRUE(s.tap(*sit.button_SitOutYes));
  ASSERT_TRUE(s.requested("SITOUT", 2));
  ASSERT_TRUE(s.world.waitFor([&] { return !meter.meterShown; }));
  EXPECT_FLOAT_EQ(meter.value, 0);
}

}  // namespace
}  // namespace TeenPatti::testing
