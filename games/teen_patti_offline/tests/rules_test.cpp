// The table's rules that need no scene: amount texts, hand categories and ranks, the best hands,
// and the amounts of a table.
#include <gtest/gtest.h>

#include "card_set.h"
#include "staticlass.h"
#include "table.h"
#include "tolvi/testkit/log_capture.h"
#include "winer_manager.h"

namespace OfflineTeenPatti {
namespace {

using C = CardType;

CardDetail c(int id, CardType suit) { return CardDetail(id, suit, ""); }

TEST(Staticlass, AmountTexts) {
  // Each exact limit stays in the smaller unit: 1000 is plain, 100000 is "100.00K" and 10000000 is
  // "100.00L". Amounts above a limit take the next unit with two decimals, and the negative amount
  // stays plain.
  const std::pair<float, const char*> cases[] = {
      {999, "999"},          {1000, "1000"},        {1500, "1.50K"},       {10000, "10.00K"},    {100000, "100.00K"},
      {250000, "2.50L"},     {10000000, "100.00L"}, {25000000, "2.50Cr"},  {0, "0"},             {-250, "-250"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(Staticlass::GetString(amount), text) << amount;
}

TEST(Staticlass, ShuffleKeepsEveryElement) {
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  Staticlass::Shuffle(list);
  // The shuffled order is random, so just the contents are compared; a lost or doubled element
  // would show.
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Staticlass::EnumToString(Catagory::Pure_sequence), "Pure_sequence");
  EXPECT_EQ(Staticlass::StringToEnum<CardType>("Daimond"), CardType::Daimond);
  // The names match by case, and an unknown one gives an empty result.
  EXPECT_FALSE(Staticlass::StringToEnum<CardType>("daimond"));
}

TEST(Hand, CategoriesAndRanks) {
  struct Case {
    std::vector<CardDetail> cards;
    Catagory cat;
    int high, middle, low;
  };
  // Several hands are given out of order, so the ranks also show the sorting: 5, 3, 4 gives 5, 4,
  // 3.
  const Case cases[] = {
      {{c(9, C::Club), c(9, C::Heart), c(9, C::Spade)}, Catagory::Trio, 9, 9, 9},
      {{c(5, C::Heart), c(3, C::Heart), c(4, C::Heart)}, Catagory::Pure_sequence, 5, 4, 3},
      {{c(12, C::Club), c(14, C::Heart), c(13, C::Spade)}, Catagory::Sequence, 14, 13, 12},
      {{c(2, C::Spade), c(9, C::Spade), c(11, C::Spade)}, Catagory::Colour, 11, 9, 2},
      // The pair ranks first, the odd card last.
      {{c(7, C::Club), c(13, C::Heart), c(7, C::Spade)}, Catagory::Double, 7, 7, 13},
      {{c(3, C::Club), c(12, C::Heart), c(12, C::Spade)}, Catagory::Double, 12, 12, 3},
      // No wrap-around from the highest number to the lowest.
      {{c(2, C::Club), c(3, C::Heart), c(14, C::Spade)}, Catagory::High_Card, 14, 3, 2},
      {{c(2, C::Club), c(3, C::Club), c(14, C::Club)}, Catagory::Colour, 14, 3, 2},
  };
  for (const Case& k : cases) {
    const CardSet set = evaluateHand(k.cards, "p");
    EXPECT_EQ(set.catagory, k.cat) << Staticlass::EnumToString(k.cat);
    EXPECT_EQ(set.HighCard, k.high);
    EXPECT_EQ(set.MiddleCard, k.middle);
    EXPECT_EQ(set.LowCard, k.low);
    EXPECT_EQ(set.playerID, "p");
  }
  // One card is no hand: its number 2 does not reach HighCard, which is 0.
  EXPECT_EQ(evaluateHand({c(2, C::Club)}, "p").HighCard, 0);
}

TEST(Hand, TwoDoublesCompareThePairFirst) {
  const CardSet sevens = evaluateHand({c(7, C::Club), c(7, C::Heart), c(13, C::Spade)}, "sevens");
  const CardSet queens = evaluateHand({c(12, C::Club), c(12, C::Heart), c(3, C::Spade)}, "queens");
  // Queens rank 12, 12, 3 and sevens 7, 7, 13, so 12 beats 7 before the 13 counts. Both orders are
  // tried because the position in the list must not decide.
  EXPECT_EQ(bestSets({sevens, queens}).front().playerID, "queens");
  EXPECT_EQ(bestSets({queens, sevens}).front().playerID, "queens");
  // Equal pairs: the odd card decides.
  const CardSet sevensFive = evaluateHand({c(7, C::Daimond), c(7, C::Spade), c(5, C::Heart)}, "low");
  // 7, 7, 13 against 7, 7, 5 is settled by the last rank.
  EXPECT_EQ(bestSets({sevensFive, sevens}).front().playerID, "sevens");
}

TEST(Hand, BestSetsKeepTheGivenOrderAndNoteATie) {
  tolvi::testkit::LogCapture log;
  const CardSet a = evaluateHand({c(2, C::Club), c(9, C::Heart), c(11, C::Spade)}, "a");
  const CardSet b = evaluateHand({c(2, C::Heart), c(9, C::Spade), c(11, C::Club)}, "b");
  // Shares the 11 with the other two but loses on the middle card, 8 against 9.
  const CardSet weaker = evaluateHand({c(2, C::Daimond), c(8, C::Spade), c(11, C::Daimond)}, "w");
  const auto best = WinerManager::FindHighstCardSet({weaker, a, b});
  ASSERT_EQ(best.size(), 2u);
  EXPECT_EQ(best[0].playerID, "a");
  EXPECT_EQ(best[1].playerID, "b");
  EXPECT_TRUE(log.contains("Match Tied "));
  // Emptied so that the last check sees just the calls after this line.
  log.clear();
  EXPECT_EQ(WinerManager::FindHighstCardSet({a}).size(), 1u);
  const CardSet trio = evaluateHand({c(2, C::Club), c(2, C::Heart), c(2, C::Spade)}, "t");
  // Hands a and b still equal each other, but the trio is above both, so no tie is noted.
  EXPECT_EQ(WinerManager::FindHighstCardSet({a, trio, b}).front().playerID, "t");
  EXPECT_FALSE(log.contains("Match Tied "));
}

TEST(TableAmounts, FromTheBoot) {
  Table t;
  t.choose(100);
  EXPECT_EQ(t.BootAmount, 100);
  EXPECT_EQ(t.challAmount, 100);
  EXPECT_EQ(t.lastBlindChall, 100);
  EXPECT_EQ(t.maxBlind, 4);
  // The limits are 32 and 128 times the boot: 100 gives 3200 and 12800.
  EXPECT_EQ(t.ChallLimit, 3200);
  EXPECT_EQ(t.PotLimit, 12800);
}

}  // namespace
}  // namespace OfflineTeenPatti
