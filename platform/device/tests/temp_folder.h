#pragma once
// A fresh folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>

#include "tolvi/testkit/temp_folder.h"

namespace tolvi::device::testing {

class TempFolderTest : public ::testing::Test {
 protected:
  testkit::TempFolder folder_{"device"};
  std::filesystem::path dir_ = folder_.path();
};

}  // namespace tolvi::device::testing
