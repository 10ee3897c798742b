#pragma once
// The line log: every main-loop log message as one line of "<logFileName>.text" in the persistent
// data folder, the file begun afresh when the component wakes. `writeToFile` off (a scene setting,
// in place of fixed developer device names and identities) writes nothing.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/line_log_saver.h"

namespace Slicewave {

class CustomLogSaver : public tolvi::core::Component {
 public:
  std::string logFileName = "SlicewaveLog";
  bool writeToFile = true;
  std::string filename;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::unique_ptr<tolvi::core::LineLogSaver> saver_;
};

}  // namespace Slicewave
