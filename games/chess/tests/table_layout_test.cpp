// The scene laid out: the board's squares in board order, the black side's half turn with
// upright pieces, and a headless capture mid-game.
#include <gtest/gtest.h>

#include "chess_messages.h"
#include "table_world.h"

namespace Quick_Classic::testing {
namespace {

TEST(ChessTableLayout, CaptureForALook) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(kUserId, "quick", "t-1"));
  w.receive(selectTable(json::array({player("bot", "Kabir", "WHITE", 0), player(kUserId, "Asha", "BLACK", 1)})));
  w.receive(message("GAME_START", {{"playerList", json::array({player("bot", "Kabir", "WHITE", 0), player(kUserId, "Asha", "BLACK", 1)})}, {"timer", 3}}));
  w.run(4);
  w.receive(turnInfo(kUserId, "BLACK"));
  w.run(1);
  w.driver.capturePng("/tmp/chess_look.png");
}

}  // namespace
}  // namespace Quick_Classic::testing
