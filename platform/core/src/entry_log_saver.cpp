/*
 * Appends each log message to a text file as a headed entry and can copy that file for export.
 * Starting stops the listener, settles the path, recreates the file and only then listens, so a
 * callback finds its path ready. The path outlives a stop, which lets the export read the file
 * afterwards.
 */
#include "tolvi/core/entry_log_saver.h"

#include <optional>

#include "log_saver_file.h"

namespace tolvi::core {

std::string entryLogEntry(const LogMessage& message, const DateTime& at) {
  return "## " + formatTime24Millis(at) + " " + std::string(logLevelName(message.level)) + "\n" + message.text +
         "\n\n";
}

EntryLogSaver::EntryLogSaver(EntryLogSettings settings) : settings_(std::move(settings)) {}

EntryLogSaver::~EntryLogSaver() { stop(); }

bool EntryLogSaver::start() {
  stop();
  path_ = logSaverFile(settings_.owner, settings_.folder, settings_.fileName, settings_.writeToFile);
  if (path_.empty()) return false;
  const DataFiles files(settings_.folder);
  // Removed first, so that the new file gets the owner-only mode whatever the old one had. A
  // failure is logged; each later append tries the file again.
  if (files.remove(path_)) files.create(path_);
  // The callback works on captured copies and touches no member of this object.
  listener_.listen([files, path = path_, format = settings_.format, now = settings_.now](const LogMessage& m) {
    files.append(path, format(m, now()));
  });
  return true;
}

void EntryLogSaver::stop() { listener_.stop(); }

std::string EntryLogSaver::exportCopy() {
  const std::string who = settings_.owner + " || ExportLogFile || ";
  if (path_.empty()) {
    logWarning(who + "no log file to export");
    return {};
  }
  const DataFiles files(settings_.folder);
  const std::optional<std::string> text = files.read(path_);
  if (!text) {
    logError(who + "the log file cannot be read || " + path_);
    return {};
  }
  const std::filesystem::path live(path_);
  // Stem "app", suffix "-copy" and extension ".log" give "app-copy.log" in the same folder as the
  // live file.
  const std::filesystem::path copy =
      live.parent_path() / (live.stem().string() + settings_.exportSuffix + live.extension().string());
  if (!files.create(copy.string(), *text)) return {};
  logInfo(who + copy.string());
  return copy.string();
}

}  // namespace tolvi::core
