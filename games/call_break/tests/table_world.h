#pragma once
// The whole Call Break scene for a test or a benchmark, headless and in process: a manual-clock
// engine with the UI, tweens and a silent audio system, a device and a preference store on a
// temporary folder, the host bridge with a configuration naming the server at `port`, the built
// scene bundle, and the scene as the player builds it. The test driver works the own seat.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "call_break_world.h"
#include "callbreak_gs.h"
#include "callbreak_my_card.h"
#include "callbreak_player_controller.h"
#include "callbreak_scene_builder.h"
#include "callbreak_socket_connection.h"
#include "callbreak_socket_event_receiver.h"
#include "callbreak_ui_manager.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace MarloGamesCallBreak::testing {

inline std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/callbreak.bundle"; }

class TableWorld {
 public:
  explicit TableWorld(int port = 1)
      : tweens(engine),
        audio(tolvi::audio::makeSilentBackend()),
        ui(engine),
        driver(ui) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    auto& data = config();
    sampleConfiguration(data, port);
    data.lobbyData.noOfRounds = 2;
    data.lobbyData.winningAmount = 36;
  }

  ~TableWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it. `connect` off: the connection opens nothing by itself.
  void load(bool connect = true, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("CallBreak", [connect](tolvi::core::SceneContext& context) {
      buildCallBreakScene(context);
      if (!connect) context.engine.findComponent<CallBreak_Socketmanager::CallBreak_SocketConnection>(true)->isFirstBackground = true;
    });
    engine.scenes().load("CallBreak");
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
  void receive(std::string_view message) { receiver().ReceiveDataFromServerEnd(message); }

  CallBreak_GS& gs() { return *CallBreak_GS::Inst(); }
  CallBreak_UIManager& table() { return *CallBreak_UIManager::Inst(); }
  CallBreak_Socketmanager::CallBreak_SocketEventReceiver& receiver() {
    return *CallBreak_Socketmanager::CallBreak_SocketEventReceiver::Inst();
  }
  CallBreak_Socketmanager::CallBreak_SocketConnection& connection() {
    return *CallBreak_Socketmanager::CallBreak_SocketConnection::intance();
  }

  // The codes of the own cards in row order, and those of them shown playable.
  std::vector<std::string> hand() const {
    std::vector<std::string> codes;
    for (CallBreak_MyCard* card : CallBreak_UIManager::MyCards()) codes.push_back(card->cardName);
    return codes;
  }
  std::vector<std::string> playable() const {
    std::vector<std::string> codes;
    const tolvi::core::Color colour = CallBreak_UIManager::Inst()->EnableCardColor;
    for (CallBreak_MyCard* card : CallBreak_UIManager::MyCards()) {
      if (tolvi::core::Color::nearlyEqual(card->picture()->color(), colour)) codes.push_back(card->cardName);
    }
    return codes;
  }
  std::string text(const std::string& path) const {
    auto state = driver.state(path);
    return state && state->shownText ? *state->shownText : std::string("<no text at " + path + ">");
  }
  bool shown(const std::string& path) const {
    auto state = driver.state(path);
    return state && state->activeInHierarchy && state->scale.x != 0;
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  const tolvi::testkit::TempFolder& dir = scope.folder;
  tolvi::device::Device& device = scope.device;
  tolvi::prefs::Store& store = scope.store;
  tolvi::http::StubTransport* stub = scope.stub;
  tolvi::http::Client& client = scope.client;
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::audio::AudioSystem audio;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

}  // namespace MarloGamesCallBreak::testing
