#pragma once
// The table's line log: every log message of the main loop, one line each, in
// `logFileName` + ".text" of the persistent data folder (tolvi/core/line_log_saver.h gives the
// line's form and the token rule). The file starts empty at every start of the table; whether it
// is written at all is a setting, not a matter of which device runs the table.

#include <optional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/line_log_saver.h"

namespace TeenPatti {

class Tolvi_CustomLogSaver : public tolvi::core::Component {
 public:
  std::string logFileName = "TrivellaLog";
  bool writeToFile = true;
  std::string filename;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::optional<tolvi::core::LineLogSaver> saver_;
};

}  // namespace TeenPatti
