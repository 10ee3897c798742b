#include "tolvi/call_break/poker_log_saver.h"

#include <filesystem>

#include "persistent_files.h"
#include "tolvi/core/format.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

Poker_Log_Saver::~Poker_Log_Saver() { unsubscribe(); }

void Poker_Log_Saver::onWake() {
  if (!writeToFile) return;
  const tolvi::device::DataFiles* files = persistentFiles("Poker_Log_Saver");
  if (files == nullptr) return;
  path_ = files->resolve(_fileName).string();
  // Made anew (so it has the owner-only mode) before the subscription, so that no early message of
  // another thread is cut away.
  files->remove(path_);
  files->create(path_);
  subscription_ = core::Log::subscribeAnyThread([files = *files, path = path_](const core::LogMessage& m) {
    files.append(path, "## " + core::formatTime24Millis(core::localNow()) + " " +
                           std::string(core::logLevelName(m.level)) + "\n" + m.text + "\n\n");
  });
}

void Poker_Log_Saver::onDestroy() { unsubscribe(); }

void Poker_Log_Saver::unsubscribe() {
  if (subscription_ == 0) return;
  core::Log::unsubscribe(subscription_);
  subscription_ = 0;
}

std::string Poker_Log_Saver::ExportLogFile() {
  const tolvi::device::DataFiles* files = path_.empty() ? nullptr : persistentFiles("Poker_Log_Saver");
  if (files == nullptr) {
    core::logWarning("Poker_Log_Saver || ExportLogFile || no log file to export");
    return {};
  }
  std::optional<std::string> text = files->read(path_);
  if (!text) {
    core::logError("Poker_Log_Saver || ExportLogFile || the log file cannot be read || " + path_);
    return {};
  }
  const std::filesystem::path live(path_);
  const std::filesystem::path copy =
      live.parent_path() / (live.stem().string() + "_export" + live.extension().string());
  if (!files->create(copy.string(), *text)) return {};
  core::logInfo("Poker_Log_Saver || ExportLogFile || " + copy.string());
  return copy.string();
}

}  // namespace MarloGamesCallBreak
