/*
 * Supplies the parts of the idle play that log: the two direct calls report how many entries they
 * got, and the five sequences share one coroutine that logs a name and ends without waiting.
 */
#include "slicewave_play.h"

#include "tolvi/core/log.h"

namespace Slicewave {

namespace core = tolvi::core;

namespace {

// The text is taken by value because the coroutine's frame must own it; a reference to a caller's
// temporary could dangle once the call returns.
core::Routine logOnly(std::string what) {
  core::logInfo("Slicewave || " + what + " || no play in this scene");
  co_return;
}

}  // namespace

void IdlePlay::CopyFruits(const std::vector<std::string>& names) {
  core::logInfo("Slicewave || CopyFruits || " + std::to_string(names.size()) + " templates || no play in this scene");
}

void IdlePlay::SpawnServerFruit(const std::vector<int>& fruits, const std::vector<int>&) {
  core::logInfo("Slicewave || SpawnServerFruit || " + std::to_string(fruits.size()) + " || no play in this scene");
}

core::Routine IdlePlay::GameOverDataSet(GameOverMain) { return logOnly("GameOverDataSet"); }
core::Routine IdlePlay::TieDataSet(TieResMain) { return logOnly("TieDataSet"); }
core::Routine IdlePlay::WinningDataSet(WinningRootMain) { return logOnly("WinningDataSet"); }
core::Routine IdlePlay::SingleWinningDataSet(SingleWinnerMain) { return logOnly("SingleWinningDataSet"); }
core::Routine IdlePlay::RejoinDataSet(RejoinMain) { return logOnly("RejoinDataSet"); }

}  // namespace Slicewave
