/*
 * Builds and starts the entry log saver from the component's settings, shortly after waking.
 */
#include "yahtzee_log_saver.h"

#include "tolvi/device/device.h"

namespace Yahtzee {

void Yahtzee_Log_Saver::onWake() {
  registerOperation("LogFileSaver", [this] { LogFileSaver(); });
  // The settings are read when the delayed call runs, so a file name or switch set just after
  // waking still counts.
  callLater("LogFileSaver", kStartDelay);
}

void Yahtzee_Log_Saver::LogFileSaver() {
  tolvi::core::EntryLogSettings settings;
  settings.owner = "Yahtzee_Log_Saver";
  if (auto* device = tolvi::device::Device::current()) settings.folder = device->persistentDataPath();
  settings.fileName = _fileName;
  settings.writeToFile = writeToFile;
  saver_ = std::make_unique<tolvi::core::EntryLogSaver>(settings);
  saver_->start();
}

}  // namespace Yahtzee
