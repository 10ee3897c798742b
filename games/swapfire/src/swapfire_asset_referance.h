#pragma once
// Pictures the panels fall back on: the picture of a panel without a player.

#include <memory>

#include "tolvi/core/single_component.h"
#include "tolvi/ui/sprite.h"

namespace Swapfire {

class Swapfire_AssetReferance
    : public tolvi::core::SingleComponent<Swapfire_AssetReferance, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static Swapfire_AssetReferance* instance() { return current(); }

  std::shared_ptr<tolvi::ui::Sprite> emptyProfilePic;
};

}  // namespace Swapfire
