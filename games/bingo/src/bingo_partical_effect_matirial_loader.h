#pragma once
// Sets its particle system's own material again when it starts (it asks the shell for nothing);
// without a material it logs and stops.

#include <memory>

#include "tolvi/core/component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/material.h"

namespace Bingo {

class ParticalEffectMatirialLoader : public tolvi::core::Component {
 public:
  tolvi::ui::ParticleSystem* myParticalsRendarer = nullptr;
  std::shared_ptr<tolvi::ui::Material> myMatirial;

 protected:
  void onStart() override;
};

}  // namespace Bingo
