#pragma once
// The two loaders that put the shared resource bundle's fonts and particle materials on a scene's
// own elements when they start (AllResourceContainer): a game adds them to its texts and particle
// systems. What the container does not have is logged by name and the element keeps its own.
//
// Rules:
// - A text asks for the font named like its current one (or `myFontAssetName` when set).
// - A particle system asks for the material named like its own up to the first blank
//   ("Sparkle (Instance)" asks for "Sparkle").
// - Our engine has no shaders: the shader found again by name has no counterpart.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/material.h"

namespace TolviSDK {

class TextMeshShaderLoader : public tolvi::core::Component {
 public:
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

class ParticalEffectMatirialLoader : public tolvi::core::Component {
 public:
  tolvi::ui::ParticleSystem* myParticalsRendarer = nullptr;
  std::shared_ptr<tolvi::ui::Material> myMatirial;
  // A game's own wording of the miss, followed by the name; empty: the shell's line.
  std::string notFoundLog;

 protected:
  void onStart() override;
};

}  // namespace TolviSDK
