#pragma once
// A whole Trivella scene for a test of the table: the network side and the table built as the
// scene builds them (no bundle: shapes for pictures), on the manual clock, with a configuration
// that names the scripted server. Messages can be fed to the receiver by hand.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tolvi/ui/widgets.h"
#include "trivella_scene_views.h"
#include "trivella_world.h"

namespace TeenPatti::testing {

class TableWorld {
 public:
  explicit TableWorld(int port = 1) {
    engine.setWallClock(1700000000000);
    scope.stub->route(kPingUrl, tolvi::http::Route::text(200, "pong"));
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    sampleConfiguration(bridge->sdkConfig.data, port);
  }

  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Trivella", [this](tolvi::core::SceneContext& context) {
      scene = buildTrivellaScene(context, TrivellaSceneSettings::read(context.settings));
    });
    engine.scenes().load("Trivella");
    engine.stepFrame(0);
  }

  TrivellaTable& table() { return *scene.table; }
  TCP_PlayerInfoList& seats() { return *scene.table->seats; }
  TCP_PlayerProfileData& slot(int k) { return *seats().slot(k); }
  TCP_GamePlayUI& hud() { return *scene.network.hud; }
  void receive(std::string_view name, std::string_view text) { scene.network.receiver->ReceiveDataFromServerEnd(name, text); }
  void receive(std::string_view name, const char* text) { receive(name, std::string_view(text)); }
  void receive(std::string_view name, const nlohmann::json& body) { receive(name, std::string_view(body.dump())); }
  // Game time only, in one step, then a frame.
  void advanceGame(double seconds) {
    engine.advanceGame(seconds);
    engine.stepFrame(0);
  }
  // Real and game time together, in frames of `frame` s.
  void run(double seconds, double frame = 0.05) { tolvi::testkit::runFor(engine, seconds, frame); }
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }

  tolvi::core::Engine engine;
  tolvi::tween::TweenManager tweens{engine};
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::testkit::LogCapture log;
  TrivellaScene scene;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

// A player of the table's list.
inline nlohmann::json player(const std::string& id, int seat, const nlohmann::json& extra = nlohmann::json::object()) {
  nlohmann::json p = {{"entityId", id}, {"userName", "Name " + id}, {"seatIndex", seat}, {"availableChips", 500.0},
                      {"isBlind", true}, {"cardDealed", false}};
  p.update(extra);
  return p;
}

// A snapshot answer ({"data": ...}) with the own id `own` and these players.
inline nlohmann::json snapshot(const std::string& own, const nlohmann::json& players, const nlohmann::json& extra = nlohmann::json::object()) {
  nlohmann::json data = {{"tableGamePlay", {{"playerList", players}, {"handId", "h-1"}, {"collectedChips", 0.0}}},
                         {"playerGamePlay", {{"entityId", own}, {"availableChips", 500.0}}},
                         {"message", ""}};
  data.update(extra);
  return {{"data", data}};
}

}  // namespace TeenPatti::testing
