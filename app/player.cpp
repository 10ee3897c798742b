/*
 * Runs the player from parsed options to an exit code. runPlayer reads the data extra, builds the
 * engine and the services on the stack, makes the device, store and host bridge reachable through
 * setCurrent, registers the scenes and loads scene 0. The loop then drives the frames, handles the
 * capture and the run limits, and lets Pacer sleep until the next frame is due. The activity's end
 * arrives through the onEnd callback, which writes the result line and sets the exit code; a loop
 * that ends without it and without a limit counts as a quit.
 */
#include "player.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "game_scenes.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/device/device.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/http/client.h"
#include "tolvi/json/value.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/boot_scene.h"
#include "tolvi/shell/shell_test_scene.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/control_channel.h"
#include "tolvi/ui/display.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::player {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefsFile = "prefs.sqlite";
constexpr double kVirtualFrame = 1.0 / 60.0;

// The content folder of a build tree, beside the folder of the executable.
std::string defaultContentDir(const std::string& executablePath) {
  // For /b/bin/tolvi-player the candidate is /b/content. It counts only when it holds an Android
  // folder; otherwise the result is empty and the device is configured with an empty path.
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(executablePath, ec);
  if (ec || exe.empty()) return {};
  fs::path candidate = exe.parent_path().parent_path() / "content";
  return fs::is_directory(candidate / "Android", ec) ? candidate.string() : std::string();
}

void writeResult(const std::string& line, const std::string& resultFile) {
  std::fputs((line + "\n").c_str(), stdout);
  // Flushed at once, since a program reading the pipe may wait for this line while the player
  // still runs.
  std::fflush(stdout);
  if (resultFile.empty()) return;
  std::ofstream out(resultFile, std::ios::trunc);
  out << line << "\n";
  if (!out) core::logError("tolvi-player || cannot write the result file " + resultFile);
}

ui::Orientation uiOrientation(device::Orientation o) {
  return o == device::Orientation::Portrait ? ui::Orientation::Portrait : ui::Orientation::Landscape;
}

// The device's part of the control channel: "network" sets or clears the reachability override.
void addDeviceCommands(ui::ControlCommands& commands, device::Device& device) {
  commands.add("network", "network NotReachable|Carrier|LAN|real",
               [&device](const std::vector<std::string>& args, ui::ControlCommands::Reply reply) {
                 static const std::map<std::string, std::optional<device::Reachability>, std::less<>> kValues = {
                     {"NotReachable", device::Reachability::NotReachable},
                     {"Carrier", device::Reachability::Carrier},
                     {"LAN", device::Reachability::LAN},
                     {"real", std::nullopt}};
                 // "real" maps to nullopt, which clears the override, so an unknown word has to be
                 // told apart by end() and not by an empty value.
                 auto value = args.size() == 2 ? kValues.find(args[1]) : kValues.end();
                 if (value == kValues.end()) {
                   reply("error usage: network NotReachable|Carrier|LAN|real");
                   return;
                 }
                 device.setReachabilityOverride(value->second);
                 reply("ok");
               });
}

// Sleeps to absolute deadlines 1/rate apart: one clock read a frame and one system call, and no
// drift from turning a deadline into a relative sleep (steady_clock is CLOCK_MONOTONIC here).
class Pacer {
 public:
  // frameRate must be above 0, as it divides; runPlayer falls back to a fixed rate when the game
  // set none. At 60 a second the deadlines lie about 16.7 ms apart, however long each frame took
  // within that.
  void wait(int frameRate) {
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / frameRate));
    next_ += period;
    const auto now = std::chrono::steady_clock::now();
    if (next_ < now) {
      // After a 50 ms frame at 60 a second the deadline moves to now, so the next one is a full
      // period away.
      next_ = now;  // a slow frame: no catch-up burst
      return;
    }
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(next_.time_since_epoch()).count();
    const timespec deadline{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    // clock_nanosleep returns its error instead of setting errno. The deadline is absolute, so the
    // same call can be repeated after a signal without working out the time left.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
  }

 private:
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

}  // namespace

std::optional<std::string> withSceneSettings(std::string_view scene, std::optional<std::string> document,
                                             const std::vector<SceneSetting>& settings) {
  bool any = false;
  for (const SceneSetting& s : settings) any = any || s.scene == scene;
  // Without a setting for this scene the document goes back unparsed and unchanged, and a missing
  // one stays missing.
  if (!any) return document;
  std::optional<json::Value> root = document ? json::Value::parse(*document) : json::Value::object();
  if (!root || !root->isObject()) {
    core::logError("tolvi-player || the settings of " + std::string(scene) +
                   " are no JSON object: --scene-setting left them as they are");
    return document;
  }
  for (const SceneSetting& s : settings) {
    if (s.scene != scene) continue;
    std::optional<json::Value> parsed = json::Value::parse(s.value);
    // The text 8 becomes the number 8, while abc, which does not parse, becomes the string "abc".
    const json::Value value = parsed ? *parsed : json::Value(s.value);
    root->set(s.member, value);
    core::logInfo("tolvi-player || " + s.scene + " setting " + s.member + " = " + value.dump());
  }
  return root->dump();
}

bool readDataExtra(const PlayerOptions& options, std::optional<std::string>& data, std::string& error) {
  data = options.data;
  if (!options.dataFile) return true;
  std::stringstream text;
  if (*options.dataFile == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(*options.dataFile, std::ios::binary);
    if (!in) {
      error = "cannot read " + *options.dataFile;
      return false;
    }
    text << in.rdbuf();
  }
  // An empty file or input gives an extra that is present but empty, unlike giving neither option,
  // which leaves data without a value.
  data = text.str();
  return true;
}

int runPlayer(const PlayerOptions& options, const std::string& executablePath) {
  std::optional<std::string> data;
  std::string error;
  if (!readDataExtra(options, data, error)) {
    std::fprintf(stderr, "tolvi-player: %s\n", error.c_str());
    return kExitFatal;
  }
  // Seeded before the engine and the services exist, so that anything they draw from the shared
  // source already follows the seed.
  if (options.seed) core::Random::seedShared(*options.seed);

  core::Engine engine(core::Engine::Options{.manualClock = options.virtualClock});

  device::DeviceConfig deviceConfig;
  deviceConfig.dataDir = options.dataDir;
  deviceConfig.contentDir = options.contentDir.empty() ? defaultContentDir(executablePath) : options.contentDir;
  device::Device device(deviceConfig);
  device::Device::setCurrent(&device);

  // The store's file lies in the folder the device reports, so the device has to be made first.
  prefs::Store store(device.persistentDataPath() / kPrefsFile);
  prefs::Store::setCurrent(&store);

  host::HostBridge activity(std::move(data));
  host::HostBridge::setCurrent(&activity);
  int exitCode = kExitFinished;
  // Captures exitCode by reference, so the value set here is the one runPlayer returns after the
  // loop.
  activity.onEnd = [&](host::Ending ending, const host::ActivityResult& result) {
    writeResult(host::resultLine(ending, result), options.resultFile);
    exitCode = ending == host::Ending::QuitApplication ? kExitQuit : kExitFinished;
  };

  http::Client client(engine);
  tween::TweenManager tweens(engine);
  physics::PhysicsWorld physics(engine);
  audio::AudioSystem audio(options.headless ? audio::makeSilentBackend() : audio::makeSdlMixerBackend());

  ui::UiSystem ui(engine, uiOrientation(device.orientation()));
  device.onOrientationChanged = [&ui](device::Orientation o) { ui.setOrientation(uiOrientation(o)); };
  ui::Display display(engine, ui, ui::DisplayOptions{.headless = options.headless, .title = "Tolvi"});
  if (!options.headless && !display.open()) {
    std::fprintf(stderr, "tolvi-player: no window could be opened (try --headless)\n");
    return kExitFatal;
  }
  ui::ControlCommands commands(ui);
  addDeviceCommands(commands, device);
  std::unique_ptr<ui::ControlChannel> channel;
  if (options.controlPath == "-") {
    channel = ui::ControlChannel::fromFd(engine, commands, STDIN_FILENO, STDOUT_FILENO);
  } else if (!options.controlPath.empty()) {
    channel = ui::ControlChannel::listen(engine, commands, options.controlPath);
    if (!channel) return kExitFatal;
  }

  auto& scenes = engine.scenes();
  std::vector<std::string> games = registerGameScenes(scenes);
  if (options.testScenes) {
    TolviSDK::registerShellTestScene(scenes);
    games.emplace_back(TolviSDK::kShellTestScene);
  }
  TolviSDK::installShellScenes(scenes, games);
  if (!options.sceneSettings.empty()) {
    for (const SceneSetting& s : options.sceneSettings) {
      // The names can be checked only here, once the scenes are registered; the test scene counts
      // as well when --test-scenes added it.
      if (std::find(games.begin(), games.end(), s.scene) == games.end()) {
        std::fprintf(stderr, "tolvi-player: --scene-setting names no game scene %s\n", s.scene.c_str());
        return kExitFatal;
      }
    }
    // The shell's provider (the scene's bundle) with the run's own settings over it.
    scenes.setSettingsProvider([settings = options.sceneSettings](std::string_view scene) {
      // The lambda holds its own copy of the settings; the bundle is asked anew on each call and
      // the settings are laid over the answer.
      return withSceneSettings(scene, bundle::findSceneSettings(scene), settings);
    });
  }
  scenes.load(0);

  Pacer pacer;
  const auto started = std::chrono::steady_clock::now();
  bool bounded = false;
  bool captured = false;
  std::string shownScene;
  while (!engine.finished()) {
    if (options.virtualClock) {
      engine.stepFrame(kVirtualFrame);
    } else {
      display.runFrame();
    }
    // The engine's queue stands in the background: the channel is read here, so that a driver
    // can bring the player back.
    if (channel && engine.suspended()) channel->runPending();
    if (engine.frameCount() == 1) core::logInfo("tolvi-player || boot scene shown");
    if (scenes.activeName() != shownScene) {
      // After the frame that built it: the start-up benchmarks time the game's scene by this line.
      shownScene = scenes.activeName();
      if (engine.frameCount() > 1) core::logInfo("tolvi-player || scene " + shownScene + " shown");
    }
    // Once a stop is under way, limits, capture and sleep are skipped and the loop runs on until
    // the engine reports finished.
    if (engine.stopping()) continue;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // With the virtual clock, --seconds 2 means about 120 frames, however little time they take.
    const double ran = options.virtualClock ? engine.realTime() : elapsed;
    if (!captured && !options.captureFile.empty() && ran >= options.captureAt) {
      // Set before the attempt, so a failed capture is reported once and not tried again each
      // frame. The capture also comes before the limit check, so equal --capture-at and --seconds
      // values still give a picture.
      captured = true;
      if (ui.capturePng(options.captureFile)) {
        core::logInfo("tolvi-player || captured the screen into " + options.captureFile);
      } else {
        core::logError("tolvi-player || cannot write the capture " + options.captureFile);
      }
    }
    if ((options.frames && static_cast<long>(engine.frameCount()) >= *options.frames) ||
        (options.seconds && ran >= *options.seconds)) {
      // Tells the code after the loop that a limit ended the run, so that no quit result is
      // printed for it.
      bounded = true;
      engine.requestStop();
      continue;
    }
    const int target = device.frameSettings().targetFrameRate;
    // A target of 0 or less counts as none set, which keeps the rate handed to Pacer positive.
    const int rate = target > 0 ? target : options.headless ? kHeadlessFrameRate : kDisplayFrameRate;
    // In the background no frame runs: the virtual clock then moves with the wall clock too, so
    // that a trip to the background lasts as long as it does, not thousands of empty frames.
    if (!options.virtualClock || engine.suspended()) pacer.wait(rate);
  }

  if (activity.ending() == host::Ending::None && !bounded) {
    // The window was closed: the application quits.
    writeResult(host::resultLine(host::Ending::QuitApplication, {}), options.resultFile);
    exitCode = kExitQuit;
  }
  // The pointers are cleared while the objects still exist, as these locals are destroyed only on
  // return, in reverse order of their making.
  host::HostBridge::setCurrent(nullptr);
  prefs::Store::setCurrent(nullptr);
  device::Device::setCurrent(nullptr);
  bundle::releaseAllNow();
  return exitCode;
}

}  // namespace tolvi::player
