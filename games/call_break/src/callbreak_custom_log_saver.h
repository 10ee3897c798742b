#pragma once
// The line log of the Call Break scene: the platform's line log (tolvi/core/line_log_saver.h,
// where the format, the thread rule and the token rule are written) on "MYLOGS.text" of the
// persistent data folder.
//
// Rules:
// - When it wakes the file of an earlier run is deleted and the path is logged, so every scene
//   load starts a new log; messages before that moment are not kept.
// - It writes while it is enabled, and only messages written on the main loop.
// - Whether anything is written is the setting `writeToFile` (on by default); with it off the
//   saver touches no file at all. No device is singled out by its name or id.
//
// The Call Break classes of these files live in the namespace `MarloGamesCallBreak`.

#include <optional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/line_log_saver.h"

namespace MarloGamesCallBreak {

class CallBreak_CustomLogSaver : public tolvi::core::Component {
 public:
  static constexpr const char* kFileName = "MYLOGS.text";

  // The full path of the log file; empty until the component wakes (and when no file is written).
  std::string filename;
  // Scene setting: whether the log file is written.
  bool writeToFile = true;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::optional<tolvi::core::LineLogSaver> saver_;
};

}  // namespace MarloGamesCallBreak
