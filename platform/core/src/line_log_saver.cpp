#include "tolvi/core/line_log_saver.h"

#include "log_saver_file.h"

namespace tolvi::core {

std::string lineLogLine(const LogMessage& message, const DateTime& at) {
  return "[" + formatDateTime(at) + "]" + message.text + "\n";
}

LineLogSaver::LineLogSaver(LineLogSettings settings) : settings_(std::move(settings)) {}

LineLogSaver::~LineLogSaver() { stop(); }

bool LineLogSaver::start() {
  stop();
  path_ = logSaverFile(settings_.owner, settings_.folder, settings_.fileName, settings_.writeToFile);
  if (path_.empty()) return false;
  DataFiles(settings_.folder).remove(path_);  // a failure is logged; each later append tries again
  if (settings_.logPath) logInfo(settings_.owner + " || log file || " + path_);
  return true;
}

void LineLogSaver::listen() {
  if (path_.empty()) return;
  // The any-thread stream kept to main-loop messages: the main-loop stream would hand over other
  // threads' messages later, and those belong to the entry log alone.
  listener_.listen([files = DataFiles(settings_.folder), path = path_, format = settings_.format,
                    now = settings_.now](const LogMessage& m) {
    if (!Log::onMainThread()) return;
    files.append(path, format(m, now()));
  });
}

void LineLogSaver::stop() { listener_.stop(); }

}  // namespace tolvi::core
