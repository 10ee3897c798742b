#pragma once
// A seat's hand as the showdown compares it: its category and three ranks, highest first.
//
// Rules:
// - Categories, tested in this order: Trio (three equal numbers), Pure_sequence (one suit and a
//   sequence), Sequence (the sorted numbers are a, a + 1, a + 2; no wrap-around), Colour (one
//   suit), Double (two equal numbers), High_Card.
// - Ranks: the numbers sorted, HighCard the highest. A Double ranks its pair first and its odd
//   card last, so two Doubles compare the pair before the odd card (7-7-K loses to Q-Q-3).
// - The best sets: the highest category, then the highest HighCard, MiddleCard, LowCard; every
//   step keeps the given order, so of equal hands the one given first comes first.

#include <span>
#include <string>
#include <vector>

#include "card_detail.h"
#include "tolvi/json/json.h"

namespace OfflineTeenPatti {

enum class Catagory { High_Card = 0, Double = 1, Colour = 2, Sequence = 3, Pure_sequence = 4, Trio = 5 };
inline constexpr tolvi::json::EnumName<Catagory> kCatagoryNames[] = {
    {"High_Card", Catagory::High_Card}, {"Double", Catagory::Double},     {"Colour", Catagory::Colour},
    {"Sequence", Catagory::Sequence},   {"Pure_sequence", Catagory::Pure_sequence}, {"Trio", Catagory::Trio}};
constexpr std::span<const tolvi::json::EnumName<Catagory>> enumNames(Catagory) { return kCatagoryNames; }

struct CardSet {
  std::string playerID;
  Catagory catagory = Catagory::High_Card;
  int HighCard = 0;
  int MiddleCard = 0;
  int LowCard = 0;

  void SetCard(std::string id, int high, int middle, int low, Catagory cat);
};

// The set of three dealt cards; fewer or more than three give an empty High_Card set.
CardSet evaluateHand(const std::vector<CardDetail>& cards, const std::string& playerId);

// The best sets of `sets` (first = winner); `tied` is set when more than one is left after the
// low card.
std::vector<CardSet> bestSets(const std::vector<CardSet>& sets, bool* tied = nullptr);

}  // namespace OfflineTeenPatti
