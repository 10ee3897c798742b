// Whole hands against the scripted server with the real table: the sign-up, the seats, the deal,
// the own seat played through the action bar (raise popup, call, check, fold), the pots, the
// showdown and its reset, the next hand, and the exit to the host quit; no token in any line.

#include <gtest/gtest.h>

#include "poker_money.h"
#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

using tolvi::host::Ending;

class WholeGame : public ::testing::Test {
 protected:
  explicit WholeGame(std::vector<std::string> args = {"--set", "players=3,holdHands=true,holdTurns=true,seed=5"})
      : s(std::move(args)) {}

  void SetUp() override {
    w().config().lobbyData.gameModeName = "NLH";  // Hold'em, no limit
    w().loadWithTable();
    ASSERT_TRUE(s.seated());
  }

  PokerWorld& w() { return s.world; }
  Poker_TableState& t() { return *s.world.real; }
  Poker_FooterButtons& bar() { return t().footer; }

  bool ownTurn() {
    return bar().FoldButton.shown && bar().FoldButton.interactable && t().deskInView;
  }
  // The own turn, or the showdown of the hand.
  bool waitTurnOrWinner() {
    return w().playUntil([&] { return ownTurn() || t().isWinnerReceived; });
  }
  // The showdown played out to the table's reset.
  void finishShowdown() {
    ASSERT_TRUE(w().playUntil([&] { return t().isWinnerReceived; }));
    ASSERT_TRUE(w().playUntil([&] { return !t().isWinnerReceived; }, std::chrono::seconds(30)));
  }
  json lastWinner() {
    auto lines = s.events("winner");
    return lines.empty() ? json() : lines.back();
  }

  ServerScene s;
};

TEST_F(WholeGame, TwoHandsFromTheSignUpToTheHostQuit) {
  // The seats round the local player: own server seat 2 at the bottom, then 3, 4.
  ASSERT_TRUE(w().playUntil([&] { return w().gm().ActivePlayerList.size() == 3; }));
  EXPECT_EQ(t().playerList[0].playerID, kUserId);
  EXPECT_EQ(w().gm().seats[1].SeatIndex, 3);
  EXPECT_EQ(t().playerList[0].chipsText, "\u20B9 1000");
  EXPECT_FALSE(t().playerList[1].playerID.empty());

  // Hand 1: the first own turn raises through the popup (min, plus), later ones check or call.
  bool raised = false;
  int turns = 0;
  while (waitTurnOrWinner() && !t().isWinnerReceived) {
    ++turns;
    ASSERT_EQ(w().receiver().userTurnData.seatIndex, 2);
    if (!raised && bar().RaiseButton.shown) {
      bar().RaisePopupOpen();
      ASSERT_TRUE(bar().RaisePopupShown);
      const float start = w().receiver().userTurnData.raiseStartWith;
      EXPECT_EQ(bar().RaiseAmountText, rupeesCaption(start));
      bar().RaiseSliderBtnEvent("PlusBtn");
      EXPECT_FLOAT_EQ(bar().RaiseAmount, start + 1);
      EXPECT_EQ(bar().sliderValueIndex, 2);
      bar().RaiseOKFunction();
      raised = true;
      ASSERT_TRUE(s.waitForCount("request", "RAISE", 1));
      EXPECT_EQ(s.events("request", "RAISE").at(0)["data"]["amount"], start + 1);
    } else if (bar().checkButton.shown) {
      bar().CheckFunction();
    } else {
      bar().CallFunction();
    }
    EXPECT_FALSE(bar().CallButton.interactable);  // the bar locks at the tap
    ASSERT_TRUE(w().playUntil([&] { return !ownTurn(); }));
  }
  ASSERT_TRUE(raised);
  ASSERT_GT(turns, 0);
  for (const json& action : s.events("action")) EXPECT_FALSE(action.contains("refused")) << action.dump();
  // The showdown: all cards up, the balances as the server paid them, then the reset.
  const json winner = lastWinner();
  ASSERT_FALSE(winner.is_null());
  finishShowdown();
  for (const json& b : winner["balances"]) {
    const std::optional<int> p = w().gm().GetPlayerSeatIndex(b["seatIndex"].get<int>());
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(t().playerList[static_cast<std::size_t>(*p)].Chips, b["balance"].get<float>()) << b.dump();
  }
  EXPECT_TRUE(t().CardsPlaced.empty());
  EXPECT_FALSE(t().mainPotShown);
  EXPECT_TRUE(t().sidePots.empty());
  EXPECT_FALSE(t().playerList[0].card[0].shown);
  EXPECT_NE(std::find(t().soundsPlayed.begin(), t().soundsPlayed.end(), 8), t().soundsPlayed.end());
  EXPECT_NE(std::find(t().soundsPlayed.begin(), t().soundsPlayed.end(), 2), t().soundsPlayed.end());

  // Hand 2: the own seat folds at its first turn and the hand plays out without it.
  s.command({{"cmd", "next"}});
  ASSERT_TRUE(w().playUntil([&] { return !t().playerList[0].card[0].face.empty(); }));
  EXPECT_EQ(t().playerList[0].card[0].face, w().receiver().showMyCardData.cards.at(0).str());
  if (waitTurnOrWinner() && !t().isWinnerReceived) {
    bar().FoldFunction();
    EXPECT_TRUE(t().switchTableShown);
    ASSERT_TRUE(s.waitForCount("request", "FOLD", 1));
    ASSERT_TRUE(w().playUntil([&] { return t().playerList[0].playingStatus == MyPlayingState::fold; }));
    EXPECT_EQ(t().playerList[0].lastActionText, "FOLD");
    EXPECT_FLOAT_EQ(t().playerList[0].alpha, 0.5f);
  }
  finishShowdown();

  // The exit: yes sends LEAVE_TABLE, the own LEAVE_TABLE ends in the host quit.
  w().network.exitPanel->OnClickYesButton();
  ASSERT_TRUE(w().waitFor([&] { return w().activity.ending() != Ending::None; }));
  EXPECT_EQ(w().activity.result().code, -1);
  EXPECT_EQ(s.count("signup"), 1u);
  EXPECT_TRUE(w().log.clean(kAccessToken));
}

TEST_F(WholeGame, TheHistoryOfAFoldedHandAndASwitchToAnotherTable) {
  ASSERT_TRUE(waitTurnOrWinner());
  if (!t().isWinnerReceived) bar().FoldFunction();
  finishShowdown();
  // The history panel lists the hand: its prize pool first, the own seat among the folded.
  w().gm().OnClickPREVIOUS_GAME_HISTORYButton();
  ASSERT_TRUE(w().playUntil([&] { return t().historyPanelShown; }));
  const std::vector<HistoryRow>& rows = t().historyRows;
  ASSERT_GE(rows.size(), 3u);
  EXPECT_TRUE(rows[0].prizePool);
  EXPECT_EQ(rows[0].text.rfind("PRIZE POOL : ", 0), 0u);
  if (w().receiver().previousGameHistory.data.at(0).foldPlayers.size() > 0) {
    EXPECT_EQ(rows.back().handType, "FOLD");
    EXPECT_TRUE(rows.back().cards.empty());
  }
  // The switch: 1 s, SWITCH_TABLE, a new table seated round the own seat.
  const std::string before = w().receiver().getGameTableInfo.tableId.str();
  w().gm().OnClickSwitch_TableButton();
  EXPECT_TRUE(t().preloaderShown);
  EXPECT_FALSE(t().switchTableInteractable);
  ASSERT_TRUE(w().playUntil([&] { return s.count("request", "SWITCH_TABLE") == 1; }));
  ASSERT_TRUE(w().playUntil([&] { return w().receiver().getGameTableInfo.tableId.str() != before; }));
  EXPECT_FALSE(t().historyPanelShown);
  EXPECT_TRUE(t().switchTableInteractable);
  EXPECT_EQ(t().playerList[0].playerID, kUserId);
  ASSERT_TRUE(w().playUntil([&] { return !t().playerList[0].card[1].face.empty(); }));
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(s.count("signup"), 1u);
}

}  // namespace
}  // namespace Merge_Poker::testing
