#pragma once
// The tile layout table: entry n - 1 places n tokens that share one tile (their offsets from the
// tile's centre, in child order, and the size every one of them takes). It comes from the scene.
//
// Rules: a tile with more tokens than the table has entries uses the last entry; a token past an
// entry's offsets takes its last offset.

#include <optional>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/ui/geometry.h"

namespace Quelvar::Chowka_Bara {

struct Temps {
  std::vector<tolvi::ui::Vec2> vectors;
  tolvi::ui::Vec2 size{100, 100};
};

class Temp : public tolvi::core::Component {
 public:
  std::vector<Temps> temps;

  // The entry for `count` tokens (at least 1); none when the table is empty.
  const Temps* entryFor(int count) const;
};

}  // namespace Quelvar::Chowka_Bara
