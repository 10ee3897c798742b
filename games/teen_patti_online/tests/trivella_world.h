#pragma once
// A Trivella scene for a test of the network side: a manual-clock engine, a device, preferences
// and a stub HTTP client on a temporary folder, the host bridge with a configuration that names
// the scripted server, and the scene's network components built as the scene builds them, with a
// recording table attached before anything starts.

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/text.h"
#include "trivella_network.h"

namespace TeenPatti::testing {

inline constexpr const char* kAccessToken = "teen-patti-token-5b7e19c3a2";
inline constexpr const char* kUserId = "user-asha";
inline constexpr const char* kPingUrl = "http://probe.test/ping";

// The scripted server's arguments at the fast pace the tests step through.
inline std::vector<std::string> withPace(std::vector<std::string> args) {
  args.insert(args.end(), {"--pace", "fast"});
  return args;
}

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/teenpattionline/settings/Trivella.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  settings["pingUrl"] = kPingUrl;
  if (edit) edit(settings);
  return settings.dump();
}

inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.projectType = "tolvi";
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 6;
  data.lobbyData._id = "lobby-tp";
  data.lobbyData.entryFee = 100;
  data.lobbyData.minEntryFee = 50.5f;
  data.lobbyData.IsFTUE = false;
  data.gameData.gameId = "game-tp";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.avatar = "http://127.0.0.1/asha.png";
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

class TrivellaWorld {
 public:
  explicit TrivellaWorld(int port = 1) {
    engine.setWallClock(1700000000000);
    scope.stub->route(kPingUrl, tolvi::http::Route::text(200, "pong"));
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    sampleConfiguration(config(), port);
  }
  ~TrivellaWorld() { network.attachTable(TCP_Table::none()); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Trivella", [this](tolvi::core::SceneContext& context) {
      network = buildTrivellaNetwork(TrivellaSceneSettings::read(context.settings));
      network.attachTable(table);
    });
    engine.scenes().load("Trivella");
    engine.stepFrame(0);
  }

  // The probe's answer from now on.
  void probe(int status, double seconds = 0) { scope.stub->route(kPingUrl, tolvi::http::Route::text(status, "", seconds)); }
  void probeFails() { scope.stub->route(kPingUrl, tolvi::http::Route::failing("refused")); }

  TCP_SocketConnection& connection() { return *network.connection; }
  TCP_SocketEventReceiver& receiver() { return *network.receiver; }
  TCP_SignalManager& signal() { return *network.signal; }
  TCP_InternetHandler& internet() { return *network.internet; }
  TCP_GamePlayUI& hud() { return *network.hud; }

  // Game time forward by `seconds` in one step, then a frame that runs what fell due.
  void advanceGame(double seconds) {
    engine.advanceGame(seconds);
    engine.stepFrame(0);
  }
  // Real and game time forward together, in frames of 0.1 s.
  void run(double seconds) { tolvi::testkit::runFor(engine, seconds, 0.1); }
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  void receive(std::string_view name, std::string_view text) { receiver().ReceiveDataFromServerEnd(name, text); }

  tolvi::core::Engine engine;
  tolvi::tween::TweenManager tweens{engine};
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::testkit::LogCapture log;
  RecordingTable table;
  TrivellaNetwork network;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

// A view's text, or "<none>" where the view has none.
inline std::string shownText(const tolvi::core::Ref<tolvi::ui::Text>& t) { return t ? t->text() : "<none>"; }

}  // namespace TeenPatti::testing
