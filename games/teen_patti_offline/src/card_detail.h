#pragma once
// One card of the deck: its rank number (only the order of the numbers matters), its suit and the
// name of its face picture.

#include <span>
#include <string>

#include "tolvi/json/json.h"

namespace OfflineTeenPatti {

enum class CardType { Club = 0, Daimond = 1, Heart = 2, Spade = 3 };
inline constexpr tolvi::json::EnumName<CardType> kCardTypeNames[] = {
    {"Club", CardType::Club}, {"Daimond", CardType::Daimond}, {"Heart", CardType::Heart}, {"Spade", CardType::Spade}};
constexpr std::span<const tolvi::json::EnumName<CardType>> enumNames(CardType) { return kCardTypeNames; }

struct CardDetail {
  int CardId = 0;
  CardType CardName = CardType::Club;
  std::string CardSprite;

  CardDetail() = default;
  CardDetail(int id, CardType suit, std::string sprite) : CardId(id), CardName(suit), CardSprite(std::move(sprite)) {}
  // The suit by its member name; a name that is no suit is logged and taken as Club.
  CardDetail(int id, std::string_view suitName, std::string sprite);

  TOLVI_JSON_FIELDS(CardDetail, CardId, CardName, CardSprite)
};

}  // namespace OfflineTeenPatti
