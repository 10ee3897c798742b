/*
 * Waking prepares the log and keeps its path, enabling starts listening and disabling stops it.
 */
#include "pool_rummy_custom_log_saver.h"

#include "tolvi/device/device.h"

namespace PoolRummy {

void PoolRummy_CustomLogSaver::onWake() {
  tolvi::core::LineLogSettings settings;
  settings.owner = "PoolRummy_CustomLogSaver";
  if (auto* device = tolvi::device::Device::current()) settings.folder = device->persistentDataPath();
  settings.fileName = logFileName + ".text";
  saver_ = std::make_unique<tolvi::core::LineLogSaver>(settings);
  if (saver_->start()) filename = saver_->path();
}

// `filename` stays empty when the log could not be started, and then nothing listens.
void PoolRummy_CustomLogSaver::onEnable() {
  if (saver_ && !filename.empty()) saver_->listen();
}

void PoolRummy_CustomLogSaver::onDisable() {
  if (saver_) saver_->stop();
}

}  // namespace PoolRummy
