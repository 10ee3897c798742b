#include "avatar.h"
#include "panels.h"
#include "sets.h"
#include "table.h"

namespace tolvi::artgen {

// Named as the Tambola scene asks for them.
ArtSet tambolaSet(Fonts& fonts) {
  ArtSet set("tambola");
  set.add("TableBG", [=, &fonts] { return tableBackground(fonts, 1920, 1080, palette::navy, "TAMBOLA"); });
  set.addSliced("HeaderBG", [=, &fonts] {
    return panel(480, 110, {palette::night.withAlpha(235), palette::night.withAlpha(235), palette::gold, 20, 2, true});
  });
  set.add("Ring", [=, &fonts] { return timerRing(300, palette::white); });
  set.add("RingTrack", [=, &fonts] { return frameRing(300, palette::white, 18); });
  return set;
}

const SetRegistration kRegistration{"tambola", tambolaSet};

}  // namespace tolvi::artgen
