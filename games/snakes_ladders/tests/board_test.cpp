// The board and the seats of the scene: how cells keep and arrange their pawns, the board picture,
// the grid's cells, the seat mapping, and what a seat view shows.

#include <gtest/gtest.h>

#include "duz_box_property.h"
#include "duz_grid_resizer.h"
#include "snakes_world.h"
#include "table_messages.h"

namespace DUZ_MARLO_TOLVI::testing {
namespace {

using nlohmann::json;

DUZ_MARLO_TOLVI_BoxProperty& box(SnakesWorld& w, int cell) {
  return *w.gm().CellAt(cell)->getComponent<DUZ_MARLO_TOLVI_BoxProperty>();
}

std::size_t safePlaySounds(SnakesWorld& w) {
  std::size_t n = 0;
  for (const auto& call : w.audio.recorder().calls()) n += call.clip == "tokenEnterSafePlace" && call.kind == tolvi::audio::SoundCallKind::PlayOneShot;
  return n;
}

TEST(SnakesBoard, ArrangementByCount) {
  struct Case {
    int count, index;
    float x, y;
  };
  const Case cases[] = {{1, 0, 0, 0},    {2, 1, 24, 0},   {3, 2, 0, 21},   {4, 3, 24, -25},   {5, 4, 0, 0},
                        {6, 1, 0, 25},   {7, 3, 0, 0},    {8, 4, 16, 0},   {9, 5, 0, 0},      {10, 9, 36, -32},
                        {11, 10, 0, 0},  {12, 8, -36, 0}, {12, 4, -36, -32}};
  for (const Case& c : cases) {
    tolvi::core::Vec2 offset;
    ASSERT_TRUE(DUZ_MARLO_TOLVI_BoxProperty::OffsetFor(c.count, c.index, offset)) << c.count;
    EXPECT_EQ(offset.x, c.x) << c.count << "/" << c.index;
    EXPECT_EQ(offset.y, c.y) << c.count << "/" << c.index;
  }
  tolvi::core::Vec2 none;
  EXPECT_FALSE(DUZ_MARLO_TOLVI_BoxProperty::OffsetFor(13, 0, none));
  const std::pair<int, float> scales[] = {{1, 1}, {2, 0.9f}, {3, 0.8f}, {4, 0.7f}, {5, 0.7f}, {6, 0.65f}, {7, 0.45f}, {12, 0.45f}, {13, 1}};
  for (auto [count, scale] : scales) EXPECT_FLOAT_EQ(DUZ_MARLO_TOLVI_BoxProperty::ScaleFor(count), scale) << count;
}

TEST(SnakesBoard, CellsKeepTheirPawnsByBroadcast) {
  SnakesWorld w;
  w.load();
  TableMessages table(w);
  table.fourSeats();
  auto* y1 = w.pawn(1, 1);
  auto* y2 = w.pawn(1, 2);
  auto* b1 = w.pawn(2, 1);
  ASSERT_TRUE(y1 && y2 && b1);

  // Only the cell of that name takes the pawn; a second add lists it once and plays nothing.
  box(w, 7).AddTokenToThisBox(y1);
  box(w, 7).AddTokenToThisBox(y1);
  EXPECT_EQ(box(w, 7).tokensOnThisBox.size(), 1u);
  EXPECT_EQ(box(w, 8).tokensOnThisBox.size(), 0u);
  EXPECT_EQ(y1->object().transform().localScale().x, 1);
  EXPECT_EQ(safePlaySounds(w), 0u);

  // Another colour joins silently, the own colour with the safe-place sound.
  box(w, 7).AddTokenToThisBox(b1);
  EXPECT_EQ(safePlaySounds(w), 0u);
  EXPECT_FLOAT_EQ(b1->object().transform().localScale().x, 0.9f);
  EXPECT_EQ(y1->object().transform().localPosition().x, -24);
  EXPECT_EQ(b1->object().transform().localPosition().x, 24);
  box(w, 7).AddTokenToThisBox(y2);
  EXPECT_EQ(safePlaySounds(w), 1u);

  // Leaving re-arranges what is left; a removal without a pawn changes nothing.
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(y2);
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(b1);
  EXPECT_EQ(box(w, 7).tokensOnThisBox.size(), 1u);
  EXPECT_EQ(y1->object().transform().localScale().x, 1);
  EXPECT_EQ(y1->object().transform().localPosition().x, 0);
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(nullptr);
  EXPECT_EQ(box(w, 7).tokensOnThisBox.size(), 1u);

  // Destroyed pawns leave with the next removal of any pawn, on every cell.
  box(w, 9).AddTokenToThisBox(y2);
  table.fourSeats();
  w.frame();
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(w.pawn(1, 1));
  EXPECT_TRUE(box(w, 7).tokensOnThisBox.empty());
  EXPECT_TRUE(box(w, 9).tokensOnThisBox.empty());
  EXPECT_EQ(DUZ_MARLO_TOLVI_GameManager::OnRemoveToken.size(), 0u) << "empty cells are out of the removal broadcast";
  box(w, 9).AddTokenToThisBox(w.pawn(1, 1));
  EXPECT_TRUE(DUZ_MARLO_TOLVI_GameManager::OnRemoveToken.has(&box(w, 9)));
}

TEST(SnakesBoard, BoardsGridAndCells) {
  SnakesWorld w;
  w.load();
  auto& gm = w.gm();
  EXPECT_FALSE(w.log.contains("the scene bundle has no")) << "every picture and clip the scene names is in its bundle";
  ASSERT_EQ(gm.boards.size(), 2u);
  gm.SetBoard(1);
  EXPECT_FALSE(gm.boards[0]->activeSelf());
  EXPECT_TRUE(gm.boards[1]->activeSelf());
  gm.SetBoard(7);
  EXPECT_FALSE(gm.boards[0]->activeSelf() || gm.boards[1]->activeSelf());
  EXPECT_TRUE(w.log.contains("board 7"));

  // Cells in serpentine order: 1 at the lower left, 10 at the lower right, 11 above 10, 100 at the top left.
  auto centre = [&](int cell) { return *w.driver.centreOf(gm.CellAt(cell)->path()); };
  EXPECT_LT(centre(1).x, centre(10).x);
  EXPECT_NEAR(centre(11).x, centre(10).x, 0.5f);
  EXPECT_GT(centre(11).y, centre(10).y);
  EXPECT_NEAR(centre(100).x, centre(1).x, 0.5f);
  EXPECT_NEAR(centre(100).y - centre(1).y, 900, 0.5f);
  EXPECT_EQ(box(w, 1).tokenRotateSide, TokenRotateSide::Right);
  EXPECT_EQ(box(w, 10).tokenRotateSide, TokenRotateSide::None);
  EXPECT_EQ(box(w, 12).tokenRotateSide, TokenRotateSide::Left);
  // Each board's snake heads know their snake; other cells have none.
  EXPECT_NE(box(w, 17).SnakeOn(0), nullptr);
  EXPECT_EQ(box(w, 17).SnakeOn(1), nullptr);
  EXPECT_NE(box(w, 99).SnakeOn(1), nullptr);
  EXPECT_EQ(box(w, 18).SnakeOn(0), nullptr);

  const auto size = DUZ_MARLO_TOLVI_GridResizer::CellSize({1000, 1000}, {.left = 20, .top = 40}, {2, 4});
  EXPECT_FLOAT_EQ(size.x, 96);
  EXPECT_FLOAT_EQ(size.y, 92);
}

TEST(SnakesSeats, SeatsFollowTheOwnSeat) {
  SnakesWorld w;
  w.load();
  auto& gm = w.gm();
  struct Case {
    int players, own;
    std::vector<int> seats;
  };
  const Case cases[] = {{2, 2, {2, 1}}, {4, 3, {3, 4, 1, 2}}, {3, 3, {3, 1, 2}}, {4, 1, {1, 2, 3, 4}}};
  for (const Case& c : cases) {
    gm.totalPlayerCount = c.players;
    gm.thisPlayerSeatIndex = c.own;
    gm.SetPlayerSeatIndex();
    std::vector<int> seats;
    for (auto* seat : gm.CurrentSeats()) seats.push_back(seat->seatIndex);
    EXPECT_EQ(seats, c.seats) << c.players << " players, own seat " << c.own;
    EXPECT_EQ(gm.ReturnPlayerFromSeatIndex(c.own), gm.CurrentSeats().front());
    EXPECT_EQ(gm.ReturnPlayerFromSeatIndex(c.players + 1), nullptr);
  }
  gm.totalPlayerCount = 5;
  EXPECT_EQ(gm.ReturnPlayerFromSeatIndex(1), nullptr);

  gm.ShowTableId("65f0a1b2c3d4e5f6a7b8c9d0");
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/Header/TableId"), "#a7b8c9d0");
  gm.ShowTableId("T-12345");
  EXPECT_EQ(w.text("DUZ/GamePlayScreen/Header/TableId"), "#T-12345");

  // The indicator: bars hidden from the left, the close mark from 4.
  auto barsShown = [&] {
    int n = 0;
    for (auto* bar : gm.netWorkImages.netWorkImages) n += bar->activeSelf();
    return n;
  };
  const std::tuple<int, int, bool> levels[] = {{0, 4, false}, {2, 2, false}, {4, 0, true}, {7, 0, true}};
  for (auto [level, bars, close] : levels) {
    gm.ShowNetwork(level);
    EXPECT_EQ(barsShown(), bars) << level;
    EXPECT_EQ(gm.netWorkImages.closeImage->activeSelf(), close) << level;
  }
}

TEST(SnakesSeats, ASeatViewShowsItsPlayer) {
  SnakesWorld w;
  w.load();
  TableMessages table(w);
  table.fourSeats();
  auto* own = w.seat(1);
  auto* other = w.seat(2);
  EXPECT_EQ(own->allTokensForThisPlayer.front()->object().name(), "Y1");
  EXPECT_EQ(other->allTokensForThisPlayer.back()->object().name(), "B4");

  // Lives: grey from the left, all red at 0.
  own->UpdateLives(2);
  EXPECT_EQ(own->lives[1]->sprite(), w.gm().liveGrey);
  EXPECT_EQ(own->lives[2]->sprite(), w.gm().liveRed);
  own->UpdateLives(9);
  EXPECT_EQ(own->lives[2]->sprite(), w.gm().liveGrey);

  // Three rolled values only on the place whose parent is "1".
  own->SetDiceValue(5, {5, 2, 6, 1});
  other->SetDiceValue(4, {4, 3, 3});
  EXPECT_EQ(own->dice3->text(), "6");
  EXPECT_EQ(own->diceValueText->text(), "5");
  EXPECT_EQ(other->dice1, nullptr);
  EXPECT_EQ(other->diceValueText->text(), "4");

  // A score animates only when it changes, unless it comes from a reconnect.
  const auto tweensOf = [&](DUZ_MARLO_TOLVI_PlayerController* seat) { return w.tweens.liveCount(*seat->scoreText); };
  w.run(1.2);
  own->UpdateScore(own->shownScore, false);
  EXPECT_EQ(tweensOf(own), 0u);
  own->UpdateScore(own->shownScore, true);
  EXPECT_EQ(tweensOf(own), 1u);
  w.run(1.2);
  EXPECT_EQ(own->scoreText->text(), std::to_string(own->shownScore));
}

}  // namespace
}  // namespace DUZ_MARLO_TOLVI::testing
