#pragma once
// Pool Rummy's log file: "<logFileName>.text" in the persistent data folder, made anew when the
// component wakes; while it is enabled every log message of the main loop is appended as
// "[" + local date and time + "]" + message, the file opened and closed for each line. The kit's
// line log (tolvi/core/line_log_saver.h) does the writing; the token never reaches the file.

#include <memory>
#include <string>

#include "tolvi/core/line_log_saver.h"
#include "tolvi/core/single_component.h"

namespace PoolRummy {

class PoolRummy_CustomLogSaver
    : public tolvi::core::SingleComponent<PoolRummy_CustomLogSaver, tolvi::core::InstancePolicy::LastWins> {
 public:
  std::string logFileName = "PoolRummyLog";
  std::string filename;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::unique_ptr<tolvi::core::LineLogSaver> saver_;
};

}  // namespace PoolRummy
