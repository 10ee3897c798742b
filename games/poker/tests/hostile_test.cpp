// Bad server messages over the wire, fed to the network side with the recording table: the shared
// hostile table in the Poker envelope and the game's own bad records. Each is logged; nothing
// crashes, the connection stays and the next good message is handled.

#include <gtest/gtest.h>

#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

TEST(PokerHostile, TheSharedTableAndTheGamesOwnBadRecords) {
  ServerScene s({"--set", "holdRound=true"});
  s.world.load();
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(w.waitFor([&] { return w.gs().gameState == GameState::ROUND_TIMER_STARTED; }));
  // A binary packet ends the transport by the client's design (a drop, tested on its own).
  s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  const std::vector<json> own = {
      {{"name", "user_turn_started"}, {"event", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 2}, {"time", "15"}}}},
      {{"name", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 2}, {"time", json::array()}}}},
      {{"name", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 99}, {"time", "15"}}}},
      {{"name", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 2}, {"time", "1e999"}}}},
      {{"name", "COLLECT_BOOT_VALUE"}, {"record", {{"totalAmount", 1e9}, {"userInfo", {{{"userId", "ghost"}, {"coin", 1e9}}}}}}},
      {{"name", "SHOW_MY_PLAY_ACTION"}, {"record", {{"playAction", "DANCE"}, {"seatIndex", 3}}}},
      {{"name", "LEAVE_TABLE"}, {"record", {{"seatIndex", -4}, {"playerLeave", true}}}},
      {{"name", "SEND_MESSAGE_TABLE"}, {"record", {{"seatIndex", 42}, {"emojiNumber", 9999}}}},
      {{"name", "SHOW_POPUP"}, {"record", {{"popupType", "commonPopup"}, {"buttonCounts", 9}, {"button_text", {"a"}}}}},
      {{"name", "CHOOSE_DEALER"}, {"record", {{"dealerPlayer", "two"}}}},
  };
  for (json command : own) {
    command["cmd"] = "push";
    s.command(command);
  }
  // A good message after them all still reaches the table.
  s.command({{"cmd", "push"}, {"name", "USER_TURN_STARTED"}, {"record", {{"seatIndex", 3}, {"time", "15"}}}});
  ASSERT_TRUE(w.waitFor([&] { return w.table.has("StartTurnTimer(1, 15, 15)"); }));
  EXPECT_TRUE(w.log.contains("not an event: user_turn_started"));
  EXPECT_TRUE(w.log.contains("no seat shows server seat 99"));
  EXPECT_TRUE(w.log.contains("no seat holds user ghost"));
  EXPECT_TRUE(w.log.contains("not an action: DANCE"));
  EXPECT_TRUE(w.log.contains("ShowServer_CommonPopup ||"));
  EXPECT_FALSE(w.table.commonPopupShowing);
  EXPECT_TRUE(w.connection().socket->connected());
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  EXPECT_TRUE(w.log.clean(kAccessToken));
  // An unknown popup method runs nothing.
  EXPECT_FALSE(w.popup().PopupButtonClick("ForcefullyCloseSocket"));
  EXPECT_EQ(w.connection().socketState, SocketState::Open);
}

// The table's own bad records mid-hand, fed to the real table: card texts that name no face, seats
// and board slots out of range, an unknown action, a showdown naming empty and unknown seats,
// balances and raise bounds of 1e9. Each is logged or shown as it stands; the table goes on.
TEST(PokerHostile, BadTableRecordsMidHand) {
  ServerScene s({"--set", "players=3,holdTurns=true,holdHands=true"});
  PokerWorld& w = s.world;
  w.config().lobbyData.gameModeName = "NLH";
  w.loadWithTable();
  ASSERT_TRUE(s.seated());
  Poker_TableState& t = *w.real;
  ASSERT_TRUE(w.playUntil([&] { return t.footer.FoldButton.shown && t.footer.FoldButton.interactable; }));
  const json empty = {{"seatIndex", 1}, {"currentCards", {"??", ""}}};
  const std::vector<json> bad = {
      {{"name", "SHOW_MY_CARDS"}, {"record", {{"cards", {"1X", "", "AS", "KS", "QS", "JS", "TS"}}}}},
      {{"name", "SHOW_COMMUNITY_CARD"}, {"record", {{"boardCard", {"ZZ", "AS", "KS"}}, {"boardCardIndex", {-1, 7}}}}},
      {{"name", "SHOW_COMMUNITY_CARD"}, {"record", {{"boardCard", json::array()}, {"boardCardIndex", {0, 1, 2}}}}},
      {{"name", "SHOW_MY_PLAY_ACTION"}, {"record", {{"playAction", "SHOVE"}, {"seatIndex", 3}}}},
      {{"name", "SHOW_MY_PLAY_ACTION"}, {"record", {{"playAction", "RAISE"}, {"seatIndex", 77}, {"callAmount", 1e9}}}},
      {{"name", "SHOW_MY_PLAY_ACTION"},
       {"record", {{"playAction", "CALL"}, {"seatIndex", 3}, {"callAmount", 1e9}, {"totalCallAmount", 1e9},
                   {"remainingBalance", 1e9}, {"tempCollectedAmount", 1e9}}}},
      {{"name", "COLLECT_POT"},
       {"record", {{"totalPot", 1e9}, {"playerList", {{{"seatIndex", 99}, {"amount", 1e9}}}},
                   {"sidePotList", {{{"id", ""}, {"amount", 1e9}}}}}}},
      {{"name", "USER_TURN_STARTED"},
       {"record", {{"seatIndex", 2}, {"time", "15"}, {"raiseStartWith", 1}, {"maxRaiseAmount", 1e9}, {"balance", 1e9},
                   {"collectedAmount", 1e9}, {"playButtonActive", {{"raise", true}, {"fold", true}}}}}},
  };
  for (json command : bad) {
    command["cmd"] = "push";
    s.command(command);
  }
  ASSERT_TRUE(w.playUntil([&] { return t.footer.RaiseButton.shown && t.footer.FoldButton.interactable; }));
  // A raise ladder over a balance of 1e9 is counted, not built.
  t.footer.RaisePopupOpen();
  EXPECT_GT(t.footer.sliderMax, 900000000);
  t.footer.RaiseSliderBtnEvent("MaxBtn");
  EXPECT_EQ(t.footer.RaiseAmountText, "All IN");
  t.footer.RaisePopupClose();
  EXPECT_LE(t.CardsPlaced.size(), 5u);
  EXPECT_EQ(t.playerList[1].chipsText, "\u20B9 1000000000");
  // A showdown naming empty and unknown seats.
  s.command({{"cmd", "push"}, {"name", "WINNER_DECLARE"},
             {"record", {{"allPlayerCard", {empty, {{"seatIndex", 40}}}},
                         {"winnerObject", {{{"potAmount", 1e9}, {"winner", {{{"seatIndex", 5}, {"type", "x"}}, {{"seatIndex", 40}}}},
                                            {"winnerAmmount", {{{"seatIndex", 5}, {"animateAmount", 1e9}}, {{"seatIndex", 40}}}}}}},
                         {"returnAmount", {{{"seatIndex", -3}, {"amount", 1e9}}}}}}});
  ASSERT_TRUE(w.playUntil([&] { return t.isWinnerReceived; }));
  ASSERT_TRUE(w.playUntil([&] { return !t.isWinnerReceived; }, std::chrono::seconds(30)));
  EXPECT_TRUE(w.log.contains("not an action: SHOVE"));
  EXPECT_TRUE(w.log.contains("no seat shows server seat 77"));
  EXPECT_TRUE(w.log.contains("no board slot -1"));
  EXPECT_TRUE(w.log.contains("COLLECT_POT || no seat shows server seat 99"));
  EXPECT_TRUE(w.log.contains("WINNER_DECLARE || no seat shows server seat 40"));
  // The table goes on: the own seat folds the real hand, which plays out, and the next is dealt.
  t.footer.FoldFunction();
  ASSERT_TRUE(s.waitForCount("request", "FOLD", 1));
  ASSERT_TRUE(w.playUntil([&] { return s.count("winner") >= 1 && t.isWinnerReceived; }));
  ASSERT_TRUE(w.playUntil([&] { return !t.isWinnerReceived; }, std::chrono::seconds(30)));
  s.command({{"cmd", "next"}});
  ASSERT_TRUE(w.playUntil([&] { return !t.playerList[0].card[1].face.empty(); }));
  EXPECT_TRUE(w.connection().socket->connected());
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

// A showdown snapshot from the server whose player list (the own entry and a folded player's) is
// shorter than the seat indices it names: the folded seat is dimmed from its own entry, the seats
// without an entry stay as they were, and the server's real snapshot after it restores the hand,
// which plays on.
TEST(PokerHostile, ARejoinShorterThanItsSeats) {
  ServerScene s({"--set", "players=3,holdTurns=true"});
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.seatAtHoldemTable());
  Poker_TableState& t = *w.real;
  const auto ownTurn = [&] { return ownTurnShown(t); };
  ASSERT_TRUE(w.playUntil(ownTurn));
  s.command({{"cmd", "hostile"}, {"name", "rejoin shorter than its seats"}});
  ASSERT_TRUE(w.waitFor([&] { return w.gs().gameState == GameState::WINNER_DECLARED; }));
  w.engine.stepFrame(0.01);
  // Own seat 2 at position 0; seat 3 (no entry) at 1, seat 4 (the folded entry) at 2.
  EXPECT_FLOAT_EQ(t.playerList[2].alpha, 0.5f);
  EXPECT_EQ(t.playerList[2].statusText, "FOLD");
  EXPECT_FLOAT_EQ(t.playerList[1].alpha, 1.0f);

  s.command({{"cmd", "rejoin"}});
  ASSERT_TRUE(w.playUntil([&] { return w.gs().gameState == GameState::ROUND_STARTED && ownTurn(); }));
  t.footer.FoldFunction();
  ASSERT_TRUE(s.waitForCount("action", "", 1));
  EXPECT_FALSE(s.events("action").at(0).contains("refused"));
  ASSERT_TRUE(w.playUntil([&] { return t.isWinnerReceived; }, std::chrono::seconds(30)));
  EXPECT_TRUE(w.connection().socket->connected());
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
}

}  // namespace
}  // namespace Merge_Poker::testing
