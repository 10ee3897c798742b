/*
 * Turns a lobby game mode name into a mode, limit and variant by exact text match: "PLO5" gives
 * omahaFive with potLimit, while an unlisted or empty name gets TableKind's defaults, no-limit
 * texas.
 */
#include "poker_enums.h"

namespace Merge_Poker {

TableKind tableKindOf(std::string_view name) {
  if (name == "NLH4") return {Mode::omaha, LimitType::noLimit, GameVariant::Normal};
  if (name == "PLO") return {Mode::omaha, LimitType::potLimit, GameVariant::Normal};
  if (name == "NLH5") return {Mode::omahaFive, LimitType::noLimit, GameVariant::Normal};
  if (name == "PLO5") return {Mode::omahaFive, LimitType::potLimit, GameVariant::Normal};
  if (name == "AIFHoldem") return {Mode::texas, LimitType::noLimit, GameVariant::AIF};
  if (name == "AIFPLO") return {Mode::omaha, LimitType::potLimit, GameVariant::AIF};
  return {};
}

}  // namespace Merge_Poker
