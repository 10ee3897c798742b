#pragma once
// What a log saver is made of: its file in the persistent data folder and its subscription to the
// log stream.

#include <optional>
#include <string>
#include <string_view>

#include "tolvi/core/log.h"
#include "tolvi/device/data_files.h"

namespace MarloGamesCallBreak {

struct LogFile {
  tolvi::device::DataFiles files;  // the folder's files, which serialise the appends per file
  std::string path;
};

// The file `name` of the current device's persistent data folder, an earlier run's file deleted;
// none, with an error log naming `who`, when the run has no device.
std::optional<LogFile> freshLogFile(std::string_view who, std::string_view name);

// An any-thread subscription that ends when it is stopped or destroyed (after the calls in flight).
class LogListener {
 public:
  LogListener() = default;
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener() { stop(); }

  bool listening() const { return id_ != 0; }
  void listen(tolvi::core::LogSubscriber subscriber);
  void stop();

 private:
  tolvi::core::LogSubscription id_ = 0;
};

}  // namespace MarloGamesCallBreak
