// Rejoins against the scripted server while its table stands still in a state (the server's pause
// points): the lock-in, the deal just made, another seat's turn with a ticked automatic action,
// and the showdown. A drop ends in the server's snapshot; the restored table shows what the server
// holds, and after the server resumes the hand plays on from there.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

constexpr int kOwnSeat = 2;  // the server's default

class RejoinHeldStates : public ::testing::Test {
 protected:
  void start(const std::string& settings, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--set", settings};
    args.insert(args.end(), more.begin(), more.end());
    s = std::make_unique<ServerScene>(args);
    ASSERT_TRUE(s->seatAtHoldemTable());
  }

  PokerWorld& w() { return s->world; }
  Poker_TableState& t() { return *s->world.real; }
  Poker_Users& server(int seat) { return t().playerList[static_cast<std::size_t>((seat - kOwnSeat + 6) % 6)]; }

  bool pausedAt(const std::string& at) {
    return w().waitFor([&] {
      for (const json& line : s->events("table")) {
        if (line.value("phase", "") == "paused" && line.value("at", "") == at) return true;
      }
      return false;
    });
  }
  // A drop, the watchdog's reconnect, the second sign-up answered with the snapshot and applied.
  json dropAndRejoin(const std::function<void()>& whileAway = [] {}) {
    const std::size_t rejoins = s->count("rejoin");
    s->command({{"cmd", "drop"}});
    EXPECT_TRUE(w().waitFor([&] { return w().connection().socketState == SocketState::Disconnect; }));
    whileAway();
    w().advanceGame(2);
    EXPECT_TRUE(s->waitForCount("rejoin", "", rejoins + 1));
    EXPECT_TRUE(w().waitFor([&] { return w().gs().isRejoin || w().connection().socketState == SocketState::Running; }));
    // The snapshot is applied within the sign-up's acknowledgement; a frame lets its steps run.
    w().engine.stepFrame(0);
    return s->events("rejoin").at(rejoins);
  }
  bool ownTurn() { return ownTurnShown(t()); }
  // The hand goes on: the own seat folds when its turn comes, and the showdown is reached.
  void foldAndPlayOut() {
    ASSERT_TRUE(w().playUntil([&] { return ownTurn(); }, std::chrono::seconds(30)));
    t().footer.FoldFunction();
    ASSERT_TRUE(s->waitForCount("action", "", 1));
    EXPECT_FALSE(s->events("action").back().contains("refused"));
    ASSERT_TRUE(w().playUntil([&] { return t().isWinnerReceived; }, std::chrono::seconds(30)));
  }

  std::unique_ptr<ServerScene> s;
};

TEST_F(RejoinHeldStates, WaitingForPlayersShowsTheWaitingTextThenTheJoinersCome) {
  start("players=4,holdTurns=true,pauseAt=waiting");
  ASSERT_TRUE(pausedAt("waiting"));
  const json rejoin = dropAndRejoin();
  EXPECT_EQ(rejoin["tableState"], "WAITING_FOR_PLAYERS");
  EXPECT_EQ(w().gs().gameState, GameState::WAITING_FOR_PLAYERS);
  EXPECT_EQ(t().startTimerText, "Waiting for other players to join...");
  for (int p = 1; p < Poker_TableState::kSeats; ++p) EXPECT_TRUE(t().playerList[static_cast<std::size_t>(p)].defaultPicture) << p;
  EXPECT_FALSE(t().countDownSpinning);
  EXPECT_FALSE(t().preloaderShown);
  // The late joiners take their seats and the hand is dealt.
  s->command({{"cmd", "resume"}});
  ASSERT_TRUE(w().playUntil([&] { return !t().playerList[0].card[1].face.empty(); }, std::chrono::seconds(30)));
  EXPECT_FALSE(t().playerList[3].statusText == "watching");
}

TEST_F(RejoinHeldStates, TheRoundTimerRestoresOnlyItsCountdown) {
  start("players=3,holdTurns=true,holdRound=true", {"--timer", "roundTimer=30000"});
  ASSERT_TRUE(w().playUntil([&] { return w().gs().gameState == GameState::ROUND_TIMER_STARTED; }));
  const json rejoin = dropAndRejoin();
  EXPECT_EQ(rejoin["tableState"], "ROUND_TIMER_STARTED");
  const int left = std::stoi(rejoin["gameStartTimer"].get<std::string>());
  EXPECT_GT(left, 0);
  EXPECT_TRUE(t().countDownSpinning);
  EXPECT_LE(w().gs().RTS_waitTime, left);
  EXPECT_GE(w().gs().RTS_waitTime, left - 2);
  EXPECT_TRUE(t().sidePots.empty()) << "no hand restored";
  EXPECT_FALSE(t().playerList[1].card[0].shown);
  EXPECT_FALSE(t().footerTooltip);
  EXPECT_FALSE(t().preloaderShown);
  s->command({{"cmd", "start"}});
  foldAndPlayOut();
}

TEST_F(RejoinHeldStates, TheLockInRestoresItsCountdownAndLocksTheExit) {
  // The paused table's clock stands still: the snapshot's lock-in has its whole 3 s left.
  start("players=3,holdTurns=true,pauseAt=lockIn", {"--timer", "lockIn=3000"});
  ASSERT_TRUE(w().playUntil([&] { return w().gs().gameState == GameState::LOCK_IN_PERIOD; }));
  ASSERT_TRUE(pausedAt("lockIn"));
  const json rejoin = dropAndRejoin();
  EXPECT_EQ(rejoin["tableState"], "LOCK_IN_PERIOD");
  EXPECT_EQ(rejoin["currentTurn"], -1);
  EXPECT_EQ(w().gs().gameState, GameState::LOCK_IN_PERIOD);
  EXPECT_TRUE(t().countDownSpinning);
  EXPECT_EQ(rejoin["gameStartTimer"], "3");
  EXPECT_GE(w().gs().RTS_waitTime, 2);
  EXPECT_LE(w().gs().RTS_waitTime, 3);
  EXPECT_FALSE(t().backButtonInteractable) << "no leaving in the lock-in";
  EXPECT_FALSE(t().playerList[1].card[0].shown) << "no cards before the deal";
  EXPECT_FALSE(t().preloaderShown);
  EXPECT_EQ(t().tableModeInfoText, "Hold'em - 5/10");

  s->command({{"cmd", "resume"}});  // the lock-in's 3 s, then the deal
  ASSERT_TRUE(w().playUntil([&] { return !t().playerList[0].card[1].face.empty(); }, std::chrono::seconds(30)));
  foldAndPlayOut();
}

TEST_F(RejoinHeldStates, TheDealRestoresTheCardsAndTheBlinds) {
  start("players=3,holdTurns=true,pauseAt=dealt");
  ASSERT_TRUE(w().playUntil([&] { return t().motions.empty() && t().playerList[0].card[0].faceUp; }));
  ASSERT_TRUE(pausedAt("dealt"));
  std::vector<std::string> faces;
  std::vector<std::string> actions;
  for (int c = 0; c < 2; ++c) faces.push_back(t().playerList[0].card[static_cast<std::size_t>(c)].face);
  const std::string pot = t().totalChipsText;

  const json rejoin = dropAndRejoin();
  EXPECT_EQ(rejoin["tableState"], "START_DEALING_CARD");
  EXPECT_EQ(w().gs().gameState, GameState::START_DEALING_CARD);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(t().playerList[0].card[static_cast<std::size_t>(c)].face, faces[static_cast<std::size_t>(c)]);
    EXPECT_TRUE(t().playerList[0].card[static_cast<std::size_t>(c)].faceUp);
  }
  // The others' backs, the blinds' markers and their bets as the server holds them (the dealer
  // at seat 2, the small blind at 3, the big blind at 4).
  for (int seat : {3, 4}) {
    EXPECT_TRUE(server(seat).card[1].shown);
    EXPECT_FALSE(server(seat).card[1].faceUp);
    EXPECT_FALSE(server(seat).card[2].shown) << "two hole cards on Hold'em";
  }
  EXPECT_TRUE(server(2).dealerShown);
  EXPECT_EQ(server(3).blindSprite, "SmallBlind");
  EXPECT_EQ(server(4).blindSprite, "BigBlind");
  EXPECT_EQ(server(3).PotAddChipsText, "\u20B9 5");
  EXPECT_EQ(server(4).PotAddChipsText, "\u20B9 10");
  EXPECT_EQ(t().totalChipsText, pot);
  EXPECT_TRUE(t().CardsPlaced.empty());
  EXPECT_FALSE(t().preloaderShown);

  s->command({{"cmd", "resume"}});
  foldAndPlayOut();
}

TEST_F(RejoinHeldStates, ASnapshotUnderTheTableObjectsKeyRestoresAsWell) {
  // The acknowledgement's "GAME_TABLE_INFO" with "isRejoin" true is a rejoin too.
  start("players=3,holdTurns=true,pauseAt=dealt,rejoinAs=gameTableInfo");
  ASSERT_TRUE(w().playUntil([&] { return t().motions.empty() && t().playerList[0].card[0].faceUp; }));
  ASSERT_TRUE(pausedAt("dealt"));
  const std::string face = t().playerList[0].card[0].face;
  t().playerList[0].card[0].face.clear();
  const json rejoin = dropAndRejoin();
  const json answer = s->events("ack", "SIGNUP").back()["answer"]["data"];
  ASSERT_TRUE(answer.contains("GAME_TABLE_INFO"));
  EXPECT_TRUE(answer["GAME_TABLE_INFO"]["isRejoin"].get<bool>());
  EXPECT_EQ(w().gs().gameState, GameState::START_DEALING_CARD);
  EXPECT_TRUE(w().gs().isRejoin);
  EXPECT_EQ(t().playerList[0].card[0].face, face) << "the own cards from the snapshot";
  EXPECT_EQ(server(4).blindSprite, "BigBlind");
  s->command({{"cmd", "resume"}});
  foldAndPlayOut();
}

TEST_F(RejoinHeldStates, AnotherSeatsTurnRestoresTheAutomaticButtonsAndTheTickedChoice) {
  // Four players: seats 2 (dealer), 3, 4 (blinds), and 5 the first to act.
  start("players=4,holdTurns=true,pauseAt=botTurn");
  ASSERT_TRUE(pausedAt("botTurn"));
  ASSERT_TRUE(w().playUntil([&] { return t().autoTurn.holderShown && t().motions.empty(); }));
  t().autoTurn.OnSelectAutoTurnButton("Check_Fold");
  ASSERT_TRUE(s->waitForCount("autoCheckmark", "", 1));
  EXPECT_EQ(s->events("autoCheckmark").back()["order"],
            json({"userId", "tableId", "isCheckFoldMark", "isCheckMark", "isCallMark", "isCheckCallAnyMark"}));
  const std::string caption = t().autoTurn.callButtonText;

  // A restore that forgot the choice would show it unticked.
  t().autoTurn.ResetAllAfterNewGame();
  const json rejoin = dropAndRejoin();
  EXPECT_EQ(rejoin["tableState"], "ROUND_STARTED");
  ASSERT_EQ(rejoin["currentTurn"], 5);
  EXPECT_GT(rejoin["currentTurnTimer"].get<int>(), 0);
  EXPECT_TRUE(t().autoTurn.holderShown);
  EXPECT_EQ(t().autoTurn.callButtonText, caption) << "\"Call \" and the amount to call";
  EXPECT_EQ(t().autoTurn.callButtonText, "Call 10");
  EXPECT_TRUE(t().autoTurn.autoTurnBtnList[0].interactable);
  EXPECT_TRUE(t().autoTurn.autoTurnBtnList[0].tick);
  EXPECT_EQ(t().autoTurn.autoTurnBtnAction, AutoTurnBtnAction::Check_Fold);
  EXPECT_FALSE(t().footer.CallButton.shown) << "the action bar waits for the own turn";
  EXPECT_GT(server(5).ring.scale, 0) << "the ring of the seat that acts";
  EXPECT_EQ(t().playerList[0].ring.scale, 0);
  EXPECT_FALSE(t().preloaderShown);

  // The bot acts, and at the own turn the ticked choice answers for the own seat.
  s->command({{"cmd", "resume"}});
  ASSERT_TRUE(s->waitForCount("action", "", 1, std::chrono::seconds(30)));
  const json action = s->events("action").at(0);
  EXPECT_TRUE(action["name"] == "CHECK" || action["name"] == "FOLD") << action.dump();
  EXPECT_FALSE(action.contains("refused"));
  EXPECT_EQ(t().autoTurn.autoTurnBtnAction, AutoTurnBtnAction::None) << "fired once, then cleared";
}

TEST_F(RejoinHeldStates, AllInsCollectedRestoreTheSidePots) {
  // Stacks of 1000, 30 and 60: the own all-in is answered by both all-ins (seed 1), the collection
  // makes a main pot of 90 and a side pot of 60, and the table stands still there.
  start("players=3,holdTurns=true,pauseAt=collected,balances=1000/30/60,seed=1");
  ASSERT_TRUE(w().playUntil([&] { return ownTurn() && t().motions.empty(); }, std::chrono::seconds(30)));
  t().footer.ALLINFunction();
  ASSERT_TRUE(pausedAt("collected"));
  ASSERT_TRUE(w().playUntil([&] { return t().sidePots.size() == 2 && t().motions.empty(); }));
  const std::string pot = t().totalChipsText;

  const json rejoin = dropAndRejoin();
  EXPECT_EQ(rejoin["tableState"], "ROUND_STARTED");
  EXPECT_EQ(rejoin["currentTurn"], -1);
  ASSERT_EQ(t().sidePots.size(), 2u);
  EXPECT_EQ(t().sidePots[0].id, "1");
  EXPECT_EQ(t().sidePots[0].text, "\u20B9 90");
  EXPECT_EQ(t().sidePots[1].id, "2");
  EXPECT_EQ(t().sidePots[1].text, "\u20B9 60");
  EXPECT_EQ(t().totalChipsText, pot);
  EXPECT_TRUE(t().playerList[0].card[1].faceUp);
  EXPECT_TRUE(server(3).card[1].shown);
  EXPECT_FALSE(server(3).card[1].faceUp);
  EXPECT_FALSE(t().footer.FoldButton.shown) << "nobody's turn";
  EXPECT_FALSE(t().preloaderShown);

  // The board runs out to the showdown.
  s->command({{"cmd", "resume"}});
  ASSERT_TRUE(w().playUntil([&] { return t().CardsPlaced.size() == 5 && t().isWinnerReceived; }, std::chrono::seconds(30)));
  EXPECT_EQ(s->events("winner").at(0)["pots"].size(), 2u);
}

TEST_F(RejoinHeldStates, AShowdownMissedWhileAwayDimsTheFoldedSeat) {
  // The own turn runs out while the client is away (a fold), the bots play the hand out and the
  // winner goes out undelivered; the next hand waits.
  start("players=3,holdHands=true", {"--timer", "turn=300"});
  ASSERT_TRUE(w().playUntil([&] { return !t().playerList[0].card[1].face.empty(); }));
  const json rejoin = dropAndRejoin([&] { ASSERT_TRUE(s->waitForCount("winner", "", 1, std::chrono::seconds(30))); });
  EXPECT_EQ(rejoin["tableState"], "WINNER_DECLARED");
  EXPECT_EQ(w().gs().gameState, GameState::WINNER_DECLARED);
  EXPECT_FALSE(t().isWinnerReceived);
  EXPECT_FLOAT_EQ(t().playerList[0].alpha, 0.5f);
  EXPECT_EQ(t().playerList[0].statusText, "FOLD");
  for (const HoleCard& c : t().playerList[0].card) EXPECT_FALSE(c.enabledTint);
  EXPECT_FALSE(t().footerTooltip) << "no tooltip for a folded own seat";
  EXPECT_TRUE(t().preloaderShown) << "a winner shows";

  // The next hand is dealt to the restored table.
  s->command({{"cmd", "next"}});
  ASSERT_TRUE(s->waitForCount("sent", "SHOW_MY_CARDS", 2, std::chrono::seconds(30)));
  const json cards = s->events("sent", "SHOW_MY_CARDS").at(1)["message"]["data"]["data"]["cards"];
  ASSERT_TRUE(w().playUntil([&] { return t().playerList[0].card[0].face == cards.at(0).get<std::string>(); }));
  EXPECT_EQ(t().playerList[0].card[1].face, cards.at(1));
  EXPECT_FLOAT_EQ(t().playerList[0].alpha, 1.0f);
}

TEST_F(RejoinHeldStates, AShowdownAlreadyReceivedIsNotPlayedAgain) {
  start("players=3,holdTurns=true,holdHands=true");
  ASSERT_TRUE(w().playUntil([&] { return ownTurn(); }, std::chrono::seconds(30)));
  t().footer.FoldFunction();
  ASSERT_TRUE(s->waitForCount("winner", "", 1, std::chrono::seconds(30)));
  ASSERT_TRUE(w().playUntil([&] { return t().isWinnerReceived; }));
  // The showdown plays out and the table is reset before the drop.
  ASSERT_TRUE(w().playUntil([&] { return !t().isWinnerReceived; }, std::chrono::seconds(30)));
  const json rejoin = dropAndRejoin();
  EXPECT_EQ(rejoin["tableState"], "WINNER_DECLARED");
  const json snapshot = s->events("ack", "SIGNUP").back()["answer"]["data"]["REJOIN_TABLE_INFO"];
  EXPECT_TRUE(snapshot["iswinningreceived"].get<bool>());
  // The folded seats are not set from the snapshot again (the status stays the seat's own), so the
  // tooltip shows; the next hand still comes.
  EXPECT_NE(t().playerList[0].statusText, "FOLD");
  EXPECT_TRUE(t().footerTooltip);
  s->command({{"cmd", "next"}});
  ASSERT_TRUE(w().playUntil([&] { return ownTurn(); }, std::chrono::seconds(30)));
}

}  // namespace
}  // namespace Merge_Poker::testing
