/*
 * Sets up the log file shortly after waking: onWake schedules LogFileSaver by name, which builds
 * and starts a saver that this component owns until onDestroy.
 */
#include "bingo_log_saver.h"

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Bingo {

namespace {
constexpr const char* kStart = "LogFileSaver";
}  // namespace

Bingo_Log_Saver::Bingo_Log_Saver() { registerOperation(kStart, [this] { LogFileSaver(); }); }

void Bingo_Log_Saver::onWake() { callLater(kStart, kStartDelay); }

void Bingo_Log_Saver::LogFileSaver() {
  tolvi::core::EntryLogSettings settings;
  settings.owner = "Bingo_Log_Saver";
  tolvi::device::Device* device = tolvi::device::Device::current();
  // With no device there is no folder to write to; saver_ stays as it was.
  if (device == nullptr) {
    tolvi::core::logError("Bingo_Log_Saver || no device: the log file is not written");
    return;
  }
  settings.folder = device->persistentDataPath();
  // The public fields are read here and not in onWake, so changes made during the start delay
  // still count.
  settings.fileName = _fileName;
  settings.writeToFile = writeToFile;
  saver_ = std::make_unique<tolvi::core::EntryLogSaver>(settings);
  saver_->start();
}

void Bingo_Log_Saver::onDestroy() { saver_.reset(); }

}  // namespace Bingo
