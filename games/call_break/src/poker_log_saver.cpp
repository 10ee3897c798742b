/*
 * Ties an entry log to the component's life: waking starts it, destruction stops it. When writing
 * is off or there is no device, no saver exists, and the other methods test for that.
 */
#include "poker_log_saver.h"

#include "log_file.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

void Poker_Log_Saver::onWake() {
  if (!writeToFile) return;
  tolvi::core::EntryLogSettings settings;
  settings.owner = "Poker_Log_Saver";
  settings.fileName = _fileName;
  if (!persistentDataFolder(settings.owner, settings.folder)) return;
  saver_.emplace(std::move(settings));
  // A failed start leaves the path empty.
  if (saver_->start()) path_ = saver_->path();
}

void Poker_Log_Saver::onDestroy() {
  if (saver_) saver_->stop();
}

std::string Poker_Log_Saver::ExportLogFile() {
  if (!saver_) {
    tolvi::core::logWarning("Poker_Log_Saver || ExportLogFile || no log file to export");
    return {};
  }
  return saver_->exportCopy();
}

}  // namespace MarloGamesCallBreak
