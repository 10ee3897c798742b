/*
 * Exercises Device and ForegroundService against a real folder. Each test builds a DeviceConfig on
 * its own fresh folder, drives the object, and reads the outcome back through accessors, counting
 * callbacks, a captured log or the files left on disk. The id tests build a new Device for every
 * reading, so equal ids show that the value came from the configuration or the disk and not from
 * one object's memory.
 */
#include "tolvi/device/device.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>

#include "temp_folder.h"
#include "tolvi/device/foreground_service.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::device {
namespace {

using DeviceTest = testing::TempFolderTest;

// A null machineId leaves the file out, while "" creates an empty one. The data and content
// folders are only named here, not created.
DeviceConfig onFolder(const std::filesystem::path& dir, const char* machineId) {
  DeviceConfig c;
  c.dataDir = dir / "data";
  c.contentDir = dir / "content";
  c.machineIdFile = dir / "machine-id";
  if (machineId != nullptr) std::ofstream(c.machineIdFile) << machineId;
  return c;
}

TEST_F(DeviceTest, UniqueIdFromTheMachineIdStableAcrossRuns) {
  DeviceConfig config = onFolder(dir_, "0123456789abcdef0123456789abcdef\n");
  EXPECT_EQ(Device(config).uniqueId(), "a34135a16894079200bf3c92d77b5dd5");
  EXPECT_EQ(Device(config).uniqueId(), "a34135a16894079200bf3c92d77b5dd5");
  // The same machine id under another salt must give an unrelated id.
  config.appSalt = "other";
  EXPECT_EQ(Device(config).uniqueId(), "17233470240e12a249189f3c84b1f267");
  // An id set in the configuration wins over the machine id file.
  config.uniqueId = "given-by-the-command-line";
  EXPECT_EQ(Device(config).uniqueId(), "given-by-the-command-line");
  // No id above had to be made up, so none was kept on disk.
  EXPECT_FALSE(std::filesystem::exists(config.dataDir / "device-id"));
}

TEST_F(DeviceTest, WithoutAMachineIdAUuidIsMadeOnceAndKept) {
  // A missing, empty, blank or "uninitialized" machine id all count as none. The cast gives the
  // list a single element type.
  for (const char* machineId : {static_cast<const char*>(nullptr), "", " \n", "uninitialized\n"}) {
    SCOPED_TRACE(machineId ? machineId : "(no file)");
    // Without a clean folder the id kept by the previous round would be found again.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const DeviceConfig config = onFolder(dir_, machineId);
    const std::string first = Device(config).uniqueId();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The 32 digits carry no hyphens, so the version digit stands at index 12.
    EXPECT_EQ(first[12], '4');  // a version 4 UUID
    EXPECT_EQ(Device(config).uniqueId(), first);
    struct stat st {};
    ASSERT_EQ(::stat((config.dataDir / "device-id").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  // A damaged kept id is replaced.
  const DeviceConfig config = onFolder(dir_, nullptr);
  // The data folder still exists from the loop's last round; the stream would not create it.
  std::ofstream(config.dataDir / "device-id") << "not an id";
  const std::string made = Device(config).uniqueId();
  // The damaged text has 9 characters, so 32 shows it was not handed out.
  EXPECT_EQ(made.size(), 32u);
  EXPECT_EQ(Device(config).uniqueId(), made);
}

TEST_F(DeviceTest, IdentityTexts) {
  Device device(onFolder(dir_, "m"));
  EXPECT_FALSE(device.name().empty());
  EXPECT_EQ(device.model(), "Linux desktop");
  // A search held to position 0 tests for a prefix.
  EXPECT_EQ(device.operatingSystem().rfind("Linux ", 0), 0u);
  EXPECT_FALSE(device.isMobilePlatform());
  EXPECT_FALSE(device.isDevelopmentEnvironment());
}

TEST_F(DeviceTest, ReachabilityOverrideIsStickyUntilCleared) {
  Device device(onFolder(dir_, "m"));
  const Reachability real = device.reachability();
  // checkReachability answers LAN or NotReachable, never Carrier, so Carrier can come only from an
  // override.
  EXPECT_NE(real, Reachability::Carrier);
  EXPECT_EQ(real, checkReachability());
  for (Reachability forced : {Reachability::NotReachable, Reachability::Carrier, Reachability::LAN}) {
    device.setReachabilityOverride(forced);
    EXPECT_EQ(device.reachability(), forced);
    // The second reading shows that reading does not use up the override.
    EXPECT_EQ(device.reachability(), forced);
  }
  device.setReachabilityOverride(std::nullopt);
  EXPECT_EQ(device.reachability(), real);
}

TEST_F(DeviceTest, VibrationIsRecorded) {
  Device device(onFolder(dir_, "m"));
  EXPECT_FALSE(device.hasVibrator());
  EXPECT_FALSE(device.isPhone());
  device.vibrate();
  device.vibrateMs(100);
  // The entries alternate pause and pulse: wait 0, pulse 30, wait 20, pulse 40. That adds two
  // pulses to the two single calls, four in all.
  device.vibratePattern({0, 30, 20, 40});
  device.cancelVibration();
  EXPECT_EQ(device.vibrations().pulses, 4);
  EXPECT_EQ(device.vibrations().durationsMs, (std::vector<int>{Device::kShortPulseMs, 100, 30, 40}));
  EXPECT_EQ(device.vibrations().cancels, 1);
}

TEST_F(DeviceTest, OrientationAndFrameSettings) {
  Device device(onFolder(dir_, "m"));
  std::vector<Orientation> told;
  device.onOrientationChanged = [&](Orientation o) { told.push_back(o); };
  EXPECT_EQ(device.canvasSize(), (CanvasSize{1920, 1080}));
  device.setOrientation(Orientation::Portrait);
  EXPECT_EQ(device.canvasSize(), (CanvasSize{1080, 1920}));
  // Setting the current orientation again is not reported, hence two entries in `told` after three
  // calls.
  device.setOrientation(Orientation::Portrait);
  device.setOrientation(Orientation::LandscapeLeft);
  EXPECT_EQ(told, (std::vector<Orientation>{Orientation::Portrait, Orientation::LandscapeLeft}));

  int changes = 0;
  device.onFrameSettingsChanged = [&](const FrameSettings&) { ++changes; };
  device.setTargetFrameRate(60);
  device.setTargetFrameRate(90);
  device.setNeverSleep(true);
  device.setVSyncCount(0);
  device.setQualityLevel(3);
  EXPECT_EQ(device.frameSettings().targetFrameRate, 90);
  EXPECT_TRUE(device.frameSettings().neverSleep);
  EXPECT_EQ(device.frameSettings().vSyncCount, 0);
  // Five setter calls give four notifications: one of them reports nothing.
  EXPECT_EQ(changes, 4);
}

TEST_F(DeviceTest, Folders) {
  const DeviceConfig config = onFolder(dir_, "m");
  Device device(config);
  EXPECT_EQ(device.persistentDataPath(), config.dataDir);
  EXPECT_EQ(device.contentPath(), config.contentDir);
  EXPECT_TRUE(std::filesystem::is_directory(config.dataDir));
  EXPECT_EQ(device.files().resolve("log.txt"), config.dataDir / "log.txt");

  ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  // With no dataDir given, the folder comes from XDG_DATA_HOME, which is already set when this
  // Device is built.
  Device defaults(DeviceConfig{.machineIdFile = config.machineIdFile});
  EXPECT_EQ(defaults.persistentDataPath(), dir_ / "xdg" / "tolvi-player");
  struct stat st {};
  ASSERT_EQ(::stat(defaults.persistentDataPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(defaults.contentPath().filename(), "tolvi-player");
  ::unsetenv("XDG_DATA_HOME");
}

TEST_F(DeviceTest, ForegroundServiceAndMemoryHooks) {
  // The capture starts before the service's calls so that their log lines land in it.
  testkit::LogCapture log;
  auto service = ForegroundService::create("com.tolvi.player/.MainActivity");
  EXPECT_TRUE(service->startForeground());
  EXPECT_TRUE(service->stopForeground());
  EXPECT_TRUE(service->stopSelf());
  EXPECT_EQ(service->calls(), (std::vector<std::string>{"startForeground", "stopForeground", "stopSelf"}));
  EXPECT_TRUE(log.contains("ForegroundService || startForeground"));

  Device device(onFolder(dir_, "m"));
  device.collectGarbage();  // nothing registered: nothing happens
  int trims = 0;
  // Declared ahead of the first hook, which captures it by reference and reads the id assigned
  // later.
  int second = 0;
  const int first = device.addMemoryTrimHook([&] {
    ++trims;
    // Removing a hook from inside a running one must take effect in the same pass: if the second
    // still ran, `trims` would be 101.
    device.removeMemoryTrimHook(second);
  });
  second = device.addMemoryTrimHook([&] { trims += 100; });
  device.releaseUnusedAssets();
  device.removeMemoryTrimHook(first);
  // Both hooks are gone by now, so this adds nothing and the count stays at 1.
  device.collectGarbage();
  EXPECT_EQ(trims, 1);
}

}  // namespace
}  // namespace tolvi::device
