/*
 * Passes the three service calls through record(), which stores the name, logs a line and returns
 * true. Creation is logged but does not appear in calls().
 */
#include "tolvi/device/foreground_service.h"

#include "tolvi/core/log.h"

namespace tolvi::device {

std::unique_ptr<ForegroundService> ForegroundService::create(std::string_view activity) {
  core::logInfo("ForegroundService || create || no foreground service on this platform");
  // The constructor is private and out of reach of std::make_unique, so the object is made with
  // new.
  return std::unique_ptr<ForegroundService>(new ForegroundService(std::string(activity)));
}

bool ForegroundService::record(std::string_view call) {
  calls_.emplace_back(call);
  core::logInfo("ForegroundService || " + std::string(call) + " || no-op on this platform");
  return true;
}

bool ForegroundService::startForeground() { return record("startForeground"); }
bool ForegroundService::stopForeground() { return record("stopForeground"); }
bool ForegroundService::stopSelf() { return record("stopSelf"); }

}  // namespace tolvi::device
