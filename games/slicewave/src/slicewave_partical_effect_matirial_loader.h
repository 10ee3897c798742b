#pragma once
// Gives its particle system the shared material of its material's key when it starts; without
// one it logs the key and the system keeps its own.

#include <memory>

#include "tolvi/core/component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/material.h"

namespace Slicewave {

class ParticalEffectMatirialLoader : public tolvi::core::Component {
 public:
  tolvi::ui::ParticleSystem* myParticalsRendarer = nullptr;
  std::shared_ptr<tolvi::ui::Material> myMatirial;

 protected:
  void onStart() override;
};

}  // namespace Slicewave
