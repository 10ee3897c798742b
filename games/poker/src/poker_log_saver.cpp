/*
 * Starts the entry log a short delay after waking and stops it when the component is destroyed.
 */
#include "poker_log_saver.h"

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Merge_Poker {

namespace {
constexpr const char* kStart = "LogFileSaver";
}

void PokerTexas_Log_Saver::onWake() {
  // The operation is registered before callLater, which refers to it by the same name.
  registerOperation(kStart, [this] { LogFileSaver(); });
  callLater(kStart, kStartDelay);
}

void PokerTexas_Log_Saver::onDestroy() {
  // saver_ is still empty if the component goes before the delayed start or no device was found.
  if (saver_) saver_->stop();
}

void PokerTexas_Log_Saver::LogFileSaver() {
  tolvi::device::Device* device = tolvi::device::Device::current();
  if (device == nullptr) {
    tolvi::core::logError("PokerTexas_Log_Saver || no device: the log file is not written");
    return;
  }
  tolvi::core::EntryLogSettings settings;
  settings.owner = "PokerTexas_Log_Saver";
  settings.folder = device->persistentDataPath();
  settings.fileName = _fileName;
  saver_.emplace(std::move(settings));
  saver_->start();
}

}  // namespace Merge_Poker
