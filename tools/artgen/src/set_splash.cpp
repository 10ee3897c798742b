/*
 * Lists the platform splash and one per game; each game callback captures its own copy of the
 * loop's entry.
 */
#include "sets.h"
#include "splash.h"

namespace tolvi::artgen {

ArtSet splashSet(Fonts& fonts) {
  ArtSet set("splash");
  set.add("Splash", [=, &fonts] { return platformSplash(fonts); });
  for (const auto& game : gameSplashes()) set.add("Splash_" + std::string(game.key), [=, &fonts] { return gameSplash(fonts, game); });
  return set;
}

const SetRegistration kRegistration{"splash", splashSet};

}  // namespace tolvi::artgen
