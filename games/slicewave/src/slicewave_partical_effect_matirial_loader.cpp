/*
 * Cuts the name of the particle system's material down to a key and puts the shared material found
 * under it in place of the old one. Without a particle system nothing is looked up or logged.
 */
#include "slicewave_partical_effect_matirial_loader.h"

#include "slicewave_resource_lookup.h"
#include "tolvi/core/log.h"

namespace Slicewave {

void ParticalEffectMatirialLoader::onStart() {
  if (myParticalsRendarer == nullptr) myParticalsRendarer = getComponent<tolvi::ui::ParticleSystem>();
  if (myParticalsRendarer == nullptr) return;
  const std::string key = materialKey(myParticalsRendarer->material ? myParticalsRendarer->material->name : "");
  auto shared = sharedMaterial(key);
  if (!shared) {
    tolvi::core::logInfo("Slicewave || ParticalEffectMatirialLoader || Particle Material Not Found ==> " + key);
    return;
  }
  myMatirial = shared;
  myParticalsRendarer->material = shared;
}

}  // namespace Slicewave
