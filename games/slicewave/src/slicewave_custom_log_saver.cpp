/*
 * Ties a line log to a component's life: waking builds and starts the saver, then enabling and
 * disabling only attach it to the messages or stop it.
 */
#include "slicewave_custom_log_saver.h"

#include "tolvi/device/device.h"

namespace Slicewave {

void CustomLogSaver::onWake() {
  tolvi::core::LineLogSettings settings;
  settings.owner = "CustomLogSaver";
  if (auto* device = tolvi::device::Device::current()) settings.folder = device->persistentDataPath();
  settings.fileName = logFileName + ".text";
  settings.writeToFile = writeToFile;
  saver_ = std::make_unique<tolvi::core::LineLogSaver>(settings);
  if (saver_->start()) filename = saver_->path();
  if (enabled()) saver_->listen();
}

void CustomLogSaver::onEnable() {
  // The listening check keeps a saver that onWake already attached from being attached again.
  if (saver_ && !filename.empty() && !saver_->listening()) saver_->listen();
}

void CustomLogSaver::onDisable() {
  if (saver_) saver_->stop();
}

}  // namespace Slicewave
