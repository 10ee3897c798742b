#pragma once
// The line log: one line per log message of the main loop, in one file of a data folder,
//   "[" + local date and time ("MM/dd/yyyy HH:mm:ss") + "]" + the message text + "\n"
// by default (the stack trace and the level are not written; a text of several lines keeps its
// line breaks inside its one line).
//
// Rules:
// - `start` deletes the file of an earlier run and, when `logPath` is set, logs
//   "<owner> || log file || <path>" (before any listening, so the line is not in the file). It
//   writes nothing with `writeToFile` off (no file is touched at all), and logs an error and
//   writes nothing without a folder.
// - Between `listen` and `stop` (a component's enable and disable) every message written on the
//   main loop is appended. A message of another thread never reaches this file: the entry log
//   takes those.
// - Each message opens, appends and closes the file (0600, created when missing; appends to one
//   file are serialised by the data files' lock); a failed write is not retried and the message
//   is lost (the failure goes to stderr only).
// - Texts arrive redacted by the log stream (log.h), so the access token never reaches the file.

#include <filesystem>
#include <memory>
#include <string>

#include "tolvi/core/data_files.h"
#include "tolvi/core/log_listener.h"

namespace tolvi::core {

// "[" + formatDateTime(at) + "]" + text + "\n".
std::string lineLogLine(const LogMessage& message, const DateTime& at);

struct LineLogSettings {
  std::string owner = "LineLogSaver";  // names the saver in its own log lines
  std::filesystem::path folder;        // the persistent data folder
  std::string fileName;                // inside the folder, e.g. "MYLOGS.text"
  bool writeToFile = true;
  bool logPath = true;
  LogFormat format = lineLogLine;
  LogClock now = localNow;
};

class LineLogSaver {
 public:
  explicit LineLogSaver(LineLogSettings settings);
  ~LineLogSaver();
  LineLogSaver(const LineLogSaver&) = delete;
  LineLogSaver& operator=(const LineLogSaver&) = delete;

  // True when the saver will write: the file is fresh and `path()` names it.
  bool start();
  void listen();
  void stop();

  bool listening() const { return listener_.listening(); }
  // The file's full path; empty until a start that writes.
  const std::string& path() const { return path_; }
  const LineLogSettings& settings() const { return settings_; }

 private:
  LineLogSettings settings_;
  std::string path_;
  LogListener listener_;
};

}  // namespace tolvi::core
