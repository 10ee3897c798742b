#pragma once
// The line log of the Call Break scene: one line per log message of the main loop, in
// "MYLOGS.text" of the persistent data folder,
//   "[" + local date and time ("MM/dd/yyyy HH:mm:ss") + "]" + the message text + "\n"
// (the stack trace and the level are not written; a text of several lines keeps its breaks).
//
// Rules:
// - When it wakes the file of an earlier run is deleted and the path is logged, so every scene
//   load starts a new log; messages before that moment are not kept.
// - It writes while it is enabled, and only messages written on the main loop: a message of
//   another thread never reaches this file (the entry log takes those).
// - Whether anything is written is the setting `writeToFile` (on by default); with it off the
//   saver touches no file at all. No device is singled out by its name or id.
// - Each message opens, appends and closes the file (0600, created when missing); a failed write
//   is not retried and the message is lost. Texts arrive redacted by the log stream, so the
//   access token never reaches the file.
//
// The Call Break classes of these files live in the namespace `MarloGamesCallBreak`.

#include <optional>
#include <string>

#include "log_file.h"
#include "tolvi/core/component.h"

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
  std::optional<LogFile> file_;
  LogListener listener_;
};

}  // namespace MarloGamesCallBreak
