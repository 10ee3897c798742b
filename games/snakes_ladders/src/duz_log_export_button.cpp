/*
 * Starts a log saver shortly after waking and, on export, adds the queued texts to a copy of its
 * file. Queue touches nothing but the locked deque, while ExportLogFile first moves that deque
 * into _allMessages and then asks the saver for a copy. The saver exists once LogFileSaver has run
 * with the log switch on and a device present, and it is dropped on destroy.
 */
#include "duz_log_export_button.h"

#include <fstream>

#include "duz_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;

void DUZ_MARLO_TOLVI_LogExportButton::onWake() {
  registerOperation("LogFileSaver", [this] { LogFileSaver(); });
  callLater("LogFileSaver", 0.2);
}

void DUZ_MARLO_TOLVI_LogExportButton::onDestroy() { saver_.reset(); }

void DUZ_MARLO_TOLVI_LogExportButton::LogFileSaver() {
  auto* manager = gameManager();
  if (manager == nullptr || !manager->isGameLogsEnable) return;
  auto* device = tolvi::device::Device::current();
  if (device == nullptr) {
    core::logError("DUZ_MARLO_TOLVI_LogExportButton || LogFileSaver || no device: no log file");
    return;
  }
  core::EntryLogSettings settings;
  settings.owner = "DUZ_MARLO_TOLVI_LogExportButton";
  settings.folder = device->persistentDataPath();
  settings.fileName = _fileName;
  settings.now = now;
  saver_.emplace(std::move(settings));
  saver_->start();
}

void DUZ_MARLO_TOLVI_LogExportButton::Queue(std::string text) {
  std::lock_guard lock(queueMutex_);
  _newestThreadSafeMessages.push_back(std::move(text));
}

std::string DUZ_MARLO_TOLVI_LogExportButton::ExportLogFile() {
  {
    // The lock covers just the move, so Queue does not wait on the file writing below.
    std::lock_guard lock(queueMutex_);
    while (!_newestThreadSafeMessages.empty()) {
      _allMessages.push_back(std::move(_newestThreadSafeMessages.front()));
      _newestThreadSafeMessages.pop_front();
    }
  }
  if (!saver_) {
    core::logError("DUZ_MARLO_TOLVI_LogExportButton || ExportLogFile || no live log file");
    return {};
  }
  const std::string copy = saver_->exportCopy();
  // An empty path means no copy was made. _allMessages is not cleared here, so a later export
  // carries the earlier texts as well.
  if (copy.empty() || _allMessages.empty()) return copy;
  std::ofstream out(copy, std::ios::binary | std::ios::app);
  for (const std::string& text : _allMessages) out << text << '\n';
  if (!out) core::logError("DUZ_MARLO_TOLVI_LogExportButton || ExportLogFile || the buffer could not be added to the copy");
  return copy;
}

}  // namespace DUZ_MARLO_TOLVI
