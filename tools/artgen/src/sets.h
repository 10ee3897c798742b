#pragma once
// The picture sets the generator writes, each a folder the bundle descriptions take from by name.

#include "art_set.h"
#include "text.h"

#include <string_view>
#include <vector>

namespace tolvi::artgen {

ArtSet cardsSet(Fonts& fonts);      // the 52 faces named by card code ("S-1" … "D-13"), back, highlight
ArtSet commonSet(Fonts& fonts);     // avatar, chips, coins, buttons, panels, popups, icons
ArtSet callBreakSet(Fonts& fonts);  // the Call Break table's own pictures
ArtSet splashSet(Fonts& fonts);     // the platform splash and one splash per game
ArtSet particlesSet(Fonts& fonts);  // the textures of the shared materials

struct SetMaker {
  std::string_view name;
  ArtSet (*make)(Fonts&);
};

const std::vector<SetMaker>& allSets();

}  // namespace tolvi::artgen
