/*
 * Answers three questions for the board from its arguments alone: which colour a home shows, which
 * moves a roll allows, and where tokens sharing a square stand. `moveTarget` does no checking, so
 * `canMove` has to accept the same index and steps first. Input outside the tables comes back as
 * an empty optional, not a clamped value, and callers must test for it.
 */
#include "ludo_board_rules.h"

#include <array>
#include <cctype>
#include <string>

namespace LudoClassic {

std::optional<int> boardColourIndex(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is needed: `tolower` is undefined for a negative char, which a
  // non-ASCII name can contain.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "green") return 0;
  if (lower == "blue") return 1;
  if (lower == "yellow") return 2;
  if (lower == "red") return 3;
  return std::nullopt;
}

// The second modulo keeps negative sums in range: own colour 3 with home 2 gives 1, and a sum of
// -1 gives 3.
int homeColourIndex(int ownColour, int home) { return ((ownColour + home) % 4 + 4) % 4; }

bool canMove(int tokenIndex, int steps) {
  // Base is decided first because -1 would fail the path test below. On the path 50 + 6 = 56 is
  // allowed and 51 + 6 = 57 is refused.
  if (tokenIndex == kBaseIndex) return steps == 6;
  return tokenIndex >= 0 && tokenIndex + steps < kPathSquares;
}

int moveTarget(int tokenIndex, int steps) { return tokenIndex == kBaseIndex ? 0 : tokenIndex + steps; }

std::optional<int> numberModeMove(const std::vector<int>& playerMoves, int movesLeft) {
  // Checked before the cast, so the subtraction stays within 0 to 23: 24 moves left reads entry 0,
  // 1 reads entry 23.
  if (movesLeft < 1 || movesLeft > 24) return std::nullopt;
  const auto at = static_cast<std::size_t>(24 - movesLeft);
  if (at >= playerMoves.size()) return std::nullopt;
  return playerMoves[at];
}

namespace {

// One layout for a fixed token count; `xs` needs one entry per token, since it is indexed without
// a check.
struct Row {
  std::vector<float> xs;
  std::vector<float> ys;  // one per token, or one for all
  float scale;
};

std::optional<std::vector<TokenPlace>> homeLayout(const std::array<Row, 4>& rows, int n) {
  if (n < 1 || n > 4) return std::nullopt;
  const Row& row = rows[static_cast<std::size_t>(n - 1)];
  std::vector<TokenPlace> places;
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    places.push_back({row.xs[i], row.ys.size() == 1 ? row.ys[0] : row.ys[i], row.scale, 301 + k, std::nullopt});
  }
  return places;
}

}  // namespace

std::optional<std::vector<TokenPlace>> squareLayout(SquareKind kind, int n, int canvasOrder) {
  switch (kind) {
    case SquareKind::HomeGreenBlue:
      return homeLayout({Row{{0}, {-25}, 1.1f}, Row{{-10, 10}, {-25}, 0.8f}, Row{{-20, 0, 20}, {-15}, 0.7f},
                         Row{{-20, -7, 7, 20}, {-7}, 0.6f}},
                        n);
    case SquareKind::HomeRedYellow:
      return homeLayout({Row{{0}, {-20}, 1.1f}, Row{{-10, 10}, {-20}, 0.8f}, Row{{-20, 0, 20}, {-25}, 0.7f},
                         Row{{-20, -7, 7, 20}, {-25}, 0.6f}},
                        n);
    case SquareKind::Path: {
      static const std::array<Row, 7> rows = {Row{{0}, {-15}, 1.1f},
                                              Row{{-15, 15}, {-15}, 0.8f},
                                              Row{{-22, 0, 22}, {-15}, 0.7f},
                                              Row{{-27, -9, 9, 27}, {-15}, 0.6f},
                                              Row{{-34, -17, 0, 17, 34}, {-15}, 0.5f},
                                              Row{{-40, -24, -8, 8, 24, 40}, {-15}, 0.4f},
                                              Row{{-45, -30, -15, 0, 15, 30, 45}, {-15}, 0.35f}};
      if (n < 1 || n > 7) return std::nullopt;
      const Row& row = rows[static_cast<std::size_t>(n - 1)];
      std::vector<TokenPlace> places;
      for (int k = 0; k < n; ++k) {
        // Up to four tokens the square's order lifts them and their rings; more crowd at 301 + k.
        const bool lifted = n <= 4;
        // With 3 tokens and `canvasOrder` 10 the tokens get 311 to 313 and their rings 310 to 312;
        // with 5 tokens they get 301 to 305 and no ring order.
        places.push_back({row.xs[static_cast<std::size_t>(k)], -15, row.scale, (lifted ? canvasOrder : 0) + 301 + k,
                          lifted ? std::optional<int>(canvasOrder + 300 + k) : std::nullopt});
      }
      return places;
    }
  }
  return std::nullopt;
}

}  // namespace LudoClassic
