// The board in the whole scene, fed by the table's messages: seats and their views, the layout of
// the tokens on a tile, the walk and its rules, the kill walk, home, chips.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chowka_animation_close.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_manager.h"
#include "scene_world.h"
#include "table_messages.h"
#include "tolvi/testkit/temp_folder.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

// Four seats, the own one `own`, every token on its start tile, the game started.
void seatFour(SceneWorld& w, int own = 1) {
  w.receive(signUp());
  w.receive(table("CREATE_TABLE", 4, {seat(own, "user-7", "Asha")}));
  const char* names[] = {"Aarav", "Diya", "Kabir"};
  int bot = 0;
  for (int s = 1; s <= 4; ++s) {
    if (s != own) w.receive(newUser(s, "bot-" + std::to_string(s), names[bot++]));
  }
  w.receive(message("GAME_START", {{"timer", 1}}));
  w.run(1.5);
}

TEST(ChowkaBoard, ACaptureMidTurnShowsTheSeatsTokensAndTheChipsOfATouchedToken) {
  SceneWorld w;
  w.config().lobbyData.IsFTUE = true;  // no connection
  w.load();
  seatFour(w, 3);
  EXPECT_EQ(w.view(0).mySeatIndex, 3);
  EXPECT_EQ(w.view(1).mySeatIndex, 4);
  EXPECT_EQ(w.view(2).mySeatIndex, 1);
  EXPECT_EQ(w.view(3).mySeatIndex, 2);
  w.receive(turnInfo(3, {0}, 0));
  w.receive(dice(3, {4, 0}, 1));
  w.run(1.2);
  w.receive(dice(3, {4, 2}, 2));
  w.run(1.2);
  // Four tokens on the start tile stand apart, each inside the tile.
  TokenController* first = w.token(0, 1);
  ASSERT_NE(first, nullptr);
  std::vector<tolvi::ui::Vec2> centres;
  for (int n = 1; n <= 4; ++n) {
    TokenController* t = w.token(0, n);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->currentPos, 0);
    ASSERT_NE(t->myRectTransform, nullptr);
    const tolvi::ui::Vec2 centre = t->myRectTransform->screenRect().center();
    for (const auto& other : centres) EXPECT_GT(std::abs(other.x - centre.x) + std::abs(other.y - centre.y), 20.0f);
    centres.push_back(centre);
  }
  // Both throws fit: a touch shows the bubble with a chip for each.
  w.driver.tapAt(centres.front());
  w.run(0.6);
  EXPECT_TRUE(first->bubbleShown());
  tolvi::testkit::TempFolder folder;
  EXPECT_TRUE(w.driver.capturePng(folder.file("board.png")));
}

// A quick server (or a slow frame rate) can send a token's next move before its walk has ended:
// the first walk ends where the server put it, and a kill walk keeps its own count.
TEST(ChowkaBoard, AMoveThatComesMidWalkEndsTheFirstWalkWhereTheServerPutIt) {
  SceneWorld w;
  w.config().lobbyData.IsFTUE = true;  // no connection
  w.load();
  seatFour(w, 1);
  PlayingProfileController& killer = w.view(0);
  PlayingProfileController& victimSeat = w.view(1);
  TokenController* victim = w.token(1, 1);
  TokenController* mover = w.token(0, 1);
  ASSERT_NE(victim, nullptr);
  ASSERT_NE(mover, nullptr);
  w.receive(move(2, 1, 6, 7));
  w.run(3);
  ASSERT_EQ(victim->currentPos, 6);

  w.receive(move(1, 1, 4, 5));
  w.run(0.3);  // two steps of four
  w.receive(move(1, 1, 3, 8, false, 2, 1));
  w.run(0.5);  // the kill walk is under way
  w.receive(move(1, 1, 2, 10));
  w.run(5);

  EXPECT_EQ(mover->currentPos, 9);
  EXPECT_EQ(mover->currentTileValue, 9);
  EXPECT_EQ(mover->object().parent(), killer.tokenPath.at(9)->tokenParent);
  EXPECT_EQ(victim->currentPos, 0);
  EXPECT_EQ(victim->object().parent(), victimSeat.tokenPath.at(0)->tokenParent);
  EXPECT_EQ(w.log.count("the walk ended on tile"), 0u) << "a walk cut short is no disagreement with the server";
  EXPECT_EQ(w.log.count(tolvi::core::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
