#pragma once
// What the screens and the network side ask of the play (the fruit and bombs in the air, the
// blades and the cut window, the result and rejoin sequences): one narrow interface, so the
// network side is tested against a recording play and the scene runs with whichever play it has.

#include <string>
#include <vector>

#include "slicewave_message_records.h"
#include "tolvi/core/routine.h"

namespace Slicewave {

class SlicewavePlay {
 public:
  virtual ~SlicewavePlay() = default;

  // "DEFAULT_FRUITS": the templates by name, in the server's order.
  virtual void CopyFruits(const std::vector<std::string>& names) = 0;
  // "RANDOM_FRUITS" and "RANDOM_FRUITS_SINGLE": fruit indexes and spawn points, pairwise.
  virtual void SpawnServerFruit(const std::vector<int>& fruits, const std::vector<int>& spawnPoints) = 0;
  // Everything in the air stops; copies of both lists are kept for the resume.
  virtual void FreezeAllFruit() = 0;
  // A new match: every fruit and bomb in the air destroyed, the lists and their frozen copies empty.
  virtual void DestroyAllInAir() = 0;

  // Launches counted as misses (`Spawner.isSpawn`).
  virtual void SetSpawn(bool on) = 0;
  // Blades live (`BladeSpawn.isBlade`).
  virtual void SetBlade(bool on) = 0;
  // The cut window ends (`BladeSpawn.isFruitCollectionOn` false).
  virtual void CloseCutWindow() = 0;
  // The screens' reset: the cut window and the blades off, `lifeUpdate` 0, `tempCol` off.
  virtual void ResetForScreens() = 0;
  // The bomb flash begins to fade: the struck bomb and its rays hidden.
  virtual void HideStrike() = 0;
  // The bomb flash has faded: blade input back on.
  virtual void EnableBladeInput() = 0;
  // The reset hub's members of the spawner and the blades.
  virtual void ResetAllGame() = 0;
  // The resume countdown's end: the frozen fruit (`UIManager.oldFruitList`), or the frozen bombs,
  // fly on; rising ones get a push along their launch direction. The list is emptied.
  virtual void ResumeFrozenFruit() = 0;
  virtual void ResumeFrozenBombs() = 0;

  // The result and rejoin sequences, run as routines the receiver owns.
  virtual tolvi::core::Routine GameOverDataSet(GameOverMain message) = 0;
  virtual tolvi::core::Routine TieDataSet(TieResMain message) = 0;
  virtual tolvi::core::Routine WinningDataSet(WinningRootMain message) = 0;
  virtual tolvi::core::Routine SingleWinningDataSet(SingleWinnerMain message) = 0;
  virtual tolvi::core::Routine RejoinDataSet(RejoinMain message) = 0;
};

// The play of a scene that has no fruit yet: it logs what it is asked and launches nothing.
class IdlePlay : public SlicewavePlay {
 public:
  void CopyFruits(const std::vector<std::string>& names) override;
  void SpawnServerFruit(const std::vector<int>& fruits, const std::vector<int>& spawnPoints) override;
  void FreezeAllFruit() override {}
  void DestroyAllInAir() override {}
  void SetSpawn(bool) override {}
  void SetBlade(bool) override {}
  void CloseCutWindow() override {}
  void ResetForScreens() override {}
  void HideStrike() override {}
  void EnableBladeInput() override {}
  void ResetAllGame() override {}
  void ResumeFrozenFruit() override {}
  void ResumeFrozenBombs() override {}
  tolvi::core::Routine GameOverDataSet(GameOverMain message) override;
  tolvi::core::Routine TieDataSet(TieResMain message) override;
  tolvi::core::Routine WinningDataSet(WinningRootMain message) override;
  tolvi::core::Routine SingleWinningDataSet(SingleWinnerMain message) override;
  tolvi::core::Routine RejoinDataSet(RejoinMain message) override;
};

}  // namespace Slicewave
