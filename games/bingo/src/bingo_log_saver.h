#pragma once
// The entry log saver: every log message of the app, from any thread, appended to one file of the
// persistent data folder as "## HH:mm:ss.fff Level\nmessage\n\n". The file is made anew 0.2 s
// after the scene loads, so it holds the current run only; writing is a scene setting.

#include <memory>
#include <string>

#include "tolvi/core/entry_log_saver.h"
#include "tolvi/core/single_component.h"

namespace Bingo {

class Bingo_Log_Saver : public tolvi::core::SingleComponent<Bingo_Log_Saver, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr double kStartDelay = 0.2;
  static constexpr const char* kDefaultFileName = "BingoLog.txt";

  Bingo_Log_Saver();

  std::string _fileName = kDefaultFileName;
  bool writeToFile = true;

  void LogFileSaver();
  // The live file's path; empty until the saver writes.
  std::string _filePath() const { return saver_ ? saver_->path() : std::string(); }

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  std::unique_ptr<tolvi::core::EntryLogSaver> saver_;
};

}  // namespace Bingo
