#pragma once
// Splash images, 1920x1080: the platform's own and one per game, each with the game's emblem,
// its title and the platform's name. The loading text is not drawn in: the shell animates it.

#include "canvas.h"
#include "emblems.h"
#include "text.h"

#include <string_view>
#include <vector>

namespace tolvi::artgen {

inline constexpr int kSplashWidth = 1920;
inline constexpr int kSplashHeight = 1080;

struct GameSplash {
  std::string_view key;    // the picture is named "Splash_" + key
  std::string_view title;  // printed on it
  Color hue;
  Emblem emblem;
};

// The seventeen games, in the order the boot scene's splash list keeps them.
const std::vector<GameSplash>& gameSplashes();

Canvas platformSplash(Fonts& fonts);
Canvas gameSplash(Fonts& fonts, const GameSplash& game);

}  // namespace tolvi::artgen
