#pragma once
// The line log of the Blackjack scene: the platform's line log (tolvi/core/line_log_saver.h,
// where the format, the thread rule and the token rule are written) on "<logFileName>.text" in
// the persistent data folder.
//
// Rules:
// - When it wakes the file of an earlier start is deleted and the path is logged (before the
//   saver listens, so the line is not in the file).
// - While it is enabled every main-loop message is appended as "[" + local date and time + "]" +
//   the message, the file opened and closed per message.
// - Nothing is written on the developer's device: a device whose model equals
//   `developerDeviceModel` or whose unique id equals `developerDeviceId`. Both are settings and
//   empty by default, so every device writes.

#include <optional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/line_log_saver.h"

namespace Blackjack {

class Tolvi_CustomLogSaver : public tolvi::core::Component {
 public:
  // Set in the scene.
  std::string logFileName = "BlackjackLogs";
  std::string developerDeviceModel;
  std::string developerDeviceId;

  // The full path of the log file; empty until the component wakes (and when nothing is written).
  std::string filename;

  // Whether this device writes the file.
  bool WritesOnThisDevice() const;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::optional<tolvi::core::LineLogSaver> saver_;
};

}  // namespace Blackjack
