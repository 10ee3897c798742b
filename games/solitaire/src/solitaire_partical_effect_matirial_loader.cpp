/*
 * On start, looks up the particle system on its own object and keeps its material; a missing
 * system and a missing material lead to the same warning.
 */
#include "solitaire_partical_effect_matirial_loader.h"

#include "tolvi/core/log.h"
#include "tolvi/core/object.h"

namespace Solitaire {

void ParticalEffectMatirialLoader::onStart() {
  myParticalsRendarer = getComponent<tolvi::ui::ParticleSystem>();
  myMatirial = myParticalsRendarer != nullptr ? myParticalsRendarer->material : nullptr;
  if (!myMatirial) {
    tolvi::core::logWarning("Solitaire || ParticalEffectMatirialLoader || Particle Material Not Found ==> ");
    return;
  }
  myParticalsRendarer->material = myMatirial;
}

}  // namespace Solitaire
