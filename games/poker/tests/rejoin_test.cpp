// The running hand rebuilt from a rejoin snapshot on the real table (no server): the table's
// identity and kind, the seats, what each table state restores, the board, markers, pots, the
// players' cards and actions, the turn (own or another's) and a showdown under way.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "poker_event_manager.h"
#include "poker_table_texts.h"
#include "poker_world.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;

json entry(int seat, const std::string& id, const std::string& userStatus, const std::string& playingStatus,
           double lastCall = 0, std::vector<std::string> cards = {}) {
  return {{"seatIndex", seat},      {"userId", id},          {"username", "P" + std::to_string(seat)},
          {"profilePicture", ""},   {"userStatus", userStatus}, {"playingStatus", playingStatus},
          {"lastCallAmount", lastCall}, {"balance", 900},     {"currentCards", cards}};
}

class RejoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadWithTable();
    world.gs().userinfo.ID = kUserId;
  }
  // A snapshot of six players round the own seat 2 in `state`; `extra` overrides fields.
  json snapshot(const std::string& state, const json& extra = json::object()) {
    json data = {{"en", "REJOIN"},
                 {"isRejoin", true},
                 {"tableId", "table-0123456789abcdef"},
                 {"seatIndex", 2},
                 {"myUserID", kUserId},
                 {"tableState", state},
                 {"limitType", "potLimit"},
                 {"mode", "texas"},
                 {"variant", "Normal"},
                 {"bootValue", 10},
                 {"totalPlayers", 6},
                 {"maxPlayers", 6},
                 {"gameStartTimer", "7"},
                 {"communityCurrentCards", {"AS", "KD", "7C"}},
                 {"boardCardIndex", {0, 1, 2}},
                 {"dealerPlayer", 3},
                 {"smallBlindPlayer", 4},
                 {"bigBlindPlayer", 5},
                 {"tempCollectedAmount", 92.5},
                 {"sidePot", {60, 32.5}},
                 {"playarDetail",
                  {entry(2, kUserId, "playing", "CALL", 20, {"QH", "QS"}), entry(3, "b", "playing", "RAISE", 20),
                   entry(4, "c", "playing", "SmallBlind", 5), entry(5, "d", "playing", "x", 0),
                   entry(0, "e", "fold", "FOLD", 10), entry(1, "f", "playing", "", 0)}},
                 {"currentTurn", 2},
                 {"userTurnTimer", 15},
                 {"currentTurnTimer", 6},
                 {"raiseStartWith", 40},
                 {"maxRaiseAmount", 92.5},
                 {"needToCallAmount", 20},
                 {"playButtonActive", {{"call", true}, {"raise", true}, {"fold", true}}},
                 {"iswinningreceived", false},
                 {"isExitButtonDisable", true},
                 {"autoActionData", json::object()}};
    data.update(extra);
    return json{{"data", data}};
  }
  void rejoin(const std::string& state, const json& extra = json::object()) {
    t().SetPreloader(true, "Reconnecting...");
    world.receive(snapshot(state, extra));
  }
  Poker_TableState& t() { return *world.real; }
  // The seat showing server seat `s` (own seat 2 at position 0).
  Poker_Users& server(int s) { return t().playerList[static_cast<std::size_t>((s - 2 + 6) % 6)]; }

  PokerWorld world;
};

TEST_F(RejoinTest, TheOwnTurnInARunningHandIsRestored) {
  rejoin("ROUND_STARTED");
  // Identity and kind.
  EXPECT_EQ(world.gs().userinfo.Player_Seat, 2);
  EXPECT_EQ(world.store.getString("TableId", ""), "table-0123456789abcdef");
  EXPECT_EQ(t().tableIdText, "#89abcdef");
  EXPECT_EQ(world.gm().gamePlayMode, Mode::texas);
  EXPECT_EQ(world.gm().limitType, LimitType::potLimit);
  EXPECT_EQ(t().cardCount, 2);
  EXPECT_EQ(t().tableModeInfoText, "Omaha - 5/10") << "the lobby's \"PLO\" names no NLH";
  EXPECT_FALSE(t().aifLogoShown);
  EXPECT_EQ(world.gs().ActivePlayer, 6);
  EXPECT_FALSE(t().backButtonInteractable) << "isExitButtonDisable";
  EXPECT_FALSE(t().switchTableShown) << "playing with more than one active";
  EXPECT_FALSE(t().preloaderShown);

  // The board without movement, the dealer, no blinds once a card is placed, the pots.
  ASSERT_EQ(t().CardsPlaced.size(), 3u);
  EXPECT_TRUE(t().motions.empty());
  EXPECT_EQ(t().CardsPlaced[2].face, "7C");
  EXPECT_TRUE(t().CardsPlaced[2].landed);
  EXPECT_TRUE(server(3).dealerShown);
  for (const Poker_Users& u : t().playerList) EXPECT_TRUE(u.blindSprite.empty());
  EXPECT_EQ(t().totalChipsText, "Total Pot\n\u20B9 <color=yellow> 92.5</color>");
  ASSERT_EQ(t().sidePots.size(), 2u);
  EXPECT_EQ(t().sidePots[0].id, "1");
  EXPECT_EQ(t().sidePots[1].id, "2");
  EXPECT_EQ(t().sidePots[1].text, "\u20B9 32.5");

  // Cards: the own face up, others' backs (a folded one too), a watching-free seat with none.
  EXPECT_TRUE(server(2).card[0].faceUp);
  EXPECT_EQ(server(2).card[1].face, "QS");
  EXPECT_TRUE(server(3).card[1].shown);
  EXPECT_FALSE(server(3).card[1].faceUp);
  EXPECT_FALSE(server(3).card[2].shown) << "two hole cards on Hold'em";
  // Actions: by name, blinds by either spelling; one character or none shows nothing.
  EXPECT_EQ(server(3).lastActionText, "RAISE");
  EXPECT_EQ(server(3).PotAddChipsText, "\u20B9 20");
  EXPECT_TRUE(server(4).actionStatusShown);
  EXPECT_EQ(server(4).PotAddChipsText, "\u20B9 5");
  EXPECT_FALSE(server(5).actionStatusShown);
  EXPECT_FALSE(server(1).actionStatusShown);
  EXPECT_EQ(server(0).lastActionSprite, "Fold");

  // The own turn: the legal buttons, the call caption, the ring at 6 of 15 s.
  const Poker_FooterButtons& bar = t().footer;
  EXPECT_TRUE(bar.CallButton.shown);
  EXPECT_TRUE(bar.RaiseButton.shown);
  EXPECT_FALSE(bar.checkButton.shown);
  EXPECT_EQ(bar.callButtonText, "Call 20");
  EXPECT_FALSE(t().autoTurn.holderShown);
  EXPECT_FLOAT_EQ(server(2).ring.fillAmount, 0.4f);
  EXPECT_EQ(world.receiver().userTurnData.seatIndex, 2);
  EXPECT_FLOAT_EQ(world.receiver().userTurnData.balance, 900);

  // Until the next turn the raise popup takes the snapshot's bounds.
  EXPECT_TRUE(world.gs().isRejoin);
  t().footer.RaisePopupOpen();
  EXPECT_FLOAT_EQ(t().footer.RaiseInititalAmount, 40);
  EXPECT_FLOAT_EQ(t().footer.LimitMaximum(), 92.5f);
  world.receive("USER_TURN_STARTED", {{"seatIndex", 3}, {"time", "15"}});
  EXPECT_FALSE(world.gs().isRejoin);
}

TEST_F(RejoinTest, EachTableStateRestoresWhatItShows) {
  struct Case {
    const char* state;
    bool restored;      // the hand rebuilt (pots, board)
    bool cards;         // the players' cards shown
    bool countdown;     // the countdown started from "gameStartTimer"
    bool waitingText;
  };
  const Case cases[] = {
      {"LOCK_IN_PERIOD", true, false, true, false},
      {"ROUND_TIMER_STARTED", false, false, true, false},
      {"WAITING_FOR_PLAYERS", false, false, false, true},
      {"START_DEALING_CARD", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    world.gs().RTS_waitTime = 0;
    t().countDownSpinning = false;
    Poker_EventManager::ResetAll();  // a fresh table between cases
    rejoin(c.state, {{"currentTurn", -1}});
    EXPECT_EQ(!t().sidePots.empty(), c.restored);
    EXPECT_EQ(server(3).card[0].shown, c.cards);
    EXPECT_EQ(t().countDownSpinning, c.countdown);
    EXPECT_EQ(world.gs().RTS_waitTime >= 6, c.countdown) << "from \"gameStartTimer\" 7";
    EXPECT_EQ(t().startTimerText == "Waiting for other players to join...", c.waitingText);
    EXPECT_FALSE(t().preloaderShown);
    EXPECT_FALSE(t().footerTooltip);
  }
}

TEST_F(RejoinTest, AnotherSeatsTurnShowsTheAutomaticButtonsByTheLegalActions) {
  struct Case {
    json legal;
    double toCall;
    bool checkFold, call, check, callAny;  // interactable
    const char* caption;
  };
  const Case cases[] = {
      {{{"call", true}, {"fold", true}}, 12.345, true, true, false, true, "Call 12.35"},
      {{{"check", true}}, 0, true, false, true, true, "Call"},
      {{{"call", true}}, 0, false, false, false, true, "Call"},
      {{{"call", true}}, 12.5, false, true, false, true, "Call 12.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    for (AutoTurnButton& b : t().autoTurn.autoTurnBtnList) b = {b.name, false, true};
    rejoin("ROUND_STARTED", {{"currentTurn", 4}, {"playButtonActive", c.legal}, {"needToCallAmount", c.toCall}});
    const auto& b = t().autoTurn.autoTurnBtnList;
    EXPECT_TRUE(t().autoTurn.holderShown);
    EXPECT_EQ(b[0].interactable, c.checkFold);
    EXPECT_EQ(b[1].interactable, c.call);
    EXPECT_EQ(b[2].interactable, c.check);
    EXPECT_EQ(b[3].interactable, c.callAny);
    EXPECT_EQ(t().autoTurn.callButtonText, c.caption);
    EXPECT_FALSE(t().footer.CallButton.shown) << "the action bar is hidden";
    EXPECT_FALSE(t().footer.RaiseOKButton.shown);
    EXPECT_FLOAT_EQ(server(4).ring.fillAmount, 0.4f);
  }
  // The snapshot's marks tick after the restore, the choice by priority.
  rejoin("ROUND_STARTED", {{"currentTurn", 4}, {"autoActionData", {{"isCheckMark", true}, {"isCallMark", true}}}});
  EXPECT_EQ(t().autoTurn.autoTurnBtnAction, AutoTurnBtnAction::Call);
}

TEST_F(RejoinTest, ARestoredShowdownDimsFoldedSeatsFromTheirOwnEntries) {
  // The list order differs from the seat indices: the entry for seat 0 stands at position 3.
  const json players = {entry(2, kUserId, "playing", "CALL", 0, {"QH", "QS"}), entry(3, "b", "playing", "CALL"),
                        entry(4, "c", "playing", "FOLD", 0, {"2C", "7D"}), entry(0, "e", "fold", "FOLD"),
                        entry(5, "d", "playing", "CALL")};
  rejoin("WINNER_DECLARED", {{"playarDetail", players}, {"currentTurn", -1}});
  EXPECT_FLOAT_EQ(server(4).alpha, 0.5f);
  EXPECT_EQ(server(4).statusText, "FOLD");
  EXPECT_EQ(server(4).card[0].face, "2C") << "its own cards, not those of the entry at list position 4";
  EXPECT_TRUE(server(4).card[1].faceUp);
  EXPECT_FALSE(server(4).card[0].enabledTint);
  EXPECT_EQ(server(0).statusText, "FOLD");
  EXPECT_TRUE(server(0).card[1].shown) << "no cards in its entry: the mode's count of backs";
  EXPECT_FALSE(server(0).card[2].shown);
  EXPECT_TRUE(server(3).card[0].enabledTint);
  EXPECT_TRUE(t().footerTooltip);
  EXPECT_TRUE(t().preloaderShown) << "a winner shows: the preloader stays";

  // With the winner already received only the tooltip is set.
  Poker_EventManager::ResetAll();
  rejoin("WINNER_DECLARED", {{"playarDetail", players}, {"currentTurn", -1}, {"iswinningreceived", true}});
  EXPECT_NE(server(4).statusText, "FOLD");
  EXPECT_TRUE(t().preloaderShown);
  EXPECT_TRUE(t().footerTooltip);
}

TEST_F(RejoinTest, EntriesNamingNoSeatAreSkippedAndTheRestRestores) {
  // Seat 9 is outside the table; the turn names a seat nobody holds.
  const json players = {entry(2, kUserId, "playing", "CALL", 10, {"QH", "QS"}), entry(9, "z", "playing", "RAISE", 5),
                        entry(3, "b", "playing", "NOT_AN_ACTION", 5)};
  rejoin("ROUND_STARTED", {{"playarDetail", players}, {"currentTurn", 9}, {"dealerPlayer", 11}});
  EXPECT_TRUE(world.log.contains("no seat shows server seat 9"));
  EXPECT_TRUE(world.log.contains("no action named \"NOT_AN_ACTION\""));
  EXPECT_EQ(server(2).PotAddChipsText, "\u20B9 10");
  EXPECT_EQ(t().sidePots.size(), 2u);
  EXPECT_FALSE(t().preloaderShown);
}

TEST(RejoinModeText, PrefixByTheLobbysGameModeName) {
  struct Case {
    const char* name;
    bool aif;
    float boot;
    const char* text;
  };
  const Case cases[] = {
      {"NLH4", false, 10, "Hold'em - 5/10"}, {"PLO", false, 2, "Omaha - 1/2"},
      {"PLO5", false, 1, "Omaha - 0.5/1"},   {"AIFPLO", true, 10, "Omaha - 5/10"},
      {"AIFHoldem", true, 10, "Hold'em - 5/10"}, {"NLH5", false, 3, "Hold'em - 1.5/3"},
  };
  for (const Case& c : cases) EXPECT_EQ(tableModeInfoText(c.name, c.aif, c.boot), c.text) << c.name;
}

}  // namespace
}  // namespace Merge_Poker::testing
