#pragma once
// The device services the shell and the games call on: identity, network reachability, vibration,
// orientation, frame and sleep settings, data folders and memory hooks. The player makes one
// `Device` at start from its options and makes it `current()`; tests make their own on temp dirs.
//
// Rules:
// - Unique id: 32 lower-case hex digits, the first half of the SHA-256 of the machine id
//   (/etc/machine-id, blanks trimmed) followed by the app salt. Without a machine id, a random
//   UUID (its 32 hex digits) is made once and kept in "device-id" in the persistent folder. The
//   configuration can name the id outright. The id is worked out once per Device.
// - Name: the host name. Model: the configured text. OS name: the kernel's name, release and
//   machine ("Linux 6.1.0 x86_64").
// - Reachability: LAN when a network interface other than loopback is up and running with an
//   address, NotReachable otherwise; never Carrier on the desktop. The check is redone at most
//   once a second. A test override is sticky until cleared and changes only the reported value;
//   it never blocks or opens sockets.
// - Vibration: no vibrator on the desktop; every call is a no-op that is recorded (pulses and
//   their durations; `vibrate()` counts as one pulse of `kShortPulseMs`).
// - Orientation: landscape-left gives the logical canvas 1920x1080, portrait 1080x1920; the
//   window takes the canvas's aspect.
// - Sleep, target frame rate, vsync, quality: the last writer wins; the window applies them when
//   told through `onFrameSettingsChanged`. Quality levels have no effect. Vsync is never turned
//   off here (that is done on mobile platforms only), so the recorded count is what was asked.
// - `isMobilePlatform()` and `isDevelopmentEnvironment()` are false.
// - Folders: persistent = the configured one, else $XDG_DATA_HOME/tolvi-player, else
//   ~/.local/share/tolvi-player (created, user only); read-only content = the configured one,
//   else <install prefix>/share/tolvi-player next to the executable.
// - Memory hooks: collecting garbage and releasing unused assets run the trim hooks that other
//   facilities registered (cache trims); with none registered they do nothing.

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/device/data_files.h"

namespace tolvi::device {

enum class Reachability { NotReachable, Carrier, LAN };
enum class Orientation { LandscapeLeft, Portrait };

struct CanvasSize {
  int width = 0, height = 0;
  bool operator==(const CanvasSize&) const = default;
};

struct DeviceConfig {
  std::filesystem::path dataDir;     // empty: the default persistent folder
  std::filesystem::path contentDir;  // empty: the install share folder
  std::string uniqueId;              // empty: worked out (see the rules)
  std::string model = "Linux desktop";
  std::string appSalt = "tolvi-player";
  std::filesystem::path machineIdFile = "/etc/machine-id";
};

struct VibrationLog {
  int pulses = 0;
  std::vector<int> durationsMs;
  int cancels = 0;
};

struct FrameSettings {
  bool neverSleep = false;
  int targetFrameRate = -1;  // -1: the display's rate
  int vSyncCount = 1;
  int qualityLevel = 0;
  bool runInBackground = true;
  bool multiTouch = true;
};

class Device {
 public:
  static constexpr int kShortPulseMs = 50;

  explicit Device(DeviceConfig config = {});

  static Device* current();
  static void setCurrent(Device* device);

  const std::string& uniqueId();
  std::string name() const;
  const std::string& model() const { return config_.model; }
  std::string operatingSystem() const;

  Reachability reachability();
  void setReachabilityOverride(std::optional<Reachability> value) { override_ = value; }

  bool hasVibrator() const { return false; }
  bool isPhone() const { return false; }
  void vibrate();
  void vibrateMs(int ms);
  // Android's form: off and on durations in turn, starting with a wait.
  void vibratePattern(const std::vector<int>& timingsMs, int repeat = -1);
  void cancelVibration();
  const VibrationLog& vibrations() const { return vibrations_; }

  void setOrientation(Orientation orientation);
  Orientation orientation() const { return orientation_; }
  CanvasSize canvasSize() const;
  std::function<void(Orientation)> onOrientationChanged;

  void setNeverSleep(bool on);
  void setTargetFrameRate(int fps);
  void setVSyncCount(int count);
  void setQualityLevel(int level);
  void setRunInBackground(bool on);
  void setMultiTouch(bool on);
  const FrameSettings& frameSettings() const { return frame_; }
  std::function<void(const FrameSettings&)> onFrameSettingsChanged;

  bool isMobilePlatform() const { return false; }
  bool isDevelopmentEnvironment() const { return false; }

  const std::filesystem::path& persistentDataPath() const { return dataDir_; }
  const std::filesystem::path& contentPath() const { return contentDir_; }
  const DataFiles& files() const { return files_; }

  int addMemoryTrimHook(std::function<void()> hook);
  void removeMemoryTrimHook(int id);
  void collectGarbage();
  void releaseUnusedAssets();

 private:
  void frameChanged();
  void runTrimHooks();

  DeviceConfig config_;
  std::filesystem::path dataDir_;
  std::filesystem::path contentDir_;
  DataFiles files_;
  std::optional<std::string> uniqueId_;
  std::optional<Reachability> override_;
  std::optional<Reachability> lastCheck_;
  double lastCheckAt_ = 0;
  VibrationLog vibrations_;
  Orientation orientation_ = Orientation::LandscapeLeft;
  FrameSettings frame_;
  std::map<int, std::function<void()>> trimHooks_;
  int nextHook_ = 1;
};

// The id rule of Device, for a given machine id text and salt: 32 lower-case hex digits.
std::string uniqueIdFrom(std::string_view machineId, std::string_view salt);
// Whether the interfaces of this machine offer a network (the LAN rule of Device).
Reachability checkReachability();

}  // namespace tolvi::device
