/*
 * Works out the request for a drop or a tap from object names alone, keeping no state.
 * classifyPlace first turns names into a Place; dropRequest and tapPosition then look only at
 * Places, the flags and the card's name. A stock pile or an unrecognised object on either side
 * ends in no request.
 */
#include "solitaire_move_rules.h"

#include "solitaire_card_names.h"

namespace Solitaire {

namespace {

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string number(std::string_view name) { return std::to_string(GiveStringGetNum(name)); }

}  // namespace

// The first match wins, so the exact names are tried before the search for "Column_". A card lying
// in the waste or stock is not recognised by its parent and comes out as Other.
Place classifyPlace(std::string_view name, std::string_view parentName, std::string_view grandParentName) {
  using Kind = Place::Kind;
  if (name == kWastePile) return {Kind::Waste, std::string(kWastePile)};
  if (name == kStockPile) return {Kind::Stock, std::string(kStockPile)};
  if (parentName == kFoundationArea) return {Kind::FoundationPile, std::string(name)};
  if (grandParentName == kFoundationArea) return {Kind::FoundationCard, std::string(parentName)};
  if (holds(name, "Column_")) return {Kind::Column, number(name)};
  if (holds(parentName, "Column_")) return {Kind::ColumnCard, number(parentName)};
  return {};
}

std::optional<MoveRequest> dropRequest(const Place& source, bool run, std::string_view cardName, const Place& target) {
  using Kind = Place::Kind;
  const bool foundation = target.kind == Kind::FoundationPile || target.kind == Kind::FoundationCard;
  const bool column = target.kind == Kind::Column || target.kind == Kind::ColumnCard;
  if (source.kind == Kind::Waste) {
    if (foundation || column) return MoveRequest{"waste", target.pile, false};
    return std::nullopt;
  }
  // ColumnCard is turned away too, so the caller has to pass the column's own place as the source,
  // not that of the card in it.
  if (source.kind != Kind::Column) return std::nullopt;
  if (!run) {
    if (foundation) return MoveRequest{source.pile, target.pile, false};
    if (target.kind == Kind::ColumnCard) return MoveRequest{source.pile, target.pile, false};
    if (target.kind == Kind::Column && target.pile != source.pile) return MoveRequest{source.pile, target.pile, false};
    return std::nullopt;
  }
  // Heart-12 leading a run from column 3 onto a card in column 5 gives "3_Heart-12", "5" and true;
  // dropped on the column object itself it gives none, as 12 is not 13.
  const std::string from = source.pile + "_" + std::string(cardName);
  if (!column || target.pile == source.pile) return std::nullopt;
  if (target.kind == Kind::Column && GiveStringGetNum(cardName) != 13) return std::nullopt;
  return MoveRequest{from, target.pile, true};
}

std::optional<TapRequest> tapPosition(const Place& pile, bool top, std::string_view cardName) {
  using Kind = Place::Kind;
  if (pile.kind == Kind::Waste) {
    if (!top) return std::nullopt;  // only the waste's top card catches touches
    return TapRequest{"waste", false};
  }
  if (pile.kind != Kind::Column) return std::nullopt;
  if (top) return TapRequest{pile.pile, false};
  return TapRequest{pile.pile + "_" + std::string(cardName), true};
}

}  // namespace Solitaire
