#pragma once
// Which request a drop or a tap makes, by the place the card leaves and the place it is dropped
// on; the board's views name their objects so, and map an object to its `Place` by those names.
//
// Rules:
// - Places: a foundation pile is an object whose parent is the foundation area ("Foundation
//   Cards"); a card on a foundation one whose pile's parent is; a column an object whose name
//   holds "Column_"; a card in a column one whose pile's name holds it. A column is named on the
//   wire by its number, a foundation by its suit word (the pile's name).
// - Drops (`dropRequest`): from the waste onto a foundation, a card on a foundation, a column or a
//   card in a column; a single card from a column onto a foundation, a card on a foundation, a card
//   in any column (its own included) or another column; a run from a column onto a column when its
//   card is a king, or onto a card in another column. "from" is "waste", the column's number, or
//   for a run the number, "_" and the card's name; both flags are true exactly for a run. Anything
//   else returns the card without a request.
// - Taps (`tapPosition`): the waste's top card is "waste"; a column's top card its column's number;
//   a face-up card with cards above it the number, "_" and its name, with both flags true.

#include <optional>
#include <string>
#include <string_view>

namespace Solitaire {

inline constexpr std::string_view kFoundationArea = "Foundation Cards";
inline constexpr std::string_view kWastePile = "waste";
inline constexpr std::string_view kStockPile = "stock";

struct Place {
  enum class Kind { Waste, Stock, FoundationPile, FoundationCard, Column, ColumnCard, Other };
  Kind kind = Kind::Other;
  // The pile's wire name: the suit word of a foundation, the column's number as text.
  std::string pile;
  bool operator==(const Place&) const = default;
};

// An object by its own name and the names of its parent and grandparent.
Place classifyPlace(std::string_view name, std::string_view parentName, std::string_view grandParentName);

struct MoveRequest {
  std::string from, to;
  bool isMultiple = false;
  bool operator==(const MoveRequest&) const = default;
};

// A drag of `cardName` from `source` (the waste or a column), a run when `run`, dropped on `target`;
// none: the card returns.
std::optional<MoveRequest> dropRequest(const Place& source, bool run, std::string_view cardName, const Place& target);

struct TapRequest {
  std::string cardPosition;
  bool isMultiple = false;
  bool operator==(const TapRequest&) const = default;
};

// A tap on `cardName` in `pile` (the waste or a column), `top` when it is the pile's last card;
// none for any other place (a foundation card: no request).
std::optional<TapRequest> tapPosition(const Place& pile, bool top, std::string_view cardName);

}  // namespace Solitaire
