/*
 * Rates three cards as a category with three ranks and picks the strongest of several rated hands.
 * evaluateHand() puts the ranks in the order in which they count, so bestSets() can compare field
 * by field without looking at the cards again. The numeric order of the Catagory values is the
 * order of strength.
 */
#include "card_set.h"

#include <algorithm>
#include <array>

#include "tolvi/core/log.h"

namespace OfflineTeenPatti {

CardDetail::CardDetail(int id, std::string_view suitName, std::string sprite) : CardId(id), CardSprite(std::move(sprite)) {
  if (auto suit = tolvi::json::enumFromName<CardType>(suitName)) {
    CardName = *suit;
  } else {
    tolvi::core::logError("CardDetail || no suit named \"" + std::string(suitName.substr(0, 40)) + "\"");
  }
}

void CardSet::SetCard(std::string id, int high, int middle, int low, Catagory cat) {
  playerID = std::move(id);
  HighCard = high;
  MiddleCard = middle;
  LowCard = low;
  catagory = cat;
}

CardSet evaluateHand(const std::vector<CardDetail>& cards, const std::string& playerId) {
  CardSet set;
  set.playerID = playerId;
  if (cards.size() != 3) return set;
  std::array<int, 3> n{cards[0].CardId, cards[1].CardId, cards[2].CardId};
  std::sort(n.begin(), n.end());
  const bool oneSuit = cards[0].CardName == cards[1].CardName && cards[1].CardName == cards[2].CardName;
  const bool sequence = n[1] == n[0] + 1 && n[2] == n[1] + 1;
  Catagory cat = Catagory::High_Card;
  // The numbers are sorted, so an equal first and last means that all three are equal.
  if (n[0] == n[2]) {
    cat = Catagory::Trio;
  } else if (oneSuit && sequence) {
    cat = Catagory::Pure_sequence;
  } else if (sequence) {
    cat = Catagory::Sequence;
  } else if (oneSuit) {
    cat = Catagory::Colour;
  } else if (n[0] == n[1] || n[1] == n[2]) {
    // The pair ranks before the odd card.
    const int pair = n[1];
    // In sorted order the middle number is part of the pair: 7, 7, 13 gives pair 7 and odd 13,
    // while 3, 12, 12 gives pair 12 and odd 3.
    const int odd = n[0] == n[1] ? n[2] : n[0];
    set.SetCard(playerId, pair, pair, odd, Catagory::Double);
    return set;
  }
  set.SetCard(playerId, n[2], n[1], n[0], cat);
  return set;
}

namespace {

template <class Key>
std::vector<CardSet> keepBest(const std::vector<CardSet>& sets, Key key) {
  // Reads the first set without a check, so the list must not be empty. bestSets() returns early
  // for fewer than two sets, and each round keeps at least one.
  int best = key(sets.front());
  for (const CardSet& s : sets) best = std::max(best, key(s));
  std::vector<CardSet> kept;
  for (const CardSet& s : sets) {
    if (key(s) == best) kept.push_back(s);
  }
  return kept;
}

}  // namespace

std::vector<CardSet> bestSets(const std::vector<CardSet>& sets, bool* tied) {
  if (tied != nullptr) *tied = false;
  if (sets.size() < 2) return sets;
  std::vector<CardSet> kept = keepBest(sets, [](const CardSet& s) { return static_cast<int>(s.catagory); });
  if (kept.size() == 1) return kept;
  kept = keepBest(kept, [](const CardSet& s) { return s.HighCard; });
  if (kept.size() == 1) return kept;
  kept = keepBest(kept, [](const CardSet& s) { return s.MiddleCard; });
  if (kept.size() == 1) return kept;
  kept = keepBest(kept, [](const CardSet& s) { return s.LowCard; });
  // Reached only when category, high and middle card were all equal; more than one set left now is
  // a full tie.
  if (kept.size() > 1 && tied != nullptr) *tied = true;
  return kept;
}

}  // namespace OfflineTeenPatti
