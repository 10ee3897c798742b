/*
 * Builds a line log saver on wake, lets it listen from each enable and stops it at each disable;
 * both calls do nothing while the wake has not yet built the saver.
 */
#include "tolvi_custom_log_saver.h"

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace TeenPatti {

void Tolvi_CustomLogSaver::onWake() {
  tolvi::core::LineLogSettings settings;
  settings.owner = "Tolvi_CustomLogSaver";
  settings.fileName = logFileName + ".text";
  settings.writeToFile = writeToFile;
  if (auto* device = tolvi::device::Device::current()) settings.folder = device->persistentDataPath();
  saver_.emplace(std::move(settings));
  if (saver_->start()) filename = saver_->path();
}

void Tolvi_CustomLogSaver::onEnable() {
  if (saver_) saver_->listen();
}

void Tolvi_CustomLogSaver::onDisable() {
  if (saver_) saver_->stop();
}

}  // namespace TeenPatti
