#pragma once

#include <cstdint>

namespace tolvi::core {

// What one frame knows of time. Deltas may be 0 (headless, time scale 0): guard 1/delta.
struct FrameTime {
  std::uint64_t frame = 0;
  double deltaGame = 0;
  double deltaReal = 0;
  double gameTime = 0;
  double realTime = 0;
};

}  // namespace tolvi::core
