/*
 * Configures a line log saver on wake and ties its listening to the component being enabled; the
 * saver is created in onWake, and the other two do nothing until it exists.
 */
#include "tolvi_custom_log_saver.h"

#include "tolvi/device/device.h"

namespace Dominoes {

void Tolvi_CustomLogSaver::onWake() {
  object().keepAcrossLoads();
  tolvi::core::LineLogSettings settings;
  settings.owner = "Tolvi_CustomLogSaver";
  if (auto* device = tolvi::device::Device::current()) settings.folder = device->persistentDataPath();
  settings.fileName = logFileName + ".text";
  settings.writeToFile = writeToFile;
  settings.logPath = true;
  saver_.emplace(std::move(settings));
  // filename stays empty when the saver does not start.
  if (saver_->start()) filename = saver_->path();
}

void Tolvi_CustomLogSaver::onEnable() {
  if (saver_) saver_->listen();
}

void Tolvi_CustomLogSaver::onDisable() {
  if (saver_) saver_->stop();
}

}  // namespace Dominoes
