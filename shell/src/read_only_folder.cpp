/*
 * Looks up the current device on each call, so the answer follows a device set later.
 */
#include "read_only_folder.h"

#include "tolvi/device/device.h"

namespace TolviSDK {

std::filesystem::path readOnlyDataFolder() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->contentPath() : std::filesystem::path(".");
}

}  // namespace TolviSDK
