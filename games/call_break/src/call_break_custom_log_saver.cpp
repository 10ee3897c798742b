#include "tolvi/call_break/call_break_custom_log_saver.h"

#include "persistent_files.h"
#include "tolvi/core/format.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

void CallBreak_CustomLogSaver::onWake() {
  if (!writeToFile) return;
  const tolvi::device::DataFiles* files = persistentFiles("CallBreak_CustomLogSaver");
  if (files == nullptr) return;
  filename = files->resolve(kFileName).string();
  files->remove(filename);
  core::logInfo("CallBreak_CustomLogSaver || log file || " + filename);
}

void CallBreak_CustomLogSaver::onEnable() {
  if (filename.empty() || subscription_ != 0) return;
  const tolvi::device::DataFiles* files = persistentFiles("CallBreak_CustomLogSaver");
  if (files == nullptr) return;
  // The any-thread stream, kept to main-loop messages: the main-loop stream would also hand over
  // other threads' messages later, and those belong to the entry log alone.
  subscription_ = core::Log::subscribeAnyThread([files = *files, path = filename](const core::LogMessage& m) {
    if (!core::Log::onMainThread()) return;
    files.append(path, "[" + core::formatDateTime(core::localNow()) + "]" + m.text + "\n");
  });
}

void CallBreak_CustomLogSaver::onDisable() { unsubscribe(); }

void CallBreak_CustomLogSaver::unsubscribe() {
  if (subscription_ == 0) return;
  core::Log::unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace MarloGamesCallBreak
