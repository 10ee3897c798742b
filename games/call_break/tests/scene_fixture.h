#pragma once
// A fresh engine per test with the run's device (its persistent data folder in a temporary
// folder of the test) and the preference store in that folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"

namespace MarloGamesCallBreak::testing {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest()
      : dir_(std::filesystem::path(::testing::TempDir()) /
             ("callbreak-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    tolvi::device::DeviceConfig config;
    config.dataDir = dir_;
    config.uniqueId = "0123456789abcdef0123456789abcdef";
    device_ = std::make_unique<tolvi::device::Device>(config);
    tolvi::device::Device::setCurrent(device_.get());
    store_ = std::make_unique<tolvi::prefs::Store>(dir_ / "prefs.sqlite");
    tolvi::prefs::Store::setCurrent(store_.get());
  }
  ~SceneTest() override {
    tolvi::prefs::Store::setCurrent(nullptr);
    store_.reset();
    tolvi::device::Device::setCurrent(nullptr);
    tolvi::core::Log::clearSecrets();
    std::filesystem::remove_all(dir_);
  }

  const std::filesystem::path& dataFolder() const { return dir_; }
  tolvi::prefs::Store& prefs() { return *store_; }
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
  std::filesystem::path dir_;
  std::unique_ptr<tolvi::device::Device> device_;
  std::unique_ptr<tolvi::prefs::Store> store_;
};

}  // namespace MarloGamesCallBreak::testing
