#pragma once
// The board's rules that need no scene: the colour of each home, the legal picks of a turn and the
// layout of the tokens that share a square. The board, the tokens and the turn rules use them.
//
// Rules:
// - Board colour index: green 0, blue 1, yellow 2, red 3, from a colour name in any letter case;
//   any other name gives none (the board keeps the scene's look). Home i shows colour (c + i) mod 4,
//   so home 0 always shows the own colour.
// - A token's index is -1 in base (CLASSIC only), 0 to 56 on its path (56 home). A base token may
//   leave only on a six, by one step to 0; a token on the path may move s steps when index + s < 57.
// - NUMBER: the turn's move number is `playerMoves[24 - movesLeft]`; a `movesLeft` outside 1 to 24,
//   or a list too short, gives none (the turn offers no token).
// - Square layout by the token count n: home squares 1 to 4, path squares 1 to 7; any other count
//   gives none (the tokens stay where they are).

#include <optional>
#include <string_view>
#include <vector>

namespace LudoClassic {

inline constexpr int kPathSquares = 57;
inline constexpr int kHomeIndex = 56;
inline constexpr int kBaseIndex = -1;

enum class BoardColour { green = 0, blue = 1, yellow = 2, red = 3 };

std::optional<int> boardColourIndex(std::string_view name);
int homeColourIndex(int ownColour, int home);

bool canMove(int tokenIndex, int steps);
// The square a move of `steps` ends on (a base token's six ends on 0).
int moveTarget(int tokenIndex, int steps);
std::optional<int> numberModeMove(const std::vector<int>& playerMoves, int movesLeft);

enum class SquareKind { HomeGreenBlue, HomeRedYellow, Path };

struct TokenPlace {
  float x = 0;
  float y = 0;
  float scale = 1;
  int order = 0;                    // the token's sorting order
  std::optional<int> markerOrder;   // its ring's and marker's, where the square sets them
};

// The places of tokens 0..n-1 on a square; `canvasOrder` is the square's base order (path squares).
std::optional<std::vector<TokenPlace>> squareLayout(SquareKind kind, int n, int canvasOrder = 0);

}  // namespace LudoClassic
