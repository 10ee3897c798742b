/*
 * Replaces a particle system's material at start, leaving it untouched when the particle system,
 * the container or a matching material is absent.
 */
#include "poker_partical_effect_matirial_loader.h"

#include <string>

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"

namespace Merge_Poker {

void ParticalEffectMatirialLoader::onStart() {
  if (!myParticalsRendarer) myParticalsRendarer = getComponent<tolvi::ui::ParticleSystem>();
  if (!myParticalsRendarer) return;
  myMatirial = myParticalsRendarer->material;
  const std::string full = myMatirial != nullptr ? myMatirial->name : std::string();
  // "Glow (Instance)" gives "Glow"; without a blank, find returns npos and substr keeps the whole
  // name.
  const std::string name = full.substr(0, full.find(' '));
  auto* container = TolviSDK::AllResourceContainer::instance();
  std::shared_ptr<tolvi::ui::Material> shared = container != nullptr ? container->GetParticleMatirial(name) : nullptr;
  if (shared == nullptr) {
    tolvi::core::logWarning("Poker_Texas || ParticalEffectMatirialLoader || Particle Material Not Found ==> " + name);
    return;
  }
  myParticalsRendarer->material = shared;
  // Keeps the field in step with what the effect now draws.
  myMatirial = shared;
}

}  // namespace Merge_Poker
