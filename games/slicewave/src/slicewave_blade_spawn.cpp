#include "slicewave_blade_spawn.h"

namespace Slicewave {

void BladeSpawn::ResetAllGame() {
  lifeUpdate = 0;
  isBlade = false;
  isFruitCollectionOn = false;
}

}  // namespace Slicewave
