// Card ids and their face names, and the texts that are no card.
#include <gtest/gtest.h>

#include "pool_rummy_card_id.h"

namespace PoolRummy {
namespace {

// The face name drops the copy number and the wild mark, so C_6_J_1 and C_6_0_2 share the face
// C_6_0. A J in the third part makes a card wild, yet the jokers themselves expect wild to be
// false.
TEST(PoolRummyCardId, IdsNameTheirFacesAndBadTextsAreNoCard) {
  struct Case {
    const char* id;
    const char* face;
    bool wild;
  };
  for (const Case& c : std::vector<Case>{{"C_6_J_1", "C_6_0", true},
                                         {"C_6_0_2", "C_6_0", false},
                                         {"S_12_0_2", "S_12_0", false},
                                         {"H_5_J_2", "H_5_0", true},
                                         {"D_10_0_1", "D_10_0", false},
                                         {"J_J_J_1", "0_0_0", false},
                                         {"J_J_J_2", "0_0_0", false}}) {
    SCOPED_TRACE(c.id);
    const auto card = parseCardId(c.id);
    // Stops the test on a failed parse, since card is dereferenced below.
    ASSERT_TRUE(card);
    EXPECT_EQ(cardFaceName(c.id), c.face);
    EXPECT_EQ(card->wild, c.wild);
  }
  // These cover missing, extra and empty parts, an unknown suit, a bad rank, a wrong wild mark and
  // copy number 3.
  for (const char* bad : {"", "S", "S_12_0", "S_12_0_3", "X_12_0_1", "S_1x_0_1", "S_12_K_1", "S_12_0_1_1", "J_J_J_3",
                          "S__0_1", "S_123_0_1", "__ _"}) {
    EXPECT_FALSE(parseCardId(bad)) << bad;
    EXPECT_EQ(cardFaceName(bad), "") << bad;
  }
}

}  // namespace
}  // namespace PoolRummy
