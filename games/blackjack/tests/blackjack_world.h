#pragma once
// The whole Blackjack scene for a test or a benchmark, headless and in process: a manual-clock
// engine with the UI, tweens and a silent audio system, a device and a preference store on a
// temporary folder, the host bridge with a configuration naming the server at `port`, the built
// scene bundle, and the scene as the player builds it. The test driver works the own seat.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "game_master.h"
#include "heart_beat.h"
#include "player_detail.h"
#include "scene_builder.h"
#include "socket_connection.h"
#include "socket_event_receiver.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/core/format.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"
#include "ui_master.h"

namespace Blackjack::testing {

inline constexpr const char* kAccessToken = "bj-handshake-token-9c4e1a77";
inline constexpr const char* kUserId = "user-7";
inline const std::string kRupee(tolvi::core::kRupeeSign);
inline const std::string kActions = "Blackjack/Hud/Actions";

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/blackjack.bundle"; }

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/blackjack/settings/Blackjack.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

// A lobby of four of the own user Asha, the token and the server at `port` on the loopback host.
inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.projectType = "tolvi";
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 4;
  data.lobbyData._id = "lobby-bj";
  data.lobbyData.entryFee = 10;
  data.lobbyData.minEntryFee = 5;
  data.lobbyData.maxEntryFee = 10;
  data.lobbyData.winningAmount = 36;
  data.lobbyData.gameModeId = "mode-1";
  data.gameData.gameId = "game-bj";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.location.latitude = 12.9716;
  data.location.longitude = 77.5946;
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

// Every request the table sends through the game's send entry point, while it lives.
class SentRequests : public tolvi::core::Component {
 public:
  struct Sent {
    std::string name;
    nlohmann::json data;
  };
  std::vector<Sent> sent;
  std::vector<Sent> of(const std::string& name) const {
    std::vector<Sent> out;
    for (const Sent& s : sent) {
      if (s.name == name) out.push_back(s);
    }
    return out;
  }

 protected:
  void onEnable() override {
    SocketConnection::SendDataToServer.join(this, [this](const std::string& name, const std::string& text) {
      auto parsed = nlohmann::json::parse(text, nullptr, false);
      sent.push_back({name, parsed.is_object() && parsed.contains("data") ? parsed["data"] : parsed});
    });
  }
  void onDisable() override { SocketConnection::SendDataToServer.leave(this); }
};

class BlackjackWorld {
 public:
  // `realHttp`: the HTTP client on libcurl (pictures from a loopback server) instead of the stub.
  explicit BlackjackWorld(int port = 1, bool realHttp = false)
      : scope(engine, {.reachability = tolvi::device::Reachability::LAN, .realHttp = realHttp}),
        tweens(engine), audio(tolvi::audio::makeSilentBackend()), ui(engine), driver(ui) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    sampleConfiguration(config(), port);
  }

  ~BlackjackWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it. `connect` off: the poll is stopped once the scene started,
  // so nothing connects and the messages of a test come straight to the receiver.
  void load(bool connect = true, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Blackjack", [](tolvi::core::SceneContext& context) { buildBlackjackScene(context); });
    engine.scenes().load("Blackjack");
    frame();
    requests = tolvi::core::Object::create("SentRequests")->addComponent<SentRequests>();
    if (!connect) {
      connection().poll.stop();
      connection().ForcefullyCloseSocket();
      screens().OnePanelOn(GameScreens::GamePlay);
    }
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  // Frames of `dt` for `seconds` of both clocks.
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // Frames of 1/60 s until `done`, waiting for the server between frames (bounded).
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    return tolvi::testkit::runUntil(engine, done, limit, 1.0 / 60.0);
  }
  void receive(const std::string& message) { receiver().SocketResponseData(message); }

  GameMaster& table() { return *GameMaster::instance(); }
  UIMaster& screens() { return *UIMaster::instance(); }
  HeartBeat& monitor() { return *HeartBeat::instance(); }
  SocketEventReceiver& receiver() { return *SocketEventReceiver::instance(); }
  SocketConnection& connection() { return *SocketConnection::instance(); }
  // The seat view of screen slot `slot`.
  PlayerDetail& slot(int slot) { return *table().allPlayerDetailsOrigin[static_cast<std::size_t>(slot)]; }
  static std::string slotPath(int slot) { return "Blackjack/Seats/Seat" + std::to_string(slot); }

  std::string text(const std::string& path) const {
    auto state = driver.state(path);
    return state && state->shownText ? *state->shownText : std::string("<no text at " + path + ">");
  }
  bool shown(const std::string& path) const {
    auto state = driver.state(path);
    return state && state->activeInHierarchy && state->scale.x != 0;
  }
  bool panel(GameScreens screen) { return screens().PanelShown(screen); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope;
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
  SentRequests* requests = nullptr;
};

}  // namespace Blackjack::testing
