// Whole matches against the scripted server, headless and in process, the own board played
// through the test driver: the deal, taps on cards and the stock, the undo, the recycle, the
// finish and the result screen's exit, with the board compared with the server's after each
// answer.
#include <gtest/gtest.h>

#include "table_scene.h"

namespace Solitaire::testing {
namespace {

// Taps the waste's top card and every column's face-up top card until one is taken, else turns the
// stock; true when a move was made.
bool playOneMove(TableScene& s) {
  std::vector<tolvi::core::Ref<tolvi::core::Object>> tops;
  SolitaireBoard& board = s.world.board();
  if (board.wasteCardObject->childCount() > 0) tops.push_back(board.wasteCardObject->child(board.wasteCardObject->childCount() - 1));
  for (tolvi::core::Object* column : board.columeObjectsList) {
    if (column->childCount() > 0) tops.push_back(column->child(column->childCount() - 1));
  }
  for (const auto& card : tops) {
    if (!card) return false;
    const std::size_t before = s.sentCount("PLAYING_CARD_VALIDATION");
    EXPECT_TRUE(s.tap(card.get())) << card->name();
    if (!s.answered("PLAYING_CARD_VALIDATION", before)) return false;
    const json answer = s.events("sent", "PLAYING_CARD_VALIDATION").back()["message"];
    if (answer["data"]["validCard"].get<bool>()) return true;
  }
  const std::size_t before = s.sentCount("PLAYING_CARD_VALIDATION");
  if (!s.tapStock()) return false;
  return s.answered("PLAYING_CARD_VALIDATION", before);
}

TEST(SolitaireGame, AMatchFromTheDealToTheResultScreensExit) {
  TableScene s({"--set", "holdClock=true,botStep=0"});
  s.world.load();
  ASSERT_TRUE(s.dealt());
  EXPECT_TRUE(s.world.shown("Solitaire/MainGamePanel"));
  EXPECT_EQ(s.world.stock().size(), 24u);
  for (int c = 1; c <= 7; ++c) {
    const auto column = s.world.column(c);
    ASSERT_EQ(column.size(), static_cast<std::size_t>(c));
    for (int j = 0; j < c; ++j) EXPECT_EQ(column[static_cast<std::size_t>(j)].back() == '*', j < c - 1) << c << "/" << j;
  }
  s.expectBoardsAgree();
  EXPECT_EQ(s.world.text("Solitaire/MainGamePanel/UserNameText"), "Asha");

  // Moves by taps and the stock, each answer shown as the server has the board.
  int moves = 0;
  for (int i = 0; i < 40 && moves < 12; ++i) {
    ASSERT_TRUE(playOneMove(s));
    ++moves;
    s.expectBoardsAgree();
    if (::testing::Test::HasFailure()) return;
  }
  const auto own = [&] { return s.ask({{"cmd", "state"}})["state"]["scores"][0].get<int>(); };
  EXPECT_EQ(s.world.text("Solitaire/MainGamePanel/MyScoreText"), std::to_string(own()));

  // The undo takes back the last move, once.
  const std::size_t undos = s.sentCount("UNDO_CARD");
  ASSERT_TRUE(s.tapButton("UndoButton"));
  ASSERT_TRUE(s.answered("UNDO_CARD", undos));
  s.expectBoardsAgree();
  EXPECT_EQ(s.world.text("Solitaire/MainGamePanel/MyScoreText"), std::to_string(own()));
  const int finalScore = own();

  // The clock's end: the banner, the time-bonus popup, then the result screen; its exit quits.
  s.ask({{"cmd", "finish"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.shown("Solitaire/Panels/ScoreBoardPanel"); }, std::chrono::seconds(30)));
  EXPECT_FALSE(s.world.shown("Solitaire/MainGamePanel"));
  EXPECT_EQ(s.world.text("Solitaire/Panels/ScoreBoardPanel/Content/TopRibbon"), finalScore > 0 ? "win" : "tie");
  ASSERT_TRUE(s.world.driver.tap("Solitaire/Panels/ScoreBoardPanel/Content/ExitButton"));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(s.world.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Solitaire::testing
