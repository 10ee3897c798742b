/*
 * Puts a whole table into one object that tests drive and inspect. The constructor fixes the
 * clock, loads the bundle and fills the host's configuration but opens no scene, so config() and
 * the stored balances can still be changed before load(). The accessors dereference the scene's
 * instances unchecked, so they need load() first. Taps and the text, shown and interactable reads
 * go through the driver by scene path, while manager(), seat() and the like reach the live
 * objects. Time moves when frame(), run(), waitFor() or a call built on them steps the engine.
 */
#pragma once
// The table's scene for a test or a benchmark, headless and in process: a manual-clock engine with
// the UI and tweens, a device and a preference store on a temporary folder, the host bridge with a
// configuration that names the server at `port` ("none": a port text that is no number, so
// nothing connects), the built scene bundle, and the scene as the player builds it.

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "all_card_manager.h"
#include "card_parant.h"
#include "inter_net_handler.h"
#include "offline_scene_builder.h"
#include "player.h"
#include "socket_connection.h"
#include "socket_event_reciever.h"
#include "table_coin_bucket.h"
#include "table_manager.h"
#include "teen_card.h"
#include "teen_patti_game_manager.h"
#include "teen_patti_offline/teen_patti_offline_scene.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"
#include "turn_manager.h"
#include "user_input_manager.h"
#include "winer_manager.h"

namespace OfflineTeenPatti::testing {

inline constexpr const char* kAccessToken = "offline-teen-patti-token-5d91e7";
inline constexpr const char* kLobbyId = "lobby-otp-7";
// Each id serves three ways: as playerID, as the name in the scene path and as the key of the
// stored balance. The first is the local seat.
inline const std::vector<std::string> kSeats = {"Player", "Rahul", "Priya", "Vikram", "Anjali"};

// A file that cannot be opened gives an empty text here; for the scene settings the JSON parser
// then throws.
inline std::string sourceFile(const std::string& relative) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  nlohmann::json settings = nlohmann::json::parse(sourceFile("assets/teenpattioffline/settings/OfflineTeenPatti.json"));
  if (edit) edit(settings);
  return settings.dump();
}

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/teenpattioffline.bundle"; }

class OfflineWorld {
 public:
  explicit OfflineWorld(std::string port = "none") : tweens(engine), ui(engine), driver(ui) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    // The bridge has to outlive the scene change in load(), as config() goes on reading through
    // it.
    bridge->object().keepAcrossLoads();
    auto& data = config();
    data.accessToken = kAccessToken;
    data.projectType = "tolvi";
    data.lobbyData._id = kLobbyId;
    data.lobbyData.minPlayer = 2;
    data.lobbyData.noOfPlayer = 5;
    data.lobbyData.noOfRounds = 1;
    data.lobbyData.isUseBot = true;
    data.lobbyData.entryFee = 250;
    data.lobbyData.moneyMode = "practice";
    data.lobbyData.gameModeName = "Classic";
    data.gameData.gameId = "game-otp";
    data.selfUserDetails.userID = "user-otp-3";
    data.selfUserDetails.displayName = "Asha";
    data.selfUserDetails.avatar = "http://127.0.0.1/asha.png";
    data.location.latitude = 12.9716;
    data.location.longitude = 77.5946;
    data.socketDetails.hostURL = "http://127.0.0.1";
    data.socketDetails.portNumber = port;
  }

  // Runs before the members are destroyed, so the bundles are released while the engine still
  // exists.
  ~OfflineWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    // The provider holds its own copy of the text and ignores the scene name, so a later load,
    // such as the restart after a showdown, gets the same edited settings.
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    registerOfflineTeenPattiScene(engine.scenes());
    engine.scenes().load(std::string(kOfflineTeenPattiScene));
    frame();
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // With the default step of 0 the manual clock stands still while the server process answers; the
  // 15 s are a limit in real time.
  bool waitFor(const std::function<bool()>& done, double dt = 0) { return tolvi::testkit::runUntil(engine, done, std::chrono::seconds(15), dt); }

  // The deal control, then the deal's 0.8 s and fifteen cards of 0.3 s (and the boots' landing).
  bool deal() {
    if (!driver.tap("OfflineTeenPatti/Home/Deal")) return false;
    // Five seats take 0.8 + 15 * 0.3 + 0.3 = 5.6 s, four take 4.7 s. The size is read after the
    // tap because the list is empty before a deal.
    run(0.8 + 3 * 0.3 * static_cast<double>(table().AllPlayer.size()) + 0.3);
    return true;
  }

  TeenPattiGameManager& manager() { return *TeenPattiGameManager::current(); }
  TableManager& table() { return *manager().tableManager; }
  Table& amounts() { return table().table; }
  TurnManager& turns() { return *manager().turnManager; }
  WinerManager& winner() { return *manager().winerManager; }
  // A seat outside the hand is found in the second list. An id in neither list gives the local
  // seat, so a misspelt one does not fail by itself.
  Player& seat(const std::string& id) {
    for (Player* p : turns().AllPlayer) {
      if (p->playerID == id) return *p;
    }
    for (Player* p : turns().OtherPlayersPosition) {
      if (p->playerID == id) return *p;
    }
    return *turns().myPlayer;
  }
  Player& local() { return *turns().myPlayer; }
  UserInputManager& panel() { return *local().userInputManager; }
  SocketConnection& connection() { return *SocketConnection::instance(); }
  InterNetHandler& monitor() { return *InterNetHandler::Inst(); }
  SocketEventReciever& receiver() { return *connection().socketEventReciever; }
  Player* current() { return turns().currentSeat(); }

  std::string seatPath(const std::string& id) { return "OfflineTeenPatti/Seats/" + id; }
  bool tap(const std::string& path) { return driver.tap("OfflineTeenPatti/" + path); }
  bool tapSeat(const std::string& id) { return driver.tap(seatPath(id) + "/Seat/Avatar"); }
  // A missing node, or one without text, gives a message with the path, which a failed comparison
  // then prints.
  std::string text(const std::string& path) const {
    auto s = driver.state("OfflineTeenPatti/" + path);
    return s && s->shownText ? *s->shownText : std::string("<no text at " + path + ">");
  }
  // A node under a hidden parent counts as not shown, and so does a path that does not exist.
  bool shown(const std::string& path) const {
    auto s = driver.state("OfflineTeenPatti/" + path);
    return s && s->activeInHierarchy;
  }
  bool interactable(const std::string& path) const {
    auto s = driver.state("OfflineTeenPatti/" + path);
    return s && s->interactable.value_or(false);
  }
  std::string status(const std::string& id) const { return text("Seats/" + id + "/Seat/Status"); }
  // The -1 marks an id with nothing stored and keeps it apart from a balance of 0.
  float stored(const std::string& id) const { return tolvi::prefs::Store::current()->getFloat(id, -1); }

  // The cards of a seat, set after the deal and ranked again (a test's hands).
  void give(const std::string& id, std::vector<CardDetail> cards) {
    seat(id).myCardParant->myAllCardsDetail = std::move(cards);
    winner().checkList();
  }

  // Declared first, so that it is built before and destroyed after the members that take it.
  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

// The picture name is the same whatever the number and suit: these hands are for ranking, not for
// checking the face pictures.
inline CardDetail card(int id, CardType suit) { return CardDetail(id, suit, "C-2"); }

// Connected and the sign-up answered.
inline bool signedUp(OfflineWorld& w) { return w.connection().socketState == SocketState::Running && w.receiver().signUpAnswers > 0; }

}  // namespace OfflineTeenPatti::testing
