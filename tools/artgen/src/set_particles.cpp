/*
 * Lists three particle textures by name, each drawn on request at a fixed size without fonts or
 * shared state.
 */
#include "particles.h"
#include "sets.h"

namespace tolvi::artgen {

ArtSet particlesSet(Fonts&) {
  ArtSet set("particles");
  set.add("GlowTex", [] { return softGlow(64); });
  set.add("SparkleTex", [] { return sparkle(64); });
  set.add("TrailTex", [] { return trailStrip(128, 32); });
  return set;
}

const SetRegistration kRegistration{"particles", particlesSet};

}  // namespace tolvi::artgen
