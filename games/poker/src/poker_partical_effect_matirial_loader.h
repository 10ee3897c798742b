#pragma once
// The material of a particle effect from the shared resource bundle: when it starts it looks up
// the effect's material by its name up to the first blank (a copy made at run time carries a
// suffix) and puts the shared one on the effect; without one it logs and keeps its own.

#include <memory>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/effects.h"

namespace Merge_Poker {

class ParticalEffectMatirialLoader : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::ParticleSystem> myParticalsRendarer;
  std::shared_ptr<tolvi::ui::Material> myMatirial;

 protected:
  void onStart() override;
};

}  // namespace Merge_Poker
