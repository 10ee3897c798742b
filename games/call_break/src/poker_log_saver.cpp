#include "poker_log_saver.h"

#include <filesystem>

#include "tolvi/core/format.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

void Poker_Log_Saver::onWake() {
  if (!writeToFile) return;
  // Made anew (so it has the owner-only mode) before the subscription, so that no early message of
  // another thread is cut away.
  file_ = freshLogFile("Poker_Log_Saver", _fileName);
  if (!file_) return;
  path_ = file_->path;
  file_->files.create(path_);
  listener_.listen([file = *file_](const core::LogMessage& m) {
    file.files.append(file.path, "## " + core::formatTime24Millis(core::localNow()) + " " +
                                     std::string(core::logLevelName(m.level)) + "\n" + m.text + "\n\n");
  });
}

void Poker_Log_Saver::onDestroy() { listener_.stop(); }

std::string Poker_Log_Saver::ExportLogFile() {
  if (!file_) {
    core::logWarning("Poker_Log_Saver || ExportLogFile || no log file to export");
    return {};
  }
  std::optional<std::string> text = file_->files.read(path_);
  if (!text) {
    core::logError("Poker_Log_Saver || ExportLogFile || the log file cannot be read || " + path_);
    return {};
  }
  const std::filesystem::path live(path_);
  const std::filesystem::path copy =
      live.parent_path() / (live.stem().string() + "_export" + live.extension().string());
  if (!file_->files.create(copy.string(), *text)) return {};
  core::logInfo("Poker_Log_Saver || ExportLogFile || " + copy.string());
  return copy.string();
}

}  // namespace MarloGamesCallBreak
