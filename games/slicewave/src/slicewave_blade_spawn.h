#pragma once
// The blade input's state the launches and the screens read: whether blades are live and the
// local miss count (after the third miss nothing more is thrown at this client).

#include "tolvi/core/single_component.h"

namespace Slicewave {

class BladeSpawn : public tolvi::core::SingleComponent<BladeSpawn, tolvi::core::InstancePolicy::LastWins> {
 public:
  static BladeSpawn* instance() { return current(); }

  bool isBlade = false;
  int lifeUpdate = 0;
  bool isFruitCollectionOn = false;

  // The reset hub's member.
  void ResetAllGame();
};

}  // namespace Slicewave
