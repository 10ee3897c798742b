#pragma once
// The Chess entry log: every log message of the process, from any thread, in one file of the
// persistent data folder (the platform's entry log, tolvi/core/entry_log_saver.h, where the
// format, the thread rule and the token rule are written).
//
// Rules:
// - The log starts 0.2 s of game time after the component wakes: the file is made anew, empty,
//   so every scene start keeps only its own entries; messages before that are not in it.
// - The export (the scene's button) never touches the live file: it writes a copy beside it that
//   holds the file's entries, then the messages waiting in the saver's buffer, each followed by
//   "\n". Nothing in the game fills the buffer today; `Enqueue` is there for whoever does.

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/entry_log_saver.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Button;
}

namespace Quick_Classic {

class Chess_Log_Saver : public tolvi::core::Component {
 public:
  static constexpr const char* kFileName = "ChessLog.txt";
  static constexpr double kStartDelay = 0.2;

  std::string _fileName = kFileName;
  tolvi::core::Ref<tolvi::ui::Button> _button;

  // Starts the log (scheduled by the component itself).
  void LogFileSaver();
  // The export's full path, or "" when there is no live file or the copy failed.
  std::string ExportLogFile();
  // A message for the next export; any thread.
  void Enqueue(std::string message);

  // The live file's full path; empty until the log starts.
  std::string filePath() const { return saver_ ? saver_->path() : std::string(); }
  bool logging() const { return saver_ && saver_->listening(); }

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  std::optional<tolvi::core::EntryLogSaver> saver_;
  std::mutex queueMutex_;
  std::deque<std::string> _newestThreadSafeMessages;
  std::vector<std::string> _allMessages;
};

}  // namespace Quick_Classic
