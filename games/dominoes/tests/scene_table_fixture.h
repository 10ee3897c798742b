/*
 * Loads the scene afresh for each test and gives both seats their ids, so a test can feed server
 * messages by hand and step the frames itself. A helper's JSON goes through world.receive, and the
 * outcome is read back through own(), opponent() and board(). deal() leaves the frames to its
 * caller, while opponentThrows() runs one of zero length itself.
 */
#pragma once
// The scene's own table without a server (the network unreachable), both players seated, with
// the tweens and the touch driver running on the manual clock; messages fed as the receiver
// hands them over.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dominoes_pattern_manager.h"
#include "dominoes_world.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Dominoes::testing {

using json = nlohmann::json;

inline constexpr const char* kOpponent = "bot-kabir";

class SceneTable : public ::testing::Test {
 protected:
  // The bundle is loaded and the network cut off before world.load(), so the scene is built with
  // its art and without a connection. The ids are set last, on the loaded scene's players.
  void SetUp() override {
    bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/dominoes.bundle");
    world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
    world.sceneTable = true;
    world.load();
    world.engine.stepFrame(0);
    own().playerInfo.ID = kUserId;
    opponent().playerInfo.ID = kOpponent;
  }
  void TearDown() override { tolvi::bundle::releaseAllNow(); }

  DominoesPlayers& own() { return *world.gm().DominoesPlayer; }
  DominoesPlayers& opponent() { return *world.gm().OpponentPlayer; }
  DominoesPatternManager& board() { return *DominoesPatternManager::Inst(); }
  // Rounds up to whole frames of 0.05 s: 0.12 runs three of them, 0.15 s in all.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) world.engine.stepFrame(0.05);
  }
  void deal(const std::vector<std::string>& piles, int round = 1) {
    world.receive("SHOW_MY_PILES", {{"piles", piles}, {"userId", kUserId}, {"seatIndex", 0}, {"currentRound", round}});
  }
  // Both entries carry the same current turn and playable tiles; they differ in the user id and in
  // the points, 4 for the own player and 9 for the opponent.
  json turn(const std::string& current, const std::vector<std::string>& movePiles, int boneYard = 14) {
    json entry = {{"userId", kUserId}, {"currentTurn", current}, {"time", 15}, {"point", 4}, {"pileLength", 7},
                  {"boneYard", boneYard}, {"board", 0}, {"movePiles", movePiles},
                  {"movePilesLength", movePiles.size()}};
    json other = entry;
    other["userId"] = kOpponent;
    other["pileLength"] = 7;
    other["point"] = 9;
    return {{"userTurnStartData", {entry, other}}, {"gameRemainingTime", 300}, {"isBufferTime", false}, {"BufferTime", 0}};
  }
  void opponentThrows(const std::string& oldPile, const std::string& newPile, const std::string& position,
                      const std::string& by = kOpponent) {
    world.receive("USER_THROW_PILE", {{"oldPile", oldPile}, {"newPile", newPile}, {"position", position}, {"userId", by}});
    world.engine.stepFrame(0);
  }
  std::vector<std::string> hand() {
    std::vector<std::string> names;
    for (auto* t : own().Dominoes) names.push_back(t->name());
    return names;
  }

  // Declared first and so destroyed last: the tweens and the ui are built on its engine, and the
  // driver on the ui.
  DominoesWorld world;
  tolvi::tween::TweenManager tweens{world.engine};
  tolvi::ui::UiSystem ui{world.engine, tolvi::ui::Orientation::Portrait};
  tolvi::ui::Driver driver{ui};
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
};

inline const std::vector<std::string> kHand = {"6-3", "1-2", "5-5", "0-4", "2-6", "3-3", "4-1"};

}  // namespace Dominoes::testing
