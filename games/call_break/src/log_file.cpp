/*
 * Looks up the device's persistent data folder for a log saver; with no device, folder keeps its
 * old value and the caller must give up.
 */
#include "log_file.h"

#include <string>

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace MarloGamesCallBreak {

bool persistentDataFolder(std::string_view who, std::filesystem::path& folder) {
  tolvi::device::Device* device = tolvi::device::Device::current();
  if (device == nullptr) {
    tolvi::core::logError(std::string(who) + " || no device: the log file is not written");
    return false;
  }
  folder = device->persistentDataPath();
  return true;
}

}  // namespace MarloGamesCallBreak
