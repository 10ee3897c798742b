/*
 * Prepares the log writer on waking and lets it listen only between enabling and disabling; if
 * writing is off or there is no device, saver_ stays empty and both of those do nothing.
 */
#include "swapfre_log_sever.h"

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Swapfire {

void Swapfre_LogSever::onWake() {
  if (!writeToFile) return;
  tolvi::core::LineLogSettings settings;
  settings.owner = "Swapfre_LogSever";
  settings.fileName = kFileName;
  auto* device = tolvi::device::Device::current();
  if (device == nullptr) {
    tolvi::core::logError("Swapfre_LogSever || no device: no log file");
    return;
  }
  settings.folder = device->persistentDataPath();
  saver_.emplace(std::move(settings));
  // The path is taken over only after a successful start.
  if (saver_->start()) filename = saver_->path();
}

void Swapfre_LogSever::onEnable() {
  if (saver_) saver_->listen();
}

void Swapfre_LogSever::onDisable() {
  if (saver_) saver_->stop();
}

}  // namespace Swapfire
