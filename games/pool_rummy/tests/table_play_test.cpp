// The own seat played through the test driver against the scripted server, in the whole scene: the
// deal arrives, a tap on the closed deck picks, a tap on a card and on DISCARD discards it, the bot
// takes its turn and the turn comes back; the server refuses nothing.
#include <gtest/gtest.h>

#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

class TableScene : public tolvi::testkit::ScriptedScene<TableWorld> {
 public:
  explicit TableScene(std::vector<std::string> args) : ScriptedScene("pool_rummy/server.js", withPace(std::move(args))) {}

  // Frames of 1/60 s on both clocks until `done`.
  bool play(const std::function<bool()>& done) { return world.waitFor(done, std::chrono::seconds(20), 1.0 / 60.0); }

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast"});
    return args;
  }
};

TEST(PoolRummyTablePlay, APickAndADiscardByTapGoRoundTheTableAndBack) {
  TableScene s({"--timer", "botMove=300,turnGap=100"});
  ASSERT_TRUE(s.server.started());
  s.world.load();
  TableWorld& w = s.world;
  ASSERT_TRUE(s.play([&] { return PoolRummy_TableContoller::Inst() != nullptr && !w.centre().closedCardList.empty() && w.gm().isMyturn; }));
  ASSERT_EQ(w.handCards().size(), 13u);

  ASSERT_TRUE(w.tap(w.centre().closedCardList.front()->object()));
  ASSERT_TRUE(s.waitForCount("request", "PICK_CARD_FROM_CLOSE_DECK", 1));
  ASSERT_TRUE(s.play([&] { return w.handCards().size() == 14u && w.hand().avilableCards == 14; }));
  // A second pick is refused on the table: the hint, no request.
  ASSERT_TRUE(w.tap(w.centre().closedCardList.front()->object()));
  EXPECT_EQ(sceneTable().ofllineMiddleToast->text(), " You have already picked a card ");
  w.run(0.8);  // the hand takes touches again 0.7 s after the pick

  PoolRummy_CardDetailHolder* chosen = w.handCards()[3];
  const std::string id = chosen->object().name();
  ASSERT_TRUE(w.tap(chosen->object()));
  w.run(0.3);
  ASSERT_TRUE(w.shown(w.centre().descardButton.get()));
  ASSERT_TRUE(w.tap(w.centre().descardButton->object()));
  ASSERT_TRUE(s.waitForCount("request", "DISCARD_CARD", 1));
  EXPECT_EQ(s.events("request", "DISCARD_CARD")[0]["data"]["cards"], json::array({id}));
  ASSERT_TRUE(s.play([&] { return w.handCards().size() == 13u && w.hand().avilableCards == 13; }));
  EXPECT_EQ(w.centre().openCardDeskList.back()->object().name(), id);

  // The bot picks and discards; its discard tops the open deck; the turn comes back.
  ASSERT_TRUE(s.play([&] { return s.count("sent", "USER_TURN_STARTED") >= 3 && w.gm().isMyturn; }));
  ASSERT_TRUE(s.play([&] { return !w.centre().openCardDeskList.empty() && w.centre().openCardDeskList.back()->object().name() != id; }));
  EXPECT_LE(w.centre().openCardDeskList.size(), 2u);
  EXPECT_EQ(s.count("refused"), 0u);
  for (const json& request : s.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
}

TEST(PoolRummyTablePlay, SortAndGroupByButtonRegroupTheHandAsTheServerAnswers) {
  TableScene s({});
  s.world.load();
  TableWorld& w = s.world;
  ASSERT_TRUE(s.play([&] { return PoolRummy_TableContoller::Inst() != nullptr && !w.centre().closedCardList.empty() && w.gm().isMyturn; }));
  w.run(0.3);
  ASSERT_TRUE(w.shown(w.centre().sortButton.get()));
  ASSERT_TRUE(w.tap(w.centre().sortButton->object()));
  ASSERT_TRUE(s.waitForCount("request", "CARDS_IN_SORTS", 1));
  ASSERT_TRUE(s.play([&] { return w.hand().groupCount > 1; }));
  w.run(0.3);
  EXPECT_FALSE(w.shown(w.centre().sortButton.get()));
  const int groupsAfterSort = static_cast<int>(w.hand().groupCount);

  // Two cards of different groups grouped together: the server makes them a group of their own.
  auto cards = w.handCards();
  PoolRummy_CardDetailHolder* a = cards.front();
  PoolRummy_CardDetailHolder* b = cards.back();
  ASSERT_NE(a->groupNo, b->groupNo);
  const std::vector<std::string> ids = {a->object().name(), b->object().name()};
  ASSERT_TRUE(w.tap(a->object()));
  w.run(0.25);
  ASSERT_TRUE(w.tap(b->object()));
  w.run(0.25);
  ASSERT_TRUE(w.shown(w.centre().groupButton.get()));
  ASSERT_TRUE(w.tap(w.centre().groupButton->object()));
  ASSERT_TRUE(s.waitForCount("request", "GROUP_CARDS", 1));
  EXPECT_EQ(s.events("request", "GROUP_CARDS")[0]["data"]["cards"], json(ids));
  ASSERT_TRUE(s.play([&] { return w.gm().selectCardCount == 0 && w.handCards().back()->object().name() == ids[1]; }));
  w.run(0.3);
  cards = w.handCards();
  EXPECT_EQ(cards[cards.size() - 2]->object().name(), ids[0]);
  EXPECT_EQ(cards.back()->groupNo, cards[cards.size() - 2]->groupNo);
  EXPECT_GE(static_cast<int>(w.hand().groupCount), groupsAfterSort - 1);
  EXPECT_FALSE(w.shown(w.centre().groupButton.get()));
  EXPECT_EQ(s.count("refused"), 0u);
}

}  // namespace
}  // namespace PoolRummy::testing
