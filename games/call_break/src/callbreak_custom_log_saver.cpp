#include "callbreak_custom_log_saver.h"

#include "tolvi/core/format.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

void CallBreak_CustomLogSaver::onWake() {
  if (!writeToFile) return;
  file_ = freshLogFile("CallBreak_CustomLogSaver", kFileName);
  if (!file_) return;
  filename = file_->path;
  core::logInfo("CallBreak_CustomLogSaver || log file || " + filename);
}

void CallBreak_CustomLogSaver::onEnable() {
  if (!file_) return;
  // The any-thread stream, kept to main-loop messages: the main-loop stream would also hand over
  // other threads' messages later, and those belong to the entry log alone.
  listener_.listen([file = *file_](const core::LogMessage& m) {
    if (!core::Log::onMainThread()) return;
    file.files.append(file.path, "[" + core::formatDateTime(core::localNow()) + "]" + m.text + "\n");
  });
}

void CallBreak_CustomLogSaver::onDisable() { listener_.stop(); }

}  // namespace MarloGamesCallBreak
