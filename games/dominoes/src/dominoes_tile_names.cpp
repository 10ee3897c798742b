/*
 * Reads and checks tile names character by character; every name test here goes through readPips,
 * so the length and the pip range are settled in one place.
 */
#include "dominoes_tile_names.h"

#include <algorithm>

namespace Dominoes {

namespace {

bool isPip(char c) { return c >= '0' && c <= '6'; }

}  // namespace

std::optional<Pips> readPips(std::string_view name, char joiner) {
  if (name.size() != 3 || !isPip(name[0]) || name[1] != joiner || !isPip(name[2])) return std::nullopt;
  return Pips{name[0] - '0', name[2] - '0'};
}

std::optional<std::string> tileNameFromMove(std::string_view move) {
  if (!readPips(move, ',') && !readPips(move, '-')) return std::nullopt;
  return std::string{move[0], '-', move[2]};
}

int faceIndex(Pips pips) {
  const int a = std::max(pips.first, pips.second);
  const int b = std::min(pips.first, pips.second);
  // Both 6-3 and 3-6 give a = 6 and b = 3, so 6·7/2 + 3 = picture 24.
  return a * (a + 1) / 2 + b;
}

std::optional<std::string> firstBadName(const std::vector<std::string>& names, bool moves) {
  for (const std::string& name : names) {
    if (moves ? !tileNameFromMove(name) : !isTileName(name)) return name;
  }
  return std::nullopt;
}

}  // namespace Dominoes
