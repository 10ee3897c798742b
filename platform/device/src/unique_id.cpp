/*
 * Hashes the machine id followed by the salt and writes the digest's first 16 bytes as 32
 * lowercase hex digits.
 */
#include "sha256.h"
#include "tolvi/device/device.h"

namespace tolvi::device {

std::string uniqueIdFrom(std::string_view machineId, std::string_view salt) {
  std::string input(machineId);
  input += salt;
  const auto digest = sha256(input);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < 16; ++i) {
    // High half first: 0xa3 gives "a3".
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

}  // namespace tolvi::device
