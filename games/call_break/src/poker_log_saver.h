#pragma once
// The entry log of the Call Break scene: one block per log message of any thread, in the file
// `_fileName` of the persistent data folder,
//   "## " + local time ("HH:mm:ss.fff") + " " + the level's name + "\n" + the text + "\n\n"
// (the stack trace is not written; a text of several lines keeps its breaks).
//
// Rules:
// - When it wakes the file is created anew, empty, and from then on every message of every
//   thread is appended until the component is destroyed (the end of the scene).
// - Appends run on the writing thread and are serialised per file, so entries never interleave;
//   each opens, appends and closes the file (0600). A failed write is not retried.
// - Whether anything is written is the setting `writeToFile` (on by default); with it off the
//   saver touches no file at all.
// - `ExportLogFile` copies the live log into "<stem>_export<extension>" beside it (an older export
//   is replaced) and leaves the live log as it is, so logging goes on into the same file.
// - Texts arrive redacted by the log stream, so the access token never reaches the file.

#include <optional>
#include <string>

#include "log_file.h"
#include "tolvi/core/component.h"

namespace MarloGamesCallBreak {

class Poker_Log_Saver : public tolvi::core::Component {
 public:

  // Scene settings: the file's name inside the persistent data folder, and whether it is written.
  std::string _fileName = "CallBreakEntries.txt";
  bool writeToFile = true;

  // The live log's full path; empty until the component wakes (and when no file is written).
  const std::string& path() const { return path_; }
  // The export's full path, or "" when there is nothing to export or the copy failed (logged).
  std::string ExportLogFile();

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  std::optional<LogFile> file_;
  std::string path_;
  LogListener listener_;
};

}  // namespace MarloGamesCallBreak
