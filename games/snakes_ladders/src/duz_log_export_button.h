#pragma once
// The log file of Snakes and Ladders, the entry-log design: 0.2 s of game time after the component
// wakes, with the log switch on, the file in the persistent data folder is made anew, empty, and
// from then every log message of the process, from any thread, is appended as
// "## HH:MM:SS.mmm Level\n" + message + "\n\n" (appends serialised). The export, bound to the
// scene's button, writes a copy beside the live file holding the file's entries and the export
// buffer; the live log is never emptied or overwritten.

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/component.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_LogExportButton : public tolvi::core::Component {
 public:
  std::string _fileName = "SnakesAndLaddersLog.txt";

  void LogFileSaver();
  // The path of the copy written, or "" when there was nothing to copy.
  std::string ExportLogFile();
  // The live file's path; empty until the saver writes.
  const std::string& path() const { return path_; }

  // The export buffer: texts queued from any thread, moved to `_allMessages` by the export.
  void Queue(std::string text);
  std::vector<std::string> _allMessages;

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  struct Saver;
  std::string path_;
  std::mutex queueMutex_;
  std::deque<std::string> _newestThreadSafeMessages;
  std::shared_ptr<Saver> saver_;
};

}  // namespace DUZ_MARLO_TOLVI
