#pragma once
// The entry log: one block per log message of any thread, in one file of a data folder,
//   "## " + local time ("HH:mm:ss.fff") + " " + the level's name + "\n" + the text + "\n\n"
// by default (the stack trace is not written; a text of several lines keeps its line breaks).
//
// Rules:
// - `start` makes the file anew, empty (0600), and only then subscribes, so no early message of
//   another thread is cut away; from then on every message of every thread is appended until
//   `stop` (or the destructor). With `writeToFile` off no file is touched at all; without a
//   folder an error is logged and nothing is written.
// - Appends run on the writing thread and are serialised per file, so entries never interleave;
//   each opens, appends and closes the file. A failed write is not retried (the failure goes to
//   stderr only).
// - `exportCopy` copies the live file into "<stem><exportSuffix><extension>" beside it (an older
//   export is replaced), logs the copy's path and leaves the live file as it is, so logging goes
//   on into the same file. Without a live file, or when the copy fails, it logs why and gives "".
// - Texts arrive redacted by the log stream (log.h), so the access token never reaches the file.

#include <filesystem>
#include <string>

#include "tolvi/core/data_files.h"
#include "tolvi/core/log_listener.h"

namespace tolvi::core {

// "## " + formatTime24Millis(at) + " " + level name + "\n" + text + "\n\n".
std::string entryLogEntry(const LogMessage& message, const DateTime& at);

struct EntryLogSettings {
  std::string owner = "EntryLogSaver";  // names the saver in its own log lines
  std::filesystem::path folder;         // the persistent data folder
  std::string fileName;                 // inside the folder, e.g. "Entries.txt"
  bool writeToFile = true;
  LogFormat format = entryLogEntry;
  LogClock now = localNow;
  std::string exportSuffix = "_export";
};

class EntryLogSaver {
 public:
  explicit EntryLogSaver(EntryLogSettings settings);
  ~EntryLogSaver();
  EntryLogSaver(const EntryLogSaver&) = delete;
  EntryLogSaver& operator=(const EntryLogSaver&) = delete;

  // True when the saver writes from now on.
  bool start();
  void stop();
  // The export's full path, or "".
  std::string exportCopy();

  bool listening() const { return listener_.listening(); }
  // The live file's full path; empty until a start that writes.
  const std::string& path() const { return path_; }
  const EntryLogSettings& settings() const { return settings_; }

 private:
  EntryLogSettings settings_;
  std::string path_;
  LogListener listener_;
};

}  // namespace tolvi::core
