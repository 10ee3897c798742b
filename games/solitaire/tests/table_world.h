#pragma once
// The whole Solitaire scene for a test or a benchmark, headless and in process: a manual-clock
// engine with the UI, tweens, physics and a silent audio system, a portrait device and a
// preference store on a temporary folder, the host bridge with a configuration naming the server
// at `port`, the built scene bundle, and the scene as the player builds it. The test driver taps
// and drags the cards, the stock and the buttons.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solitaire_board.h"
#include "solitaire_scene_builder.h"
#include "solitaire_scene_table.h"
#include "solitaire_socket_event_handler.h"
#include "solitaire_world.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/widgets.h"
#include "tolvi/ui/ui_system.h"

namespace Solitaire::testing {

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/solitaire.bundle"; }

class TableWorld {
 public:
  explicit TableWorld(int port = 1)
      : tweens(engine),
        audio(tolvi::audio::makeSilentBackend()),
        ui(engine, tolvi::ui::Orientation::Portrait),
        physics(engine),
        driver(ui) {
    engine.setWallClock(1700000000000);
    scope.device.setOrientation(tolvi::device::Orientation::Portrait);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    sampleConfiguration(config(), port);
    config().selfUserDetails.avatar = "";
  }

  ~TableWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it; the heartbeat is off unless the settings turn it on (the
  // tests step the client's clocks faster than the server answers).
  // `connect` off: the connection opens nothing by itself (messages are fed to the receiver).
  void load(const std::function<void(nlohmann::json&)>& editSettings = {}, bool connect = true) {
    const std::string settings = sceneSettings([&](nlohmann::json& document) {
      document["checkInternetWithHeartBeat"] = false;
      if (editSettings) editSettings(document);
    });
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Solitaire", [this, connect](tolvi::core::SceneContext& context) {
      table = buildSolitaireScene(context);
      if (!connect) table->network.connection->isFirstBackground = true;
    });
    engine.scenes().load("Solitaire");
    frame();
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  // Frames of `dt` for `seconds` of both clocks.
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // Frames until `done`, waiting for the server between frames (bounded); the clocks move `dt`
  // a frame.
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20),
               double dt = 1.0 / 60.0) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }

  void receive(std::string_view name, const nlohmann::json& data) {
    SolitaireSocketEventHandler::instance()->EndOfSocketReceiver(nlohmann::json{{"EVENT", name}, {"data", data}}.dump());
  }

  SolitaireBoard& board() { return *SolitaireBoard::Inst(); }
  SolitarireGameManager& gm() { return *SolitarireGameManager::instance(); }
  SolitaireSocketConnection& connection() { return *SolitaireSocketConnection::instance(); }

  // A pile's cards from the bottom, each "name" or "name*" when face down.
  std::vector<std::string> pile(tolvi::core::Object* object) const {
    std::vector<std::string> out;
    for (tolvi::core::Object* card : object->children()) {
      out.push_back(card->name() + (SolitaireBoard::faceUp(card) ? "" : "*"));
    }
    return out;
  }
  std::vector<std::string> column(int number) { return pile(board().columeObjectsList[static_cast<std::size_t>(number - 1)]); }
  std::vector<std::string> stock() { return pile(board().stockCardObject); }
  std::vector<std::string> waste() { return pile(board().wasteCardObject); }
  std::vector<std::string> foundation(const std::string& suit) { return pile(board().FindObject(suit)); }

  std::string text(const std::string& path) const {
    auto state = driver.state(path);
    return state && state->shownText ? *state->shownText : std::string("<no text at " + path + ">");
  }
  bool shown(const std::string& path) const {
    auto state = driver.state(path);
    return state && state->activeInHierarchy;
  }
  // The board is idle: no blocker up, no deal running.
  bool idle() {
    return !shown("Solitaire/fakePanel") && !shown("Solitaire/fakePanel2") && !board().dealing();
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::audio::AudioSystem audio;
  tolvi::ui::UiSystem ui;
  tolvi::physics::PhysicsWorld physics;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  TolviSDK::TolviGameManager* bridge = nullptr;
  SolitaireSceneTable* table = nullptr;
};

}  // namespace Solitaire::testing
