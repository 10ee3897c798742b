// The hand's plan: card steps and places, labels and their looks, and answers that do not fit.
#include <gtest/gtest.h>

#include "pool_rummy_hand_layout.h"

namespace PoolRummy {
namespace {

Card cardGroup(std::vector<std::string> ids, std::string type, int points = 0) { return Card{std::move(ids), std::move(type), points}; }

// Ranks count up from 2, so ids(3, "S") gives S_2_0_1, S_3_0_1 and S_4_0_1.
std::vector<std::string> ids(int n, const char* suit) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(std::string(suit) + "_" + std::to_string(i + 2) + "_0_1");
  return out;
}

TEST(PoolRummyHandLayout, ThirteenCardsInFourGroupsOnAWideHand) {
  const std::vector<Card> hand = {cardGroup(ids(3, "S"), "Pure Sequence"), cardGroup(ids(4, "H"), "Impure Sequence"),
                                  cardGroup(ids(3, "D"), "Set", 25), cardGroup(ids(3, "C"), "Invalid", 30)};
  const HandPlan plan = planHand(hand, 13, 1600, 1.2f, 8);
  // The step is 1120 / 13, about 86.15. Within a group cards are one step apart; the first card of
  // the next group stands a further 122 away, so card 3 is about 208.15 right of card 2.
  EXPECT_NEAR(plan.step, (1600.0f - 480) / 13, 1e-3);
  ASSERT_EQ(plan.cards.size(), 13u);
  EXPECT_FLOAT_EQ(plan.cards[0].x, -685);
  EXPECT_NEAR(plan.cards[3].x, plan.cards[2].x + plan.step + 122, 1e-3);
  EXPECT_EQ(plan.cards[3].group, 1);
  EXPECT_EQ(plan.cards[3].index, 0);
  ASSERT_EQ(plan.labels.size(), 4u);
  EXPECT_EQ(plan.labels[2].text, "Set (25)");
  EXPECT_TRUE(plan.labels[0].valid);
  EXPECT_TRUE(plan.labels[1].valid);
  EXPECT_FALSE(plan.labels[2].valid);
  EXPECT_FALSE(plan.labels[3].valid);
  // The width spans the group's first to last card plus 72 on each side: 2 * 86.15 + 144 is about
  // 316.31. The label's x is then about -598.85, the place of the middle card.
  EXPECT_NEAR(plan.labels[0].width, plan.step * 2 + 144, 1e-3);
  EXPECT_NEAR(plan.labels[0].x, -685 + plan.labels[0].width / 2 - 72, 1e-3);
  EXPECT_EQ(plan.labels[0].y, 0);
}

TEST(PoolRummyHandLayout, WithoutAPureSequenceEveryLabelIsInvalidAndAWildGroupHasNone) {
  const std::vector<Card> hand = {cardGroup(ids(3, "H"), "Impure Sequence"), cardGroup({"J_J_J_1"}, "Wild Card"),
                                  cardGroup(ids(9, "D"), "Set")};
  const HandPlan plan = planHand(hand, 13, 1600, 1.65f, 8);
  ASSERT_EQ(plan.labels.size(), 2u);
  EXPECT_FALSE(plan.labels[0].valid);
  EXPECT_FALSE(plan.labels[1].valid);
  // Widths are kept for all three groups, positions only for the two that have a label, so the two
  // lists cannot share an index past the wild group.
  EXPECT_EQ(plan.groupTypeWidth.size(), 3u);
  EXPECT_EQ(plan.groupTypePos.size(), 2u);
  EXPECT_EQ(plan.labels[0].y, -5);
  EXPECT_EQ(plan.cards.size(), 13u);
}

TEST(PoolRummyHandLayout, AnswersThatDoNotFitTheHandAreCutAndCounted) {
  // More ids than hand cards, and more groups than the view has lists.
  const std::vector<Card> hand = {cardGroup(ids(10, "S"), "Invalid"), cardGroup(ids(6, "H"), "Invalid"), cardGroup(ids(1, "C"), "Invalid")};
  const HandPlan plan = planHand(hand, 13, 1600, 1.2f, 2);
  EXPECT_EQ(plan.cards.size(), 13u);
  // The first two groups hold 10 + 6 = 16 ids for 13 cards, which leaves 3 over. The third group
  // counts as a skipped group, and its id is not added to the skipped ids.
  EXPECT_EQ(plan.skippedIds, 3);
  EXPECT_EQ(plan.skippedGroups, 1);
  EXPECT_TRUE(planHand({}, 13, 1600, 1.2f, 8).cards.empty());
  EXPECT_TRUE(planHand(hand, 0, 1600, 1.2f, 8).cards.empty());
}

}  // namespace
}  // namespace PoolRummy
