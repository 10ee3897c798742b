#pragma once
// Puts the shared resource bundle's particle material on an effect when it starts: the effect's
// own material's name up to its first blank is asked of the shell's resource container. With no
// such material (no bundle, or none of that name) the effect keeps its own material, so it still
// draws. The platform has no shaders, so there is no shader to look up again.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/material.h"

namespace LudoClassic {

class ParticalEffectMatirialLoader : public tolvi::core::Component {
 public:
  tolvi::ui::ParticleSystem* myParticalsRendarer = nullptr;
  std::shared_ptr<tolvi::ui::Material> myMatirial;

 protected:
  void onStart() override;
};

}  // namespace LudoClassic
