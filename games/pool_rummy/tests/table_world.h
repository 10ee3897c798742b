#pragma once
// The whole Pool Rummy scene for a test, headless and in process: a manual-clock engine with the
// UI, tweens and a silent audio system, a device and a preference store on a temporary folder,
// the host bridge with a configuration naming the server at `port`, the built scene bundle, and
// the scene as the player builds it. The test driver taps the cards and buttons.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pool_rummy_all_button_controller.h"
#include "pool_rummy_card_controler.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_scene_builder.h"
#include "pool_rummy_scene_table.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_socket_event_reciever.h"
#include "pool_rummy_table_contoller.h"
#include "rummy_world.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace PoolRummy::testing {

class TableWorld {
 public:
  explicit TableWorld(int port = 1)
      : tweens(engine), audio(tolvi::audio::makeSilentBackend()), ui(engine, tolvi::ui::Orientation::Landscape), driver(ui) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/poolrummy.bundle");
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    sampleConfiguration(config(), port);
    config().selfUserDetails.avatar = "";
  }

  ~TableWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it; without `connect` nothing connects by itself.
  void load(bool connect = true, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings([&](nlohmann::json& document) {
      if (!connect) document["gameRunOnSDK"] = false;
      if (editSettings) editSettings(document);
    });
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("PointRummy", [](tolvi::core::SceneContext& context) { buildPointRummyScene(context); });
    engine.scenes().load("PointRummy");
    frame();
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20), double dt = 0) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }
  void receive(std::string_view message) { receiver().HandleEventResponse(message); }

  PoolRummy_GameManager& gm() { return *PoolRummy_GameManager::instance(); }
  PoolRummy_SocketEventReciever& receiver() { return *PoolRummy_SocketEventReciever::instance(); }
  PoolRummy_SocketConnection& connection() { return *PoolRummy_SocketConnection::instance(); }
  PoolRummy_CardControler& hand() { return *PoolRummy_CardControler::Inst(); }
  PoolRummy_TableContoller& centre() { return *PoolRummy_TableContoller::Inst(); }
  PoolRummy_AllButtonController& buttons() { return *PoolRummy_AllButtonController::Inst(); }

  // The hand's card views in child order.
  std::vector<PoolRummy_CardDetailHolder*> handCards() {
    std::vector<PoolRummy_CardDetailHolder*> out;
    for (tolvi::core::Object* child : hand().my13CardHolder->children()) {
      if (auto* card = child->getComponent<PoolRummy_CardDetailHolder>(); card != nullptr && !child->destroying()) {
        out.push_back(card);
      }
    }
    return out;
  }
  bool tap(tolvi::core::Object& object) { return driver.tap(object.path()); }
  bool shown(tolvi::ui::Button* button) { return button != nullptr && button->object().activeInHierarchy(); }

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

}  // namespace PoolRummy::testing
