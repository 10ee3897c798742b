#pragma once
// The scene's own table against the scripted server, with the tweens, the touch driver and the
// own seat played through the driver: the first playable tile dragged onto the board, or the
// first filled boneyard button tapped when nothing fits.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dominoes_boneyard_system.h"
#include "dominoes_dice_controller.h"
#include "dominoes_extra_pile_object.h"
#include "dominoes_generate_and_reset_piles_manager.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_round_end_manager.h"
#include "dominoes_winner_declare.h"
#include "server_scene.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Dominoes::testing {

inline constexpr const char* kBot = "bot-kabir";

// The scene's bundle, held until the scene is gone.
struct BundleHold {
  BundleHold() : bundle(tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/dominoes.bundle")) {}
  ~BundleHold() {
    bundle.reset();
    tolvi::bundle::releaseAllNow();
  }
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
};

class ServerTable {
 public:
  // Pings every 200 ms of wall time: the client's clock runs ahead of the server's on real-time waits.
  explicit ServerTable(const std::string& settings)
      : s({"--set", settings, "--timer", "pingInterval=200,pingTimeout=120000"}) {
    s.world.sceneTable = true;
    s.world.load();
  }

  DominoesWorld& world() { return s.world; }
  DominoesGameManager& gm() { return s.world.gm(); }
  DominoesPlayers& own() { return *gm().DominoesPlayer; }
  DominoesPlayers& opponent() { return *gm().OpponentPlayer; }
  DominoesPatternManager& board() { return *DominoesPatternManager::Inst(); }
  DominoesBoneyardSystem& boneyard() { return *DominoesBoneyardSystem::Inst(); }
  DominoesRoundEndManager& roundEnd() { return *DominoesRoundEndManager::Inst(); }
  DominoesWinnerDeclare& winner() { return *DominoesWinnerDeclare::Inst(); }

  std::vector<std::string> hand() {
    std::vector<std::string> names;
    for (auto* t : own().Dominoes) names.push_back(t->name());
    return names;
  }
  std::vector<std::string> playable() {
    std::vector<std::string> names;
    for (auto* t : own().Dominoes) {
      if (t->touchable) names.push_back(t->name());
    }
    return names;
  }
  // The deal over, its last flight to the opponent landed.
  bool dealt() { return !dealing() && opponent().OpponetPileCount == 7 && opponent().emptyPlies.size() == 7; }
  // The frames after a rebuild in which the restored turn starts.
  void settle() {
    s.world.engine.stepFrame(0);
    s.world.engine.stepFrame(0);
  }
  // The tiles of the chain and of the spinner's arms.
  std::size_t onBoard() { return board().Dominoes.size() + board().DominoesSpinner.size(); }
  bool dealing() {
    auto* piles = DominoesGenerateAndResetPilesManager::Inst();
    return piles != nullptr && piles->dealing();
  }

  // One move of the own seat when the table asks for one; true when it made one.
  bool playOwnSeat() {
    if (dealing() || s.world.rejoin().ReconnectionPilesPlace) return false;
    if (gm().CurrentTurn == Turn::player) {
      for (auto* t : own().Dominoes) {
        if (!t->touchable) continue;
        const std::size_t laid = onBoard();
        EXPECT_TRUE(driver.drag(t->object().path(), {540, 1100})) << t->name();
        EXPECT_EQ(onBoard(), laid + 1) << t->name() << " was not laid";
        ++throws;
        return true;
      }
    }
    if (boneyard().clickable()) {
      auto& piles = boneyard().extraPiles;
      for (std::size_t i = 0; i < piles.size(); ++i) {
        if (!piles[i]->object().activeInHierarchy()) continue;
        // The buttons share one name; the driver tells siblings apart by their index.
        EXPECT_TRUE(driver.tap(piles[i]->object().path() + "[" + std::to_string(i) + "]"));
        ++draws;
        return true;
      }
    }
    return false;
  }
  // Frames on real time (50 ms each) with the own seat played until `done` (bounded).
  bool playUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    return s.world.waitForReal([&] {
      if (done()) return true;
      playOwnSeat();
      return false;
    }, limit);
  }
  // Game time forward by `seconds`, in frames of 50 ms.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) s.world.engine.stepFrame(0.05);
  }
  // The app sent to the background and back: a new connection signs up, which the server
  // answers with the table's snapshot (on the board after a reload of the scene); done when
  // the rebuild is over.
  void backgroundAndRejoin() {
    const std::size_t answers = s.world.log.count(R"("isRejoin":true)");
    const std::size_t rejoins = rejoinLines();
    s.world.engine.background();
    s.world.engine.stepFrame(0);
    s.world.engine.foreground();
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.count(R"("isRejoin":true)") > answers; }));
    ASSERT_TRUE(s.world.waitFor([&] { return !s.world.rejoin().ReconnectionPilesPlace; }));
    settle();
    // The server writes its line after the answer.
    ASSERT_TRUE(s.world.waitFor([&] { return rejoinLines() > rejoins; }));
  }
  std::string rejoinState() {
    auto lines = s.events("table");
    return lines.empty() ? "" : lines.back().value("state", "");
  }

  BundleHold hold;
  ServerScene s;
  tolvi::tween::TweenManager tweens{s.world.engine};
  tolvi::ui::UiSystem ui{s.world.engine, tolvi::ui::Orientation::Portrait};
  tolvi::ui::Driver driver{ui};
  int throws = 0;
  int draws = 0;

 private:
  std::size_t rejoinLines() {
    std::size_t n = 0;
    for (const auto& line : s.events("table")) n += line.value("phase", "") == "rejoin";
    return n;
  }
};

}  // namespace Dominoes::testing
