#pragma once
// The line log: every main-loop log message as one line of "<logFileName>.text" in the persistent
// data folder, the file begun afresh when the component wakes. `writeToFile` off (the scene's
// setting, in place of a fixed developer device) writes nothing.

#include <memory>
#include <string>

#include "tolvi/core/line_log_saver.h"
#include "tolvi/core/single_component.h"

namespace Yahtzee {

class CustomLogSaver : public tolvi::core::Component {
 public:
  std::string logFileName = "YahtzeeLog";
  bool writeToFile = true;
  std::string filename;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::unique_ptr<tolvi::core::LineLogSaver> saver_;
};

}  // namespace Yahtzee
