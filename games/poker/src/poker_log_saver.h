#pragma once
// The Poker entry log: every log message of the process, from any thread, in one file of the
// persistent data folder (tolvi/core/entry_log_saver.h holds the format, the thread rule and the
// token rule). It starts 0.2 s of game time after the component wakes, making the file anew.

#include <optional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/entry_log_saver.h"

namespace Merge_Poker {

class PokerTexas_Log_Saver : public tolvi::core::Component {
 public:
  static constexpr const char* kFileName = "PokerLog.txt";
  static constexpr double kStartDelay = 0.2;

  std::string _fileName = kFileName;

  void LogFileSaver();
  std::string filePath() const { return saver_ ? saver_->path() : std::string(); }
  bool logging() const { return saver_ && saver_->listening(); }

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  std::optional<tolvi::core::EntryLogSaver> saver_;
};

}  // namespace Merge_Poker
