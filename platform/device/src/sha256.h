#pragma once
// SHA-256 (FIPS 180-4) of a short text: the device id needs nothing more, and OpenSSL's set-up
// for one digest costs megabytes of memory and milliseconds.

#include <array>
#include <cstdint>
#include <string_view>

namespace tolvi::device {

std::array<std::uint8_t, 32> sha256(std::string_view data);

}  // namespace tolvi::device
