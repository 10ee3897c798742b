#pragma once
// Looks up the shared material of its trail renderer's material key when it starts and logs whether
// the renderer has a material; the renderer keeps its own either way.

#include <memory>

#include "tolvi/core/component.h"
#include "tolvi/ui/material.h"

namespace Slicewave {

class TrailMaterialLoader : public tolvi::core::Component {
 public:
  // The renderer's own material (the platform's trail renderer draws its colours, not a material).
  std::shared_ptr<tolvi::ui::Material> myMatirial;
  // The shared material found for it, when there is one.
  std::shared_ptr<tolvi::ui::Material> shared;

 protected:
  void onStart() override;
};

}  // namespace Slicewave
