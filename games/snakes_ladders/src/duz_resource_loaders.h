#pragma once
// The two shared-resource loaders of the scene: when they start they swap their element's
// material or font for the same-named one of the shared resource bundle (the shell's resource
// container), keeping their own when the bundle has none (logged).

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/material.h"

namespace DUZ_MARLO_TOLVI {

// On a particle effect: the material named by its own material's name up to the first blank.
class ParticalEffectMatirialLoader : public tolvi::core::Component {
 public:
  tolvi::ui::ParticleSystem* myParticalsRendarer = nullptr;
  std::shared_ptr<tolvi::ui::Material> myMatirial;

 protected:
  void onStart() override;
};

// On a text: the font asset of its font's name.
class TextMeshShaderLoader : public tolvi::core::Component {
 public:
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

}  // namespace DUZ_MARLO_TOLVI
