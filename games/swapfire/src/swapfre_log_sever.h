#pragma once
// The line log of the Swapfire scene: the platform's line log (tolvi/core/line_log_saver.h, where
// the format, the thread rule and the token rule are written) on "MYLOGS.text" of the persistent
// data folder.
//
// Rules:
// - When it wakes the file of an earlier run is deleted and the path is logged.
// - It writes while it is enabled, only messages of the main loop.
// - Whether anything is written is the scene setting `writeToFile` (on by default); no device is
//   singled out by its name or id.

#include <optional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/line_log_saver.h"

namespace Swapfire {

class Swapfre_LogSever : public tolvi::core::Component {
 public:
  static constexpr const char* kFileName = "MYLOGS.text";

  std::string filename;
  bool writeToFile = true;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::optional<tolvi::core::LineLogSaver> saver_;
};

}  // namespace Swapfire
