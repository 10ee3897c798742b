// The table played through the test driver without a server (the port is no number, so nothing
// connects): the deal, the stakes of every chaal, the other seats' taps and time-outs, the panel,
// the showdown, the pot limit, the coins and the restart.
#include <gtest/gtest.h>

#include "offline_world.h"

namespace OfflineTeenPatti::testing {
namespace {

using C = CardType;

// The hand after the deal, every seat's cards fixed: the local seat holds the best one unless a
// test gives it another.
struct Dealt : ::testing::Test {
  OfflineWorld w;
  void SetUp() override {
    w.load();
    ASSERT_TRUE(w.deal());
    ASSERT_TRUE(w.manager().isplay);
  }
  void settle() { w.run(1.2); }  // the coins in the air land
};

TEST(OfflineTable, TheSceneStartsAtEntryZeroWithStoredBalances) {
  OfflineWorld w;
  tolvi::prefs::Store::current()->setFloat("Rahul", 1500);
  w.load();
  EXPECT_EQ(w.amounts().BootAmount, 100);
  EXPECT_EQ(w.amounts().PotLimit, 12800);
  EXPECT_EQ(w.text("Seats/Player/Seat/Coin"), "10.00K");
  EXPECT_EQ(w.stored("Priya"), 10000);
  EXPECT_EQ(w.text("Seats/Rahul/Seat/Coin"), "1.50K");
  EXPECT_EQ(w.text("Seats/Player/Seat/Name"), "Player");
  EXPECT_TRUE(w.shown("Home/Deal"));
  EXPECT_FALSE(w.shown("Panel"));
  EXPECT_FALSE(w.shown("Table/PotLimit"));
  EXPECT_TRUE(w.log.contains("the port \"none\" is no decimal integer"));
  EXPECT_FALSE(w.log.contains("the scene bundle has no picture"));
  ASSERT_NE(w.bundle, nullptr);
  // The selector: one option per boot.
  ASSERT_TRUE(w.tap("Home/Selector/Option[2]"));
  EXPECT_EQ(w.amounts().BootAmount, 1000);
  EXPECT_EQ(w.amounts().challAmount, 1000);
  EXPECT_EQ(w.amounts().ChallLimit, 32000);
  // The table information shows the chosen table.
  ASSERT_TRUE(w.tap("Home/TableInfoButton"));
  EXPECT_EQ(w.text("TableInfo/Boot"), "1000");
  EXPECT_EQ(w.text("TableInfo/BlindLimit"), "4");
  EXPECT_EQ(w.text("TableInfo/PotLimit"), "1.28L");
  ASSERT_TRUE(w.tap("TableInfo/Close"));
  EXPECT_FALSE(w.shown("TableInfo"));
}

TEST_F(Dealt, TheDealGivesThreeBlindCardsToEverySeatAndTheFirstTurnToTheLocalSeat) {
  settle();
  for (const std::string& id : kSeats) {
    Player& p = w.seat(id);
    EXPECT_EQ(p.myCardParant->myAllCardsDetail.size(), 3u) << id;
    EXPECT_TRUE(p.isBlind);
    EXPECT_EQ(w.status(id), "Blind");
    EXPECT_FALSE(p.myCardParant->MyCard[0]->faceUp);
    EXPECT_EQ(w.stored(id), 9900) << id;
  }
  EXPECT_EQ(w.manager().allCardManager->AllCard.size(), 52u - 15u);
  EXPECT_EQ(w.table().tableCoinBucket->getamount(), 500);
  EXPECT_EQ(w.text("Table/Pot/Text"), "500");
  EXPECT_EQ(w.current(), &w.local());
  EXPECT_TRUE(w.shown("Panel"));
  EXPECT_EQ(w.text("Panel/Stake"), "100");
  EXPECT_EQ(w.text("Panel/StakeLabel"), "Blind");
  EXPECT_TRUE(w.shown("Panel/SideShow"));
  EXPECT_FALSE(w.shown("Panel/Show"));
  EXPECT_FALSE(w.interactable("Panel/SideShow"));
  // Neither the deal control nor the selector does anything while the hand runs.
  ASSERT_TRUE(w.tap("Home/Deal"));
  ASSERT_TRUE(w.tap("Home/Selector/Option[3]"));
  EXPECT_EQ(w.amounts().BootAmount, 100);
  w.run(2);
  EXPECT_EQ(w.stored("Rahul"), 9900);
  // Turned over, a card shows its face picture.
  w.local().myCardParant->OpenAllCard();
  w.run(0.2);
  const CardDetail& first = w.local().myCardParant->MyCard[0]->cardDetail;
  EXPECT_EQ(w.driver.state("OfflineTeenPatti/Seats/Player/Seat/Cards/Card[0]")->sprite, first.CardSprite);
  EXPECT_FALSE(w.log.contains("the scene bundle has no picture"));
}

TEST_F(Dealt, StakesOfTheLocalSeatAndOfTheOthers) {
  // Raise on, then off, then chaal: the plain stake, no table stake changes.
  ASSERT_TRUE(w.tap("Panel/RaiseOn"));
  EXPECT_EQ(w.text("Panel/Stake"), "200");
  ASSERT_TRUE(w.tap("Panel/RaiseOn"));  // a second press does nothing
  EXPECT_EQ(w.panel().SelfIncrement, 100);
  ASSERT_TRUE(w.tap("Panel/RaiseOff"));
  EXPECT_EQ(w.text("Panel/Stake"), "100");
  // Raised blind chaal: blind stake 200 paid, seen stake 400.
  ASSERT_TRUE(w.tap("Panel/RaiseOn"));
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  EXPECT_EQ(w.amounts().lastBlindChall, 200);
  EXPECT_EQ(w.amounts().challAmount, 400);
  EXPECT_EQ(w.local().coin(), 9900 - 200);
  EXPECT_FALSE(w.shown("Panel"));
  ASSERT_EQ(w.current(), &w.seat("Rahul"));
  // A tap on a seat outside its turn changes nothing.
  ASSERT_TRUE(w.tapSeat("Priya"));
  EXPECT_EQ(w.seat("Priya").coin(), 9900);
  EXPECT_EQ(w.current(), &w.seat("Rahul"));
  // Another seat's blind chaal: the blind stake, then the seen stake is twice it.
  ASSERT_TRUE(w.tapSeat("Rahul"));
  EXPECT_EQ(w.seat("Rahul").coin(), 9900 - 200);
  EXPECT_EQ(w.amounts().challAmount, 400);
  EXPECT_EQ(w.seat("Rahul").myblindCount, 1);
  ASSERT_EQ(w.current(), &w.seat("Priya"));
  // The seat sees through its see button during its turn, then pays the seen stake.
  ASSERT_TRUE(w.tap("Seats/Priya/Seat/See"));
  EXPECT_EQ(w.status("Priya"), "Seen");
  EXPECT_TRUE(w.seat("Priya").myCardParant->MyCard[2]->faceUp);
  ASSERT_TRUE(w.tapSeat("Priya"));
  EXPECT_EQ(w.seat("Priya").coin(), 9900 - 400);
  ASSERT_TRUE(w.tapSeat("Vikram"));
  ASSERT_TRUE(w.tapSeat("Anjali"));
  ASSERT_EQ(w.current(), &w.local());
  // The local seat sees and raises: 800 paid, the blind stake 400.
  ASSERT_TRUE(w.tap("Seats/Player/Seat/See"));
  EXPECT_EQ(w.text("Panel/StakeLabel"), "Chal");
  EXPECT_EQ(w.text("Panel/Stake"), "400");
  ASSERT_TRUE(w.tap("Panel/RaiseOn"));
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  EXPECT_EQ(w.amounts().challAmount, 800);
  EXPECT_EQ(w.amounts().lastBlindChall, 400);
  EXPECT_EQ(w.local().coin(), 9900 - 200 - 800);
  settle();
  EXPECT_EQ(w.stored("Player"), 9900 - 200 - 800);
  EXPECT_EQ(w.table().tableCoinBucket->getamount(), 500 + 200 + 200 + 400 + 200 + 200 + 800);
}

TEST_F(Dealt, AfterFourBlindChaalsTheFifthIsPlayedSeen) {
  w.seat("Rahul").myblindCount = 4;
  w.local().myblindCount = 4;
  w.amounts().challAmount = 300;
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  EXPECT_FALSE(w.local().isBlind);
  EXPECT_EQ(w.text("Panel/StakeLabel"), "Chal");
  EXPECT_EQ(w.local().coin(), 9900 - 300);
  ASSERT_TRUE(w.tapSeat("Rahul"));
  EXPECT_FALSE(w.seat("Rahul").isBlind);
  EXPECT_TRUE(w.seat("Rahul").myCardParant->MyCard[0]->faceUp);
  EXPECT_EQ(w.seat("Rahul").coin(), 9900 - 300);
}

TEST_F(Dealt, UntappedSeatsPackAfterTenSecondsAndTheLastSeatWinsThePot) {
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  Player& rahul = w.seat("Rahul");
  w.run(4.9);
  EXPECT_TRUE(rahul.timerRunning());
  EXPECT_NEAR(w.driver.state("OfflineTeenPatti/Seats/Rahul/Seat/Timer")->fillAmount.value_or(0), 0.51, 0.02);
  w.run(0.2);
  const auto timer = w.driver.state("OfflineTeenPatti/Seats/Rahul/Seat/Timer");
  EXPECT_LT(timer->fillAmount.value_or(1), 0.5);
  EXPECT_EQ(timer->color->r, rahul.RedColor.r);
  w.run(5);
  EXPECT_TRUE(rahul.ispack);
  EXPECT_EQ(w.status("Rahul"), "Pack");
  // The other three time out too; the local seat is left and wins by showdown.
  w.run(30.2);
  for (const char* id : {"Priya", "Vikram", "Anjali"}) EXPECT_TRUE(w.seat(id).ispack) << id;
  EXPECT_TRUE(w.winner().Ischecked);
  EXPECT_FALSE(w.manager().isplay);
  EXPECT_TRUE(w.shown("Seats/Player/Seat/Crown"));
  EXPECT_TRUE(w.shown("Table/Winner"));
  const float handsWon = w.local().HandWon;
  w.run(1.1);
  EXPECT_EQ(w.local().coin(), 9900 - 100 + 600);
  EXPECT_EQ(w.local().HandWon, handsWon + 1);
  EXPECT_EQ(w.table().tableCoinBucket->getamount(), 0);
  // No new deal until the table starts over, 5 s after the showdown, with the stored balances.
  ASSERT_TRUE(w.tap("Home/Deal"));
  EXPECT_FALSE(w.manager().isplay);
  w.run(4);
  w.run(0.2);
  EXPECT_TRUE(w.log.contains("the table starts over"));
  w.frame();
  w.frame();
  EXPECT_FALSE(w.manager().isplay);
  EXPECT_EQ(w.manager().tableManager->AllPlayer.size(), 0u);
  EXPECT_EQ(w.text("Seats/Player/Seat/Coin"), "10.40K");
  EXPECT_EQ(w.text("Seats/Rahul/Seat/Coin"), "9.90K");
}

TEST_F(Dealt, ShowdownPaysTheBestHandWithItsCategory) {
  w.give("Player", {card(7, C::Club), card(7, C::Heart), card(13, C::Spade)});
  w.give("Rahul", {card(12, C::Club), card(12, C::Heart), card(3, C::Spade)});
  for (const char* id : {"Priya", "Vikram", "Anjali"}) w.seat(id).Setpack(true);
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  ASSERT_TRUE(w.tapSeat("Rahul"));
  ASSERT_EQ(w.current(), &w.local());
  EXPECT_TRUE(w.shown("Panel/Show"));
  EXPECT_FALSE(w.shown("Panel/SideShow"));
  const float before = w.seat("Rahul").coin();
  ASSERT_TRUE(w.tap("Panel/Show"));
  EXPECT_EQ(w.text("Table/Winner"), "Double");
  EXPECT_TRUE(w.shown("Seats/Rahul/Seat/Crown"));
  EXPECT_FALSE(w.seat("Rahul").timerRunning());
  // The showdown turns no card up and runs once.
  EXPECT_FALSE(w.seat("Rahul").myCardParant->MyCard[0]->faceUp);
  w.winner().CheckWinner();
  w.run(1.2);
  EXPECT_EQ(w.seat("Rahul").coin(), before + 500 + 200);
}

TEST_F(Dealt, AFullTieGoesToTheEarlierSeat) {
  w.give("Player", {card(2, C::Club), card(9, C::Heart), card(11, C::Spade)});
  w.give("Rahul", {card(2, C::Heart), card(9, C::Spade), card(11, C::Club)});
  for (const char* id : {"Priya", "Vikram", "Anjali"}) w.seat(id).Setpack(true);
  w.winner().CheckWinner();
  EXPECT_TRUE(w.log.contains("Match Tied "));
  EXPECT_TRUE(w.shown("Seats/Player/Seat/Crown"));
  EXPECT_FALSE(w.shown("Seats/Rahul/Seat/Crown"));
}

TEST_F(Dealt, PackingWithTwoSeatsInGivesThePotToTheOther) {
  for (const char* id : {"Priya", "Vikram", "Anjali"}) w.seat(id).Setpack(true);
  ASSERT_TRUE(w.tap("Panel/Pack"));
  EXPECT_TRUE(w.local().ispack);
  EXPECT_TRUE(w.winner().Ischecked);
  EXPECT_TRUE(w.shown("Seats/Rahul/Seat/Crown"));
  EXPECT_FALSE(w.turns().isNextTurn);
}

TEST_F(Dealt, TheSideShowNeedsASeenPartnerAndPacksTheLoser) {
  ASSERT_TRUE(w.tap("Seats/Player/Seat/See"));
  // No other seat has seen: the side show is not offered, and a press asks nothing.
  EXPECT_FALSE(w.interactable("Panel/SideShow"));
  w.panel().SlideShowButtonClick();
  EXPECT_FALSE(w.local().ispack);
  EXPECT_EQ(w.current(), &w.local());
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  ASSERT_TRUE(w.tap("Seats/Rahul/Seat/See"));
  ASSERT_TRUE(w.tapSeat("Rahul"));
  ASSERT_TRUE(w.tapSeat("Priya"));
  ASSERT_TRUE(w.tapSeat("Vikram"));
  ASSERT_TRUE(w.tapSeat("Anjali"));
  ASSERT_EQ(w.current(), &w.local());
  EXPECT_TRUE(w.interactable("Panel/SideShow"));
  // Equal hands: the asking local seat packs, and the turn goes on with the next seat.
  w.give("Player", {card(2, C::Club), card(9, C::Heart), card(11, C::Spade)});
  w.give("Rahul", {card(2, C::Heart), card(9, C::Spade), card(11, C::Club)});
  const float coins = w.local().coin();
  ASSERT_TRUE(w.tap("Panel/SideShow"));
  EXPECT_TRUE(w.log.contains("Other =  Rahul"));
  EXPECT_TRUE(w.local().ispack);
  EXPECT_FALSE(w.seat("Rahul").ispack);
  EXPECT_EQ(w.local().coin(), coins);
  EXPECT_TRUE(w.turns().isNextTurn);
  EXPECT_EQ(w.current(), &w.seat("Rahul"));
  EXPECT_TRUE(w.seat("Rahul").timerRunning());
}

TEST_F(Dealt, ThePotLimitEndsTheHandOnce) {
  w.amounts().PotLimit = 700;
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  ASSERT_TRUE(w.tapSeat("Rahul"));
  w.run(0.9);
  EXPECT_FALSE(w.winner().Ischecked);
  w.run(0.2);  // the two stakes land: 500 + 100 + 100
  EXPECT_TRUE(w.shown("Table/PotLimit"));
  EXPECT_TRUE(w.winner().Ischecked);
  EXPECT_EQ(w.log.count("pot Limit Reached..... 700"), 1u);
  for (const std::string& id : kSeats) EXPECT_TRUE(w.seat(id).myCardParant->MyCard[0]->faceUp) << id;
  EXPECT_FALSE(w.local().timerRunning());
  EXPECT_FALSE(w.seat("Priya").timerRunning());
  w.table().incremntCoin(100);
  EXPECT_EQ(w.log.count("pot Limit Reached"), 1u);
}

TEST(OfflineTable, NoBalanceGoesBelowZero) {
  OfflineWorld w;
  tolvi::prefs::Store::current()->setFloat("Rahul", 50);
  tolvi::prefs::Store::current()->setFloat("Player", 250);
  w.load();
  w.deal();
  w.run(1.2);
  // A boot above the balance takes what is left; the seat then packs at its turn.
  EXPECT_EQ(w.seat("Rahul").coin(), 0);
  EXPECT_EQ(w.stored("Rahul"), 0);
  EXPECT_EQ(w.table().tableCoinBucket->getamount(), 450);
  // The raised stake (100 + 100) is above the local balance (150): not offered.
  EXPECT_FALSE(w.interactable("Panel/RaiseOn"));
  ASSERT_TRUE(w.tap("Panel/RaiseOn"));
  EXPECT_EQ(w.panel().SelfIncrement, 0);
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  EXPECT_EQ(w.local().coin(), 50);
  EXPECT_TRUE(w.seat("Rahul").ispack);  // 0 is not above the seen stake
  EXPECT_EQ(w.current(), &w.seat("Priya"));
}

TEST(OfflineTable, ASeatWhoseBalanceEqualsTheStakePacksAtItsTurn) {
  OfflineWorld w;
  tolvi::prefs::Store::current()->setFloat("Rahul", 200);
  w.load();
  w.deal();
  ASSERT_TRUE(w.tap("Panel/Chaal"));
  EXPECT_TRUE(w.seat("Rahul").ispack);
  EXPECT_EQ(w.seat("Rahul").coin(), 100);
  EXPECT_EQ(w.current(), &w.seat("Priya"));
}

TEST(OfflineTable, ProfileAndSeatViews) {
  OfflineWorld w;
  w.load([](nlohmann::json& s) { s["OtherPlayersPosition"][3]["isPlayerAvailable"] = false; });
  ASSERT_TRUE(w.tap("Seats/Rahul/Seat/Info"));
  EXPECT_TRUE(w.shown("Profile"));
  EXPECT_EQ(w.text("Profile/Name"), "Rahul");
  EXPECT_EQ(w.text("Profile/Coin"), "10.00K");
  const std::string won = w.text("Profile/HandWon");
  EXPECT_EQ(won.substr(won.size() - 3), "/10");
  const int level = std::stoi(w.text("Profile/Level"));
  EXPECT_GE(level, 3);
  EXPECT_LE(level, 9);
  EXPECT_FALSE(w.shown("Seats/Anjali/Seat"));
  ASSERT_TRUE(w.tap("Seats/Anjali/Invite"));
  EXPECT_TRUE(w.log.contains("Invite Clicked Player ID =  Anjali"));
  w.deal();
  EXPECT_EQ(w.table().AllPlayer.size(), 4u);
  EXPECT_EQ(w.seat("Anjali").coin(), 10000);
}

}  // namespace
}  // namespace OfflineTeenPatti::testing
