// The board in the whole scene, fed by the table's messages: seats and their views, the layout of
// the tokens on a tile, the walk and its rules, the kill walk, home, chips.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chowka_animation_close.h"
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

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
