#include <openssl/evp.h>

#include "tolvi/device/device.h"

namespace tolvi::device {

std::string uniqueIdFrom(std::string_view machineId, std::string_view salt) {
  std::string input(machineId);
  input += salt;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(input.data(), input.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < 16 && i < size; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

}  // namespace tolvi::device
