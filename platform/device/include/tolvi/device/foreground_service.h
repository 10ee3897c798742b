#pragma once
// The host app's foreground service, kept alive around the app's time in the background. On the
// desktop there is no such service: each call logs one line, is recorded for tests, and reports
// success (callers ignore the results anyway).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvi::device {

class ForegroundService {
 public:
  static std::unique_ptr<ForegroundService> create(std::string_view activity);

  bool startForeground();
  bool stopForeground();
  bool stopSelf();

  const std::string& activity() const { return activity_; }
  // The calls made, in order: "startForeground", "stopForeground", "stopSelf".
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  explicit ForegroundService(std::string activity) : activity_(std::move(activity)) {}
  bool record(std::string_view call);
  std::string activity_;
  std::vector<std::string> calls_;
};

}  // namespace tolvi::device
