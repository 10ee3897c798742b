#pragma once
// The scene's own table in a rejoined own turn with time left (the board open), for the tests of
// drags and tools on the board: paths of the tools' parts, the pieces, the requests the builder
// wrote.

#include <string>

#include <gtest/gtest.h>

#include "board_swaps.h"
#include "messages.h"
#include "swapfire_board.h"
#include "swapfire_world.h"

namespace Swapfire::testing {

namespace toolpath {
inline constexpr const char* kTopCover = "Swapfire/Game/HideTopPanal";
inline constexpr const char* kBottomCover = "Swapfire/Game/HideBottomPanal";
inline constexpr const char* kPrompt = "Swapfire/Game/SelectAPieceText";
inline constexpr const char* kOwnMark = "Swapfire/Game/SelfPanel/HammerMark";
inline constexpr const char* kOpponentMark = "Swapfire/Game/OpponentPanel/HammerMark";
inline constexpr const char* kHammerButton = "Swapfire/Game/SelfPanelTools/HammerButton";
inline constexpr const char* kShuffleButton = "Swapfire/Game/SelfPanelTools/ShuffleButton";
inline constexpr const char* kBoosterButton = "Swapfire/Game/SelfPanelTools/BoosterButton";
inline constexpr const char* kHintButton = "Swapfire/Game/HintButton";
inline constexpr const char* kRockets = "Swapfire/Game/RocketBooster";
inline constexpr const char* kReshuffleCover = "Swapfire/Game/AllBoxHolderBg/ReShuffleBG";
}  // namespace toolpath

// A booster charge of `current` of 10, and a list of cells as the wire writes them.
inline json chargeOf(int current) {
  return {{"defaultPiece", 0}, {"currentPieceCount", current}, {"totalPieceCount", 10}, {"boosterType", "ROCKET"}};
}
inline json cellList(const std::vector<std::pair<int, int>>& list) {
  json out = json::array();
  for (auto [r, c] : list) out.push_back({r, c});
  return out;
}

class OwnTurnScene : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadOffline(nullptr);
    // A rejoin: the game canvas in front, no screen over it.
    world.receive(signUp(tableInfo(0, true)));
    world.frame();
    // The own turn, continued (less than its whole time): unlocked at once.
    turn(0, 17);
    ASSERT_FALSE(board().IsLocked());
  }
  void turn(int seat, int seconds) {
    world.receive(message("USER_TURN_STARTED", {{"currentTurnUserId", seat == 0 ? kUserId : "bot-7"}, {"currentTurnSI", seat},
                                                {"turnTimer", seconds}, {"currentRound", 2}, {"remainingMove", 2},
                                                {"isNewRound", false}}));
    world.frame();
  }
  Swapfire_Board& board() { return *Swapfire_Board::Inst(); }
  Swapfire_PieceDataHolder* piece(int r, int c) {
    auto* cell = board().CellAt(r, c);
    return cell != nullptr ? cell->GetMyPiece() : nullptr;
  }
  // A tap with time standing still.
  void tap(const std::string& path) {
    const double dt = world.driver.frameDelta;
    world.driver.frameDelta = 0;
    EXPECT_TRUE(world.driver.tap(path)) << path;
    world.driver.frameDelta = dt;
  }
  // How many requests of a builder (say "SendHammerEvent") were written.
  std::size_t written(const std::string& builder) const {
    return world.log.count("Swapfire_SocketEventManager || " + builder + " || ");
  }
  bool coversShown() const { return world.shown(toolpath::kTopCover) && world.shown(toolpath::kBottomCover); }
  bool coversHidden() const { return !world.shown(toolpath::kTopCover) && !world.shown(toolpath::kBottomCover); }

  SwapfireWorld world;
};

}  // namespace Swapfire::testing
