/*
 * Sets up a one-shot burst on an object and adds a loader component that is pointed at the same
 * particle system and told what to log when the material is not found.
 */
#include "yahtzee_particle_effects.h"

#include "tolvi/shell/resource_loaders.h"
#include "tolvi/ui/material.h"

namespace Yahtzee {

tolvi::ui::ParticleSystem* addParticleBurst(tolvi::core::Object* on, const std::string& material, tolvi::core::Color colour,
                                            int count, float speed) {
  // No object means no burst, and the caller gets null back.
  if (on == nullptr) return nullptr;
  auto* particles = on->addComponent<tolvi::ui::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.8f;
  particles->main.startLifetime = 0.8f;
  particles->main.startSpeed = speed;
  particles->main.startSize = 14;
  particles->main.startColor = colour;
  // The rate is zero, so the burst at time 0 is the whole emission: count 30 gives 30 particles at
  // once.
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, count}};
  particles->shape.kind = tolvi::ui::ParticleSystem::Shape::Kind::Circle;
  particles->shape.radius = 20;
  // Named as an instance of the shared material: the loader asks for the name before the blank.
  particles->material = tolvi::ui::Material::make(material + " (Instance)");
  auto* loader = on->addComponent<TolviSDK::ParticalEffectMatirialLoader>();
  loader->myParticalsRendarer = particles;
  loader->notFoundLog = kParticleMaterialMissing;
  return particles;
}

}  // namespace Yahtzee
