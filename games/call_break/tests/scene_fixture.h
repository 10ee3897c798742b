#pragma once
// A fresh engine per test with the run's device (its persistent data folder in a temporary
// folder of the test) and the preference store in that folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tolvi/core/engine.h"
#include "tolvi/testkit/world_scope.h"

namespace MarloGamesCallBreak::testing {

class SceneTest : public ::testing::Test {
 protected:
  std::filesystem::path dataFolder() const { return scope_.data(); }
  tolvi::prefs::Store& prefs() { return scope_.store; }
  // The whole file, or nothing when it does not exist.
  std::optional<std::string> fileText(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }

  tolvi::core::Engine engine;

 private:
  tolvi::testkit::WorldScope scope_{engine};
};

}  // namespace MarloGamesCallBreak::testing
