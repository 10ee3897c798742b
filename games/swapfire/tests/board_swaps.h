#pragma once
// Swaps on a board as the server's match rules judge them (three or more of one colour, the units
// digit, in a row or a column), and the cells' paths, for the tests that drag on the scene.

#include <string>
#include <utility>
#include <vector>

#include "swapfire_message_records.h"

namespace Swapfire::testing {

inline std::string cellPath(int r, int c) {
  return "Swapfire/Game/AllBoxHolderBg/AllBoxHolder/ Box (" + std::to_string(r) + " , " + std::to_string(c) + ")";
}

// Whether a line of three of one colour stands anywhere on `b`.
inline bool hasLine(const Board& b) {
  const int n = static_cast<int>(b.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = b[r][c] % 10;
      if (c + 2 < n && b[r][c + 1] % 10 == v && b[r][c + 2] % 10 == v) return true;
      if (r + 2 < n && b[r + 1][c] % 10 == v && b[r + 2][c] % 10 == v) return true;
    }
  }
  return false;
}

struct Swap {
  int row, column, toRow, toColumn;
};

// Every swap of neighbours that lines up something (`lining`) or nothing, each pair from both
// ends, so the four directions of a drag all occur.
inline std::vector<Swap> swapsOf(Board b, bool lining) {
  const int n = static_cast<int>(b.size());
  std::vector<Swap> out;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
        const int r2 = r + dr, c2 = c + dc;
        if (r2 >= n || c2 >= n) continue;
        std::swap(b[r][c], b[r2][c2]);
        const bool line = hasLine(b);
        std::swap(b[r][c], b[r2][c2]);
        if (line != lining) continue;
        out.push_back({r, c, r2, c2});
        out.push_back({r2, c2, r, c});
      }
    }
  }
  return out;
}

// The board as the player in `seat` sees it: seat 1 owns the values the server numbers for seat 0.
inline Board seenFrom(Board b, int seat) {
  if (seat != 1) return b;
  for (int& v : b.cells()) {
    if (v % 10 == 1) v += 1;
    else if (v % 10 == 2) v -= 1;
  }
  return b;
}

}  // namespace Swapfire::testing
