// What moves between the seats and the table centre, in the built scene on the manual clock: the
// deal's timing, the boot coins of the shown panels, a rejoin that stops a deal, and a trick won
// by the own seat gathering onto the own card.

#include <gtest/gtest.h>

#include "callbreak_card_deal.h"
#include "callbreak_hand_layout.h"
#include "table_messages.h"
#include "table_world.h"

namespace MarloGamesCallBreak::testing {
namespace {

// Each test loads a fresh TableWorld, feeds it server messages with receive and moves the clock
// with run, so a moment in a test is the sum of the run calls since the last message. Results are
// read from the built scene by node path and from the CallBreak_CardDeal instance, whose flags and
// coin list tell whether an animation is still going. Each test sends the sign-up before the deal,
// boot collection or snapshot that it checks.
const std::vector<std::string> kDealt = {"S-1", "S-9", "S-4", "H-13", "H-12", "H-2", "C-11",
                                         "C-7", "C-3", "D-10", "D-8", "D-5", "D-3"};

std::string deal() { return message("SHOW_MY_CARDS", {{"cards", kDealt}, {"dealer", 3}, {"currentRound", 1}}); }

CallBreak_CardDeal& dealer() { return *CallBreak_CardDeal::Inst(); }

// The row's children are counted by their own active flag, because the deal makes all thirteen
// nodes at once and shows them one by one; the child count alone would say 13 from the start.
int shownRowCards(TableWorld& w) {
  int shown = 0;
  const auto row = w.driver.state("CallBreak/MyCardsParent");
  for (const std::string& name : row->children) {
    if (w.driver.state("CallBreak/MyCardsParent/" + name)->activeSelf) ++shown;
  }
  return shown;
}

// A missing layout component also reads as not laid out, so it is the final true check of the deal
// test that proves the component is there.
bool rowLaidOut(TableWorld& w) {
  auto* layout = w.table().MyCardsParent->getComponent<CallBreak_HandLayout>();
  return layout != nullptr && layout->enabled();
}

TEST(CallBreakDealer, TheDealSendsTheCardsOffATenthApartAndLaysTheRowOutWhenTheLastLands) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(0));
  w.receive(deal());
  EXPECT_TRUE(dealer().CardDealAnimOnGoing);
  w.run(0.5);
  EXPECT_EQ(w.driver.state("CallBreak/MyCardsParent")->children.size(), 13u) << "made at once, hidden";
  EXPECT_EQ(shownRowCards(w), 0);
  EXPECT_EQ(sorted(w.hand()), sorted(kDealt));
  w.run(0.15);
  EXPECT_EQ(shownRowCards(w), 1) << "the first card leaves 0.6 s after the start";
  // Each wait of a tenth ends on the first frame past it, so the thirteen leave over about 1.4 s.
  w.run(0.5);
  // At 1.15 s, exact tenths from 0.6 s would have sent six cards (0.6, 0.7 and on to 1.1); the
  // frame rounding of each wait can hold the sixth back, hence five or six.
  EXPECT_GE(shownRowCards(w), 5);
  EXPECT_LE(shownRowCards(w), 6);
  w.run(1.1);
  EXPECT_EQ(shownRowCards(w), 13);
  EXPECT_FALSE(dealer().CardDealAnimOnGoing);
  // This brings the clock to 4.45 s, before the last landing, and the next run brings it to 5.25
  // s, past it.
  w.run(2.2);
  EXPECT_FALSE(rowLaidOut(w)) << "the last card is still flying";
  w.run(0.8);
  EXPECT_TRUE(rowLaidOut(w)) << "the last card lands about 4.8 s after the start";
}

TEST(CallBreakDealer, BootCoinsFlyFromTheShownPanelsOnly) {
  const struct {
    const char* what;
    int seats;
    const char* boot;
    std::size_t coins;
  } cases[] = {{"four seats", 4, "10", 4}, {"two seats", 2, "10", 2}, {"no boot", 4, "0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TableWorld w;
    w.load(false);
    w.receive(signUp(0, c.seats));
    // Only the own user is listed here, yet four coins are expected at four seats and two at two:
    // the coin count follows the shown panels, not userIds.
    w.receive(message("COLLECT_BOOT_VALUE", {{"bootValue", c.boot},
                                             {"userIds", {kUserId}},
                                             {"balance", {{{"userId", kUserId}, {"balance", 490}}}}}));
    EXPECT_TRUE(w.gs().collectBootAnimation);
    EXPECT_EQ(dealer().BootValueObjList.size(), c.coins);
    w.run(1.2);
    EXPECT_EQ(dealer().BootValueObjList.size(), c.coins) << "still on their way to the pot";
    w.run(0.3);
    EXPECT_TRUE(dealer().BootValueObjList.empty());
    // Without a boot nothing flies, and the collection counts as running until the next reset.
    EXPECT_EQ(w.gs().collectBootAnimation, c.coins == 0);
  }
}

TEST(CallBreakDealer, ARejoinDuringTheDealStopsItAndRebuildsTheHand) {
  TableWorld w;
  w.load(false);
  w.store.setString("UID", kUserId);
  w.receive(signUp(0));
  w.receive(deal());
  w.run(1.0);
  ASSERT_TRUE(dealer().CardDealAnimOnGoing);
  w.receive(rejoin({"H-2", "C-9", "S-4"}));
  EXPECT_TRUE(w.log.contains(" Stop Corutine "));
  EXPECT_FALSE(dealer().CardDealAnimOnGoing);
  // Five seconds outlast the whole deal of about 4.8 s, so a card still scheduled by the stopped
  // deal would have shown up in the row by now.
  w.run(5.0);
  EXPECT_EQ(sorted(w.hand()), sorted({"H-2", "C-9", "S-4"}));
  EXPECT_EQ(w.driver.state("CallBreak/MyCardsParent")->children.size(), 3u) << "no dealt card lands later";
}

TEST(CallBreakDealer, ARejoinedTrickLiesInSeatOrderWithoutFlight) {
  TableWorld w;
  w.load(false);
  w.store.setString("UID", kUserId);
  w.receive(signUp(0));
  // The trick list is indexed by seat, and U-0 stands where a seat has no card: entries 1 and 3
  // give Player2 and Player4, entries 0 and 2 give nothing.
  w.receive(rejoin({"H-2", "C-9"}, 2, 25, {"U-0", "H-5", "U-0", "H-9"}, "H"));
  const std::string trick = "CallBreak/TrickArea/DiscardedCardGroup/";
  EXPECT_EQ(sorted(w.driver.state("CallBreak/TrickArea/DiscardedCardGroup")->children), sorted({"Player2", "Player4"}));
  // Own seat 0: seat 1 is on the second panel, seat 3 on the fourth, and the later seat lies above.
  EXPECT_EQ(w.driver.state(trick + "Player2")->sortingOrder, 1);
  EXPECT_EQ(w.driver.state(trick + "Player4")->sortingOrder, 2);
  EXPECT_EQ(w.driver.state(trick + "Player2")->sprite.value_or(""), "H-5");
  w.run(0.2);
  const auto* place = w.table().DiscardPositions[3].get();
  EXPECT_LT(tolvi::core::Vec3::distance(w.driver.find(trick + "Player4")->transform().localPosition(),
                                        place->transform().localPosition()),
            1e-3f)
      << "placed on its trick place at once";
}

TEST(CallBreakDealer, ATrickWonByTheOwnSeatGathersOnTheOwnCardAndFliesToTheOwnPanel) {
  TableWorld w;
  w.load(false);
  w.store.setString("UID", kUserId);
  w.receive(signUp(0));
  w.receive(rejoin({"H-2", "C-9", "S-4"}));
  w.frame();
  w.receive(turnStarted(0, "N", {}));
  w.receive(thrown(0, "S-4"));
  // Seats 1 to 3 throw H-4, H-5 and H-6, which completes the trick of four before the win is
  // announced.
  for (int seat = 1; seat < 4; ++seat) w.receive(thrown(seat, "H-" + std::to_string(seat + 3)));
  w.run(0.4);
  const std::string trick = "CallBreak/TrickArea/DiscardedCardGroup";
  EXPECT_EQ(sorted(w.driver.state(trick)->children), sorted({"Player1", "Player2", "Player3", "Player4"}));
  w.receive(message("WIN_OF_ROUND", {{"seatIndex", 0}, {"handCount", 2}}));
  EXPECT_TRUE(dealer().cardCollectAnimation);
  w.run(0.5);
  // Halfway through, the other three cards have become children of the own card, so the group
  // holds one node that carries them all to the panel.
  EXPECT_EQ(w.driver.state(trick)->children, std::vector<std::string>{"Player1"});
  EXPECT_EQ(w.driver.state(trick + "/Player1")->children.size(), 3u) << "the other cards lie under the won card";
  w.run(0.5);
  EXPECT_TRUE(w.driver.state(trick)->children.empty());
  EXPECT_FALSE(dealer().cardCollectAnimation);
  // The 2 is the handCount of the win message; the 3 is not in that message and stands from the
  // earlier table state.
  EXPECT_EQ(w.text("CallBreak/Players/Player1/BidAndHandValue"), "2/3");
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
