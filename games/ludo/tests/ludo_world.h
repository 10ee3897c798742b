#pragma once
// The whole Ludo scene for a test or a benchmark, headless and in process: a manual-clock engine
// with the UI (portrait), tweens and a silent audio system, a device and a preference store on a
// temporary folder, the host bridge with a configuration naming the server at `port`, the built
// scene bundle, and the scene as the player builds it.

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ftue_manager.h"
#include "game_manager.h"
#include "heart_beat_manager.h"
#include "ludo_number_gs_new.h"
#include "ludo_number_ui_manager.h"
#include "ludo_numbers_acknowledgement_handler.h"
#include "ludo_scene_builder.h"
#include "socket_connection.h"
#include "socket_number_evnet_receiver.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace LudoClassic::testing {

inline constexpr const char* kAccessToken = "ludo-handshake-token-7f3a9c2e";
inline constexpr const char* kUserId = "user-ludo-1";

inline std::string settingsDocument(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/ludo/settings/LudoClassicMode.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

// A two-seat CLASSIC lobby of the own user Asha, the token and the server at `port`.
inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.projectType = "tolvi";
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 2;
  data.lobbyData._id = "lobby-ludo";
  data.lobbyData.entryFee = 10;
  data.lobbyData.winningAmount = 18.5;
  data.lobbyData.isUseBot = true;
  data.lobbyData.gameModeId = "mode-ludo";
  data.lobbyData.gameModeName = "CLASSIC";
  data.gameData.gameId = "game-ludo";
  data.gameData.TokenColor = "Red";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.avatar = "";
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

class LudoWorld {
 public:
  explicit LudoWorld(int port = 1, tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN})
      : scope(engine, std::move(options)),
        tweens(engine),
        audio(tolvi::audio::makeSilentBackend()),
        ui(engine, tolvi::ui::Orientation::Portrait),
        driver(ui),
        port_(port) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/ludo.bundle");
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    sampleConfiguration(config(), port);
  }

  ~LudoWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene with its settings document; developer mode's server is the world's one too.
  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = settingsDocument([&](nlohmann::json& s) {
      s["ALLServerURL"] = {"http://127.0.0.1:1", "http://127.0.0.1:1", "http://127.0.0.1:" + std::to_string(port_)};
      s["serverType"] = 2;
      if (editSettings) editSettings(s);
    });
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("LudoClassicMode", buildLudoScene);
    engine.scenes().load("LudoClassicMode");
    frame();
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // Frames of `dt` until `done`, waiting for the server between frames (bounded). With dt 0 the
  // clock stands still.
  bool waitFor(const std::function<bool()>& done, double dt = 1.0 / 60.0,
               std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }
  // One named event as the client delivers it: the argument {"data": inner}.
  void deliver(const std::string& name, const nlohmann::json& inner) {
    connection().OnMessage(tolvi::socketio::Event(name, nlohmann::json::array({nlohmann::json{{"data", inner}}.dump()})));
  }

  GameManager& gm() { return *GameManager::instace(); }
  SocketConnection& connection() { return *SocketConnection::instance(); }
  HeartBeatManager& heartbeat() { return *HeartBeatManager::instance(); }
  SocketNumberEvnetReceiver& receiver() { return *SocketNumberEvnetReceiver::instance(); }
  LudoNumbersAcknowledgementHandler& answers() { return *LudoNumbersAcknowledgementHandler::instance(); }
  LudoNumberUiManager& screens() { return *LudoNumberUiManager::instance(); }
  FTUEManager& ftue() { return *FTUEManager::instance(); }
  SocketState state() { return connection().socketState; }

  bool shown(tolvi::core::Object* object) const { return object != nullptr && object->activeSelf(); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope;
  tolvi::prefs::Store& store = scope.store;
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::audio::AudioSystem audio;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  TolviSDK::TolviGameManager* bridge = nullptr;

 private:
  int port_;
};

// Steps the world without advancing its game time until `done`.
inline bool settle(LudoWorld& w, const std::function<bool()>& done) { return w.waitFor(done, 0); }

// The loaded scene's table and a seat's view of it, and the own token a roll offers.
inline LudoNumberGsNew& table() { return *LudoNumberGsNew::instance(); }
inline LudoNumberPlayerControl& view(int v) { return *table().ludoNumberPlayerControl[static_cast<std::size_t>(v)]; }
inline CoockieMovement* offeredToken(bool classic = false) {
  for (CoockieMovement* token : view(0).tokens(classic)) {
    if (token != nullptr && token->clickable() && token->object().activeInHierarchy()) return token;
  }
  return nullptr;
}

}  // namespace LudoClassic::testing
