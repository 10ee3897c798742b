#pragma once
// The picture sets the generator writes, each a folder the bundle descriptions take from by name:
// cards (the 52 faces "S-1" … "D-13", back, highlight), common (avatar, chips, coins, buttons,
// panels, popups, icons), splash (the platform splash and one per game), particles (the textures of
// the shared materials) and one set per game.

#include "art_set.h"
#include "text.h"

#include <string_view>
#include <vector>

namespace tolvi::artgen {

struct SetMaker {
  std::string_view name;
  ArtSet (*make)(Fonts&);
};

// Every registered set, ordered by name.
const std::vector<SetMaker>& allSets();

// A set registers itself in its own file, so a new game's pictures edit no shared list:
//   const SetRegistration kRegistration{"callbreak", callBreakSet};
struct SetRegistration {
  SetRegistration(std::string_view name, ArtSet (*make)(Fonts&));
};

}  // namespace tolvi::artgen
