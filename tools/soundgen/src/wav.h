#pragma once
// RIFF/WAVE files of 16-bit PCM, one channel.

#include <cstdint>
#include <vector>

#include "synth.h"

namespace tolvi::soundgen {

// Samples outside [-1, 1] are clipped.
std::vector<std::uint8_t> encodeWav(const Samples& samples, int rate = kRate);

}  // namespace tolvi::soundgen
