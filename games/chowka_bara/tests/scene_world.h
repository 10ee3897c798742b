#pragma once
// The whole Chowka Bara scene for a test or a benchmark, headless and in process: a manual-clock
// engine with the UI (portrait), tweens and a silent audio system, a device and a preference store
// on a temporary folder, the host bridge with a configuration naming the server at `port`, the
// built scene bundle, and the scene as the player builds it. The test driver works the own seat.

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "chowka_game_manager.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_scene_builder.h"
#include "chowka_socket_event_receiver.h"
#include "chowka_socket_handler.h"
#include "chowka_token_controller.h"
#include "chowka_ui_manager.h"
#include "sample_configuration.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Quelvar::Chowka_Bara::testing {

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/chowkabara.bundle"; }

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/chowkabara/settings/ChowkaBara.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

class SceneWorld {
 public:
  explicit SceneWorld(int port = 1)
      : tweens(engine), audio(tolvi::audio::makeSilentBackend()), ui(engine, tolvi::ui::Orientation::Portrait), driver(ui) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    sampleConfiguration(config(), port);
  }

  ~SceneWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("ChowkaBara", [](tolvi::core::SceneContext& context) { buildChowkaBaraScene(context); });
    engine.scenes().load("ChowkaBara");
    frame();
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  // Frames of `dt` for `seconds` of both clocks.
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // Frames of 1/60 s until `done`, waiting for the server between frames (bounded).
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    return tolvi::testkit::runUntil(engine, done, limit, 1.0 / 60.0);
  }
  void receive(const nlohmann::json& message) { receiver().SocketResponseHandling(message.dump()); }

  GameManager& gm() { return *GameManager::instance(); }
  UIManager& shell() { return *UIManager::instance(); }
  SocketHandler& handler() { return *SocketHandler::instance(); }
  SocketEventReceiver& receiver() { return *SocketEventReceiver::Instance(); }
  // The profile of view k (0 the local player).
  PlayingProfileController& view(int k) { return *gm().userProfiles.at(static_cast<std::size_t>(k)); }
  TokenController* token(int view, int number) { return this->view(view).tokenByNumber(number); }

  std::string text(const std::string& path) const {
    auto state = driver.state(path);
    return state && state->shownText ? *state->shownText : std::string("<no text at " + path + ">");
  }
  bool shown(const std::string& path) const {
    auto state = driver.state(path);
    return state && state->activeInHierarchy && state->scale.x != 0;
  }
  bool active(const tolvi::core::Object* object) const { return object != nullptr && object->activeInHierarchy(); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::prefs::Store& store = scope.store;
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::audio::AudioSystem audio;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

}  // namespace Quelvar::Chowka_Bara::testing
