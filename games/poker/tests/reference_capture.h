#pragma once
// A headless capture of the drawn scene at half size compared with its checked-in picture under
// tests/data (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew; TOLVI_KEEP_CAPTURE=FILE keeps the
// capture).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tolvi/image/image.h"
#include "tolvi/testkit/reference_picture.h"
#include "tolvi/ui/driver.h"

namespace Merge_Poker::testing {

// True when the reference was written instead of compared (the caller skips the rest).
inline bool compareCapture(tolvi::ui::Driver& driver, const std::string& file) {
  const tolvi::image::Image shot = tolvi::testkit::halved(driver.capture());
  EXPECT_EQ(shot.width, 960);
  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/games/poker/tests/data/" + file;
  const auto match = tolvi::testkit::compareWithReference(shot, reference);
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
  if (!match.referenceWritten) {
    EXPECT_TRUE(match.close()) << file << ": " << match.describe();
  }
  return match.referenceWritten;
}

}  // namespace Merge_Poker::testing
