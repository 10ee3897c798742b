#pragma once
// Dominoes's log file, a line log (core::LineLogSaver), kept across scene loads: at its first wake the file
// <persistent data folder>/<logFileName>.text of the previous run is deleted and the path logged;
// while the component is enabled every debug message of the main loop becomes one line
// "[" + local date and time + "]" + message. Whether the file is written at all is the setting
// `writeToFile` (developer devices switch it off), never a check of one device. The log stream
// redacts the access token before the saver sees a message.

#include <optional>
#include <string>

#include "tolvi/core/line_log_saver.h"
#include "tolvi/core/single_component.h"

namespace Dominoes {

class Tolvi_CustomLogSaver
    : public tolvi::core::SingleComponent<Tolvi_CustomLogSaver, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  std::string logFileName = "DominoesLog";
  bool writeToFile = true;
  std::string filename;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::optional<tolvi::core::LineLogSaver> saver_;
};

}  // namespace Dominoes
