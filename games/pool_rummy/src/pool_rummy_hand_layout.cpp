/*
 * Lays the hand out in one left-to-right pass over the groups: x is where the next card goes and k
 * how many hand cards are used up. Each group is first cut to the cards still free, then measured,
 * labelled and placed, so its span, label and cards rest on the same count. Nothing is logged or
 * drawn here; the returned plan carries it all, including what was left out.
 */
#include "pool_rummy_hand_layout.h"

#include <algorithm>

namespace PoolRummy {

namespace {

constexpr float kCardWidth = 120;
constexpr float kFirstCard = 115;
constexpr float kGroupGap = 122;
constexpr float kLargeCardScale = 1.65f;

}  // namespace

HandPlan planHand(const std::vector<Card>& groups, int handCards, float handWidth, float cardScale,
                  std::size_t maxGroups) {
  HandPlan plan;
  const std::size_t placed = std::min(groups.size(), maxGroups);
  plan.skippedGroups = static_cast<int>(groups.size() - placed);
  // Keeps a zero handCards out of the division below. The plan then has step 0 and empty lists,
  // with surplus groups counted but no ids.
  if (placed == 0 || handCards <= 0) return plan;
  // A width of 1660 with 3 groups and 13 cards gives (1660 - 360) / 13 = 100.
  plan.step = (handWidth - kCardWidth * static_cast<float>(placed)) / static_cast<float>(handCards);
  const bool pure = std::any_of(groups.begin(), groups.begin() + static_cast<long>(placed),
                                [](const Card& g) { return g.groupType == "Pure Sequence"; });
  float x = -handWidth / 2 + kFirstCard;
  int k = 0;
  for (std::size_t g = 0; g < placed; ++g) {
    const Card& group = groups[g];
    const int room = std::max(0, handCards - k);
    // A group left with no room still gets its span, label and gap.
    const int count = std::min(static_cast<int>(group.group.size()), room);
    plan.skippedIds += static_cast<int>(group.group.size()) - count;
    const float span = plan.step * static_cast<float>(std::max(0, count - 1)) + cardScale * kCardWidth;
    plan.groupTypeWidth.push_back(span);
    if (group.groupType != "Wild Card") {
      PlannedLabel label;
      label.group = static_cast<int>(g);
      label.text = group.groupType;
      if (group.cardPoints != 0) label.text += " (" + std::to_string(group.cardPoints) + ")";
      label.valid = group.cardPoints == 0 && pure && group.groupType != "Invalid";
      label.width = span;
      label.x = x + span / 2 - cardScale * kCardWidth / 2;
      label.y = cardScale == kLargeCardScale ? -5.0f : 0.0f;
      plan.groupTypePos.push_back(label.x);
      plan.labels.push_back(std::move(label));
    }
    for (int i = 0; i < count; ++i) {
      plan.cards.push_back({group.group[static_cast<std::size_t>(i)], static_cast<int>(g), i, x});
      x += plan.step;
    }
    // At step 100 and width 1660 a first group of 3 sits at -715, -615 and -515, x is now -415,
    // and the next group starts at -293.
    x += kGroupGap;
    k += count;
  }
  return plan;
}

}  // namespace PoolRummy
