/*
 * Compares a captured picture with a stored PNG, or rewrites that PNG when the update variable is
 * set. A comparison that cannot be made fills problem, which describe prefers over the figures;
 * otherwise the result carries the count of differing pixels and the mean difference. halved
 * shrinks a picture to half its size by averaging.
 */
#include "tolvi/testkit/reference_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace tolvi::testkit {

std::string PictureMatch::describe() const {
  if (!problem.empty()) return problem;
  return std::to_string(pixelsOff) + " of " + std::to_string(pixels) + " pixels off by more than 24, mean difference " +
         std::to_string(meanDifference);
}

PictureMatch compareWithReference(const image::Image& shot, const std::string& reference) {
  PictureMatch match;
  if (std::getenv("TOLVI_UPDATE_SCREENSHOTS") != nullptr) {
    match.referenceWritten = image::writePng(shot, reference);
    if (!match.referenceWritten) match.problem = "could not write " + reference;
    return match;
  }
  std::ifstream in(reference, std::ios::binary);
  if (!in) {
    match.problem = "missing " + reference + " (run with TOLVI_UPDATE_SCREENSHOTS=1)";
    return match;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto want = image::decode(bytes);
  if (!want) {
    match.problem = reference + " is no picture";
    return match;
  }
  // The loop below indexes both buffers with one offset, so their sizes must agree first.
  if (want->width != shot.width || want->height != shot.height || want->rgba.size() != shot.rgba.size()) {
    match.problem = "the capture is " + std::to_string(shot.width) + "x" + std::to_string(shot.height) + ", the reference " +
                    std::to_string(want->width) + "x" + std::to_string(want->height);
    return match;
  }
  double total = 0;
  // A pixel is judged by its worst channel, alpha included: a difference of 24 passes, 25 counts.
  // The mean runs over channels, so one channel off by 40 in a two-pixel picture gives 40 / 8 = 5.
  for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
    int worst = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const int d = std::abs(int(shot.rgba[i + k]) - int(want->rgba[i + k]));
      worst = std::max(worst, d);
      total += d;
    }
    if (worst > 24) ++match.pixelsOff;
  }
  match.pixels = shot.rgba.size() / 4;
  match.meanDifference = shot.rgba.empty() ? 0 : total / static_cast<double>(shot.rgba.size());
  return match;
}

// An odd last row or column is dropped: a width of 5 becomes 2.
image::Image halved(const image::Image& full) {
  image::Image half(full.width / 2, full.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int k = 0; k < 4; ++k) {
        const int sum = full.pixel(2 * x, 2 * y)[k] + full.pixel(2 * x + 1, 2 * y)[k] + full.pixel(2 * x, 2 * y + 1)[k] +
                        full.pixel(2 * x + 1, 2 * y + 1)[k];
        // Adding 2 rounds to nearest: a sum of 7 gives 2, where plain division gives 1.
        half.pixel(x, y)[k] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace tolvi::testkit
