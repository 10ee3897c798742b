// The community cards: the slots through the deal and the spread, the reveals from slot 0, the
// best hand after its wait (a second one cancelling the first), the winning cards, the snapshot's
// restore and the clears, fed by hand; a community-card table against the scripted server.

#include <gtest/gtest.h>

#include "table_server.h"
#include "tolvi/ui/layout.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;
using Slot = TCP_Comm_CardAnim::CardHolder;

// Feeds server messages by hand to a loaded table and reads the row of three community slots back.
// The accessors return references to the live row and slots, while shown, marked and dimmed copy
// the flags of slots 0 to 2 in order, so one vector comparison checks the whole row. Time moves
// only when a test calls w.run, which is why the delays below can be sampled on either side of
// their end.
class Community : public ::testing::Test {
 protected:
  // Seats me, a and b at 0, 1 and 2, so w.slot(0) is the own seat in the tests below. Mind the two
  // accessors: slot(i) is a community card, w.slot(i) a player's seat.
  void SetUp() override {
    w.load([](json& settings) { settings["gameConfig"]["SocketErrorTimeout"] = 100000; });
    w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", json::array({player("me", 0), player("a", 1), player("b", 2)})));
  }
  TCP_Comm_CardAnim& row() { return *w.table().communityCards; }
  Slot& slot(int i) { return row().mCardHolderList[i]; }
  std::vector<bool> shown() { return {slot(0).shown, slot(1).shown, slot(2).shown}; }
  std::vector<bool> marked() { return {slot(0).highlightOn, slot(1).highlightOn, slot(2).highlightOn}; }
  std::vector<bool> dimmed() { return {slot(0).dimOn, slot(1).dimOn, slot(2).dimOn}; }
  // Starts a deal for the own blind hand. The message carries both the table's community-card
  // switch and the number of slots to open, so a test picks the table's kind with each deal.
  void deal(bool visible, int open) {
    w.receive("OPEN_ONE_CARD", json{{"playerId", "me"}, {"cards", json::array()}, {"isBlind", true},
                                    {"communityCardVisible", visible}, {"NUMBER_OF_OPEN_CARD_CUMMINITY_CARD", open}});
  }
  TableWorld w;
};

// Runs three hands in one scene: a table without community cards, one that opens two, and a
// restart that must not inherit the earlier spread.
TEST_F(Community, TheDealShowsThreeSlotsThenTheTablesOpenOnesSpreadingFromTheDeck) {
  deal(false, 3);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true})) << "during the deal";
  EXPECT_FLOAT_EQ(row().spacing, -100);
  w.run(3.0, 0.05);
  // The deal has to be over before the slots are read, because all three are shown while it runs
  // whatever the table's switch says.
  ASSERT_FALSE(w.table().cards->isCardDealAnimRunning);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "a table without community cards";
  // A table that opens two: they show again face down and the row spreads in half a second.
  w.receive("RESTART_ROUND", json{{"playerList", {player("me", 0), player("a", 1), player("b", 2)}}, {"handId", "h-2"}});
  deal(true, 2);
  // The spread begins some time after the message, so this steps frame by frame, for at most 100
  // frames or 5 s, and stops at the first frame that spreads. The samples below count from that
  // frame.
  for (int frame = 0; frame < 100 && !row().spreading(); ++frame) w.run(0.05, 0.05);
  ASSERT_TRUE(row().spreading());
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(slot(0).frontAngle > 0) << "face down";
  // Half of the half second: the spacing must lie strictly between -100 and 30. Only the bounds
  // are checked, so the curve of the motion is left open. The next 0.3 s bring the total to 0.55
  // s, past the end.
  w.run(0.25, 0.05);
  EXPECT_GT(row().spacing, -100);
  EXPECT_LT(row().spacing, 30);
  w.run(0.3, 0.05);
  EXPECT_FLOAT_EQ(row().spacing, 30);
  EXPECT_FALSE(row().spreading());
  // The animated number must also reach the grid layout, which is what places the cards.
  EXPECT_FLOAT_EQ(row().gridLayout_CommunityCard->spacing.x, 30);
  // The next hand collapses the row and spreads it from -100 again.
  w.receive("RESTART_ROUND", json{{"playerList", {player("me", 0), player("a", 1), player("b", 2)}}, {"handId", "h-3"}});
  EXPECT_FLOAT_EQ(row().spacing, -100);
  // One frame is a tenth of the spread. Starting at -100 the spacing is still negative, whereas a
  // start from the last hand's 30 would leave it above 0.
  row().ShowBackImageCommunityCardWithAnimation();
  w.run(0.05, 0.05);
  EXPECT_LT(row().spacing, 0) << "from the deck, not from the last spread";
  // ShowCommunityCard(0) hides exactly the three slots.
  row().ShowCommunityCard(0);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

// Follows one card through its turn, then sends longer lists that repeat the open card, and last
// an empty and an overlong one.
TEST_F(Community, CardsOpenFromSlotZeroAndALaterMessageOpensTheRest) {
  row().ShowCommunityCard(3);
  // The seats are made blind and SEE is switched on first, so that the checks after the message
  // prove a change and not a default.
  w.slot(0).isBlind = true;
  w.slot(1).isBlind = true;
  w.scene.network.stack->ActiveSeeButton(true);
  w.receive("COMMUNITY_CARD", R"({"cards":["H-5"]})");
  EXPECT_FALSE(w.scene.network.stack->button_SEE->object().activeSelf());
  EXPECT_FALSE(w.slot(0).isBlind);
  EXPECT_EQ(w.slot(1).playerActionPerformMSG->cardStatus, "Seen");
  EXPECT_EQ(slot(0).backName, "H-5");
  EXPECT_FALSE(slot(0).shadowOn);
  // A turn has two halves: the front goes from 0 to 90 degrees, then the back from 90 to 0. At
  // 0.35 s the first is complete and the second is not; at 0.7 s both are, and only then does the
  // shadow return.
  w.run(0.35, 0.05);
  EXPECT_FLOAT_EQ(slot(0).frontAngle, 90) << "the first half turn";
  EXPECT_GT(slot(0).backAngle, 0) << "the second half under way";
  EXPECT_FALSE(slot(0).shadowOn);
  w.run(0.35, 0.05);
  EXPECT_FLOAT_EQ(slot(0).backAngle, 0);
  EXPECT_TRUE(slot(0).shadowOn);
  EXPECT_FLOAT_EQ(slot(1).frontAngle, 0) << "slots 1 and 2 stay face down";
  EXPECT_EQ(slot(1).backName, "");
  // Three cards: slot 0 stays open, each next slot 0.15 s after the one before.
  w.receive("COMMUNITY_CARD", R"({"cards":["H-5","C-7","D-9"]})");
  EXPECT_EQ(slot(1).backName, "");
  // Slot 1 is due at 0.15 s and slot 2 at 0.3 s. The samples at 0.1, 0.2 and 0.4 s fall between
  // those moments, so a changed delay shows up here.
  w.run(0.1, 0.05);
  EXPECT_EQ(slot(1).backName, "") << "the next slot waits 0.15 s";
  w.run(0.1, 0.05);
  EXPECT_EQ(slot(1).backName, "C-7");
  EXPECT_EQ(slot(2).backName, "");
  w.run(0.2, 0.05);
  EXPECT_EQ(slot(2).backName, "D-9");
  w.run(1.0, 0.05);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(slot(i).backAngle, 0) << i;
  EXPECT_FLOAT_EQ(slot(0).frontAngle, 90);
  // An empty list still hides SEE and marks the seats; five cards open three, logged.
  w.scene.network.stack->ActiveSeeButton(true);
  w.slot(2).isBlind = true;
  w.receive("COMMUNITY_CARD", R"({"cards":[]})");
  EXPECT_FALSE(w.scene.network.stack->button_SEE->object().activeSelf());
  EXPECT_FALSE(w.slot(2).isBlind);
  // Slot 2 was already open as D-9 and ends as S-3, so an open slot takes a new text. The fourth
  // and fifth cards have no slot and are only reported.
  w.receive("COMMUNITY_CARD", R"({"cards":["S-1","S-2","S-3","S-4","S-5"]})");
  EXPECT_TRUE(w.log.contains("5 community cards for three slots"));
  w.run(1.0, 0.05);
  EXPECT_EQ(slot(2).backName, "S-3");
}

// The first message would be due at 2.0 s. The second arrives at 1.0 s and is due at 3.0 s, so the
// sample at 2.5 s catches a first one that was not cancelled, and the one at 3.1 s sees the second
// applied.
TEST_F(Community, TheBestHandWaitsTwoSecondsAndASecondOneCancelsTheFirst) {
  row().SetCommunityCardWithOutAnimation({"H-5", "C-7", "D-9"});
  // Hides the meter first, so that meterShown below can only come from a best hand.
  w.table().meter->ResetDataOnRound();
  w.receive("BEST_HAND", R"({"communityCard":["H-5"],"playerCard":["S-1"],"priority":2,"type":"x","handStrength":40})");
  w.run(1.0, 0.05);
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, false})) << "waiting";
  w.receive("BEST_HAND", R"({"communityCard":["D-9","C-7"],"playerCard":["S-2"],"priority":7,"type":"Trail","handStrength":75})");
  w.run(1.5, 0.05);
  EXPECT_TRUE(row().bestHandWaiting()) << "the second waits its own two seconds";
  EXPECT_FALSE(w.table().meter->meterShown);
  w.run(0.6, 0.05);
  EXPECT_FALSE(row().bestHandWaiting());
  // The message names D-9 before C-7; marks go by matching text, not by position in the list. Slot
  // 0, named only by the cancelled message, is dimmed like any unmatched slot.
  EXPECT_EQ(marked(), (std::vector<bool>{false, true, true})) << "only the second one's marks";
  EXPECT_EQ(dimmed(), (std::vector<bool>{true, false, false}));
  EXPECT_FLOAT_EQ(slot(1).scale, 1.15f);
  EXPECT_FLOAT_EQ(slot(0).scale, 1);
  EXPECT_EQ(w.slot(0).handRankText, "Trail");
  EXPECT_TRUE(w.table().meter->meterShown);
  w.run(1.1, 0.05);
  EXPECT_FLOAT_EQ(w.table().meter->value, 75) << "the meter moved in a second";
  // A strength of 0 leaves the meter alone; the own fold stops a waiting best hand and clears.
  w.table().meter->ResetDataOnRound();
  w.receive("BEST_HAND", R"({"communityCard":["H-5"],"playerCard":[],"priority":1,"handStrength":0})");
  w.run(2.2, 0.05);
  EXPECT_FALSE(w.table().meter->meterShown);
  EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
  w.receive("BEST_HAND", R"({"communityCard":["C-7"],"playerCard":[],"priority":1,"handStrength":10})");
  // The fold comes while C-7 is still waiting. It must clear the marks at once and also drop the
  // wait, or slot 1 would light up two seconds later; the 2.5 s run below covers that moment.
  w.seats().PackPlayerCard(w.slot(0), false, true);
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(dimmed(), (std::vector<bool>{false, false, false}));
  w.run(2.5, 0.05);
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, false})) << "the fold stopped it";
  EXPECT_FALSE(w.table().meter->meterShown);
}

TEST_F(Community, WinningCardsMarkTheFirstSlotShowingEachText) {
  // Slots 0 and 1 hold the same text on purpose, to show which of two equal cards gets the mark.
  row().SetCommunityCardWithOutAnimation({"H-5", "H-5", "D-9"});
  row().ShowWinnerCommunityCards({"H-5"});
  EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(dimmed(), (std::vector<bool>{false, true, true}));
  // H-5 is listed twice, but each search starts at slot 0 and ends there, so slot 1 stays
  // unmarked.
  row().ShowWinnerCommunityCards({"D-9", "H-5", "H-5"});
  EXPECT_EQ(marked(), (std::vector<bool>{true, false, true})) << "a text's search stops at its first slot";
  // A text that no slot shows still counts as a list: the earlier marks go and all three slots
  // dim. Only an empty list leaves the row as it was.
  row().ShowWinnerCommunityCards({"S-13"});
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(dimmed(), (std::vector<bool>{true, true, true}));
  row().ShowWinnerCommunityCards({});
  EXPECT_EQ(dimmed(), (std::vector<bool>{true, true, true})) << "an empty list changes nothing";
  // A winner record marks them through the winner display.
  w.receive("WINNER", json{{"winners", {{{"playerGamePlayId", "a"}, {"priority", 1}, {"highLightCommunityCard", {"D-9"}}}}},
                           {"playerSequence", {"a"}}});
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));
  row().ResetDataAfterSideShowAccepted();
  EXPECT_EQ(dimmed(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(w.log.contains("Disable All Community"));
}

TEST_F(Community, TheSnapshotRestoresFacesAndTheBestHandAndTheResetRestsTheSlots) {
  json me = player("me", 0, {{"cardDealed", true}, {"card", {"S-1", "S-2", "S-3"}},
                             {"winningCombination", {{"highLightPlayerCard", {"S-1"}}, {"highLightCommunityCard", {"C-7"}},
                                                     {"priority", 7}, {"type", "Pure sequence"}}}});
  // A second snapshot over the seated table, with three slots open but two faces known. No time
  // runs before the checks, so faces, spread and marks must be in place when the message has been
  // handled, without the turn or the two-second wait.
  w.receive("SELECT_AVAILABLE_CHIP",
            snapshot("me", json::array({me, player("a", 1)}),
                     {{"communityCardVisible", true}, {"NUMBER_OF_OPEN_CARD_CUMMINITY_CARD", 3},
                      {"tableGamePlay", {{"playerList", {me, player("a", 1)}}, {"handId", "h-4"}, {"communityCard", {"H-5", "C-7"}}}}}));
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
  EXPECT_FLOAT_EQ(row().spacing, 30) << "spread at once";
  EXPECT_EQ(slot(1).backName, "C-7");
  EXPECT_FLOAT_EQ(slot(1).backAngle, 0);
  EXPECT_FLOAT_EQ(slot(1).frontAngle, 90);
  EXPECT_FLOAT_EQ(slot(2).frontAngle, 0) << "the third stays face down";
  EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
  // The face-down third slot is dimmed too, since it does not match the winning card.
  EXPECT_EQ(dimmed(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(w.slot(0).handRankText, "Pure sequence");
  // The reset: every slot at rest, hidden, unnamed, unmarked, the row collapsed.
  TCP_StackManager::FireReset(false);
  // A back at 90 degrees is edge-on and a front at 0 faces the viewer, so this pair of angles is
  // the face-down rest from which the next turn starts.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(slot(i).shown);
    EXPECT_EQ(slot(i).backName, "");
    EXPECT_FALSE(slot(i).highlightOn || slot(i).dimOn);
    EXPECT_FLOAT_EQ(slot(i).backAngle, 90);
    EXPECT_FLOAT_EQ(slot(i).frontAngle, 0);
    EXPECT_TRUE(slot(i).shadowOn);
  }
  EXPECT_FLOAT_EQ(row().spacing, -100);
}

// ---- against the server ----

TEST(TrivellaCommunityCards, ATableOpensItsCardsAndMarksTheBestHand) {
  TableServerScene s({"--set", "communityOpen=3"});
  ASSERT_TRUE(s.seated());
  TCP_Comm_CardAnim& row = *s.world.table().communityCards;
  s.command({{"cmd", "start"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table().cards->isCardDealAnimRunning; }));
  s.world.run(3.0, 0.05);
  EXPECT_TRUE(row.mCardHolderList[2].shown);
  // The log count is cumulative, so n is the total of COMMUNITY_CARD messages since the start: 1
  // for the first command, 2 for the second.
  auto opened = [&](std::size_t n) { return s.world.waitFor([&] { return s.world.log.count("EventNameEnum =>COMMUNITY_CARD") >= n; }); };
  s.command({{"cmd", "communityCard"}, {"count", 1}});
  ASSERT_TRUE(opened(1));
  s.world.run(1.0, 0.05);
  EXPECT_FALSE(row.mCardHolderList[0].backName.empty());
  EXPECT_FLOAT_EQ(row.mCardHolderList[0].backAngle, 0);
  EXPECT_TRUE(row.mCardHolderList[1].backName.empty());
  s.command({{"cmd", "communityCard"}, {"count", 3}});
  ASSERT_TRUE(opened(2));
  s.world.run(1.0, 0.05);
  EXPECT_FLOAT_EQ(row.mCardHolderList[2].backAngle, 0);
  // Two BEST_HANDs in a row: the second one's marks only.
  s.command({{"cmd", "bestHand"}, {"slots", {0}}, {"strength", 20}});
  s.command({{"cmd", "bestHand"}, {"slots", {1, 2}}, {"strength", 60}});
  // Waits until both messages have arrived before running the clock, so that 2.2 s is enough for
  // the later one's two-second wait.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.count("EventNameEnum =>BEST_HAND") >= 2; }));
  s.world.run(2.2, 0.05);
  EXPECT_FALSE(row.mCardHolderList[0].highlightOn);
  EXPECT_TRUE(row.mCardHolderList[1].highlightOn);
  EXPECT_TRUE(row.mCardHolderList[2].highlightOn);
  s.world.run(1.1, 0.05);
  EXPECT_FLOAT_EQ(s.world.table().meter->value, 60);
  // Five cards from a hostile server: three opened, the rest logged.
  s.command({{"cmd", "communityCard"}, {"count", 5}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("5 community cards for three slots"); }));
}

}  // namespace
}  // namespace TeenPatti::testing
