#pragma once
// Colours the board once, when the scene wakes, so that the own colour always sits at home 0:
// the preference "selectedColor" takes the host's token colour, and home i shows board colour
// (c + i) mod 4 (green 0, blue 1, yellow 2, red 3). An unknown colour leaves the scene's look.

#include <array>
#include <vector>

#include "coockie_movement.h"
#include "ludo_numbers_player_home.h"
#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"

namespace LudoClassic {

class BoardManager : public tolvi::core::Component {
 public:
  // Board colour index → colour.
  std::array<tolvi::core::Color, 4> colours{tolvi::core::Color::rgb8(46, 170, 96), tolvi::core::Color::rgb8(52, 120, 220),
                                            tolvi::core::Color::rgb8(240, 196, 40), tolvi::core::Color::rgb8(214, 69, 69)};
  // Per home: the pictures that take the home's colour, and its tokens (both sets).
  std::array<std::vector<tolvi::ui::Image*>, 4> homeImages;
  std::array<std::vector<CoockieMovement*>, 4> homeTokens;
  // Per home: its path, whose colour name the home line's blink takes.
  std::array<LudoNumbersPlayerHome*, 4> homes{};

  // Run once the lists are filled, before the connection opens.
  void ColourFromPreference();
  void CheckColor(std::string_view color);
  void ChangeBordColor(int colorIndex);
  // The own colour index the board was coloured with; -1 when the scene's look stayed.
  int ownColour = -1;

};

}  // namespace LudoClassic
