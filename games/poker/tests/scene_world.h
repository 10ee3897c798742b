#pragma once
// The Poker scene as the player builds it, drawn: the built scene bundle, the tween manager, a
// silent audio system, the UI system with its test driver, the host configuration of the network
// tests. Messages are fed to the receiver; the views draw the real table.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "poker/poker_scene.h"
#include "poker_game_manager.h"
#include "poker_gs.h"
#include "poker_scene_views.h"
#include "poker_socket_event_receiver.h"
#include "poker_table_state.h"
#include "poker_world.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Merge_Poker::testing {

class PokerSceneWorld {
 public:
  PokerSceneWorld()
      : tweens(engine), audio(tolvi::audio::makeSilentBackend()), ui(engine, tolvi::ui::Orientation::Landscape), driver(ui) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/poker.bundle");
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    sampleConfiguration(bridge->sdkConfig.data, 1);
    bridge->sdkConfig.data.selfUserDetails.avatar = "";
  }
  ~PokerSceneWorld() { tolvi::bundle::releaseAllNow(); }

  void load() {
    registerPokerScenes(engine.scenes());
    engine.scenes().load("Poker_Omaha_4Card");
    engine.stepFrame(0);
    table = engine.findByName("Poker_Table")->getComponent<Poker_TableState>();
    view = engine.findByName("Poker")->getComponent<Poker_TableView>();
    Poker_GS::instance()->userinfo.ID = kUserId;
  }

  // One message as the socket delivers it, then the frame that draws it.
  void receive(const nlohmann::json& message) {
    Poker_SocketEventReceiver::instance()->SocketResponse(message.dump());
    engine.stepFrame(0);
  }
  void receive(std::string_view name, const nlohmann::json& record) {
    receive(nlohmann::json{{"data", {{"en", name}, {"data", record}}}});
  }
  // Frames of `dt` for `seconds` of game time.
  void step(double seconds, double dt = 1.0 / 60.0) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int k = 0; k < frames; ++k) engine.stepFrame(dt);
  }
  // A tap, then the frame that draws what it changed.
  bool tap(const tolvi::core::Object& object) {
    const bool hit = driver.tap(object.path());
    engine.stepFrame(0);
    return hit;
  }
  bool visible(const tolvi::core::Object* object) const { return object != nullptr && object->activeInHierarchy(); }
  Poker_GameManager& gm() { return *Poker_GameManager::instance(); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::prefs::Store& store = scope.store;
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::audio::AudioSystem audio;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  TolviSDK::TolviGameManager* bridge = nullptr;
  Poker_TableState* table = nullptr;
  Poker_TableView* view = nullptr;
};

// A seat record as the server sends it.
inline nlohmann::json seatRecord(int seat, const std::string& id, const std::string& status = "playing", double balance = 1000) {
  return {{"seatIndex", seat}, {"userId", id}, {"username", "P" + std::to_string(seat)}, {"profilePicture", ""},
          {"userStatus", status}, {"balance", balance}};
}

}  // namespace Merge_Poker::testing
