#pragma once
// Comparing a capture with a checked-in reference picture. With TOLVI_UPDATE_SCREENSHOTS set in
// the environment the capture is written as the new reference instead.

#include <cstddef>
#include <string>

#include "tolvi/image/image.h"

namespace tolvi::testkit {

struct PictureMatch {
  bool referenceWritten = false;  // TOLVI_UPDATE_SCREENSHOTS was set
  std::string problem;            // why nothing was compared (no reference, another size); empty when compared
  std::size_t pixels = 0;
  std::size_t pixelsOff = 0;  // pixels with a channel more than 24 off
  double meanDifference = 0;  // per channel

  // Glyph edges may differ a little between font rasteriser builds: a few pixels may be off.
  bool close() const { return problem.empty() && pixelsOff < pixels / 200 && meanDifference < 1.5; }
  std::string describe() const;
};

PictureMatch compareWithReference(const image::Image& shot, const std::string& reference);

// Half the size, each pixel the mean of a 2x2 block: references of full-screen captures stay small.
image::Image halved(const image::Image& full);

}  // namespace tolvi::testkit
