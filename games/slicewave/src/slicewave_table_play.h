#pragma once
// The play of the scene: the spawner's launches, freezing, the resume and the resets, the blade
// state the screens switch, and the result and rejoin sequences of the screens.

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
  void ResumeFrozenFruit() override;
  void ResumeFrozenBombs() override;
  tolvi::core::Routine GameOverDataSet(GameOverMain message) override;
  tolvi::core::Routine TieDataSet(TieResMain message) override;
  tolvi::core::Routine WinningDataSet(WinningRootMain message) override;
  tolvi::core::Routine SingleWinningDataSet(SingleWinnerMain message) override;
  tolvi::core::Routine RejoinDataSet(RejoinMain message) override;
};

}  // namespace Slicewave
