// A showdown as the renderer draws it, headless: six seats round the oval, the board of five, the
// winner's banner, star and glow at its seat. The capture is compared with the checked-in picture
// (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew) and the pieces are checked where the layout puts them.
#include <gtest/gtest.h>

#include "reference_capture.h"
#include "scene_world.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;

TEST(PokerScreenshot, TheShowdownWhereTheLayoutPutsIt) {
  PokerSceneWorld w;
  w.load();
  std::vector<json> seats = {seatRecord(2, kUserId)};
  for (int s : {3, 4, 5, 0, 1}) seats.push_back(seatRecord(s, "u" + std::to_string(s), "playing", 800 + 10 * s));
  w.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t-1234567890"}, {"maxPlayers", 6},
                           {"totalPlayers", 6}, {"seatIndex", 2}, {"seats", seats}}}});
  w.receive("ACTIVE_PLAYER_LIST", {{"playersPlayingData", seats}});
  w.receive("CHOOSE_DEALER", {{"dealerPlayer", 3}, {"bigBlindPlayer", 5}, {"smallBlindPlayer", 4}});
  w.gm().gamePlayMode = Mode::texas;
  w.receive("SHOW_MY_CARDS", {{"cards", {"AH", "KH"}}});
  w.step(3.5);
  w.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"QH", "JH", "2C"}}, {"boardCardIndex", {0, 1, 2}}});
  w.step(0.5);
  w.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"7S"}}, {"boardCardIndex", {3}}});
  w.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"TH"}}, {"boardCardIndex", {4}}});
  w.step(0.5);
  w.receive("COLLECT_POT", {{"totalPot", 120}, {"currantPot", 120}, {"sidePotList", {{{"id", "1"}, {"amount", 120}}}}});
  w.step(0.6);
  const json winner = {{"userId", kUserId}, {"seatIndex", 2}, {"type", "Royal Flush"}, {"winningCardAll", {"AH", "KH", "QH", "JH", "TH"}},
                       {"communityCard", {"QH", "JH", "TH"}}};
  w.receive("WINNER_DECLARE",
            {{"winnerObject", {{{"potAmount", 120}, {"winner", {winner}},
                                {"winnerAmmount", {{{"seatIndex", 2}, {"amount", 120}, {"animateAmount", 120}}}}}}},
             {"allPlayerCard", {{{"seatIndex", 2}, {"currentCards", {"AH", "KH"}}}, {{"seatIndex", 3}, {"currentCards", {"9C", "9D"}}},
                                {{"seatIndex", 4}, {"currentCards", {"5S", "6S"}}}, {{"seatIndex", 5}, {"currentCards", {"3D", "4C"}}},
                                {{"seatIndex", 0}, {"currentCards", {"8H", "8C"}}}, {{"seatIndex", 1}, {"currentCards", {"KC", "2D"}}}}}});
  w.step(1.7);
  ASSERT_TRUE(w.table->starShown);

  const auto rectOf = [&](const tolvi::core::Object* o) { return *w.driver.state(o->path())->screenRect; };
  const auto& own = w.view->seats()[0];
  ASSERT_TRUE(w.visible(&own.banner->object()));
  ASSERT_TRUE(w.visible(&own.star->object()));
  EXPECT_FALSE(w.visible(&w.view->seats()[1].banner->object()));
  // The own seat at the bottom middle, its banner under its plate; the board across the middle,
  // left to right by slot, with its faces.
  const auto seatRect = rectOf(&own.avatar->object());
  EXPECT_NEAR(seatRect.center().x, 960, 2);
  EXPECT_LT(seatRect.center().y, 540);
  EXPECT_LT(rectOf(&own.banner->object()).center().y, seatRect.center().y);
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(w.visible(&w.view->board()[i]->object())) << i;
    EXPECT_EQ(w.view->board()[i]->sprite()->name(), std::vector<std::string>({"QH", "JH", "2C", "7S", "TH"})[i]);
    if (i > 0) {
      EXPECT_GT(rectOf(&w.view->board()[i]->object()).x, rectOf(&w.view->board()[i - 1]->object()).x);
    }
  }
  EXPECT_EQ(own.cards[0]->sprite()->name(), "AH");
  EXPECT_EQ(w.view->seats()[1].cards[1]->sprite()->name(), "9D");

  if (compareCapture(w.driver, "showdown.png")) GTEST_SKIP() << "reference written";
}

}  // namespace
}  // namespace Merge_Poker::testing
