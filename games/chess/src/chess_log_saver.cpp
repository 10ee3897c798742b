/*
 * Keeps a log in the device's persistent folder, started kStartDelay after waking, and exports
 * copies of it. Messages passed to Enqueue wait in a locked queue and are written to an exported
 * copy, not handed to the running log.
 */
#include "chess_log_saver.h"

#include <fstream>

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Quick_Classic {

namespace core = tolvi::core;

namespace {
constexpr const char* kStart = "LogFileSaver";
}

void Chess_Log_Saver::onWake() {
  registerOperation(kStart, [this] { LogFileSaver(); });
  callLater(kStart, kStartDelay);
}

void Chess_Log_Saver::onDestroy() {
  // Empty if the object goes before the delayed start, or if there was no device.
  if (saver_) saver_->stop();
}

void Chess_Log_Saver::LogFileSaver() {
  tolvi::device::Device* device = tolvi::device::Device::current();
  if (device == nullptr) {
    core::logError("Chess_Log_Saver || no device: the log file is not written");
    return;
  }
  core::EntryLogSettings settings;
  settings.owner = "Chess_Log_Saver";
  settings.folder = device->persistentDataPath();
  settings.fileName = _fileName;
  saver_.emplace(std::move(settings));
  saver_->start();
}

void Chess_Log_Saver::Enqueue(std::string message) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  _newestThreadSafeMessages.push_back(std::move(message));
}

std::string Chess_Log_Saver::ExportLogFile() {
  if (!saver_) {
    core::logWarning("Chess_Log_Saver || ExportLogFile || the log has not started");
    return {};
  }
  const std::string copy = saver_->exportCopy();
  if (copy.empty()) return copy;
  {
    // The lock covers just the move out of the queue, so a thread calling Enqueue does not wait
    // for the file writing below.
    std::lock_guard<std::mutex> lock(queueMutex_);
    while (!_newestThreadSafeMessages.empty()) {
      _allMessages.push_back(std::move(_newestThreadSafeMessages.front()));
      _newestThreadSafeMessages.pop_front();
    }
  }
  // The buffer is not emptied after writing, so a later export also contains the earlier messages.
  if (!_allMessages.empty()) {
    std::ofstream out(copy, std::ios::app | std::ios::binary);
    for (const std::string& message : _allMessages) out << message << '\n';
    if (!out) core::logError("Chess_Log_Saver || ExportLogFile || the buffered messages were not written to " + copy);
  }
  return copy;
}

}  // namespace Quick_Classic
