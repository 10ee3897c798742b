#pragma once
// The whole Chess scene for a test or a benchmark, headless and in process: a manual-clock
// engine with the UI, tweens and a silent audio system, a device (portrait) and a preference
// store on a temporary folder, the host bridge with a configuration naming the server at `port`,
// the built scene bundle, and the scene as the player builds it. The test driver taps the pieces
// and squares.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "chess_box_properties.h"
#include "chess_game_manager.h"
#include "chess_player_controller.h"
#include "chess_scene_builder.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_receiver.h"
#include "chess_world.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Quick_Classic::testing {

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/chess.bundle"; }

class TableWorld {
 public:
  explicit TableWorld(int port = 1)
      : tweens(engine), audio(tolvi::audio::makeSilentBackend()), ui(engine, tolvi::ui::Orientation::Portrait), driver(ui) {
    engine.setWallClock(1700000000000);
    device.setOrientation(tolvi::device::Orientation::Portrait);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    sampleConfiguration(config(), port);
    config().selfUserDetails.avatar = "";
  }

  ~TableWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it. `connect` off: the connection opens nothing by itself. The
  // heartbeat is off unless the settings turn it on: the tests step the client's clocks faster
  // than the server answers, which the heartbeat would count as a slow link.
  void load(bool connect = true, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings([&](nlohmann::json& document) {
      document["checkInternetWithHeartBeat"] = false;
      if (editSettings) editSettings(document);
    });
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Chess", [connect](tolvi::core::SceneContext& context) {
      buildChessScene(context);
      if (!connect) context.engine.findComponent<SocketConnection>(true)->isFirstBackground = true;
    });
    engine.scenes().load("Chess");
    frame();
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  // Frames of `dt` for `seconds` of both clocks.
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // Frames until `done`, waiting for the server between frames (bounded); the clocks stand unless
  // `dt` moves them each frame.
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20), double dt = 0) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }
  void receive(std::string_view message) { receiver().ReceiveDataFromServer(message); }

  ChessGameManager& gm() { return *ChessGameManager::instance(); }
  SocketEventReceiver& receiver() { return *SocketEventReceiver::instance(); }
  SocketConnection& connection() { return *SocketConnection::instance(); }

  // The live piece of that identity (null when captured or unknown).
  ChessPlayerController* piece(int colour, int type, int id) { return gm().livePiece(colour, type, id); }
  ChessPlayerController* pieceOn(int x, int y) {
    ChessBoxProperties* box = gm().squareAt(x, y);
    return box != nullptr ? box->piece() : nullptr;
  }
  std::string squarePath(int x, int y) { return gm().squareAt(x, y)->object().path(); }
  bool tapPiece(int x, int y) {
    ChessPlayerController* p = pieceOn(x, y);
    return p != nullptr && driver.tap(p->object().path());
  }
  bool tapSquare(int x, int y) { return driver.tap(squarePath(x, y)); }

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
  tolvi::device::Device& device = scope.device;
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

}  // namespace Quick_Classic::testing
