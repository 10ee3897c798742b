#pragma once
// The path of one home: the 57 squares a token of the home walks, in order (0 the start square,
// 56 the last). The squares of the common track stand in every home's path, each at that home's
// own index.

#include <vector>

#include "ludo_numbers_box_property.h"
#include "tolvi/core/component.h"

namespace LudoClassic {

enum class COLOR { red = 0, green = 1, yellow = 2, blue = 3 };

class LudoNumbersPlayerHome : public tolvi::core::Component {
 public:
  std::vector<LudoNumbersBoxProperty*> way_Point;
  int playerIndex = 0;
  COLOR color = COLOR::red;

  // The square at a path index; none outside the path.
  LudoNumbersBoxProperty* square(int index) const {
    if (index < 0 || index >= static_cast<int>(way_Point.size())) return nullptr;
    return way_Point[static_cast<std::size_t>(index)];
  }
};

}  // namespace LudoClassic
