#pragma once
// A Solitaire scene for a test of the network side: a manual-clock engine, a device and a
// preference store on a temporary folder, an HTTP client (a stub transport, or the real one), the
// host bridge with a configuration that names the scripted server, and the network components
// built as the scene builds them, with a recording table attached.

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "recording_table.h"
#include "solitaire_network.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"

namespace Solitaire::testing {

inline constexpr const char* kAccessToken = "solitaire-handshake-token-5e91c0a7";
inline constexpr const char* kUserId = "user-asha";

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/solitaire/settings/Solitaire.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

// The own user Asha at a two-player lobby, the token and the server at `port` on the loopback host.
inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 2;
  data.lobbyData._id = "lobby-solitaire";
  data.lobbyData.entryFee = 10.75;
  data.lobbyData.winningAmount = 18.5;
  data.lobbyData.gameModeId = "mode-timed";
  data.lobbyData.gameModeName = "timed";
  data.gameData.gameId = "game-solitaire";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.avatar = "http://127.0.0.1:1/asha.png";
  data.location.latitude = 12.9716;
  data.location.longitude = 77.5946;
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

inline tolvi::testkit::WorldOptions worldOptions(bool realHttp) {
  tolvi::testkit::WorldOptions options;
  options.reachability = tolvi::device::Reachability::LAN;
  options.realHttp = realHttp;
  return options;
}

class SolitaireWorld {
 public:
  explicit SolitaireWorld(int port = 1, bool realHttp = false) : scope(engine, worldOptions(realHttp)) {
    engine.setWallClock(1700000000000);
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    sampleConfiguration(config(), port);
  }

  ~SolitaireWorld() { network.attachTable(SolitaireTable::none()); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The network side as the scene builds it, with the recording table attached before anything
  // starts. `connect` off: the connection is built but opens nothing by itself (as after a resume).
  void load(bool connect = true, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Solitaire", [this, connect](tolvi::core::SceneContext& context) {
      network = buildSolitaireNetwork(SolitaireSceneSettings::read(context.settings));
      network.attachTable(table);
      network.connection->isFirstBackground = !connect;
    });
    engine.scenes().load("Solitaire");
    engine.stepFrame(0);
  }

  SolitaireSocketConnection& connection() { return *network.connection; }
  SolitaireSocketEventHandler& receiver() { return *network.receiver; }
  SolitaireSocketEventManager& requests() { return *network.requests; }
  Solitaire_InternetHandler& monitor() { return *network.monitor; }
  SolitarireGameManager& gm() { return *network.gameManager; }

  // Game time forward by `seconds`, then one frame that runs what fell due.
  void advanceGame(double seconds) {
    engine.advanceGame(seconds);
    engine.stepFrame(0);
  }
  // Frames without moving a clock until `done`, waiting for the server (bounded).
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  void receive(std::string_view message) { receiver().EndOfSocketReceiver(message); }
  // A message {"EVENT": name, "data": data} straight to the receiver.
  void receive(std::string_view name, const nlohmann::json& data) {
    receive(nlohmann::json{{"EVENT", name}, {"data", data}}.dump());
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope;
  tolvi::device::Device& device = scope.device;
  tolvi::prefs::Store& store = scope.store;
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  RecordingTable table;
  SolitaireNetwork network;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

}  // namespace Solitaire::testing
