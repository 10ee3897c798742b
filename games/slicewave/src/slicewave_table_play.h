#pragma once
// The play of the scene: the spawner's launches, freezing and resets, and the blade state the
// screens switch. The result and rejoin sequences are still the logging ones of `IdlePlay`.

#include "slicewave_play.h"

namespace Slicewave {

class TablePlay : public IdlePlay {
 public:
  void CopyFruits(const std::vector<std::string>& names) override;
  void SpawnServerFruit(const std::vector<int>& fruits, const std::vector<int>& spawnPoints) override;
  void FreezeAllFruit() override;
  void DestroyAllInAir() override;
  void SetSpawn(bool on) override;
  void SetBlade(bool on) override;
  void CloseCutWindow() override;
  void ResetForScreens() override;
  void HideStrike() override;
  void EnableBladeInput() override;
  void ResetAllGame() override;
};

}  // namespace Slicewave
