#pragma once
// The log file of Snakes and Ladders, the kit's entry log: 0.2 s of game time after the component
// wakes, with the log switch on, the file in the persistent data folder is made anew, empty, and
// from then on every log message of the process, from any thread, is appended as
// "## HH:MM:SS.mmm Level\n" + message + "\n\n" (appends serialised; the stack trace is not written).
// The export, bound to the scene's button, writes a copy beside the live file that holds the file's
// entries and then the export buffer; the live log is never emptied or overwritten.

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/entry_log_saver.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_LogExportButton : public tolvi::core::Component {
 public:
  std::string _fileName = "SnakesAndLaddersLog.txt";
  // Tests stamp the entries with a fixed time.
  tolvi::core::LogClock now = tolvi::core::localNow;

  void LogFileSaver();
  // The path of the copy written, or "" when there was no live file to copy.
  std::string ExportLogFile();
  // The live file's path; empty until the saver writes.
  std::string path() const { return saver_ ? saver_->path() : std::string(); }
  bool listening() const { return saver_ && saver_->listening(); }

  // The export buffer: texts queued from any thread, moved to `_allMessages` by the export.
  void Queue(std::string text);
  std::vector<std::string> _allMessages;

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  std::mutex queueMutex_;
  std::deque<std::string> _newestThreadSafeMessages;
  std::optional<tolvi::core::EntryLogSaver> saver_;
};

}  // namespace DUZ_MARLO_TOLVI
