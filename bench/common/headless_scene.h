#pragma once
// What every game's benchmark scene starts from: an engine with its world, stderr printing off as
// in the player, and the host bridge object the games look for. A game's scene derives from it,
// adds what it needs as members (tweens, UI system, a recording table) and loads its scene:
//
//   struct Scene : tolvi::bench::HeadlessScene {
//     Scene() {
//       useSettings(R"({"writeLogToFile":false})");
//       load("Yahtzee", [](tolvi::core::SceneContext& c) { buildYahtzeeScene(c); });
//     }
//     tolvi::tween::TweenManager tweens{engine};
//   };

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/world_scope.h"

namespace tolvi::bench {

struct HeadlessScene {
  explicit HeadlessScene(testkit::WorldOptions options = {}) : scope{engine, std::move(options)} {
    core::Log::setStderrLevel(static_cast<int>(core::LogLevel::Exception) + 1);
    bridge = core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
  }

  // Every scene's settings document from here on.
  void useSettings(std::string text) {
    engine.scenes().setSettingsProvider(
        [text = std::move(text)](std::string_view) { return std::optional<std::string>(text); });
  }

  // Registers `build` as the scene `name`, loads it and runs its first frame.
  void load(const std::string& name, std::function<void(core::SceneContext&)> build) {
    engine.scenes().registerScene(name, std::move(build));
    engine.scenes().load(name);
    engine.stepFrame(0);
  }

  core::Engine engine;
  testkit::WorldScope scope;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

}  // namespace tolvi::bench
