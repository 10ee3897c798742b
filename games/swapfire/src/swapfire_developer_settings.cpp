#include "swapfire_developer_settings.h"

#include <fstream>
#include <sstream>

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/json/json.h"

namespace Swapfire {

namespace {

struct DeveloperFile {
  tolvi::json::Text token;
  TOLVI_JSON_FIELDS(DeveloperFile, token)
};

}  // namespace

std::filesystem::path DeveloperSettings::file() {
  auto* device = tolvi::device::Device::current();
  if (device == nullptr) return {};
  return device->persistentDataPath() / kFileName;
}

std::string DeveloperSettings::token() {
  const std::filesystem::path path = file();
  std::ifstream in(path, std::ios::binary);
  if (path.empty() || !in) {
    tolvi::core::logWarning("Swapfire || developer mode || no " + std::string(kFileName) +
                            " in the data folder: the sign-up carries no token");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto read = tolvi::json::read<DeveloperFile>(text.str(), {.keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive});
  if (!read || read->token.empty()) {
    tolvi::core::logWarning("Swapfire || developer mode || " + std::string(kFileName) + " holds no token");
    return {};
  }
  // The developer token is as secret as a host one.
  tolvi::core::Log::addSecret(read->token.str());
  return read->token.str();
}

}  // namespace Swapfire
