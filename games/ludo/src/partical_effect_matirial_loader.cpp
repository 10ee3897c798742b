/*
 * Swaps an effect's own material for the shared one of the same base name, once, at start. Each
 * early return leaves the particle system's material untouched, and the log lines show how far the
 * lookup got.
 */
#include "partical_effect_matirial_loader.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"

namespace LudoClassic {

namespace {

std::string textOf(const std::shared_ptr<tolvi::ui::Material>& material) {
  return material != nullptr ? material->name + " (Material)" : "null";
}

}  // namespace

void ParticalEffectMatirialLoader::onStart() {
  if (myParticalsRendarer == nullptr) myParticalsRendarer = getComponent<tolvi::ui::ParticleSystem>();
  if (myParticalsRendarer == nullptr) {
    tolvi::core::logError("ParticalEffectMatirialLoader || " + object().name() + " has no particle effect");
    return;
  }
  myMatirial = myParticalsRendarer->material;
  tolvi::core::logInfo("material name " + textOf(myMatirial));
  const std::string full = myMatirial != nullptr ? myMatirial->name : std::string();
  // Without a blank, find gives npos and substr keeps the whole name: "Spark (Instance)" becomes
  // "Spark", while "Spark" stays as it is. An effect without a material asks for the empty name.
  const std::string name = full.substr(0, full.find(' '));
  auto* container = TolviSDK::AllResourceContainer::instance();
  std::shared_ptr<tolvi::ui::Material> shared = container != nullptr ? container->GetParticleMatirial(name) : nullptr;
  tolvi::core::logInfo("material name 1 " + textOf(shared));
  if (shared == nullptr) {
    tolvi::core::logInfo("DUZ || ParticalEffectMatirialLoader || Particle Material Not Found ==> " + name);
    return;
  }
  tolvi::core::logInfo("material name else 1 " + textOf(shared));
  myParticalsRendarer->material = shared;
  myMatirial = shared;
}

}  // namespace LudoClassic
