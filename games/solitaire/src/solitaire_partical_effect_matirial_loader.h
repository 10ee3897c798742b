#pragma once
// Sets its particle system's own material again when it starts (no shader is looked up: the
// platform draws without one); without a material it logs and stops.

#include <memory>

#include "tolvi/core/component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/material.h"

namespace Solitaire {

class ParticalEffectMatirialLoader : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "ParticalEffectMatirialLoader"; }
  tolvi::ui::ParticleSystem* myParticalsRendarer = nullptr;
  std::shared_ptr<tolvi::ui::Material> myMatirial;

 protected:
  void onStart() override;
};

}  // namespace Solitaire
