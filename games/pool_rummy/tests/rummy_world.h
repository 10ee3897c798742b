#pragma once
// A Pool Rummy scene for a test of the network side: a manual-clock engine, a device and a
// preference store on a temporary folder, the host bridge with a configuration that names the
// scripted server, and the network components built as the scene builds them, with a recording
// table attached.

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pool_rummy_network.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"

namespace PoolRummy::testing {

inline constexpr const char* kAccessToken = "rummy-handshake-token-3b9e07aa";
inline constexpr const char* kUserId = "user-asha";
inline constexpr const char* kLobbyId = "lobby-points-4";

inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/poolrummy/settings/PointRummy.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

// A four-seat points lobby of the own user Asha, the token and the server at `port`.
inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 4;
  data.lobbyData.noOfRounds = 1;
  data.lobbyData._id = kLobbyId;
  data.lobbyData.isUseBot = true;
  data.lobbyData.entryFee = 10.5;
  data.lobbyData.moneyMode = "cash";
  data.lobbyData.platformCommission = 12.5f;
  data.lobbyData.subMode = "2 Deal";
  data.lobbyData.gameModeName = "Points";
  data.gameData.gameId = "game-rummy";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.avatar = "http://127.0.0.1/asha.png";
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
  data.location.latitude = 12.5;
  data.location.longitude = 77.25;
}

class RummyWorld {
 public:
  explicit RummyWorld(int port = 1) {
    engine.setWallClock(1700000000000);
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    sampleConfiguration(config(), port);
  }

  ~RummyWorld() { network.attachTable(PoolRummyTable::none()); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The network side as the scene builds it, with the recording table attached before it starts.
  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("PointRummy", [this](tolvi::core::SceneContext& context) {
      network = buildPoolRummyNetwork(PoolRummySceneSettings::read(context.settings));
      network.attachTable(table);
    });
    engine.scenes().load("PointRummy");
    engine.stepFrame(0);
  }

  PoolRummy_SocketConnection& connection() { return *network.connection; }
  PoolRummy_SocketEventReciever& receiver() { return *network.receiver; }
  PoolRummy_InterNetHandler& monitor() { return *network.monitor; }
  PoolRummy_GameManager& gm() { return *network.gameManager; }

  // Game time forward by `seconds`, then one frame that runs what fell due.
  void advanceGame(double seconds) {
    engine.advanceGame(seconds);
    engine.stepFrame(0);
  }
  void advanceReal(double seconds) {
    engine.setTimeScale(0);
    engine.stepFrame(seconds);
    engine.setTimeScale(1);
  }
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  void receive(std::string_view message) { receiver().HandleEventResponse(message); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::device::Device& device = scope.device;
  tolvi::prefs::Store& store = scope.store;
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  RecordingTable table;
  PoolRummyNetwork network;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

// A group of the own hand as the server sends it.
inline nlohmann::json group(std::vector<std::string> ids, const std::string& type, int points = 0) {
  return {{"group", std::move(ids)}, {"groupType", type}, {"cardPoints", points}};
}

}  // namespace PoolRummy::testing
