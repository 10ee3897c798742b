#pragma once
// Swaps the particle system's material for the one of the same name in the shared resource bundle
// when it starts; without one (no bundle, or no such material) it logs the name and keeps its own.
// The name is the material's up to its first blank.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/material.h"

namespace Quelvar::Chowka_Bara {

class ParticalEffectMatirialLoader : public tolvi::core::Component {
 public:
  tolvi::ui::ParticleSystem* myParticalsRendarer = nullptr;
  std::shared_ptr<tolvi::ui::Material> myMatirial;

 protected:
  void onStart() override;
};

}  // namespace Quelvar::Chowka_Bara
