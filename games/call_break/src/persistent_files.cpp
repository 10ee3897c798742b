/*
 * Lends out the current device's file access; the device owns it, so callers must not delete it
 * and must check for null.
 */
#include "persistent_files.h"

#include <string>

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace MarloGamesCallBreak {

const tolvi::device::DataFiles* persistentFiles(std::string_view who) {
  tolvi::device::Device* device = tolvi::device::Device::current();
  if (device == nullptr) {
    tolvi::core::logError(std::string(who) + " || no device: the log file is not written");
    return nullptr;
  }
  return &device->files();
}

}  // namespace MarloGamesCallBreak
