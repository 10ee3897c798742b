/*
 * Sets up the scene's line log when the component wakes and lets it listen while the component is
 * enabled. The saver is created only when a device exists, so without one the enable and disable
 * steps do nothing.
 */
#include "tolvi_custom_log_saver.h"

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Blackjack {

// An empty setting is skipped, not compared. Either match alone is enough to turn writing off.
bool Tolvi_CustomLogSaver::WritesOnThisDevice() const {
  auto* device = tolvi::device::Device::current();
  if (device == nullptr) return true;
  if (!developerDeviceModel.empty() && device->model() == developerDeviceModel) return false;
  if (!developerDeviceId.empty() && device->uniqueId() == developerDeviceId) return false;
  return true;
}

void Tolvi_CustomLogSaver::onWake() {
  auto* device = tolvi::device::Device::current();
  if (device == nullptr) {
    tolvi::core::logError("Tolvi_CustomLogSaver || no device: no log file");
    return;
  }
  tolvi::core::LineLogSettings settings;
  settings.owner = "Tolvi_CustomLogSaver";
  settings.folder = device->persistentDataPath();
  settings.fileName = logFileName + ".text";
  settings.writeToFile = WritesOnThisDevice();
  saver_.emplace(std::move(settings));
  // The path is published only after a successful start.
  if (saver_->start()) filename = saver_->path();
}

void Tolvi_CustomLogSaver::onEnable() {
  if (saver_) saver_->listen();
}

void Tolvi_CustomLogSaver::onDisable() {
  if (saver_) saver_->stop();
}

}  // namespace Blackjack
