#pragma once
// The scene's particle bursts (the bonus rings, the bonus banner, the win confetti): a burst that
// plays when its object is shown, on the shared resource bundle's material of its name when the
// shell has it (the shell's loader), else on its own.

#include <string>

#include "tolvi/core/math.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/effects.h"

namespace Yahtzee {

inline constexpr const char* kParticleMaterialMissing = "DUZ || ParticalEffectMatirialLoader || Particle Material Not Found ==> ";

tolvi::ui::ParticleSystem* addParticleBurst(tolvi::core::Object* on, const std::string& material, tolvi::core::Color colour,
                                            int count, float speed);

}  // namespace Yahtzee
