/*
 * Ties a line log's life to the component: waking configures and starts it, enabling listens, and
 * disabling stops it.
 */
#include "solitaire_custom_log_saver.h"

#include "tolvi/device/device.h"

namespace Solitaire {

void TolviPR_CustomLogSaver::onWake() {
  tolvi::core::LineLogSettings settings;
  settings.owner = "TolviPR_CustomLogSaver";
  settings.logPath = false;
  if (auto* device = tolvi::device::Device::current()) {
    settings.folder = device->persistentDataPath();
    // Empty settings are skipped, so they can never match a device.
    const bool developerDevice = (!developerDeviceModel.empty() && device->model() == developerDeviceModel) ||
                                 (!developerDeviceId.empty() && device->uniqueId() == developerDeviceId);
    settings.writeToFile = !developerDevice;
  }
  settings.fileName = logFileName + ".text";
  saver_ = std::make_unique<tolvi::core::LineLogSaver>(settings);
  // The path is stored only after a successful start; onEnable reads an empty filename as nothing
  // to listen with.
  if (saver_->start()) filename = saver_->path();
}

void TolviPR_CustomLogSaver::onEnable() {
  if (saver_ && !filename.empty()) saver_->listen();
}

void TolviPR_CustomLogSaver::onDisable() {
  if (saver_) saver_->stop();
}

}  // namespace Solitaire
