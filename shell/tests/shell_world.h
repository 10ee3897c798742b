#pragma once
// A whole shell for a test: a manual-clock engine, a device on a temporary content and data
// folder, the preference store, the activity with its "data" extra, an HTTP client without a
// network, and the boot scene with stand-in game scenes.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/device/device.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/http/client.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/shell/tolvi_splash_screen_manager.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/testkit/zip_writer.h"

namespace TolviSDK::testing {

// A configuration for a game "Chess" in "game.bundle", edited by `edit`.
std::string configText(const std::function<void(nlohmann::json&)>& edit = {});

struct LogLine {
  std::string text;
  tolvi::core::LogLevel level;
  double gameTime;
  double realTime;
};

class ShellWorld {
 public:
  // Scene names the stand-in game scenes are registered under.
  static const std::vector<std::string>& gameScenes();

  // `withPictures`: the content folder gets the build's shell bundle (the splash pictures and
  // lists); without it the splash has neither.
  explicit ShellWorld(bool withPictures = false);
  ~ShellWorld();
  ShellWorld(const ShellWorld&) = delete;
  ShellWorld& operator=(const ShellWorld&) = delete;

  std::filesystem::path content() const;
  std::filesystem::path file(const std::string& relative) const { return content() / relative; }
  // A scene bundle carrying `scenes` at content/<name>, each scene with `settings` when given.
  void writeSceneBundle(const std::string& name, const std::vector<std::string>& scenes,
                        const std::string& settings = {});
  // The built resource bundle of that suffix (fonts "Main", "MainBold", materials "Sprite",
  // "Particle" and more) at content/Android/<suffix>.
  void writeResourceBundle(const std::string& suffix);
  void writeFile(const std::string& name, const std::string& bytes);

  // Starts the activity with that "data" extra and builds the boot scene (one frame of 0 s).
  void boot(std::optional<std::string> data);
  // Frames of `dt` for `seconds` of real time.
  void run(double seconds, double dt = 1.0 / 60.0);

  TolviGameManager* bridge() const { return TolviGameManager::instance(); }
  TolviSplashScreenManager* splash() const { return TolviSplashScreenManager::instance(); }
  AllResourceContainer* container() const { return AllResourceContainer::instance(); }
  std::string loadingText() const;
  // The warning shown, or none while the warning line is hidden.
  std::optional<std::string> warning() const;
  // The splash pictures shown (the default one and the game pictures).
  std::vector<std::string> shownPictures() const;
  // The first log line holding `fragment`, with the clocks when it was written.
  std::optional<LogLine> line(std::string_view fragment) const;
  std::size_t count(std::string_view fragment) const;
  const std::vector<LogLine>& lines() const { return lines_; }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine};
  tolvi::device::Device& device = scope.device;
  tolvi::prefs::Store& store = scope.store;
  tolvi::http::Client& client = scope.client;
  tolvi::host::HostBridge* activity = nullptr;  // the activity of the last boot
  tolvi::testkit::LogCapture log;
  std::vector<std::string> built;  // game scenes built, in order
  std::optional<std::string> builtSettings;

 private:
  std::vector<LogLine> lines_;
  tolvi::core::LogSubscription subscription_ = 0;
};

}  // namespace TolviSDK::testing
