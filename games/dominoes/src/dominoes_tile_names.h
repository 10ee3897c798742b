#pragma once
// A tile travels as its two pips, 0 to 6, joined by "-" in the order the server writes them
// ("6-3" and "3-6" are two names of one tile, kept apart). The server's lists of playable tiles
// write them joined by "," instead.
//
// Rules:
// - A name is exactly three characters: a pip, "-", a pip. Anything else ("7-1", "a-b", "6-3 ",
//   "") is no tile name.
// - The face of a tile is picture a·(a+1)/2 + b of the 28, a the larger pip and b the smaller.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dominoes {

struct Pips {
  int first = 0;   // as written first
  int second = 0;  // as written second
  bool operator==(const Pips&) const = default;
};

// The pips of a name joined by `joiner`, or none.
std::optional<Pips> readPips(std::string_view name, char joiner = '-');
inline bool isTileName(std::string_view name) { return readPips(name).has_value(); }
// A playable-list entry, "a,b" or "a-b", as the tile name "a-b"; none when it is neither.
std::optional<std::string> tileNameFromMove(std::string_view move);
// The face picture's index, 0 to 27.
int faceIndex(Pips pips);
inline bool isDouble(Pips pips) { return pips.first == pips.second; }

// The first entry of `names` that is no tile name, or none; `moves` takes playable-list entries.
std::optional<std::string> firstBadName(const std::vector<std::string>& names, bool moves = false);

}  // namespace Dominoes
