#pragma once
// The whole Snakes and Ladders scene for a test or a benchmark, headless and in process: a
// manual-clock engine with the UI (portrait), tweens and a silent audio system, a device and a
// preference store on a temporary folder, the host bridge with a configuration naming the server
// at `port`, the built scene bundle, and the scene as the player builds it.

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "duz_game_manager.h"
#include "duz_player_controller.h"
#include "duz_rejoin_controller.h"
#include "duz_scene_builder.h"
#include "duz_socket_event_receiver.h"
#include "duz_socket_handler.h"
#include "duz_token.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace DUZ_MARLO_TOLVI::testing {

inline constexpr const char* kAccessToken = "snl-handshake-token-4c9e1b7d";
inline constexpr const char* kUserId = "user-snl-1";

inline std::string settingsDocument(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/snakes_ladders/settings/DUZ.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

// A four-seat lobby of the own user Asha, the token and the server at `port` on the loopback host.
inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 4;
  data.lobbyData._id = "lobby-snl";
  data.lobbyData.entryFee = 10;
  data.lobbyData.winningAmount = 36.5;
  data.lobbyData.gameModeId = "mode-snl";
  data.lobbyData.gameModeName = "3 MOVES";
  data.gameData.gameId = "game-snl";
  data.playerData.push_back({"Asha", kUserId, ""});
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.avatar = "";
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
  data.location.latitude = 12.9716;
  data.location.longitude = 77.5946;
}

class SnakesWorld {
 public:
  explicit SnakesWorld(int port = 1, tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN})
      : scope(engine, std::move(options)),
        tweens(engine),
        audio(tolvi::audio::makeSilentBackend()),
        ui(engine, tolvi::ui::Orientation::Portrait),
        driver(ui),
        port_(port) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/snakes_ladders.bundle");
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    sampleConfiguration(config(), port);
  }

  ~SnakesWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene with its settings document; developer mode's server is the world's one too.
  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = settingsDocument([&](nlohmann::json& s) {
      s["socketURL"] = "http://127.0.0.1:" + std::to_string(port_);
      if (editSettings) editSettings(s);
    });
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("DUZ", buildSnakesLaddersScene);
    engine.scenes().load("DUZ");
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
  // One message as the connection hands it on ("res", quotes trimmed).
  void receive(std::string_view message) { socket().ReceiveText(message); }
  void send(const nlohmann::json& message) { socket().ReceiveText(message.dump()); }

  DUZ_MARLO_TOLVI_GameManager& gm() { return *DUZ_MARLO_TOLVI_GameManager::instance(); }
  DUZ_MARLO_TOLVI_SocketHandler& socket() { return *gm().socketHandler; }
  DUZ_MARLO_TOLVI_RejoinController& rejoin() { return *gm().rejoinController; }
  DUZ_MARLO_TOLVI_PlayerController* seat(int seatIndex) { return gm().ReturnPlayerFromSeatIndex(seatIndex); }
  DUZ_MARLO_TOLVI_Token* pawn(int seatIndex, int number) {
    auto* s = seat(seatIndex);
    return s != nullptr ? s->Pawn(number) : nullptr;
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
  tolvi::testkit::WorldScope scope;
  tolvi::prefs::Store& store = scope.store;
  tolvi::http::StubTransport* stub = scope.stub;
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

}  // namespace DUZ_MARLO_TOLVI::testing
