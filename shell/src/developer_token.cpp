/*
 * Reads a developer token from a JSON file in the device's persistent data folder and registers it
 * as a secret with the log before returning it; a missing file, a failed read or an empty token
 * logs a warning and gives an empty string.
 */
#include "tolvi/shell/developer_token.h"

#include <fstream>
#include <sstream>

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/json/json.h"

namespace TolviSDK {

namespace {

struct DeveloperFile {
  tolvi::json::Text token;
  TOLVI_JSON_FIELDS(DeveloperFile, token)
};

}  // namespace

std::filesystem::path developerFile(const std::string& fileName) {
  auto* device = tolvi::device::Device::current();
  // The empty path tells developerToken that there is no device, and it answers as for a missing
  // file.
  if (device == nullptr) return {};
  return device->persistentDataPath() / fileName;
}

std::string developerToken(const std::string& logTag, const std::string& fileName) {
  const std::filesystem::path path = developerFile(fileName);
  std::ifstream in(path, std::ios::binary);
  if (path.empty() || !in) {
    tolvi::core::logWarning(logTag + " || developer mode || no " + fileName + " in the data folder: the sign-up carries no token");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  // A key that differs only in case, such as "Token", is accepted when no exact "token" exists.
  auto read = tolvi::json::read<DeveloperFile>(text.str(), {.keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive});
  if (!read || read->token.empty()) {
    tolvi::core::logWarning(logTag + " || developer mode || " + fileName + " holds no token: the sign-up carries none" +
                            (read ? "" : " (" + read.error() + ")"));
    return {};
  }
  // The developer token is as secret as a host one.
  tolvi::core::Log::addSecret(read->token.str());
  return read->token.str();
}

}  // namespace TolviSDK
