#pragma once
// Solitaire's log file: "<logFileName>.text" in the persistent data folder, deleted when the
// component wakes (nothing logged about it); while it is enabled every log message of the main
// loop is appended as "[" + local date and time + "]" + message, the file opened and closed for
// each line. On the developer device (its model or its unique identifier as the scene's settings
// name them; none by default) nothing is written. The kit's line log does the writing; the token
// never reaches the file.

#include <memory>
#include <string>

#include "tolvi/core/line_log_saver.h"
#include "tolvi/core/single_component.h"

namespace Solitaire {

class TolviPR_CustomLogSaver
    : public tolvi::core::SingleComponent<TolviPR_CustomLogSaver, tolvi::core::InstancePolicy::LastWins> {
 public:
  std::string logFileName = "SolitaireLog";
  std::string filename;
  // The developer device, on which nothing is written; empty names none.
  std::string developerDeviceModel;
  std::string developerDeviceId;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::unique_ptr<tolvi::core::LineLogSaver> saver_;
};

}  // namespace Solitaire
