/*
 * Starts a file log in the device's persistent data folder a fixed delay after waking, and stops
 * it on destruction.
 */
#include "ludo_classic_log_saver.h"

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace LudoClassic {

namespace {
constexpr const char* kStart = "StartLog";
}

void LudoClassic_Log_Saver::onWake() {
  registerOperation(kStart, [this] { StartLog(); });
  callLater(kStart, kStartDelay);
}

void LudoClassic_Log_Saver::onDestroy() {
  // Empty when the component dies before the delayed start has run, or when no device was found.
  if (saver_) saver_->stop();
}

void LudoClassic_Log_Saver::StartLog() {
  tolvi::device::Device* device = tolvi::device::Device::current();
  if (device == nullptr) {
    tolvi::core::logError("LudoClassic_Log_Saver || no device: the log file is not written");
    return;
  }
  tolvi::core::EntryLogSettings settings;
  settings.owner = "LudoClassic_Log_Saver";
  settings.folder = device->persistentDataPath();
  settings.fileName = _fileName;
  saver_.emplace(std::move(settings));
  saver_->start();
}

}  // namespace LudoClassic
