// The table's own rules on messages fed to the receiver (no server): the seats, the action bar
// and its raise popup, bets and pots, the deal, the board, the turn ring, the showdown's timings
// and the hand history.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "poker_event_manager.h"
#include "poker_money.h"
#include "poker_world.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadWithTable();
    world.gs().userinfo.ID = kUserId;
  }
  // A table snapshot with the own seat and the given others.
  void snapshot(int own, std::vector<json> seats) {
    seats.insert(seats.begin(), player(own, kUserId));
    world.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t-1"},
                                 {"maxPlayers", 6}, {"totalPlayers", seats.size()}, {"seatIndex", own},
                                 {"seats", seats}}}});
  }
  void activeList(std::vector<json> players) { world.receive("ACTIVE_PLAYER_LIST", {{"playersPlayingData", players}}); }
  Poker_TableState& t() { return *world.real; }
  Poker_Users& at(int position) { return t().playerList[static_cast<std::size_t>(position)]; }
  // Frames of `dt` for `seconds` of game time.
  void step(double seconds, double dt = 0.01) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int k = 0; k < frames; ++k) world.engine.stepFrame(dt);
  }

  PokerWorld world;
};

TEST_F(TableTest, SeatsFollowTheSnapshotsRoundTheLocalPlayer) {
  snapshot(4, {player(5, "a"), player(0, "b", "left"), player(1, "c", "watching")});
  std::vector<std::string> ids;
  for (int p = 0; p < 6; ++p) ids.push_back(at(p).playerID);
  EXPECT_EQ(ids, (std::vector<std::string>{kUserId, "a", "b", "c", "", ""}));
  EXPECT_EQ(at(1).chipsText, "\u20B9 1000");
  // "left" in a table snapshot: dimmed "LEFT", not clickable, the seat counted as taken.
  EXPECT_EQ(at(2).statusText, "LEFT");
  EXPECT_FLOAT_EQ(at(2).alpha, 0.5f);
  EXPECT_FALSE(at(2).emojiButtonInteractable);
  EXPECT_EQ(at(2).SeatStatus, Poker_SeatStatus::Allowed);
  EXPECT_EQ(at(3).statusText, "watching");
  // A join for a taken seat changes nothing; one for a free seat fills it.
  world.receive("JOIN_TABLE", {{"totalPlayers", 5}, {"playarDetail", player(5, "intruder")}});
  EXPECT_EQ(at(1).playerID, "a");
  world.receive("JOIN_TABLE", {{"totalPlayers", 5}, {"playarDetail", player(2, "d", "playing", 12.3456)}});
  EXPECT_EQ(at(4).playerID, "d");
  EXPECT_EQ(at(4).chipsText, "\u20B9 12.35");
  EXPECT_EQ(world.gm().GetPlayerByUserId("d"), std::optional<int>(4));
  // The active list right after the snapshot seats that list; "left" in it leaves the seat empty.
  activeList({player(4, kUserId), player(5, "a", "playing", 12.5), player(0, "b", "left")});
  EXPECT_EQ(at(1).chipsText, "\u20B9 12.5");
  EXPECT_EQ(at(2).SeatStatus, Poker_SeatStatus::Empty);
  EXPECT_EQ(world.gm().ActivePlayerList, (std::vector<int>{0, 1}));
}

TEST_F(TableTest, AWatchingOwnRecordShowsTheSwitchButtonAndNoCards) {
  world.gs().userinfo.Player_Seat = 0;
  world.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t-1"}, {"maxPlayers", 6},
                               {"seatIndex", 0}, {"seats", {player(0, kUserId, "watching"), player(1, "a")}}}}});
  EXPECT_EQ(world.gs().myPlayingState, MyPlayingState::watching);
  EXPECT_TRUE(t().switchTableShown);
  EXPECT_EQ(at(0).statusText, "watching");
  EXPECT_FALSE(at(0).card[0].shown);
}

// The raise popup over USER_TURN_STARTED records; `steps` are its buttons, "slider:N" moves the
// slider, "ok" confirms.
struct RaiseCase {
  const char* what;
  const char* limit;
  json turn;
  std::vector<std::string> steps;
  int positions;
  std::string text;
  float amount;
  int slider;
  bool plus, minus;
};

TEST_F(TableTest, TheRaisePopupFollowsItsBounds) {
  const auto turn = [](double start, double max, double balance, double pot) {
    return json{{"seatIndex", 4}, {"time", "15"}, {"raiseStartWith", start}, {"maxRaiseAmount", max},
                {"balance", balance}, {"collectedAmount", pot}, {"needToCallAmount", 5},
                {"playButtonActive", {{"raise", true}, {"fold", true}, {"call", true}, {"allIn", true}}}};
  };
  const RaiseCase cases[] = {
      {"ten to twenty", "potLimit", turn(10, 20, 500, 40), {}, 11, "\u20B9 10", 10, 1, true, false},
      {"the top of 10 to 20", "potLimit", turn(10, 20, 500, 40), {"slider:11"}, 11, "\u20B9 20", 20, 11, true, true},
      {"a last half step", "noLimit", turn(10, 100, 15.5, 40), {"slider:7"}, 7, "All IN", 15.5f, 7, false, true},
      {"half below the minimum acts as min", "noLimit", turn(20, 100, 100, 30), {"HalfBtn"}, 81, "\u20B9 20", 20, 1,
       true, false},
      {"a preset at the balance", "noLimit", turn(10, 60, 60, 60), {"PotBtn"}, 51, "All IN", 60, 51, true, true},
      {"plus from the minimum adds one", "noLimit", turn(10, 60, 60, 60), {"PlusBtn"}, 51, "\u20B9 11", 11, 2, true,
       true},
      {"plus at the second-highest reaches the top", "noLimit", turn(10, 12, 12, 60),
       {"PlusBtn", "PlusBtn"}, 3, "All IN", 12, 3, false, true},
      {"minus at the minimum only disables minus", "noLimit", turn(10, 60, 60, 60), {"MinusBtn"}, 51, "\u20B9 10", 10,
       1, true, false},
      {"max on pot limit below the balance", "potLimit", turn(10, 35.5, 100, 20), {"MaxBtn"}, 27, "\u20B9 35.5", 35.5f,
       27, false, true},
  };
  snapshot(4, {player(5, "a")});
  for (const RaiseCase& c : cases) {
    world.gm().limitType = std::string(c.limit) == "potLimit" ? LimitType::potLimit : LimitType::noLimit;
    world.receive("USER_TURN_STARTED", c.turn);
    Poker_FooterButtons& bar = t().footer;
    ASSERT_TRUE(bar.RaiseButton.shown) << c.what;
    bar.RaisePopupOpen();
    for (const std::string& step : c.steps) {
      if (step.rfind("slider:", 0) == 0) bar.OnRaiseSelection(std::stoi(step.substr(7)));
      else bar.RaiseSliderBtnEvent(step);
    }
    EXPECT_EQ(bar.sliderMax, c.positions) << c.what;
    EXPECT_EQ(bar.RaiseAmountText, c.text) << c.what;
    EXPECT_FLOAT_EQ(bar.RaiseAmount, c.amount) << c.what;
    EXPECT_EQ(bar.sliderValueIndex, c.slider) << c.what;
    EXPECT_EQ(bar.plusButton.interactable, c.plus) << c.what;
    EXPECT_EQ(bar.minusButton.interactable, c.minus) << c.what;
    bar.RaisePopupClose();
  }
  // The half preset is drawn disabled at or below the minimum; a preset at the balance sends a
  // RAISE of that number, not ALLIN.
  world.gm().limitType = LimitType::noLimit;
  world.receive("USER_TURN_STARTED", cases[3].turn);
  t().footer.RaisePopupOpen();
  EXPECT_FALSE(t().footer.HalfBtn.interactable);
  EXPECT_TRUE(t().footer.HalfBtn.labelDimmed);
  world.receive("USER_TURN_STARTED", cases[4].turn);
  t().footer.RaisePopupOpen();
  t().footer.RaiseSliderBtnEvent("PotBtn");
  t().footer.RaiseOKFunction();
  EXPECT_TRUE(world.log.contains(R"(SendData || RAISE || {"data":{"amount":60}})"));
  EXPECT_FALSE(t().footer.CallButton.interactable);
  // A touch outside the popup closes it.
  world.receive("USER_TURN_STARTED", cases[0].turn);
  t().footer.RaisePopupOpen();
  t().OnPointerDown(true);
  EXPECT_TRUE(t().footer.RaisePopupShown);
  t().OnPointerDown(false);
  EXPECT_FALSE(t().footer.RaisePopupShown);
  EXPECT_TRUE(t().footer.RaiseButton.shown);
}

TEST_F(TableTest, TheOwnTurnShowsTheLegalButtonsAndTheCallAmount) {
  snapshot(4, {player(5, "a")});
  world.receive("USER_TURN_STARTED", {{"seatIndex", 4}, {"time", "15"}, {"needToCallAmount", 7.5},
                                      {"playButtonActive", {{"call", true}, {"fold", true}}}});
  const Poker_FooterButtons& bar = t().footer;
  EXPECT_TRUE(bar.CallButton.shown);
  EXPECT_FALSE(bar.checkButton.shown);
  EXPECT_FALSE(bar.RaiseButton.shown);
  EXPECT_EQ(bar.callButtonText, "Call 7.5");
  EXPECT_FLOAT_EQ(bar.BetAmount, 7.5f);
  EXPECT_TRUE(t().deskInView);
  EXPECT_EQ(t().vibrations, 1);
  EXPECT_EQ(t().soundsPlayed.back(), 2);
  t().footer.CallFunction();
  EXPECT_TRUE(world.log.contains(R"(SendData || CALL || {"data":{"amount":7.5}})"));
  EXPECT_EQ(t().soundsPlayed.back(), 3);
  // Without "isMusicPlay" no sound; another seat's turn hides the bar.
  world.store.setInt("isMusicPlay", 0);
  world.store.setInt("isVibrate", 0);
  world.receive("USER_TURN_STARTED", {{"seatIndex", 4}, {"time", "15"}, {"playButtonActive", {{"check", true}}}});
  EXPECT_EQ(t().soundsPlayed.size(), 2u);
  EXPECT_EQ(t().vibrations, 1);
  world.receive("USER_TURN_STARTED", {{"seatIndex", 5}, {"time", "15"}});
  EXPECT_FALSE(t().footer.checkButton.shown);
}

TEST_F(TableTest, BetsShowAtTheSeatAndThePotsFollowTheServer) {
  snapshot(4, {player(5, "a"), player(0, "b")});
  // A CHECK shows the badge and no amount, at once; a bet flies 0.4 s first.
  world.receive("SHOW_MY_PLAY_ACTION", {{"playAction", "CHECK"}, {"seatIndex", 5}, {"callAmount", 0},
                                        {"totalCallAmount", 0}, {"remainingBalance", 990}});
  EXPECT_EQ(at(1).lastActionText, "CHECK");
  EXPECT_FALSE(at(1).potAddChipsShown);
  world.receive("SHOW_MY_PLAY_ACTION", {{"playAction", "ALLIN"}, {"seatIndex", 0}, {"callAmount", 990},
                                        {"totalCallAmount", 1000}, {"remainingBalance", 0},
                                        {"tempCollectedAmount", 12.345}});
  EXPECT_EQ(t().chipsInFlight, 1);
  EXPECT_FALSE(at(2).lastActionShown);
  step(0.41);
  EXPECT_EQ(t().chipsInFlight, 0);
  EXPECT_EQ(at(2).lastActionText, "ALL IN");
  EXPECT_EQ(at(2).PotAddChipsText, "\u20B9 1000");
  EXPECT_EQ(at(2).chipsText, "\u20B9 0");
  EXPECT_EQ(t().totalChipsText, "Total Pot\n\u20B9 <color=yellow> 12.35</color>");
  // A fold without chips hides the amount; the fold look stays through the collection.
  world.receive("SHOW_MY_PLAY_ACTION", {{"playAction", "FOLD"}, {"seatIndex", 5}, {"callAmount", 0},
                                        {"totalCallAmount", 0}, {"remainingBalance", 990}});
  EXPECT_EQ(at(1).playingStatus, MyPlayingState::fold);
  EXPECT_FALSE(at(1).potAddChipsShown);
  t().MainPotAmountSet(0);
  EXPECT_EQ(t().totalChipsText, "Total Pot\n\u20B9 <color=yellow> 12.35</color>");
  t().MainPotAmountSet(12.5);
  EXPECT_EQ(t().totalChipsText, "Total Pot\n\u20B9 <color=yellow> 12.5</color>");
  // Two pots replace the markers in order; then one pot with one marker only rewrites it.
  world.receive("COLLECT_POT", {{"currantPot", 1000}, {"totalPot", 1015}, {"playerList", {{{"seatIndex", 0}, {"amount", 1000}}}},
                                {"sidePotList", {{{"id", "1"}, {"amount", 30}}, {{"id", "2"}, {"amount", 985}}}}});
  step(0.55);
  ASSERT_EQ(t().sidePots.size(), 2u);
  EXPECT_EQ(t().sidePots[1].id, "2");
  EXPECT_EQ(t().sidePots[1].text, "\u20B9 985");
  EXPECT_EQ(t().potCopiesInFlight, 1);
  EXPECT_FALSE(at(2).actionStatusShown);
  EXPECT_FALSE(at(2).lastActionShown);  // badges cleared but folds
  EXPECT_TRUE(at(1).lastActionShown);
  world.receive("COLLECT_POT", {{"totalPot", 40}, {"sidePotList", {{{"id", "1"}, {"amount", 40}}}}});
  step(0.55);
  world.receive("COLLECT_POT", {{"totalPot", 60}, {"sidePotList", {{{"id", "1"}, {"amount", 60}}}}});
  step(0.55);
  ASSERT_EQ(t().sidePots.size(), 1u);
  EXPECT_EQ(t().sidePots[0].text, "\u20B9 60");
}

TEST_F(TableTest, WithoutAFreeChipTheBetShowsAtOnce) {
  snapshot(4, {player(5, "a")});
  const json call = {{"playAction", "CALL"}, {"seatIndex", 5}, {"callAmount", 1}, {"totalCallAmount", 1},
                     {"remainingBalance", 999}};
  for (int k = 0; k < Poker_TableState::kChipPool; ++k) world.receive("SHOW_MY_PLAY_ACTION", call);
  EXPECT_EQ(t().freeChips(), 0);
  EXPECT_FALSE(at(1).lastActionShown);
  world.receive("SHOW_MY_PLAY_ACTION", call);
  EXPECT_EQ(at(1).lastActionText, "CALL");
  step(0.45);
  EXPECT_EQ(t().freeChips(), Poker_TableState::kChipPool);
}

TEST_F(TableTest, TheDealGoesRoundOncePerCardAndTurnsTheOwnCardsAfterTheLastLanding) {
  snapshot(4, {player(5, "a"), player(0, "b")});
  activeList({player(4, kUserId), player(5, "a"), player(0, "b")});
  // The active list counted a fourth seat that no longer plays: its backs are left and removed.
  world.gm().ActivePlayerList.push_back(5);
  world.gm().gamePlayMode = Mode::texas;
  world.receive("SHOW_MY_CARDS", {{"cards", {"AS", "KD"}}});
  EXPECT_EQ(t().cardCount, 2);
  EXPECT_EQ(t().cardBacksOnPile, 7);  // 4 x 2, the first on its way
  const auto landed = [&] {
    int n = 0;
    for (int p = 0; p < 3; ++p) n += at(p).card[0].shown + at(p).card[1].shown;
    return n;
  };
  step(0.55);
  EXPECT_EQ(landed(), 1);  // the first flight lands 0.5 s after it left
  step(1.0);
  EXPECT_EQ(landed(), 6);
  EXPECT_TRUE(at(0).card[0].face.empty());
  step(0.6);
  EXPECT_EQ(at(0).card[0].face, "AS");
  EXPECT_EQ(at(0).card[1].face, "KD");
  EXPECT_TRUE(at(0).card[1].faceUp);
  EXPECT_EQ(t().cardBacksOnPile, 0);
  EXPECT_TRUE(at(1).card[0].face.empty());  // the others stay face down
  // A reset during a deal stops it: no card that had not landed is shown.
  world.receive("SHOW_MY_CARDS", {{"cards", {"2C", "3C"}}});
  step(0.2);
  Poker_EventManager::ResetAll();
  step(2.0);
  EXPECT_EQ(landed(), 0);
}

TEST_F(TableTest, CommunityCardsGoToTheirSlotsByCount) {
  snapshot(4, {player(5, "a")});
  world.receive("CHOOSE_DEALER", {{"dealerPlayer", 4}, {"bigBlindPlayer", 5}, {"smallBlindPlayer", 4}});
  EXPECT_EQ(at(1).blindSprite, "BigBlind");
  world.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"AS", "KS", "QS"}}, {"boardCardIndex", {0, 1, 2}}});
  EXPECT_TRUE(at(1).blindSprite.empty());
  EXPECT_EQ(t().CardsPlaced.size(), 1u);  // then 0.03 s apart
  step(0.1);
  ASSERT_EQ(t().CardsPlaced.size(), 3u);
  step(0.2);
  EXPECT_TRUE(t().CardsPlaced[2].landed);
  // A five-card message at a table with three cards deals only its first; a lone card its slot.
  world.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"JS", "TS", "2D", "3D", "4D"}}, {"boardCardIndex", {3, 4, 0, 1, 2}}});
  step(0.3);
  ASSERT_EQ(t().CardsPlaced.size(), 4u);
  EXPECT_EQ(t().CardsPlaced[3].slot, 3);
  world.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"9H"}}, {"boardCardIndex", {4}}});
  step(0.3);
  EXPECT_EQ(t().CardsPlaced.back().face, "9H");
  EXPECT_EQ(t().CardsPlaced.back().slot, 4);
  // A slot outside the board is logged and dealt nowhere.
  world.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"8H"}}, {"boardCardIndex", {9}}});
  step(0.3);
  EXPECT_EQ(t().CardsPlaced.size(), 5u);
}

TEST_F(TableTest, TheTurnRingCountsDownInWholeSeconds) {
  snapshot(4, {player(5, "a")});
  world.receive("USER_TURN_STARTED", {{"seatIndex", 5}, {"time", "15"}});
  EXPECT_FLOAT_EQ(at(1).ring.fillAmount, 1.0f);
  step(0.02);
  EXPECT_EQ(at(1).ring.TimeCountText, "14");
  EXPECT_FLOAT_EQ(at(1).ring.profileAlpha, 0.5f);
  // One seat's turn resets every other ring.
  world.receive("USER_TURN_STARTED", {{"seatIndex", 4}, {"time", "15"}});
  EXPECT_FLOAT_EQ(at(1).ring.scale, 0.0f);
  EXPECT_TRUE(at(1).ring.TimeCountText.empty());
  step(16, 0.25);
  EXPECT_FLOAT_EQ(at(0).ring.scale, 0.0f);
  EXPECT_EQ(at(0).ring.TimeCountText, "0");
  // A rejoin with 6 s of 15 left starts at 0.4 of the fill.
  t().StartTurnTimer(1, 6, 15);
  EXPECT_FLOAT_EQ(at(1).ring.fillAmount, 0.4f);
}

TEST_F(TableTest, OneWinnerTakesFourSecondsAndTheTableResets) {
  snapshot(4, {player(5, "a"), player(0, "b", "playing", 500)});
  world.receive("COLLECT_POT", {{"totalPot", 40}, {"sidePotList", {{{"id", "1"}, {"amount", 40}}}}});
  step(0.55);
  const json winner = {{"userId", "a"}, {"seatIndex", 5}, {"type", "Flush"}, {"winningCardAll", {"AS", "KS"}},
                       {"communityCard", {"QS"}}};
  world.receive("WINNER_DECLARE",
                {{"winnerObject", {{{"potAmount", 40}, {"winner", {winner}},
                                    {"winnerAmmount", {{{"seatIndex", 5}, {"amount", 40}, {"animateAmount", 40}}}}}}},
                 {"allPlayerCard", {{{"seatIndex", 5}, {"currentCards", {"AS", "KS"}}},
                                    {{"seatIndex", 0}, {"currentCards", {"2C", "7D"}}}}},
                 {"returnAmount", {{{"seatIndex", 0}, {"amount", 12.5}}, {{"seatIndex", 9}, {"amount", 5}}}}});
  EXPECT_TRUE(t().isWinnerReceived);
  EXPECT_EQ(at(1).card[0].face, "AS");
  EXPECT_EQ(at(2).card[1].face, "7D");
  step(1.45);
  EXPECT_FALSE(t().starShown);
  step(0.1);
  EXPECT_TRUE(t().starShown);  // 1.5 s
  EXPECT_EQ(t().cardGroupTypeText, "Flush");
  EXPECT_TRUE(at(1).winnerHighlight);
  step(1.0);  // 2.55 s: the chip left the pot
  EXPECT_TRUE(t().sidePots.empty());
  step(1.0);
  EXPECT_EQ(at(1).chipsText, "\u20B9 1040");
  step(1.0);  // 4.55 s: reverted
  EXPECT_FALSE(t().starShown);
  EXPECT_FALSE(at(1).winnerHighlight);
  step(1.9);  // 6.45 s: the returned amount paid (one for no seat logged), no reset yet
  EXPECT_TRUE(t().isWinnerReceived);
  EXPECT_EQ(at(2).chipsText, "\u20B9 512.5");
  step(0.2);  // 6.65 s
  EXPECT_FALSE(t().isWinnerReceived);
  EXPECT_FALSE(at(1).card[0].shown);
  EXPECT_TRUE(world.log.contains("returnAmount || no seat shows server seat 9"));
}

TEST_F(TableTest, TheHistoryListsPrizePoolWinnersLosersFoldsAndLeaves) {
  const auto p = [](const std::string& name, double amount) {
    return json{{"userName", name}, {"winningCards", {"AS", "AD"}}, {"winningType", "Pair"}, {"amount", amount}};
  };
  world.receive(json{{"data", {{"en", "PREVIOUS_GAME_HISTORY"},
                               {"data", {{{"potAmount", 120.5}, {"winnerPlayers", {p("Asha", 60.25)}},
                                          {"lostPlayers", {p("B", 0), p("C", 0)}}, {"foldPlayers", {p("D", 10)}},
                                          {"leftPlayers", {p("E", 5)}}}}}}}});
  const std::vector<HistoryRow>& rows = t().historyRows;
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].text, "PRIZE POOL : 120.5");
  EXPECT_EQ(rows[1].result, "win");
  EXPECT_EQ(rows[1].chips, "\u20B9 60.25");
  EXPECT_EQ(rows[3].text, "C");
  EXPECT_EQ(rows[4].handType, "FOLD");
  EXPECT_TRUE(rows[4].cards.empty());
  EXPECT_EQ(rows[5].handType, "LEFT");
  EXPECT_TRUE(t().historyPanelShown);
}

}  // namespace
}  // namespace Merge_Poker::testing
