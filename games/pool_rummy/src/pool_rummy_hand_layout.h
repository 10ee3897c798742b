#pragma once
// Where the hand's cards and group labels go for a server answer: the plan the hand view applies.
// The server groups the hand; the client only places it.
//
// Rules:
// - With g groups and n hand cards on a hand area of width W the card step is (W - 120 g) / n;
//   the first card sits at -W/2 + 115, the next group 122 after the last card of the one before.
// - A group's span is step x (cards - 1) + cardScale x 120. Every group but "Wild Card" gets a
//   label (span, 55) at x + span/2 - cardScale x 60, 5 lower at card scale 1.65, its text the type
//   and " (points)" when the points are not 0; the valid look only for 0 points, a type other than
//   "Invalid", and a hand that holds a "Pure Sequence".
// - The k-th card of the plan is the k-th hand card: cards are reused in order, never matched by
//   id. Ids past the hand's cards, and groups past `maxGroups`, are counted in `skippedIds` and
//   `skippedGroups` and not placed; the caller logs them.

#include <string>
#include <vector>

#include "pool_rummy_message_records.h"

namespace PoolRummy {

struct PlannedCard {
  std::string id;
  int group = 0;
  int index = 0;
  float x = 0;
};

struct PlannedLabel {
  int group = 0;
  std::string text;
  bool valid = false;
  float width = 0;
  float x = 0;
  float y = 0;
};

struct HandPlan {
  float step = 0;
  std::vector<PlannedCard> cards;
  std::vector<PlannedLabel> labels;
  std::vector<float> groupTypeWidth;  // one per placed group
  std::vector<float> groupTypePos;    // one per label
  int skippedIds = 0;
  int skippedGroups = 0;
};

HandPlan planHand(const std::vector<Card>& groups, int handCards, float handWidth, float cardScale,
                  std::size_t maxGroups);

}  // namespace PoolRummy
