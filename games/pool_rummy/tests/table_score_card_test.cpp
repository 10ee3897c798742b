// The score card in the whole scene: its width by columns, cells cut to five characters, row views
// made once for long tables, and no more rows or cells laid out than the answer holds.
#include <gtest/gtest.h>

#include "pool_rummy_score_card_handler.h"
#include "table_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

PoolRummy_ScoreCardHandler& card() { return *PoolRummy_ScoreCardHandler::Inst(); }

std::string answer(int columns, int rows, int rowsSent) {
  json title = json::array({"Round"});
  for (int i = 1; i < columns; ++i) title.push_back("Player" + std::to_string(i));
  json lines = json::array();
  for (int k = 0; k < rowsSent; ++k) {
    json line = json::array({std::to_string(k + 1)});
    for (int i = 1; i < columns; ++i) line.push_back(std::to_string(k * 10 + i));
    lines.push_back(line);
  }
  json totals = json::array({"Total"});
  for (int i = 1; i < columns; ++i) totals.push_back("123456");
  return json{{"en", "SCORE_CARD"}, {"data", {{"title", title}, {"roundScore", lines}, {"totalScore", totals}, {"rows", rows}}}}.dump();
}

std::size_t shownRows() {
  std::size_t n = 0;
  for (const auto& line : card().scoreboardUserDetailsList) n += line.object->activeSelf();
  return n;
}

TEST(PoolRummyScoreCard, LaysOutTheAnswersCellsInItsWidthAndKeepsTheRowsItMade) {
  TableWorld w;
  w.load(false);
  PoolRummy_ScoreCardHandler& c = card();
  ASSERT_EQ(c.scoreboardUserDetailsList.size(), 10u);
  EXPECT_FALSE(c.Showing());

  w.receive(answer(4, 3, 3));
  EXPECT_TRUE(c.Showing());
  EXPECT_EQ(c.scoreCardBackGround->rectTransform()->sizeDelta().x, 4 * 200 + 20 * 3 + 40 + 60);
  EXPECT_EQ(c.scoreCardBackGround->rectTransform()->sizeDelta().y, 1030);
  EXPECT_EQ(c.headerData.userScore[1]->text(), "Playe...");
  EXPECT_EQ(c.headerData.userScore[0]->text(), "Round");
  EXPECT_EQ(c.footerData.userScore[2]->text(), "12345...");
  EXPECT_FALSE(c.headerData.userScore[4]->object().activeSelf());
  EXPECT_EQ(shownRows(), 3u);
  EXPECT_EQ(c.scoreboardUserDetailsList[2].userScore[3]->text(), "23");

  struct Case {
    int rows;
    std::size_t views;
  };
  for (const Case& k : {Case{12, 12}, Case{12, 12}, Case{14, 14}, Case{3, 14}}) {
    SCOPED_TRACE(k.rows);
    w.receive(answer(3, k.rows, k.rows));
    EXPECT_EQ(c.scoreboardUserDetailsList.size(), k.views);
    EXPECT_EQ(shownRows(), static_cast<std::size_t>(k.rows));
  }

  // More rows asked than sent, more cells than a row has columns: only what is there is laid out.
  w.receive(answer(20, 40, 2));
  EXPECT_TRUE(w.log.contains("40 rows asked, 2 sent"));
  EXPECT_TRUE(w.log.contains("20 cells for 7 columns"));
  EXPECT_EQ(c.scoreboardUserDetailsList.size(), 14u);
  EXPECT_EQ(shownRows(), 2u);

  const auto at = w.driver.centreOf(c.closeButton->object().path());
  ASSERT_TRUE(at);
  tolvi::core::Object* hit = w.driver.hitAt(*at);
  ASSERT_TRUE(w.tap(c.closeButton->object()));
  EXPECT_FALSE(c.Showing()) << "the tap reached " << (hit != nullptr ? hit->path() : std::string("nothing"));
  EXPECT_EQ(shownRows(), 0u);
  for (tolvi::ui::Text* cell : c.headerData.userScore) EXPECT_FALSE(cell->object().activeSelf());
}

}  // namespace
}  // namespace PoolRummy::testing
