#pragma once
// The entry log: every log message of any thread as one entry of `_fileName` in the persistent
// data folder, from 0.2 s of game time after the component wakes; the file begun afresh then.
// `writeToFile` off writes nothing.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/entry_log_saver.h"

namespace Yahtzee {

class Yahtzee_Log_Saver : public tolvi::core::Component {
 public:
  static constexpr double kStartDelay = 0.2;
  std::string _fileName = "YahtzeeEntries.txt";
  bool writeToFile = true;

  void LogFileSaver();
  std::string path() const { return saver_ ? saver_->path() : std::string(); }

 protected:
  void onWake() override;

 private:
  std::unique_ptr<tolvi::core::EntryLogSaver> saver_;
};

}  // namespace Yahtzee
