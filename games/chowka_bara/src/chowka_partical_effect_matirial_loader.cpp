/*
 * When the component starts, it looks up a shared material by name for one particle system, and
 * each failed lookup leaves the current material in use.
 */
#include "chowka_partical_effect_matirial_loader.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"

namespace Quelvar::Chowka_Bara {

void ParticalEffectMatirialLoader::onStart() {
  if (myParticalsRendarer == nullptr) myParticalsRendarer = getComponent<tolvi::ui::ParticleSystem>();
  if (myParticalsRendarer == nullptr || !myParticalsRendarer->material) return;
  const std::string& full = myParticalsRendarer->material->name;
  // With no blank, find returns npos and substr keeps the whole name; "Smoke (Copy)" is looked up
  // as "Smoke".
  const std::string name = full.substr(0, full.find(' '));
  auto* container = TolviSDK::AllResourceContainer::instance();
  myMatirial = container != nullptr ? container->GetParticleMatirial(name) : nullptr;
  if (!myMatirial) {
    tolvi::core::logInfo("ParticalEffectMatirialLoader || no shared material " + name + ", the own one stays");
    return;
  }
  myParticalsRendarer->material = myMatirial;
}

}  // namespace Quelvar::Chowka_Bara
