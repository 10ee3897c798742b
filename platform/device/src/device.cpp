/*
 * Implements the device services on Linux from environment variables, system calls and small
 * files. The constructor settles the folders first, since the stored device id is read and written
 * through the data folder. Values that are costly or must stay stable, the unique id and the last
 * network check, are worked out on demand and cached. Setters store their value before calling the
 * matching callback, so a callback sees the new state. Nothing here takes a lock.
 */
#include "tolvi/device/device.h"

#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "tolvi/core/log.h"

namespace tolvi::device {
namespace {

// Not owned: whoever sets it keeps the device alive while it is current.
Device* gCurrent = nullptr;
constexpr std::string_view kIdFile = "device-id";

std::filesystem::path defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored, as is an empty one. With HOME unusable too, the folder goes in
  // the temp directory under a name that carries the user id.
  if (xdg != nullptr && *xdg == '/') return std::filesystem::path(xdg) / "tolvi-player";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return std::filesystem::path(home) / ".local/share/tolvi-player";
  return std::filesystem::temp_directory_path() / ("tolvi-player-" + std::to_string(::getuid()));
}

std::filesystem::path defaultContentDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "share/tolvi-player";
  // Two levels up from the executable: /opt/player/bin/app gives /opt/player/share/tolvi-player.
  return exe.parent_path().parent_path() / "share" / "tolvi-player";
}

std::string trimmed(std::string text) {
  const auto blank = " \t\r\n";
  const auto first = text.find_first_not_of(blank);
  if (first == std::string::npos) return {};
  // A non-blank character is known to exist here, so the second search cannot fail. For "  ab\n"
  // first is 2, last is 3 and the length is 2.
  return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

bool isIdText(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string randomUuidHex() {
  // The system's entropy source.
  unsigned char bytes[16] = {};
  std::random_device rd;
  for (auto& b : bytes) b = static_cast<unsigned char>(rd());
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  return hex;
}

// The steady clock does not jump when the wall clock is set; only differences between two readings
// mean anything.
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The initialisers read config_ because the parameter has been moved from. files_ depends on
// dataDir_, which the class declares earlier.
Device::Device(DeviceConfig config)
    : config_(std::move(config)),
      dataDir_(config_.dataDir.empty() ? defaultDataDir() : config_.dataDir),
      contentDir_(config_.contentDir.empty() ? defaultContentDir() : config_.contentDir),
      files_(dataDir_) {
  std::error_code ec;
  // True only if the folder was created now, so an existing folder keeps its permissions. A
  // failure is logged and construction goes on.
  if (std::filesystem::create_directories(dataDir_, ec)) {
    ::chmod(dataDir_.c_str(), 0700);
  } else if (ec) {
    core::logError("Device || cannot create the data folder " + dataDir_.string() + ": " + ec.message());
  }
}

Device* Device::current() { return gCurrent; }
void Device::setCurrent(Device* device) { gCurrent = device; }

const std::string& Device::uniqueId() {
  if (uniqueId_) return *uniqueId_;
  // A configured id is taken as it is, without the 32-digit check.
  if (!config_.uniqueId.empty()) return uniqueId_.emplace(config_.uniqueId);
  std::ifstream in(config_.machineIdFile);
  std::stringstream text;
  if (in) text << in.rdbuf();
  const std::string machineId = trimmed(text.str());
  // systemd writes "uninitialized" before a machine has its id; hashing it would give different
  // machines the same result.
  if (!machineId.empty() && machineId != "uninitialized") {
    std::string id = uniqueIdFrom(machineId, config_.appSalt);
    if (isIdText(id)) return uniqueId_.emplace(std::move(id));
  }
  // Malformed kept text counts as no id, and a new one is made.
  if (auto kept = files_.read(kIdFile); kept && isIdText(trimmed(*kept))) {
    return uniqueId_.emplace(trimmed(*kept));
  }
  std::string id = randomUuidHex();
  if (!files_.create(kIdFile, id)) {
    core::logWarning("Device || the device id could not be kept; it lasts for this run only");
  }
  return uniqueId_.emplace(std::move(id));
}

std::string Device::name() const {
  char host[HOST_NAME_MAX + 1] = {};
  // The buffer is zeroed and its last byte is withheld from the call, so the name stays terminated
  // even when cut short.
  if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "localhost";
  return host;
}

std::string Device::operatingSystem() const {
  utsname u{};
  if (::uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

Reachability Device::reachability() {
  if (override_) return *override_;
  const double now = steadySeconds();
  // After a check at 10.0 s, a call at 10.9 s gets the cached answer and one at 11.0 s checks
  // again.
  if (!lastCheck_ || now - lastCheckAt_ >= 1.0) {
    lastCheck_ = checkReachability();
    lastCheckAt_ = now;
  }
  return *lastCheck_;
}

void Device::vibrate() { vibrateMs(kShortPulseMs); }

void Device::vibrateMs(int ms) {
  ++vibrations_.pulses;
  vibrations_.durationsMs.push_back(ms < 0 ? 0 : ms);
}

void Device::vibratePattern(const std::vector<int>& timingsMs, int /*repeat*/) {
  // Odd positions are the "on" times: {0, 100, 50, 200} records pulses of 100 and 200 ms. A list
  // of fewer than two entries records none.
  for (std::size_t i = 1; i < timingsMs.size(); i += 2) vibrateMs(timingsMs[i]);
}

void Device::cancelVibration() { ++vibrations_.cancels; }

void Device::setOrientation(Orientation orientation) {
  const bool changed = orientation != orientation_;
  orientation_ = orientation;
  if (changed && onOrientationChanged) onOrientationChanged(orientation_);
}

CanvasSize Device::canvasSize() const {
  return orientation_ == Orientation::Portrait ? CanvasSize{1080, 1920} : CanvasSize{1920, 1080};
}

void Device::frameChanged() {
  if (onFrameSettingsChanged) onFrameSettingsChanged(frame_);
}

void Device::setNeverSleep(bool on) {
  frame_.neverSleep = on;
  frameChanged();
}
void Device::setTargetFrameRate(int fps) {
  frame_.targetFrameRate = fps;
  frameChanged();
}
void Device::setVSyncCount(int count) {
  frame_.vSyncCount = count;
  frameChanged();
}
// Stored without telling the callback, as is multi-touch below.
void Device::setQualityLevel(int level) { frame_.qualityLevel = level; }
void Device::setRunInBackground(bool on) {
  frame_.runInBackground = on;
  frameChanged();
}
void Device::setMultiTouch(bool on) { frame_.multiTouch = on; }

int Device::addMemoryTrimHook(std::function<void()> hook) {
  // Ids are not reused, so removing a stale one cannot hit a later hook.
  const int id = nextHook_++;
  trimHooks_.emplace(id, std::move(hook));
  return id;
}

void Device::removeMemoryTrimHook(int id) { trimHooks_.erase(id); }

void Device::runTrimHooks() {
  // A hook may remove itself or others while the trims run.
  auto hooks = trimHooks_;
  // Walking a copy keeps the loop valid when hooks change the map. The lookup skips hooks removed
  // during this run, and those added meanwhile wait for the next.
  for (auto& [id, hook] : hooks) {
    if (trimHooks_.count(id) && hook) hook();
  }
}

void Device::collectGarbage() { runTrimHooks(); }
void Device::releaseUnusedAssets() { runTrimHooks(); }

}  // namespace tolvi::device
