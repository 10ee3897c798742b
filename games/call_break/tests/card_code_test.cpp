// Card codes: the suit letter, "-", the rank; the ace written 1 and counted 14.
#include <gtest/gtest.h>

#include "callbreak_card_code.h"

namespace MarloGamesCallBreak {
namespace {

// Each row is a code and the outcome expected of parsing it. The suit letter is not limited to the
// four suits, since U-0 reads with power 0, while a sign, a space, a second dash or a number too
// big for an int makes the whole code unreadable.
TEST(CallBreakCardCode, ReadsTheWireFormAndCountsTheAceHighest) {
  struct Case {
    const char* code;
    bool reads;
    const char* suit;
    int rank;
    int power;
  };
  const Case cases[] = {
      {"H-1", true, "H", 1, 14},   {"H-13", true, "H", 13, 13}, {"S-10", true, "S", 10, 10},
      {"D-2", true, "D", 2, 2},    {"U-0", true, "U", 0, 0},     {"S-", false, "", 0, 0},
      {"S10", false, "", 0, 0},    {"S-1-2", false, "", 0, 0},   {"S-+1", false, "", 0, 0},
      {"S- 1", false, "", 0, 0},   {"", false, "", 0, 0},        {"SS-1", false, "", 0, 0},
      {"C-99999999999", false, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto card = CardCode::parse(c.code);
    ASSERT_EQ(card.has_value(), c.reads);
    // On a refused row there is no card to dereference, so its suit, rank and power columns are
    // filler.
    if (!c.reads) continue;
    EXPECT_EQ(card->suit, c.suit);
    EXPECT_EQ(card->rank, c.rank);
    EXPECT_EQ(card->power(), c.power);
    EXPECT_EQ(card->text(), c.code);
  }
  EXPECT_GT(CardCode::parse("H-1")->power(), CardCode::parse("H-13")->power());
}

// Power is the highest card of the asked suit, or 0 when none lies there. H-3 and S-12 with hearts
// led give 3 and 12 and count as trumped; the code "bad" is passed over without spoiling the rest.
TEST(CallBreakCardCode, TablePowerAndTrumpedTricks) {
  struct Case {
    std::vector<std::string> table;
    const char* led;
    int ledPower;
    int spadePower;
    bool trumped;
  };
  const Case cases[] = {
      {{"H-10", "H-4"}, "H", 10, 0, false},
      {{"H-10", "H-1"}, "H", 14, 0, false},
      {{"H-10", "S-9"}, "H", 10, 9, true},
      {{"S-9", "S-1"}, "S", 14, 14, false},  // spades led: never trumped
      {{"C-5", "D-13"}, "H", 0, 0, false},
      {{}, "N", 0, 0, false},
      {{"U-0", "H-3", "bad", "S-12"}, "H", 3, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.led);
    EXPECT_EQ(highestPowerOfSuit(c.table, c.led), c.ledPower);
    EXPECT_EQ(highestPowerOfSuit(c.table, kSpades), c.spadePower);
    EXPECT_EQ(isTrumpedTrick(c.table, c.led), c.trumped);
  }
}

}  // namespace
}  // namespace MarloGamesCallBreak
