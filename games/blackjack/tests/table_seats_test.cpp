// The seats, the boot and the deal, fed straight to the receiver: the own seat in slot 0 and the
// others in seat order, the table's labels, the boot into the pot, the two-pass deal and the
// choice of the shown card, totals and badges.

#include <gtest/gtest.h>

#include "card_view.h"
#include "table_messages.h"
#include "tolvi/core/format.h"

namespace Blackjack::testing {
namespace {

// `part` may be a longer path below Detail, such as "ChipsIcon/Chip/Amount".
std::string seatText(BlackjackWorld& w, int slot, const std::string& part) {
  return w.text(BlackjackWorld::slotPath(slot) + "/Detail/" + part);
}

// The three own seats cover a wrap in the middle of the row (4), no wrap at all (0) and a wrap
// right after the own seat (5). For own seat 4, slot 2 shows seat (4 + 2) % 6 = 0.
TEST(BlackjackSeats, TheOwnSeatIsSlotZeroAndTheOthersFollowInSeatOrder) {
  const struct {
    int own;
    std::vector<int> shown;  // the server seat of every screen slot
  } cases[] = {{4, {4, 5, 0, 1, 2, 3}}, {0, {0, 1, 2, 3, 4, 5}}, {5, {5, 0, 1, 2, 3, 4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("own seat " + std::to_string(c.own));
    BlackjackWorld w;
    w.load(false);
    w.receive(signUp());
    w.receive(table("JOIN_TABLE", {0, 1, 2, 3, 4, 5}, c.own, "WAITING_FOR_PLAYER"));
    w.frame();
    EXPECT_EQ(GameMaster::mySeatIndex, c.own);
    for (int slot = 0; slot < 6; ++slot) {
      const int seat = c.shown[static_cast<std::size_t>(slot)];
      // The index comes out as the slot itself: own seat 4 has seat 1 in slot 3, and (1 - 4 + 6) %
      // 6 = 3.
      EXPECT_EQ(seatText(w, slot, "Name"), kNames[(seat - c.own + 6) % 6]) << "slot " << slot;
      EXPECT_EQ(w.slot(slot).seatIndex, seat);
      // Compares addresses: the lookup by server seat must return the very slot object, not an
      // equal one.
      EXPECT_EQ(w.table().SeatView(seat), &w.slot(slot));
    }
  }
}

TEST(BlackjackSeats, TheTableSetUpWritesItsLabelsAndIgnoresATableWithoutTheOwnPlayer) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp(480.5));
  EXPECT_TRUE(w.shown("Blackjack/Header/Wallet"));
  // The fraction is kept. The wallet and the pot put a space after the rupee sign, the chips of a
  // seat do not.
  EXPECT_EQ(w.text("Blackjack/Header/Wallet/Frame/WalletText"), kRupee + " 480.5");
  EXPECT_TRUE(*w.driver.state("Blackjack/Header/SwitchBtn")->interactable);

  json list = playerList({2, 3}, 2);
  list[1]["playerName"] = "Bartholomew Hightower";
  // Built by hand because table() fixes the id and the names. It also leaves out `gameTimer` and
  // `colletedAmount`, so a table has to be accepted without them.
  w.receive(message("JOIN_TABLE", {{"tableId", "650000000000000012345678"}, {"playerList", list}, {"state", "WAITING_FOR_PLAYER"}}));
  w.run(0.6);
  // The label shows the last eight characters of the id, while GameMaster::TableID keeps all of
  // it.
  EXPECT_EQ(w.text("Blackjack/Header/TableID"), "#12345678");
  EXPECT_EQ(GameMaster::TableID, "650000000000000012345678");
  // "Bartholomew" has eleven letters, so the twelfth character is the space, and the cut text ends
  // in it.
  EXPECT_EQ(seatText(w, 1, "Name"), "Bartholomew ") << "cut to 12 characters";
  EXPECT_EQ(seatText(w, 0, "Chips"), kRupee + "500");
  EXPECT_EQ(w.text("Blackjack/Hud/TableMsg/Text"), UIMaster::kWaitingText);
  EXPECT_TRUE(w.shown("Blackjack/Header/SwitchBtn"));
  EXPECT_FALSE(w.shown("Blackjack/Header/EmojiBtn"));
  // Seats 2 and 3 fill slots 0 and 1, which makes slot 2 the first empty one.
  EXPECT_FALSE(w.shown(BlackjackWorld::slotPath(2) + "/Detail")) << "a seat nobody sits on stays empty";

  // Nobody of this list is the own player: the mapping and the table stay.
  w.log.clear();
  // userOf() gives the own id to seat 5 only, and seat 5 is not in the list, so both players are
  // bots. The new id, state and timer would show up if any part of the message were applied.
  w.receive(message("ACTIVE_PLAYER", {{"tableId", "650000000000000087654321"}, {"playerList", playerList({0, 1}, 5)},
                                      {"state", "ROUND_TIMER_STARTED"}, {"gameTimer", 5}}));
  EXPECT_TRUE(w.log.contains("the player list has no own user id"));
  EXPECT_EQ(GameMaster::mySeatIndex, 2);
  EXPECT_EQ(GameMaster::TableID, "650000000000000012345678");
  EXPECT_EQ(w.table().SeatView(2), &w.slot(0));
  EXPECT_EQ(seatText(w, 1, "Name"), "Bartholomew ") << "nor is the table reset";

  // A switch of table: the request, `Loading` until the next table arrives.
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/SwitchBtn"));
  ASSERT_EQ(w.requests->of("SWITCH_TABLE").size(), 1u);
  EXPECT_TRUE(w.panel(GameScreens::Loading));
  EXPECT_FALSE(*w.driver.state("Blackjack/Header/SwitchBtn")->interactable);
  w.receive(message("JOIN_TABLE", {{"tableId", "6500000000000000000abcde"}, {"playerList", playerList({2}, 2)}, {"state", "WAITING_FOR_PLAYER"}}));
  // Checked right after receive(), with no run() in between.
  EXPECT_FALSE(w.panel(GameScreens::Loading)) << "the next table hides it";
}

TEST(BlackjackSeats, TheBootFliesToThePotAndThePotCountsItAfterASecond) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  w.receive(table("ACTIVE_PLAYER", {0, 1}, 0, "ROUND_TIMER_STARTED", 5));
  EXPECT_TRUE(w.panel(GameScreens::GameBegin));
  // The record for seat 8 must be skipped without losing the two before it, whose boots make up
  // the 20.
  w.receive(message("COLLECT_BOOT_VALUE", {{"colletedAmount", 20},
                                           {"playerData", {{{"seatIndex", 0}, {"maxAmount", 490}, {"bootValue", 10}},
                                                           {{"seatIndex", 1}, {"maxAmount", 290}, {"bootValue", 10}},
                                                           {{"seatIndex", 8}, {"maxAmount", 1}, {"bootValue", 1}}}}}));
  EXPECT_TRUE(w.shown("Blackjack/Pot"));
  // The pot starts as a bare "0"; the rupee sign comes with the counted amount.
  EXPECT_EQ(w.text("Blackjack/Pot/Value"), "0");
  // The chips come from the record and are not worked out: seat 1 had 500 and paid 10, yet has to
  // show the 290 sent.
  EXPECT_EQ(seatText(w, 1, "Chips"), kRupee + "290");
  EXPECT_EQ(seatText(w, 0, "ChipsIcon/Chip/Amount"), "10");
  EXPECT_TRUE(w.log.contains("seat 8 is no seat of the table"));
  // Just over a second, to be past the one-second step. The chip icon is still up here and must be
  // gone after the second run, at 2.1 s.
  w.run(1.05);
  EXPECT_EQ(w.text("Blackjack/Pot/Value"), kRupee + " 20");
  EXPECT_TRUE(w.shown(BlackjackWorld::slotPath(0) + "/Detail/ChipsIcon"));
  w.run(1.05);
  EXPECT_FALSE(w.shown(BlackjackWorld::slotPath(0) + "/Detail/ChipsIcon"));
}

TEST(BlackjackSeats, TheDealGivesTwoCardsToEverySeatAndTurnsTheOwnOnesUp) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  w.receive(table("ACTIVE_PLAYER", {1, 2, 3}, 1, "ROUND_TIMER_STARTED", 5));
  w.receive(deal({1, 2, 3, 6}, 1, {"H-1", "S-12"}, 21));
  // Two passes of three seats, 0.2 s a card; the seat outside the table is skipped.
  EXPECT_TRUE(w.log.contains("seat 6 is no seat of the table"));
  // A pass takes 3 x 0.2 = 0.6 s and the deal 1.2 s, so at 0.5 s the first two seats hold one card
  // each, and at 1.5 s every seat holds two.
  w.run(0.5);
  EXPECT_EQ(w.slot(0).playerCards.size(), 1u);
  EXPECT_EQ(w.slot(1).playerCards.size(), 1u);
  w.run(1.0);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(w.slot(slot).playerCards.size(), 2u) << slot;
  EXPECT_EQ(w.slot(0).playerCards[0]->name(), "H-1");
  EXPECT_EQ(w.slot(0).playerCards[1]->name(), "S-12");
  EXPECT_EQ(w.slot(0).cardCounter, 2);
  w.run(0.5);
  // The key is already the object's name above; the picture is read only after another half
  // second, when the own cards have turned.
  EXPECT_EQ(CardView::face(w.slot(0).playerCards[0].get())->sprite()->name(), "H-1");
  EXPECT_EQ(CardView::face(w.slot(1).playerCards[0].get())->sprite()->name(), "CardBack") << "the others' cards stay down";
  // The choices are found by card key, so the path itself proves that the dealt cards were put
  // there.
  EXPECT_EQ(w.driver.state("Blackjack/Screens/CardSelection/H-1")->sprite, "H-1");
  EXPECT_EQ(w.driver.state("Blackjack/Screens/CardSelection/S-12")->sprite, "S-12");
  EXPECT_EQ(w.text("Blackjack/Screens/CardSelection/Score"), "21");
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(0) + "/Detail/Sum/Text"), "21");
  EXPECT_TRUE(w.shown("Blackjack/Hud/Suggestion"));

  // The card-selection countdown shows the choice; a tap sends the picture's key.
  w.receive(message("GLOBAL_ROUND_TIMER_START", {{"timer", 8}}));
  EXPECT_TRUE(w.panel(GameScreens::CardSelection));
  EXPECT_FALSE(w.shown("Blackjack/Hud/Suggestion"));
  w.run(1.0);
  // One second off the 8 of the message leaves 7.
  EXPECT_EQ(w.text("Blackjack/Hud/GlobalTimer"), "00:07");
  ASSERT_TRUE(w.driver.tap("Blackjack/Screens/CardSelection/S-12"));
  // The panel closes on the tap itself; the server's SELECTED_CARD is fed only further down.
  EXPECT_FALSE(w.panel(GameScreens::CardSelection));
  ASSERT_EQ(w.requests->of("SHOW_ONE_CARD").size(), 1u);
  // The whole record is compared, so an extra field fails as well. `cards` is a single key here,
  // not a list.
  EXPECT_EQ(w.requests->of("SHOW_ONE_CARD")[0].data,
            (json{{"tableId", kTableId}, {"userId", kUserId}, {"cards", "S-12"}}));
  w.receive(message("SELECTED_CARD", {{"selctedcard", "S-12"}, {"selctedcardSum", 10}, {"sumOfCard", 21}}));
  EXPECT_TRUE(w.shown("Blackjack/Hud/PointTable"));
  // The opponents' total counts the shown card alone, 10 for S-12, while the own total of 21
  // includes the hidden card.
  EXPECT_EQ(w.text("Blackjack/Hud/PointTable/OpponentSum"), "10");
  EXPECT_EQ(w.text("Blackjack/Hud/PointTable/PlayerSum"), "21");
}

TEST(BlackjackSeats, TheRevealSwapsTheOwnCardsOnlyWhenTheFirstIsShown) {
  for (const bool firstShown : {true, false}) {
    SCOPED_TRACE(firstShown ? "the first dealt card shown" : "the second dealt card shown");
    BlackjackWorld w;
    w.load(false);
    w.receive(signUp());
    w.receive(table("ACTIVE_PLAYER", {0, 1}, 0, "ROUND_TIMER_STARTED", 5));
    w.receive(deal({0, 1}, 0, {"D-4", "C-9"}, 13));
    // Four cards at 0.2 s take 0.8 s; the rest lets them settle, since the positions saved below
    // must be final ones.
    w.run(1.5);
    PlayerDetail& own = w.slot(0);
    const auto first = own.playerCards[0]->transform().position();
    const auto second = own.playerCards[1]->transform().position();
    const std::string shown = firstShown ? "D-4" : "C-9";
    // The record of the other seat has no `sumOfCard`: for it there is only the total of its shown
    // card.
    w.receive(message("SHOW_ONE_CARD", {{"playerResData", {{{"seatIndex", 0}, {"card", shown}, {"opponentSum", firstShown ? 4 : 9}, {"sumOfCard", 13}},
                                                           {{"seatIndex", 1}, {"card", "H-13"}, {"opponentSum", 10}}}}}));
    w.run(0.5);
    EXPECT_EQ(w.text("Blackjack/Hud/PointTable/OpponentSum"), firstShown ? "4" : "9");
    // `playerCards` keeps the order of the deal and only the positions trade places. With D-4
    // shown, index 0 moves to the second place; with C-9 shown, both stay where they are.
    EXPECT_EQ(own.playerCards[0]->transform().position().x, firstShown ? second.x : first.x);
    EXPECT_EQ(own.playerCards[1]->transform().position().x, firstShown ? first.x : second.x);
    // The arrow marks the hidden card.
    tolvi::core::Object* hidden = own.playerCards[firstShown ? 1 : 0].get();
    EXPECT_TRUE(CardView::overlayShown(hidden, CardView::LeftArrow));
    EXPECT_FALSE(CardView::overlayShown(own.playerCards[firstShown ? 0 : 1].get(), CardView::LeftArrow));
    // Another seat shows its chosen card in the second place and the total the others see.
    EXPECT_EQ(w.slot(1).playerCards[1]->name(), "H-13");
    // The deal sent no keys for this seat, so the name and the picture can only come from the
    // reveal.
    EXPECT_EQ(CardView::face(w.slot(1).playerCards[1].get())->sprite()->name(), "H-13");
    EXPECT_EQ(w.text(BlackjackWorld::slotPath(1) + "/Detail/Sum/Text"), "10");
  }
}

TEST(BlackjackSeats, TotalsCountUpOnTheirBadgeAndStatusesPickTheirBadge) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  w.receive(table("ACTIVE_PLAYER", {0, 1, 2}, 0, "ROUND_TIMER_STARTED", 5));
  const std::string sum = BlackjackWorld::slotPath(1) + "/Detail/Sum";
  // The own seat is 0 in this test, so server seats and slots have the same numbers.
  w.table().SetCardSum(1, 0);
  EXPECT_FALSE(w.shown(sum)) << "a total of 0 is not shown";
  w.table().SetCardSum(1, 18);
  w.run(0.25);
  // The count runs for about half a second: at 0.25 s it is strictly between 0 and 18, and 0.3 s
  // later it has arrived.
  const int halfway = std::stoi(w.text(sum + "/Text"));
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 18);
  w.run(0.3);
  EXPECT_EQ(w.text(sum + "/Text"), "18");
  // Together with the 17 below, this pins the limit: 18 is the first high total.
  EXPECT_EQ(w.driver.state(sum)->sprite, "SumHigh");
  w.table().SetCardSum(1, 17);
  w.run(0.6);
  EXPECT_EQ(w.driver.state(sum)->sprite, "SumLow") << "17 itself is low";

  // The order matters for the last rows: LEAVE leaves the Status badge up, so PLAYING has to take
  // it down and BLACKJACK must not bring it back.
  const struct {
    const char* status;
    const char* badge;   // "Status" or "Action"
    const char* sprite;  // "" when the badge is hidden
  } cases[] = {{"HIT", "Action", "ActionHit"},         {"STAND", "Action", "ActionStand"}, {"BUST", "Status", "StatusBust"},
               {"WATCHING", "Status", "StatusWatching"}, {"WINNER", "Status", "StatusWin"},  {"LEAVE", "Status", "StatusLeft"},
               {"PLAYING", "Status", ""},               {"BLACKJACK", "Status", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    w.table().ShowPlayerStatus(2, c.status);
    const std::string badge = BlackjackWorld::slotPath(2) + "/Detail/" + c.badge;
    EXPECT_EQ(w.shown(badge), std::string(c.sprite) != "");
    if (std::string(c.sprite) != "") {
      EXPECT_EQ(w.driver.state(badge)->sprite, c.sprite);
    }
    // The status is stored as received, even where it has no badge.
    EXPECT_EQ(w.slot(2).userStatus, c.status);
  }
  // On the own seat a bust does more than show a badge: it also ends the own turn.
  w.table().ShowPlayerStatus(0, "BUST");
  EXPECT_TRUE(GameMaster::isBusted);
  EXPECT_TRUE(GameMaster::isMyTurnComplete);
}

}  // namespace
}  // namespace Blackjack::testing
