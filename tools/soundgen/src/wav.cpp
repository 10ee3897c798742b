/*
 * Builds a whole WAV file in memory: the sample count fixes both size fields up front, so the
 * 44-byte header and then the samples are simply appended in file order.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tolvi::soundgen {
namespace {

// Lowest byte first, as RIFF requires: put(b, 0x1234, 2) appends 0x34, then 0x12.
void put(std::vector<std::uint8_t>& b, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void tag(std::vector<std::uint8_t>& b, std::string_view t) { b.insert(b.end(), t.begin(), t.end()); }

}  // namespace

std::vector<std::uint8_t> encodeWav(const Samples& samples, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  tag(b, "RIFF");
  put(b, 36 + dataBytes, 4);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put(b, 16, 4);
  put(b, 1, 2);  // PCM
  put(b, 1, 2);  // one channel
  put(b, static_cast<std::uint32_t>(rate), 4);
  put(b, static_cast<std::uint32_t>(rate) * 2, 4);
  put(b, 2, 2);
  put(b, 16, 2);
  tag(b, "data");
  put(b, dataBytes, 4);
  for (float s : samples) {
    // Clamping comes before scaling so that the rounded value always fits 16 bits.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    put(b, static_cast<std::uint16_t>(value), 2);
  }
  return b;
}

}  // namespace tolvi::soundgen
