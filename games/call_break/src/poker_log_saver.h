#pragma once
// The entry log of the Call Break scene: the platform's entry log (tolvi/core/entry_log_saver.h,
// where the format, the serialised appends and the token rule are written) on the file
// `_fileName` of the persistent data folder.
//
// Rules:
// - When it wakes the file is created anew, empty, and from then on every message of every
//   thread is appended until the component is destroyed (the end of the scene).
// - Whether anything is written is the setting `writeToFile` (on by default); with it off the
//   saver touches no file at all.
// - `ExportLogFile` copies the live log into "<stem>_export<extension>" beside it (an older export
//   is replaced) and leaves the live log as it is, so logging goes on into the same file.

#include <optional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/entry_log_saver.h"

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
  std::optional<tolvi::core::EntryLogSaver> saver_;
  std::string path_;
};

}  // namespace MarloGamesCallBreak
