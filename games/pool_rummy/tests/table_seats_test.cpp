// The seats in the whole scene: the anchors per count, the names and points, the turn ring, the
// status labels, the new seating and the leave before lock-in.
#include <gtest/gtest.h>

#include "pool_rummy_table_setting.h"
#include "table_world.h"

namespace PoolRummy::testing {
namespace {

PoolRummy_TableSetting& tableSetting() { return *PoolRummy_TableSetting::Inst(); }

// Names the anchor each view hangs under, in list order. An empty slot becomes "-", so a hole
// shows up in the comparison and is not dereferenced.
std::vector<std::string> anchorsOfViews() {
  std::vector<std::string> out;
  for (const auto& view : tableSetting().playerList) out.push_back(view ? view->object().parent()->name() : "-");
  return out;
}

TEST(PoolRummySeats, EachCountSitsOnItsAnchors) {
  TableWorld w;
  w.load(false);
  struct Case {
    int count;
    std::vector<std::string> anchors;
  };
  // The counts 7 and 1 have no layout. As 7 comes right after 6, its empty list also shows that
  // the six earlier views are gone from the list and not left over.
  for (const Case& c : std::vector<Case>{{2, {"User0", "User3"}},
                                         {3, {"User0", "User2", "User4"}},
                                         {4, {"User0", "User1", "User3", "User5"}},
                                         {5, {"User0", "User1", "User2", "User4", "User5"}},
                                         {6, {"User0", "User1", "User2", "User3", "User4", "User5"}},
                                         {7, {}},
                                         {1, {}}}) {
    SCOPED_TRACE(c.count);
    // The first argument stays 6 throughout, so the anchors are shown to follow the second one.
    tableSetting().TableSetting(6, c.count);
    w.frame();
    EXPECT_EQ(anchorsOfViews(), c.anchors);
  }
}

TEST(PoolRummySeats, NamesPointsRingAndLabels) {
  TableWorld w;
  w.load(false);
  w.gm().rummyType = "POOL_RUMMY";
  tableSetting().TableSetting(4, 4);
  w.gm().playerCount = 4;
  // Taken after TableSetting, which fills the list; laying the table out again would leave this
  // reference pointing at an old view.
  PoolRummy_UserData& view = *tableSetting().playerList[1];
  // View 1 is given seat 3, so the ViewsOfSeat checks below go by the stored seat and not by the
  // place in the list. The name has 13 characters and is cut to ten plus dots.
  view.SetUserInformation("", "Bhagyalaksh12", 3, 42, "PLAYING");
  EXPECT_EQ(view.playerUserName->text(), "Bhagyalaks...");
  EXPECT_EQ(view.userScore->text(), "42 Pts");
  EXPECT_EQ(tableSetting().ViewsOfSeat(3).size(), 1u);
  EXPECT_TRUE(tableSetting().ViewsOfSeat(9).empty());

  // A turn joined with 20 s left of 30: a third filled, counting from 20.
  view.SetPlayerTurn(30, 20, false, true);
  // The ring shows the time used: (30 - 20) / 30 is one third, and it grows from there.
  EXPECT_NEAR(view.timerImage->fillAmount(), 1.0f / 3, 1e-4);
  w.run(0.25);
  // After a quarter of a second 19.75 s are left and the text still reads 20; one second later
  // 18.75 s are left and it reads 19.
  EXPECT_EQ(view.timerText->text(), "20");
  EXPECT_GT(view.timerImage->fillAmount(), 1.0f / 3);
  w.run(1.0);
  EXPECT_EQ(view.timerText->text(), "19");
  view.SetPlayerTurnStop();
  EXPECT_FALSE(view.timer->activeSelf());

  struct Label {
    const char* message;
    const char* shown;
  };
  // Several statuses share one label, such as WIN_ROUND and WON. A text that is not in the table,
  // here "Busy", is shown unchanged.
  for (const Label& l : std::vector<Label>{{"WIN_ROUND", "VALID"}, {"WON", "VALID"}, {"WRONG_DECLARED", "INVALID"},
                                           {"LOSS", "DECLARED"}, {"DROP_TABLE_ROUND", "DROP"}, {"QUIT", "LEFT"},
                                           {"WATCHING_LEAVE", "LEFT"}, {"Busy", "Busy"}}) {
    SCOPED_TRACE(l.message);
    view.SetDeclairMassage(l.message);
    EXPECT_EQ(view.userDropViewText->text(), l.shown);
  }
  // The name set near the top is blank once a status label has been shown.
  EXPECT_EQ(view.playerUserName->text(), "");
}

TEST(PoolRummySeats, ANewSeatingMovesTheViewsAndOddTablesAreLaidOutAgain) {
  TableWorld w;
  w.load(false);
  tableSetting().TableSetting(6, 6);
  // Set before the reset because ResetTableProfile works from this number; further down it is set
  // to 5, which lies outside a table of three.
  tableSetting().uniqueNoForResetTableProfile = 0;
  tableSetting().ResetTableProfile(4);
  w.run(0.6);
  EXPECT_EQ(anchorsOfViews(), (std::vector<std::string>{"User0", "User1", "User3", "User5"}));
  // Six again, and a table laid out for three: laid out again for the count, inside the list.
  tableSetting().ResetTableProfile(6);
  w.run(0.6);
  // Asking for six seats does not add views: the four that were left remain.
  EXPECT_EQ(tableSetting().playerList.size(), 4u);
  tableSetting().TableSetting(3, 3);
  tableSetting().uniqueNoForResetTableProfile = 5;
  tableSetting().ResetTableProfile(2);
  w.run(0.6);
  // The end result equals a fresh layout for two, although the table started with three views.
  EXPECT_EQ(anchorsOfViews(), (std::vector<std::string>{"User0", "User3"}));
  // A count without a layout is only logged. No time is run before the check, so the line must be
  // written during the call itself.
  tableSetting().ResetTableProfile(9);
  EXPECT_TRUE(w.log.contains("ResetTableProfile || 9 seats: nothing moves"));
}

TEST(PoolRummySeats, ALeaveBeforeLockInReordersInsideTheList) {
  TableWorld w;
  w.load(false);
  tableSetting().TableSetting(4, 4);
  w.gm().playerCount = 4;
  w.gm().playerUniqueNo = 0;
  // Numbers the views by their starting place, so the order read back afterwards shows where each
  // one went.
  for (int k = 0; k < 4; ++k) tableSetting().playerList[static_cast<std::size_t>(k)]->playerSeatIndex = k;
  tableSetting().ResetTableBeforeLockIn(1);  // 5 - 1 = 4 swaps toward the end, stopped at the last
  std::vector<int> order;
  for (const auto& view : tableSetting().playerList) order.push_back(view->playerSeatIndex);
  // View 1 changes places with its neighbour until it is last: 0 1 2 3, then 0 2 1 3, then 0 2 3
  // 1. The swaps that remain have no neighbour to use.
  EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 1}));
  // Extreme seat numbers from either side must neither index outside the list nor change its
  // length.
  tableSetting().ResetTableBeforeLockIn(2147483647);
  tableSetting().ResetTableBeforeLockIn(-5);
  EXPECT_EQ(tableSetting().playerList.size(), 4u);
}

std::string toss() {
  return nlohmann::json{
      {"en", "TOSS_CARD"},
      {"data",
       {{"tableId", "t"},
        {"tossWinnerPlayer", {{"userId", kUserId}, {"seatIndex", 0}, {"username", "Asha"}, {"card", "H_9_0_1"}, {"message", "Asha won the toss"}}},
        {"tossDetail",
         {{{"userId", kUserId}, {"seatIndex", 0}, {"username", "Asha"}, {"card", "H_9_0_1"}},
          {{"userId", "bot-kabir"}, {"seatIndex", 1}, {"username", "Kabir"}, {"card", "S_3_0_2"}}}}}}}
      .dump();
}

// The toss names its seats 0 and 1, so the views must carry these seat numbers before the message
// arrives. TableSetting comes first because it creates the two views that are indexed here.
struct TossTable {
  TossTable() {
    w.load(false);
    w.gm().playerUniqueId = kUserId;
    tableSetting().TableSetting(2, 2);
    w.gm().playerCount = 2;
    tableSetting().playerList[0]->playerSeatIndex = 0;
    tableSetting().playerList[1]->playerSeatIndex = 1;
  }
  TableWorld w;
};

TEST(PoolRummySeats, TheTossLandsACardAtEachSeatPunchesTheWinnerAndClearsAway) {
  TossTable t;
  TableWorld& w = t.w;
  w.receive(toss());
  // The test follows one toss by its clock: the cards have landed at 0.3 s, the toast is up at 1.3
  // s and the cards are gone by 2.8 s.
  w.run(0.3);
  auto& cards = w.hand().tossCardList;
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->object().name(), "H_9_0_1");
  EXPECT_EQ(cards[0]->cardRectTransfrom->anchoredPosition(), (tolvi::ui::Vec2{-840 + 105, -190 + 200}));
  EXPECT_EQ(cards[1]->cardRectTransfrom->anchoredPosition(), (tolvi::ui::Vec2{0, 370 - 245}));
  w.run(1.0);  // the winner's punch has begun
  EXPECT_EQ(sceneTable().ofllineMiddleToast->text(), "Asha won the toss");
  EXPECT_EQ(w.hand().tossCardList.size(), 2u);
  w.run(1.5);
  EXPECT_TRUE(w.hand().tossCardList.empty());
}

TEST(PoolRummySeats, AResetStopsTheTossAndNoTossCardLandsOnTheFreshTable) {
  TossTable t;
  TableWorld& w = t.w;
  w.receive(toss());
  // Two very short frames, 11 ms together, start the toss without letting it finish. The assert
  // after them makes sure there is something for the reset to stop.
  w.frame(0.005);
  w.frame(0.006);
  ASSERT_FALSE(w.hand().tossCardList.empty());
  w.gm().isFromScoreBord = true;  // the table is cleared, no connection follows
  PoolRummy_GameManager::ResetAllGameAction();
  // Much longer than the 0.3 s a toss needs to land, so a step that had survived the reset would
  // have shown itself by now.
  w.run(2.0);
  EXPECT_TRUE(w.hand().tossCardList.empty());
  // An empty list does not prove that the card objects are gone, so the seats are searched for
  // card holders as well.
  EXPECT_EQ(tableSetting().object().getComponentsInChildren<PoolRummy_CardDetailHolder>().size(), 0u);
}

}  // namespace
}  // namespace PoolRummy::testing
