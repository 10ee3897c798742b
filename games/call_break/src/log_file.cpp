#include "log_file.h"

#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace MarloGamesCallBreak {

std::optional<LogFile> freshLogFile(std::string_view who, std::string_view name) {
  tolvi::device::Device* device = tolvi::device::Device::current();
  if (device == nullptr) {
    tolvi::core::logError(std::string(who) + " || no device: the log file is not written");
    return std::nullopt;
  }
  LogFile file{device->files(), device->files().resolve(name).string()};
  file.files.remove(file.path);
  return file;
}

void LogListener::listen(tolvi::core::LogSubscriber subscriber) {
  stop();
  id_ = tolvi::core::Log::subscribeAnyThread(std::move(subscriber));
}

void LogListener::stop() {
  if (id_ == 0) return;
  tolvi::core::Log::unsubscribe(id_);
  id_ = 0;
}

}  // namespace MarloGamesCallBreak
