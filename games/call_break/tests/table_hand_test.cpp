// The own hand on the table: which cards the turn start leaves playable, how the cards answer
// taps and drags, and the turn timer's lock of the last half second.

#include <gtest/gtest.h>

#include "table_messages.h"
#include "table_world.h"

namespace MarloGamesCallBreak::testing {
namespace {

std::size_t sentThrows(TableWorld& w) { return w.log.count("event Name: USER_THROW_CARD"); }

struct RuleCase {
  const char* what;
  std::vector<std::string> hand;
  std::string led;
  std::vector<std::string> table;
  std::vector<std::string> playable;
};

TEST(CallBreakHand, TheTurnStartLeavesOnlyThePlayableCardsMovable) {
  const RuleCase cases[] = {
      {"follow the led suit and beat the table", {"H-4", "H-12", "S-2"}, "H", {"H-10"}, {"H-12"}},
      {"follow the led suit when it cannot beat", {"H-4", "H-3", "C-5"}, "H", {"H-10"}, {"H-4", "H-3"}},
      {"over a trump any card of the led suit", {"H-4", "H-1", "C-5"}, "H", {"H-10", "S-9"}, {"H-4", "H-1"}},
      {"without the led suit over-trump the table's spade", {"S-5", "S-13", "C-2"}, "H", {"H-10", "S-9"}, {"S-13"}},
      {"without the led suit and no higher spade anything", {"S-5", "C-2"}, "H", {"H-10", "S-9"}, {"S-5", "C-2"}},
      {"without the led suit trump with a spade", {"S-5", "D-2"}, "C", {"C-7"}, {"S-5"}},
      {"without spades when spades are led anything", {"H-2", "D-4"}, "S", {"S-7"}, {"H-2", "D-4"}},
      {"no card of the led suit on the table", {"H-2", "H-9", "C-4"}, "H", {}, {"H-2", "H-9"}},
      {"the ace beats the king", {"H-1", "H-5", "D-3"}, "H", {"H-13"}, {"H-1"}},
      {"a lead", {"H-2", "C-9", "S-4"}, "N", {}, {"H-2", "C-9", "S-4"}},
      {"a led-suit text that is no suit", {"H-2", "C-9"}, "X", {}, {"H-2", "C-9"}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    TableWorld w;
    w.load(false);
    holdHand(w, c.hand);
    ASSERT_EQ(sorted(w.hand()), sorted(c.hand));
    w.receive(turnStarted(0, c.led, c.table));
    EXPECT_EQ(sorted(w.playable()), sorted(c.playable));
    EXPECT_TRUE(w.gs().isMyTurn);
  }
}

TEST(CallBreakHand, EveryTurnStartMarksFromAWhollyPlayableHand) {
  TableWorld w;
  w.load(false);
  holdHand(w, {"H-2", "C-9", "S-4"});
  // The own card closes a trick led in hearts, wins it and leads the next: no other seat's turn
  // start comes in between.
  w.receive(turnStarted(0, "H", {"H-10", "H-11", "H-13"}));
  EXPECT_EQ(w.playable(), std::vector<std::string>{"H-2"});
  w.receive(thrown(0, "H-2"));
  // A clubs turn straight after: the club greyed by the hearts marking is playable again.
  w.receive(turnStarted(0, "C", {"C-3"}));
  EXPECT_EQ(w.playable(), std::vector<std::string>{"C-9"});
  w.receive(turnStarted(0, "N", {}));
  EXPECT_EQ(sorted(w.playable()), sorted({"C-9", "S-4"}));
  // Another seat's turn shows the whole hand playable, though nothing moves.
  w.receive(turnStarted(1, "C", {"C-3"}));
  EXPECT_EQ(sorted(w.playable()), sorted({"C-9", "S-4"}));
  EXPECT_FALSE(w.gs().isMyTurn);
}

struct TapCase {
  const char* what;
  double gap;            // seconds between the two taps
  bool throws;
};

TEST(CallBreakHand, ASecondTapWithinHalfASecondThrowsTheRaisedCard) {
  const TapCase cases[] = {{"taps 0.4 s apart", 0.4, true}, {"taps 0.6 s apart", 0.6, false}};
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    TableWorld w;
    w.load(false);
    holdHand(w, {"H-2", "C-9", "S-4"});
    w.receive(turnStarted(0, "N", {}));
    w.frame();
    CallBreak_MyCard* card = CallBreak_UIManager::MyCards()[1];
    ASSERT_EQ(card->cardName, "C-9");
    ASSERT_TRUE(w.driver.tap("CallBreak/MyCardsParent/C-9"));
    w.run(0.15);
    EXPECT_NEAR(card->transform().localPosition().y, CallBreak_MyCard::kRaise, 0.01f) << "raised by the first tap";
    w.run(c.gap - 0.15 - 2 * w.driver.frameDelta);
    ASSERT_TRUE(w.driver.tap("CallBreak/MyCardsParent/C-9"));
    EXPECT_EQ(sentThrows(w), c.throws ? 1u : 0u);
    if (c.throws) {
      EXPECT_TRUE(w.log.contains(R"({"data":{"seatIndex":0,"card":"C-9"}})"));
      EXPECT_TRUE(card->MyCardThrowd) << "the hand locks at once";
      ASSERT_TRUE(w.driver.tap("CallBreak/MyCardsParent/H-2"));
      EXPECT_EQ(sentThrows(w), 1u) << "a locked hand sends nothing more";
    } else {
      // The late tap found the card lowered and raised it again.
      w.run(0.15);
      EXPECT_NEAR(card->transform().localPosition().y, CallBreak_MyCard::kRaise, 0.01f);
      w.run(0.6);
      EXPECT_NEAR(card->transform().localPosition().y, 0, 0.01f) << "lowered half a second after the last tap";
    }
  }
}

TEST(CallBreakHand, ATapDropsTheOtherRaisedCardAndAGreyCardNeverMoves) {
  TableWorld w;
  w.load(false);
  holdHand(w, {"H-2", "H-9", "C-4"});
  w.receive(turnStarted(0, "H", {"H-5"}));
  w.frame();
  const auto cards = CallBreak_UIManager::MyCards();
  ASSERT_TRUE(w.driver.tap("CallBreak/MyCardsParent/H-9"));
  w.run(0.2);
  ASSERT_NEAR(cards[1]->transform().localPosition().y, CallBreak_MyCard::kRaise, 0.01f);
  // H-2 is below the table's heart and greyed: no tap moves it, the raised card stays.
  ASSERT_TRUE(w.driver.tap("CallBreak/MyCardsParent/H-2"));
  ASSERT_TRUE(w.driver.tap("CallBreak/MyCardsParent/H-2"));
  EXPECT_NEAR(cards[0]->transform().localPosition().y, 0, 0.01f);
  EXPECT_EQ(sentThrows(w), 0u);
  // A playable card's tap drops the other raised one at once.
  w.receive(turnStarted(0, "N", {}));
  ASSERT_TRUE(w.driver.tap("CallBreak/MyCardsParent/H-9"));
  w.run(0.2);
  ASSERT_TRUE(w.driver.tap("CallBreak/MyCardsParent/C-4"));
  EXPECT_NEAR(cards[1]->transform().localPosition().y, 0, 0.01f);
}

TEST(CallBreakHand, OnlyANearlyStraightUpwardDragThrows) {
  const struct {
    tolvi::ui::Vec2 direction;
    bool throws;
  } directions[] = {{{0, 1}, false}, {{0.1f, 0.995f}, true}, {{-0.1f, 0.995f}, true}, {{0.3f, 0.95f}, false},
                    {{0, -1}, false}, {{0, 0}, false},       {{1e-6f, 1e-6f}, false}};
  for (const auto& d : directions) {
    EXPECT_EQ(CallBreak_MyCard::isThrowDirection(d.direction), d.throws) << d.direction.x << "," << d.direction.y;
  }
  TableWorld w;
  w.load(false);
  holdHand(w, {"H-2", "C-9", "S-4"});
  w.receive(turnStarted(0, "N", {}));
  w.frame();
  const tolvi::ui::Vec2 from = *w.driver.centreOf("CallBreak/MyCardsParent/S-4");
  w.driver.drag(from, from + tolvi::ui::Vec2{0, 120}, 6);
  EXPECT_EQ(sentThrows(w), 0u) << "exactly vertical";
  w.driver.drag(from, from + tolvi::ui::Vec2{12, 120}, 6);
  EXPECT_EQ(sentThrows(w), 1u) << "one request for the whole drag";
  EXPECT_TRUE(w.log.contains(R"({"data":{"seatIndex":0,"card":"S-4"}})"));
}

TEST(CallBreakHand, AThrowBeforeTheLastTrickIsCollectedIsTheOnlyOneOfItsTurn) {
  TableWorld w;
  w.load(false);
  holdHand(w, {"H-2", "C-9", "S-4", "D-7"});
  w.receive(turnStarted(0, "N", {}));
  w.frame();
  const tolvi::ui::Vec2 lead = *w.driver.centreOf("CallBreak/MyCardsParent/S-4");
  w.driver.drag(lead, lead + tolvi::ui::Vec2{12, 120}, 6);
  w.receive(thrown(0, "S-4"));
  for (int seat = 1; seat < 4; ++seat) w.receive(thrown(seat, "S-" + std::to_string(seat + 1)));
  w.receive(message("WIN_OF_ROUND", {{"seatIndex", 0}, {"handCount", 1}}));
  // The next lead comes in while the trick is still flying to the winner; the player throws at once.
  w.receive(turnStarted(0, "N", {}));
  w.frame();
  const tolvi::ui::Vec2 from = *w.driver.centreOf("CallBreak/MyCardsParent/C-9");
  w.driver.drag(from, from + tolvi::ui::Vec2{12, 120}, 6);
  ASSERT_EQ(sentThrows(w), 2u);
  // The collection ends and would unlock the hand: the throw on its way keeps it locked.
  w.run(3.0);
  for (CallBreak_MyCard* card : CallBreak_UIManager::MyCards()) EXPECT_TRUE(card->MyCardThrowd) << card->cardName;
  const tolvi::ui::Vec2 again = *w.driver.centreOf("CallBreak/MyCardsParent/H-2");
  w.driver.drag(again, again + tolvi::ui::Vec2{12, 120}, 6);
  EXPECT_EQ(sentThrows(w), 2u);
}

TEST(CallBreakHand, TheTurnTimerTurnsRedAtHalfAndLocksTheLastHalfSecond) {
  TableWorld w;
  w.load(false);
  holdHand(w, {"H-2", "C-9", "S-4"});
  w.receive(turnStarted(0, "N", {}));
  auto ring = [&] { return w.driver.state("CallBreak/Players/Player1/TimerBG"); };
  EXPECT_EQ(ring()->sprite.value_or(""), "timerImage");
  w.run(14.8);
  EXPECT_EQ(ring()->sprite.value_or(""), "timerImage");
  w.run(0.5);
  EXPECT_EQ(ring()->sprite.value_or(""), "redTimerImage") << ring()->fillAmount.value_or(-1);
  EXPECT_EQ(w.text("CallBreak/Players/Player1/TimerBG/turnTimer"), "15");
  w.run(14.0);
  EXPECT_FALSE(CallBreak_UIManager::MyCards().front()->MyCardThrowd);
  w.run(0.4);
  EXPECT_TRUE(CallBreak_UIManager::MyCards().front()->MyCardThrowd) << "locked half a second before the end";
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
