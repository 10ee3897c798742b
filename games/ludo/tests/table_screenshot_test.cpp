// A four-player DICE board mid-match, captured headless: a snapshot puts two seats' tokens on one
// track square, two tokens of one seat on another and two home; each crowded square lays its tokens
// out by the stacking table, and the capture shows each token in its home's colour where it stands.

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "ludo_number_gs_new.h"
#include "ludo_world.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;

CoockieMovement* token(int view, int k) {
  return table().ludoNumberPlayerControl[static_cast<std::size_t>(view)]->ludoNumbersUserData.playerCoockie[static_cast<std::size_t>(k)];
}

bool near(const std::uint8_t* pixel, tolvi::core::Color c) {
  auto close = [](std::uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255 + 0.5f)) <= 12; };
  return close(pixel[0], c.r) && close(pixel[1], c.g) && close(pixel[2], c.b);
}

TEST(LudoScreenshot, AFourPlayerBoardMidMatch) {
  LudoWorld w;
  w.config().lobbyData.gameModeName = "DICE";
  w.load();
  w.store.setString("playerOwnId", kUserId);
  auto player = [](int seat, const char* id, const char* name, std::vector<int> tokens) {
    return json{{"seatIndex", seat}, {"userId", id}, {"username", name}, {"tokenDetails", tokens}, {"score", 10 * seat}};
  };
  // Seat 0 at 15 and seat 1 at 2 share track square 15; seat 2's first two tokens stand together;
  // seat 3 has two tokens home.
  const json players = json::array({player(0, kUserId, "Asha", {15, 0, 0, 30}), player(1, "bot-1", "Kabir", {2, 0, 0, 0}),
                                     player(2, "bot-2", "Meera", {20, 20, 0, 0}), player(3, "bot-3", "Rohan", {56, 56, 0, 44})});
  const json answer = {{"data", {{"isAbleToReconnect", true}, {"numberOfPlayers", 4}, {"tableState", "PLAYING"}, {"playerInfo", players},
                                 {"thisPlayerSeatIndex", 0}, {"turnTimer", 15}, {"mainGameTimer", 300},
                                 {"userTurnDetails", {{"currentTurnSeatIndex", 1}, {"diceValue", 3}, {"remainingTimer", 9}}}}},
                       {"userId", kUserId}, {"tableId", "table-4"}};
  w.answers().SignUpAcknowledged(answer.dump());
  w.run(1);

  auto at = [](CoockieMovement* t) { return tolvi::ui::rectOf(&t->object())->anchoredPosition(); };
  // Two colours on a path square: -15 and 15 at 0.8, the first below the second.
  ASSERT_EQ(token(0, 0)->object().parent(), token(1, 0)->object().parent());
  EXPECT_EQ(at(token(0, 0)).x + at(token(1, 0)).x, 0);
  EXPECT_EQ(std::abs(at(token(0, 0)).x), 15);
  EXPECT_FLOAT_EQ(token(0, 0)->object().transform().localScale().x, 0.8f);
  EXPECT_EQ(std::abs(token(0, 0)->sortingOrder() - token(1, 0)->sortingOrder()), 1);
  ASSERT_EQ(token(2, 0)->object().parent(), token(2, 1)->object().parent());
  EXPECT_EQ(std::abs(at(token(2, 0)).x), 15);
  // A lone token at 1.1; two home tokens by the home square's table.
  EXPECT_FLOAT_EQ(token(0, 3)->object().transform().localScale().x, 1.1f);
  EXPECT_EQ(at(token(0, 3)).y, -15);
  ASSERT_EQ(token(3, 0)->object().parent(), token(3, 1)->object().parent());
  EXPECT_EQ(std::abs(at(token(3, 0)).x), 10);
  EXPECT_EQ(at(token(3, 0)).y, table().ludoNumberPlayerControl[3]->ludoNumbersUserData.ludoNumbersPlayerHome->square(56)->red ? -20 : -25);

  const tolvi::image::Image shot = w.driver.capture();
  ASSERT_FALSE(shot.empty());
  for (auto [view, k] : {std::pair{0, 3}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}}) {
    CoockieMovement* t = token(view, k);
    const auto centre = w.driver.centreOf(t->object().path());
    ASSERT_TRUE(centre);
    const int x = static_cast<int>(centre->x), y = static_cast<int>(centre->y);
    ASSERT_TRUE(x >= 0 && y >= 0 && x < shot.width && y < shot.height);
    // Screen points count y up, the picture's rows top down.
    const std::uint8_t* pixel = shot.pixel(x, shot.height - 1 - y);
    EXPECT_TRUE(near(pixel, t->myColor)) << "view " << view << " token " << k << " at " << x << "," << y << " shows " << int(pixel[0])
                                         << "," << int(pixel[1]) << "," << int(pixel[2]);
  }
  // Where the two colours of track square 15 overlap, the token of the higher order is drawn on
  // top; lifting the other one above it (as a pickable token is lifted) turns the overlap over.
  CoockieMovement* first = token(0, 0);
  CoockieMovement* second = token(1, 0);
  if (first->sortingOrder() > second->sortingOrder()) std::swap(first, second);
  const auto a = w.driver.centreOf(first->object().path()), b = w.driver.centreOf(second->object().path());
  ASSERT_TRUE(a && b);
  const int mx = static_cast<int>((a->x + b->x) / 2), my = static_cast<int>((a->y + b->y) / 2);
  // The token pictures are shaded towards their edges: the overlap is judged by the nearer colour.
  const auto distance = [](const std::uint8_t* pixel, tolvi::core::Color c) {
    int sum = 0;
    for (int i = 0; i < 3; ++i) sum += std::abs(static_cast<int>(pixel[i]) - static_cast<int>((i == 0 ? c.r : i == 1 ? c.g : c.b) * 255));
    return sum;
  };
  const auto overlapShows = [&](const CoockieMovement* t) {
    const CoockieMovement* other = t == first ? second : first;
    const tolvi::image::Image picture = w.driver.capture();
    const std::uint8_t* pixel = picture.pixel(mx, picture.height - 1 - my);
    const bool shown = distance(pixel, t->myColor) < distance(pixel, other->myColor);
    EXPECT_TRUE(shown) << "the overlap at " << mx << "," << my << " shows " << int(pixel[0]) << "," << int(pixel[1]) << "," << int(pixel[2]);
    return shown;
  };
  EXPECT_TRUE(overlapShows(second));
  first->setSortingOrder(second->sortingOrder() + 5);
  EXPECT_TRUE(overlapShows(first));
  // The own colour ("Red") sits at home 0 and the homes follow green, blue, yellow.
  EXPECT_TRUE(near(reinterpret_cast<const std::uint8_t*>("\xD6\x45\x45"), token(0, 0)->myColor));
  EXPECT_TRUE(near(reinterpret_cast<const std::uint8_t*>("\x2E\xAA\x60"), token(1, 0)->myColor));
}

}  // namespace
}  // namespace LudoClassic::testing
