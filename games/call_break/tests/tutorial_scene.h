#pragma once
// The whole Call Break scene as the player loads it (table, tutorial, network) for a test: the
// world of call_break_world.h with a tween manager and the UI system, driven by hand on the
// manual clock. The tutorial's steps are recorded with the game time they ran at.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "call_break/call_break_scene.h"
#include "call_break_world.h"
#include "callbreak_card_deal.h"
#include "callbreak_ftue_manager.h"
#include "callbreak_game_config.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace MarloGamesCallBreak::testing {

inline constexpr const char* kHolder = "CallBreak/FTUEPanel";
inline constexpr const char* kStepPrefix = "CallBreak_FTUEManager || ";

class TutorialScene {
 public:
  // `port`: the server the configuration names; `tutorial`: `lobbyData.IsFTUE`; `frame`: the
  // frames' length, the driver's included.
  explicit TutorialScene(int port = 1, bool tutorial = true, const std::function<void(nlohmann::json&)>& edit = {},
                         double frame = kFrame)
      : frame(frame), world(port), tweens(world.engine), ui(world.engine), driver(ui) {
    driver.frameDelta = frame;
    world.config().lobbyData.IsFTUE = tutorial;
    steps_ = tolvi::core::Log::subscribeMainLoop([this](const tolvi::core::LogMessage& m) {
      if (m.text.rfind(kStepPrefix, 0) == 0) steps.push_back({m.text.substr(std::string(kStepPrefix).size()), world.engine.gameTime()});
    });
    const std::string settings = sceneSettings(edit);
    world.engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    registerCallBreakScene(world.engine.scenes());
    world.engine.scenes().load(kCallBreakScene);
    world.engine.stepFrame(0);
  }
  ~TutorialScene() { tolvi::core::Log::unsubscribe(steps_); }

  static constexpr double kFrame = 0.05;

  struct StepTime {
    std::string step;
    double time;
  };

  CallBreak_FTUEManager& ftue() { return *CallBreak_FTUEManager::instance(); }
  CallBreak_UIManager& table() { return *CallBreak_UIManager::Inst(); }
  CallBreak_Socketmanager::CallBreak_SocketConnection& connection() {
    return *CallBreak_Socketmanager::CallBreak_SocketConnection::intance();
  }
  tolvi::core::Object& holder() { return ftue().FTUEStepHolder->object(); }
  tolvi::core::Object& row() { return table().MyCardsParent->object(); }
  tolvi::core::Object& trick() { return CallBreak_CardDeal::Inst()->discardedCardContainer->object(); }

  // Frames until the game time reaches `time`.
  void runTo(double time) { runTo(time, frame); }
  void runTo(double time, double dt) {
    while (world.engine.gameTime() + 1e-9 < time) world.engine.stepFrame(std::min(dt, time - world.engine.gameTime()));
  }
  // Frames until the step has run (at most `limit` seconds of game time more).
  bool runToStep(const std::string& step, double limit = 60) {
    const double end = world.engine.gameTime() + limit;
    while (!ran(step)) {
      if (world.engine.gameTime() > end) return false;
      world.engine.stepFrame(frame);
    }
    return true;
  }
  bool ran(const std::string& step) const {
    for (const StepTime& s : steps) {
      if (s.step == step) return true;
    }
    return false;
  }
  double timeOf(const std::string& step) const {
    for (const StepTime& s : steps) {
      if (s.step == step) return s.time;
    }
    return NAN;
  }

  bool tap(const std::string& path) { return driver.tap(path); }
  void tapBid(int bid) { ASSERT_TRUE(tap(std::string(kHolder) + "/FTUEBidPopup/Content/Bids/Bid" + std::to_string(bid))); }
  void skip() { ASSERT_TRUE(tap(std::string(kHolder) + "/SkipAllBtn")); }
  // A drag on the card to throw from its centre by `by` screen pixels.
  void dragCard(tolvi::ui::Vec2 by) {
    auto from = driver.centreOf(std::string("CallBreak/MyCardsParent/") + CallBreak_FTUEManager::kThrowCard);
    ASSERT_TRUE(from.has_value());
    driver.drag(*from, *from + by);
  }

  // Live tweens of every tutorial element, the cards of the hand row and of the trick included.
  std::size_t tutorialTweens() {
    std::size_t n = tweensBelow(&holder());
    for (const auto& panel : ftue().FTUEplayerList) n += tweensBelow(&panel->object());
    return n + tweensBelow(&row()) + tweensBelow(&trick());
  }
  // Everything the tutorial still has waiting: delayed calls, routines and awaited delays, tweens.
  std::size_t pending() {
    return world.engine.delayedCalls().pending(ftue()).size() + world.engine.coroutines().countOwnedBy(ftue()) +
           tutorialTweens();
  }

  const double frame;
  CallBreakWorld world;
  tolvi::tween::TweenManager tweens;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::vector<StepTime> steps;

 private:
  std::size_t tweensBelow(tolvi::core::Object* object) {
    std::size_t n = tweens.liveCount(*object);
    for (const auto& component : object->components()) n += tweens.liveCount(*component);
    for (tolvi::core::Object* child : object->children()) n += tweensBelow(child);
    return n;
  }
  tolvi::core::LogSubscription steps_ = 0;
};

}  // namespace MarloGamesCallBreak::testing
