/*
 * Turns each call the table makes into one line of text in `calls`, in call order, so a test can
 * compare the whole exchange or look for a single line. The five data-set routines share one
 * coroutine, `sequence`, which logs its line, waits for `release`, and then adds to
 * `sequencesEnded`. Lines are matched whole, so their spelling and spacing are part of what tests
 * rely on. One `release` lets go every routine waiting at that time, and later ones too while it
 * stays true.
 */
#pragma once
// A play that records what the table asks of it, as "Name args" lines; its result and rejoin
// routines record their start and then wait until `release` (so a test sees who owns them).

#include <algorithm>
#include <string>
#include <vector>

#include "slicewave_play.h"
#include "tolvi/core/routine.h"

namespace Slicewave::testing {

class RecordingPlay : public SlicewavePlay {
 public:
  std::vector<std::string> calls;
  bool release = false;
  // Counts routines that got past the wait. One stopped while waiting has its line in `calls` but
  // adds nothing here.
  int sequencesEnded = 0;

  bool called(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
  std::size_t count(const std::string& line) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), line));
  }

  void CopyFruits(const std::vector<std::string>& names) override { calls.push_back("CopyFruits " + joined(names)); }
  void SpawnServerFruit(const std::vector<int>& fruits, const std::vector<int>& points) override {
    calls.push_back("SpawnServerFruit " + joined(fruits) + " / " + joined(points));
  }
  void FreezeAllFruit() override { calls.push_back("FreezeAllFruit"); }
  void DestroyAllInAir() override { calls.push_back("DestroyAllInAir"); }
  void SetSpawn(bool on) override { calls.push_back(std::string("SetSpawn ") + (on ? "on" : "off")); }
  void SetBlade(bool on) override { calls.push_back(std::string("SetBlade ") + (on ? "on" : "off")); }
  void CloseCutWindow() override { calls.push_back("CloseCutWindow"); }
  void ResetForScreens() override { calls.push_back("ResetForScreens"); }
  void HideStrike() override { calls.push_back("HideStrike"); }
  void EnableBladeInput() override { calls.push_back("EnableBladeInput"); }
  void ResetAllGame() override { calls.push_back("ResetAllGame"); }
  void ResumeFrozenFruit() override { calls.push_back("ResumeFrozenFruit"); }
  void ResumeFrozenBombs() override { calls.push_back("ResumeFrozenBombs"); }
  tolvi::core::Routine GameOverDataSet(GameOverMain m) override {
    return sequence("GameOverDataSet " + std::to_string(m.data.final_score));
  }
  tolvi::core::Routine TieDataSet(TieResMain m) override {
    return sequence("TieDataSet " + std::to_string(m.data.playerDetails.size()));
  }
  tolvi::core::Routine WinningDataSet(WinningRootMain m) override { return sequence("WinningDataSet " + m.data.userId.str()); }
  tolvi::core::Routine SingleWinningDataSet(SingleWinnerMain m) override {
    return sequence("SingleWinningDataSet " + m.data.message.str());
  }
  tolvi::core::Routine RejoinDataSet(RejoinMain m) override {
    return sequence("RejoinDataSet " + m.data.rejoinData.state.str() + " " + std::to_string(m.data.rejoinData.life));
  }

 private:
  // `line` is taken by value so the coroutine's frame owns it across the wait. The wait's lambda
  // holds `this`, so the play must outlive its waiting routines.
  tolvi::core::Routine sequence(std::string line) {
    calls.push_back(line);
    co_await tolvi::core::wait::until([this] { return release; });
    ++sequencesEnded;
  }
  template <class T>
  static std::string joined(const std::vector<T>& values) {
    std::string out;
    for (const auto& v : values) {
      if (!out.empty()) out += ",";
      // Must be `if constexpr`: `std::to_string` has no overload for strings, so a plain `if`
      // would not compile.
      if constexpr (std::is_same_v<T, std::string>) {
        out += v;
      } else {
        out += std::to_string(v);
      }
    }
    return out;
  }
};

}  // namespace Slicewave::testing
