/*
 * Registers a scene that ends the shell by itself, so a run can finish without a game. The builder
 * reads optional JSON settings into one component, which on start ends at once or after a delay.
 * The ending then goes either straight to the host's activity or through the game manager's own
 * quit path.
 */
#include "tolvi/shell/shell_test_scene.h"

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/json/json.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace TolviSDK {

namespace core = tolvi::core;

namespace {

struct EndingSettings {
  std::string ending = "hostQuit";
  bool isLowInternet = false;
  double afterSeconds = 0;
  TOLVI_JSON_FIELDS(EndingSettings, ending, isLowInternet, afterSeconds)
};

class ShellTestEnding : public core::Component {
 public:
  explicit ShellTestEnding(EndingSettings settings) : settings_(std::move(settings)) {}

 protected:
  // A delay of zero or less ends inside the start call itself, with no routine.
  void onStart() override {
    if (settings_.afterSeconds > 0) {
      startRoutine(endLater());
    } else {
      end();
    }
  }

 private:
  core::Routine endLater() {
    co_await core::wait::seconds(settings_.afterSeconds);
    end();
  }

  void end() {
    core::logInfo("ShellTest || ending || " + settings_.ending);
    // Only the exact text "quitApplication" takes the direct way; every other value, a misspelt
    // one too, goes through OnClickQuite, and does nothing if there is no manager.
    if (settings_.ending == "quitApplication") {
      if (auto* activity = tolvi::host::HostBridge::current()) activity->quitApplication();
    } else if (auto* bridge = TolviGameManager::instance()) {
      bridge->OnClickQuite(settings_.isLowInternet);
    }
  }

  EndingSettings settings_;
};

void buildShellTest(core::SceneContext& context) {
  EndingSettings settings;
  // Absent or unreadable settings keep the defaults, so the scene still ends: "hostQuit", at once,
  // with isLowInternet false.
  if (context.settings) {
    auto read = tolvi::json::read<EndingSettings>(*context.settings);
    if (read) {
      settings = std::move(read.value());
    } else {
      core::logError("ShellTest || settings not read || " + read.error());
    }
  }
  core::Object::create("ShellTest")->addComponent<ShellTestEnding>(std::move(settings));
}

}  // namespace

void registerShellTestScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kShellTestScene), buildShellTest);
}

}  // namespace TolviSDK
