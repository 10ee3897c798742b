// Turns, actions, results, leaving and the previous-history screen, fed straight to the receiver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "card_view.h"
#include "table_messages.h"
#include "tolvi/core/format.h"
#include "tolvi/ui/rect_transform.h"

namespace Blackjack::testing {
namespace {

// A table of three (own seat 0) with its cards dealt and revealed.
void dealtTable(BlackjackWorld& w) {
  w.load(false);
  w.receive(signUp());
  w.receive(table("ACTIVE_PLAYER", {0, 1, 2}, 0, "ROUND_TIMER_STARTED", 5));
  // The own seat gets a nine and a three, so its total is 9 + 3 = 12. The hit and result tests
  // below work on from this hand.
  w.receive(deal({0, 1, 2}, 0, {"H-9", "S-3"}, 12));
  // Callers index the card views and read their names right after this helper, so the clock must
  // run past the deal and the flip of the own cards first.
  w.run(1.6);
}

// Each comparison adds 0 or 1, so the sum counts the one-shot plays of the "Win" clip alone. The
// recorder keeps what earlier steps played, so a test that wants a fresh count clears it before
// the step it measures.
int winSounds(BlackjackWorld& w) {
  int n = 0;
  for (const auto& call : w.audio.recorder().calls()) n += call.clip == "Win" && call.kind == tolvi::audio::SoundCallKind::PlayOneShot;
  return n;
}

// One world is carried through a turn, a hit, a bust and one more turn, so the steps depend on
// each other. The last part holds only because the BUST message before it marked the own player as
// out.
TEST(BlackjackTurns, EveryTurnOffersTheActionsUntilThePlayerIsBust) {
  BlackjackWorld w;
  dealtTable(w);
  const std::string ring = "Blackjack/Hud/PlayerTimer/Ring";
  // The message names seat 2 while the own seat is 0, yet the buttons must appear. A receiver that
  // compared the seat with its own would fail here.
  w.receive(message("USER_TURN_TIMER", {{"timer", 8}, {"seatIndex", 2}, {"userId", "bot-2"}}));
  EXPECT_TRUE(w.shown(kActions + "/Hit")) << "every turn is the table's: the seat named is not read";
  EXPECT_TRUE(w.shown(kActions + "/Stand"));
  EXPECT_NEAR(*w.driver.state(ring)->fillAmount, 0, 0.02);
  w.run(4);
  // Half of the 8 s turn is gone, so the ring stands at 4 / 8 = 0.5 and the text at 8 - 4 = 4. The
  // tolerance leaves room for the frame on which the clock stops.
  EXPECT_NEAR(*w.driver.state(ring)->fillAmount, 0.5, 0.03);
  EXPECT_EQ(w.text("Blackjack/Hud/PlayerTimer/Text"), "4");
  ASSERT_TRUE(w.driver.tap(kActions + "/Hit"));
  ASSERT_EQ(w.requests->of("HIT").size(), 1u);
  EXPECT_EQ(w.requests->of("HIT")[0].data, (json{{"tableId", kTableId}, {"userId", kUserId}}));

  // The server's answer: the action badge, then the card with the own total.
  w.receive(action("HIT", 0, "HIT"));
  EXPECT_FALSE(w.shown(kActions + "/Hit"));
  EXPECT_EQ(w.driver.state(BlackjackWorld::slotPath(0) + "/Detail/Action")->sprite, "ActionHit");
  // The king counts ten: 9 + 3 + 10 = 22 is the own total, while 13 is what the others count
  // without the nine. The two differ so that the check below can tell which one the seat displays.
  w.receive(action("HIT_ACTION", 0, "HIT", {{"OneCard", "D-13"}, {"sumOfCard", 22}, {"opponentSum", 13}}));
  // For another seat the own total arrives as 0 and only opponentSum is filled, so a label reading
  // the wrong field would show "0" instead of "15".
  w.receive(action("HIT_ACTION", 1, "HIT", {{"OneCard", "C-5"}, {"sumOfCard", 0}, {"opponentSum", 15}}));
  w.run(0.6);
  // An assertion rather than an expectation, because the next lines index the third card and would
  // read past the end if the hit had not added it.
  ASSERT_EQ(w.slot(0).playerCards.size(), 3u);
  EXPECT_EQ(w.slot(0).playerCards[2]->name(), "D-13");
  EXPECT_EQ(CardView::face(w.slot(0).playerCards[2].get())->sprite()->name(), "D-13");
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(0) + "/Detail/Sum/Text"), "22") << "the own seat shows its own total";
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(1) + "/Detail/Sum/Text"), "15") << "another seat the total the others see";
  EXPECT_EQ(CardView::face(w.slot(1).playerCards[2].get())->sprite()->name(), "C-5") << "every hit card is face up";
  // Seat 1's HIT_ACTION came last, so the shared record holds its C-5 and no longer the D-13 of
  // seat 0. Code that reads the record later sees the latest hit of the table, whoever made it.
  EXPECT_EQ(w.receiver().hitResponse.data.OneCard, "C-5") << "HIT and HIT_ACTION keep one record";

  w.receive(action("BUST", 0, "BUST"));
  EXPECT_TRUE(GameMaster::isBusted);
  w.receive(message("USER_TURN_TIMER", {{"timer", 3}}));
  EXPECT_FALSE(w.shown(kActions + "/Hit")) << "a bust player is offered nothing";
  EXPECT_TRUE(w.shown("Blackjack/Hud/PlayerTimer"));
  // The ring is scaled to a full turn of 8 s, not to the time received: with 3 s left, 5 s count
  // as spent, and 5 / 8 = 0.625.
  EXPECT_NEAR(*w.driver.state(ring)->fillAmount, 0.625, 0.02) << "a turn of 3 s starts part-filled";
  EXPECT_TRUE(w.shown(BlackjackWorld::slotPath(0) + "/Detail/Status")) << "the bust badge stays over the turn";
  w.run(3.1);
  EXPECT_FALSE(w.shown("Blackjack/Hud/PlayerTimer"));
}

// The reset keeps the round's card views for the next one, which must get them as the template
// makes them: face down, named "Card", upright, no overlay, and nothing of the last round still
// running on them (the hit card's flip is half done at the reset).
TEST(BlackjackTurns, TheNextRoundsCardsShowNothingOfTheLastRound) {
  BlackjackWorld w;
  dealtTable(w);
  // Seat 1's cards are still hidden at this point, so this sprite is the card back. It is taken
  // before the hit and the reset, as the reference for the next round's face-down cards.
  const auto back = CardView::face(w.slot(1).playerCards[0].get())->sprite();
  ASSERT_TRUE(back);
  w.receive(action("HIT_ACTION", 1, "HIT", {{"OneCard", "C-5"}, {"sumOfCard", 0}, {"opponentSum", 15}}));
  w.run(0.1);
  // These raw pointers serve only to recognise a view again by its address. They are never
  // followed after the reset, so it does not matter here whether a view outlives it.
  std::vector<tolvi::core::Object*> lastRound;
  for (int slot = 0; slot < 3; ++slot) {
    for (const auto& card : w.slot(slot).playerCards) {
      // Both overlays are switched on for every card, own and foreign, so whichever of them the
      // next deal picks up would show a mark that was not cleared.
      CardView::setOverlay(card.get(), CardView::Highlight, true);
      CardView::setOverlay(card.get(), CardView::LeftArrow, true);
      lastRound.push_back(card.get());
    }
  }
  GameMaster::ResetGame();
  w.receive(table("ACTIVE_PLAYER", {0, 1, 2}, 0, "ROUND_TIMER_STARTED", 5));
  w.receive(deal({0, 1, 2}, 0, {"H-9", "S-3"}, 12));
  w.run(2.5);  // the deal and the own cards' flip
  int reused = 0;
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_EQ(w.slot(slot).playerCards.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      tolvi::core::Object* card = w.slot(slot).playerCards[i].get();
      // Adds one for each dealt card whose address was among the views of the last round; the
      // total is checked after all the seats.
      reused += std::count(lastRound.begin(), lastRound.end(), card) > 0 ? 1 : 0;
      EXPECT_TRUE(card->activeInHierarchy());
      EXPECT_FALSE(CardView::overlayShown(card, CardView::Highlight));
      EXPECT_FALSE(CardView::overlayShown(card, CardView::LeftArrow));
      // Adding 360 before the remainder makes a full turn count as upright: 360 gives fmod(720,
      // 360) = 0. A card left turned over at 180 stays 180 and fails.
      EXPECT_NEAR(std::fmod(card->transform().localEulerAngles().y + 360.0f, 360.0f), 0, 0.5f);
      // The own cards are revealed after the deal, so they carry their card's name and face. They
      // skip the face-down checks and are checked by name after the loop.
      if (slot == 0) continue;
      EXPECT_EQ(card->name(), "Card");
      EXPECT_EQ(CardView::face(card)->sprite(), back) << "another seat's card is dealt face down";
    }
  }
  EXPECT_EQ(w.slot(0).playerCards[0]->name(), "H-9");
  EXPECT_EQ(w.slot(0).playerCards[1]->name(), "S-3");
  // Three seats with two cards plus one hit make seven old views, and the new deal needs 3 x 2 =
  // 6. A reset leaves at least 24 spares, as the next test checks, so six also means that the
  // views just returned are taken before the others.
  EXPECT_EQ(reused, 6) << "the last round's seven views deal the six cards";
}

// The card views kept for the next deal and its hits lie in the card area; none of them may be
// seen there, before the deal, after it or after a hit took one.
TEST(BlackjackTurns, KeptCardViewsAreNeverSeenInTheCardArea) {
  BlackjackWorld w;
  dealtTable(w);
  w.receive(action("HIT_ACTION", 1, "HIT", {{"OneCard", "C-5"}, {"sumOfCard", 0}, {"opponentSum", 15}}));
  w.run(0.6);
  GameMaster* gm = GameMaster::instance();
  ASSERT_NE(gm, nullptr);
  tolvi::core::Object* area = gm->cardSpawnPoint->parent();
  // Counts the children a player could see. A kept view may be hidden in either of two ways, by
  // being inactive or by a zero scale on x or y, so a child counts only when it passes both tests.
  // The name filter leaves out whatever else lies in the area.
  auto seenInArea = [area] {
    int seen = 0;
    for (tolvi::core::Object* child : area->children()) {
      if (child->name() != "Card") continue;
      const tolvi::core::Vec3 scale = child->transform().lossyScale();
      if (child->activeInHierarchy() && scale.x != 0 && scale.y != 0) ++seen;
    }
    return seen;
  };
  EXPECT_EQ(seenInArea(), 0);
  GameMaster::ResetGame();
  // Six seats with two cards take 12 views, which leaves at least 12 more for hits before a new
  // view would have to be made.
  EXPECT_GE(gm->spareCards.size(), 24u) << "a six-seat deal and its hits";
  w.receive(table("ACTIVE_PLAYER", {0, 1, 2}, 0, "ROUND_TIMER_STARTED", 5));
  w.receive(deal({0, 1, 2}, 0, {"H-9", "S-3"}, 12));
  // No frame has run since the deal arrived. Of the 3 x 2 = 6 cards one has already left the area,
  // so five remain visible in it; after the run below there must be none.
  EXPECT_EQ(seenInArea(), 5) << "the first of the six is on its way, the other five wait at the spawn point";
  w.run(2.5);
  EXPECT_EQ(seenInArea(), 0);
  w.receive(action("HIT_ACTION", 2, "HIT", {{"OneCard", "D-2"}, {"sumOfCard", 0}, {"opponentSum", 9}}));
  // Read before the clock moves: the view has to leave the area in the very call that handles the
  // hit, or it would be seen there for a frame.
  EXPECT_EQ(seenInArea(), 0);
  ASSERT_EQ(w.slot(2).playerCards.size(), 3u);
  // An area without visible cards would also be the result if the hit's view had stayed hidden, so
  // its own scale is checked as well.
  EXPECT_NE(w.slot(2).playerCards[2]->transform().lossyScale().x, 0) << "the hit's card shows under its seat";
}

// A hit's card starts under its seat where the spawn point is, at the spawn point's scale, and
// lands on its slot: a fresh view in the first round, a kept one after a reset.
TEST(BlackjackTurns, AHitCardStartsAtTheSpawnPointUnderItsSeatAndLandsOnItsSlot) {
  BlackjackWorld w;
  dealtTable(w);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) {
      GameMaster::ResetGame();
      w.receive(table("ACTIVE_PLAYER", {0, 1, 2}, 0, "ROUND_TIMER_STARTED", 5));
      w.receive(deal({0, 1, 2}, 0, {"H-9", "S-3"}, 12));
      w.run(2.5);
    }
    GameMaster* gm = GameMaster::instance();
    ASSERT_NE(gm, nullptr);
    const tolvi::core::Transform& spawn = gm->cardSpawnPoint->transform();
    // The expected size is the world scale of the spawn point's parent times the card scale. It is
    // worked out from the scene rather than written as a number, so it holds for any canvas size.
    const tolvi::core::Vec3 spawnScale = spawn.object().parent()->transform().lossyScale() * GameMaster::kCardScale;
    PlayerDetail& seat = w.slot(1);
    w.receive(action("HIT_ACTION", 1, "HIT", {{"OneCard", "C-5"}, {"sumOfCard", 0}, {"opponentSum", 15}}));
    ASSERT_EQ(seat.playerCards.size(), 3u);
    tolvi::core::Object* card = seat.playerCards[2].get();
    EXPECT_EQ(card->parent(), seat.cardHolder.get());
    EXPECT_TRUE(card->activeInHierarchy());
    // The clock has not run since the hit was received, so this is the starting pose. The card
    // already hangs under the seat's holder, and its local position would be relative to that, so
    // world positions are compared.
    const tolvi::core::Vec3 at = card->transform().position();
    EXPECT_NEAR(at.x, spawn.position().x, 0.01f);
    EXPECT_NEAR(at.y, spawn.position().y, 0.01f);
    EXPECT_NEAR(card->transform().lossyScale().x, spawnScale.x, 1e-4f);
    EXPECT_NEAR(card->transform().lossyScale().y, spawnScale.y, 1e-4f);
    w.run(0.6);
    // Markers are indexed like the cards: the third card, index 2, belongs on marker 2. The target
    // is again read in world space, since marker and card need not share a parent.
    const tolvi::core::Vec3 slot = seat.cardsRef[2]->transform().position();
    EXPECT_NEAR(card->transform().position().x, slot.x, 0.01f);
    EXPECT_NEAR(card->transform().position().y, slot.y, 0.01f);
    EXPECT_NEAR(card->transform().localScale().x, GameMaster::kCardScale, 1e-5f);
    EXPECT_NEAR(std::fmod(card->transform().localEulerAngles().y + 360.0f, 360.0f), 0, 0.5f);
  }
}

// Where the spawn point and the slots are is kept between hits; a seat, its markers or the card
// area moved, turned or scaled in between must still start the next card at the spawn point and
// land it on its slot.
TEST(BlackjackTurns, AHitAfterTheTableMovedStartsAndLandsWhereTheSpawnPointAndSlotNowAre) {
  // The change is a plain function pointer, so the lambdas below cannot capture anything; they
  // reach the scene only through the two arguments.
  struct Case {
    const char* name;
    void (*change)(GameMaster&, PlayerDetail&);
  };
  // Each entry disturbs one thing the start or landing place depends on: the seat, the markers'
  // parent, the card area, the spawn point, a turned parent, or the hierarchy itself. A new kind
  // of remembered place deserves an entry of its own.
  const Case cases[] = {
      {"the seat moved", [](GameMaster&, PlayerDetail& seat) {
         tolvi::core::Transform& t = seat.object().transform();
         t.setLocalPosition(t.localPosition() + tolvi::core::Vec3{-40, 25, 0});
       }},
      {"the markers moved", [](GameMaster&, PlayerDetail& seat) {
         tolvi::ui::RectTransform* rect = tolvi::ui::rectOf(seat.cardsRef[3]->parent());
         rect->setAnchoredPosition(rect->anchoredPosition() + tolvi::core::Vec2{30, -12});
       }},
      {"the card area scaled and moved", [](GameMaster& gm, PlayerDetail&) {
         // Halving the area also halves the size a card must start with. The expected scale below
         // is computed after the change, so it follows.
         tolvi::core::Transform& t = gm.cardSpawnPoint->parent()->transform();
         t.setLocalScale({0.5f, 0.5f, 1});
         t.setLocalPosition(t.localPosition() + tolvi::core::Vec3{100, 0, 0});
       }},
      {"the spawn point moved", [](GameMaster& gm, PlayerDetail&) {
         tolvi::core::Transform& t = gm.cardSpawnPoint->transform();
         t.setLocalPosition(t.localPosition() + tolvi::core::Vec3{0, -60, 0});
       }},
      {"the seat's detail turned", [](GameMaster&, PlayerDetail& seat) {
         seat.cardHolder->parent()->transform().setLocalEulerAngles({0, 0, 15});
       }},
      {"the card area put under the seat", [](GameMaster& gm, PlayerDetail& seat) {
         gm.cardSpawnPoint->parent()->setParent(&seat.object(), false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the changes from adding up, so a failure points to the one
    // change named in the trace.
    BlackjackWorld w;
    dealtTable(w);
    GameMaster* gm = GameMaster::instance();
    ASSERT_NE(gm, nullptr);
    PlayerDetail& seat = w.slot(1);
    w.receive(action("HIT_ACTION", 1, "HIT", {{"OneCard", "C-5"}, {"sumOfCard", 0}, {"opponentSum", 15}}));
    w.run(0.6);
    // Asking here makes sure that a remembered place for marker 3 exists before the table moves.
    // Without it the second hit might compute the place for the first time and pass even if old
    // values were kept.
    ASSERT_TRUE(seat.MarkerPosition(3));  // the next slot's place asked before the change
    c.change(*gm, seat);
    w.receive(action("HIT_ACTION", 1, "HIT", {{"OneCard", "D-2"}, {"sumOfCard", 0}, {"opponentSum", 17}}));
    ASSERT_EQ(seat.playerCards.size(), 4u);
    tolvi::core::Object* card = seat.playerCards[3].get();
    // The spawn point is read only after the change, so the expectation is where it is now; the
    // marker is likewise read after the flight.
    const tolvi::core::Transform& spawn = gm->cardSpawnPoint->transform();
    const tolvi::core::Vec3 spawnScale = spawn.object().parent()->transform().lossyScale() * GameMaster::kCardScale;
    EXPECT_NEAR(card->transform().position().x, spawn.position().x, 0.01f);
    EXPECT_NEAR(card->transform().position().y, spawn.position().y, 0.01f);
    EXPECT_NEAR(card->transform().lossyScale().x, spawnScale.x, 1e-4f);
    w.run(0.6);
    const tolvi::core::Vec3 slot = seat.cardsRef[3]->transform().position();
    EXPECT_NEAR(card->transform().position().x, slot.x, 0.01f);
    EXPECT_NEAR(card->transform().position().y, slot.y, 0.01f);
  }
}

TEST(BlackjackTurns, AWatchingPlayerSeesTheCountdownsButNoChoiceNorActions) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  // Only the own entry is altered, so seat 1 remains an ordinary player and the watching state
  // must come from the own seat's status.
  json list = playerList({0, 1}, 0);
  list[0]["userStatus"] = "WATCHING";
  w.receive(message("JOIN_TABLE", {{"tableId", kTableId}, {"playerList", list}, {"state", "PLAYER_TURN_TIMER"}}));
  EXPECT_TRUE(GameMaster::isWatching);
  EXPECT_EQ(w.driver.state(BlackjackWorld::slotPath(0) + "/Detail/Status")->sprite, "StatusWatching");
  w.receive(message("GLOBAL_ROUND_TIMER_START", {{"timer", 8}}));
  EXPECT_FALSE(w.panel(GameScreens::CardSelection));
  w.receive(message("USER_TURN_TIMER", {{"timer", 8}}));
  // The same message that shows the countdown leaves the buttons away. Checking both tells a
  // message that was ignored apart from one that was handled for a watcher.
  EXPECT_TRUE(w.shown("Blackjack/Hud/PlayerTimer"));
  EXPECT_FALSE(w.shown(kActions + "/Hit"));
  EXPECT_FALSE(*w.driver.state("Blackjack/Hud/InfoToggle")->interactable);
}

TEST(BlackjackTurns, TheResultFliesTheCoinsOncePerResultAndRevealsTheCards) {
  BlackjackWorld w;
  dealtTable(w);
  // Sounds from the deal are dropped, so the count below belongs to the result alone.
  w.audio.recorder().clear();
  const json result = {{"iswin", true},
                       {"winner", {{{"seatIndex", 0}, {"sumOfCard", 20}, {"winnigAmount", 15}, {"maxAmount", 505}, {"cards", {"H-9", "S-3", "D-8"}}},
                                   {{"seatIndex", 1}, {"sumOfCard", 20}, {"winnigAmount", 15}, {"maxAmount", 505}, {"cards", {"C-10", "C-13"}}}}},
                       {"looser", {{{"seatIndex", 2}, {"sumOfCard", 23}, {"userStatus", "BUST"}, {"maxAmount", 490}, {"cards", {"D-2", "H-11", "S-11"}}}}}};
  w.receive(message("WINNING", result));
  EXPECT_EQ(winSounds(w), 1) << "only the last winner's turn plays the win sound";
  EXPECT_TRUE(GameMaster::isWinAnimation);
  EXPECT_TRUE(w.shown(BlackjackWorld::slotPath(0) + "/Detail/ChipsIcon"));
  EXPECT_TRUE(w.shown(BlackjackWorld::slotPath(1) + "/Detail/ChipsIcon"));
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(1) + "/Detail/ChipsIcon/Chip/Amount"), "15");
  EXPECT_EQ(w.text("Blackjack/Hud/GlobalTimer"), "00:00");
  EXPECT_FALSE(*w.driver.state("Blackjack/Header/LeaveBtn")->interactable);
  EXPECT_EQ(w.driver.state(BlackjackWorld::slotPath(1) + "/Detail/Status")->sprite, "StatusWin");
  EXPECT_EQ(w.driver.state(BlackjackWorld::slotPath(2) + "/Detail/Status")->sprite, "StatusLost");
  EXPECT_EQ(w.slot(1).playerCards[0]->name(), "C-10") << "the hidden card is revealed";
  EXPECT_EQ(CardView::face(w.slot(1).playerCards[0].get())->sprite()->name(), "C-10");
  // Seat 2 was dealt two cards but the result lists three. The mismatch is logged and the handling
  // goes on: the cards that exist are still marked, as the next check shows.
  EXPECT_TRUE(w.log.contains("seat 2 shows 2 cards, the result names 3")) << "a list longer than the seat's cards";
  EXPECT_TRUE(CardView::overlayShown(w.slot(2).playerCards[0].get(), CardView::Highlight));
  w.run(1.05);
  EXPECT_FALSE(w.shown(BlackjackWorld::slotPath(0) + "/Detail/ChipsIcon"));
  // The spacing tells which path wrote the amount: the end of the animation writes the sign and
  // the number without a space, the direct write puts a space between them.
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(0) + "/Detail/Chips"), kRupee + "505");

  // The same result again before the next table: no flight, the chips written at once.
  w.audio.recorder().clear();
  w.receive(message("WINNING", result));
  EXPECT_EQ(winSounds(w), 0);
  EXPECT_FALSE(w.shown(BlackjackWorld::slotPath(0) + "/Detail/ChipsIcon"));
  // The space shows that the chips were written at once; after another 1.05 s the text has changed
  // to the form without it.
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(0) + "/Detail/Chips"), kRupee + " 505");
  w.run(1.05);
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(0) + "/Detail/Chips"), kRupee + "505");
  w.receive(message("USER_WALLET", {{"userBalance", {{"userId", kUserId}, {"walletbalance", 505}, {"seatIndex", 0}}}}));
  EXPECT_EQ(w.text("Blackjack/Header/Wallet/Frame/WalletText"), kRupee + " 505");
}

TEST(BlackjackTurns, ABustWinnerWearsTheLostBadge) {
  BlackjackWorld w;
  dealtTable(w);
  w.receive(message("WINNING", {{"iswin", false},
                                {"winner", {{{"seatIndex", 1}, {"sumOfCard", 22}, {"isBust", true}, {"maxAmount", 520}, {"cards", {"C-10", "C-12"}}}}},
                                {"looser", json::array()}}));
  // The bust flag decides the badge, not the list the player came in: seat 1 is listed under the
  // winners and still gets the lost sprite.
  EXPECT_EQ(w.driver.state(BlackjackWorld::slotPath(1) + "/Detail/Status")->sprite, "StatusLost");
  EXPECT_FALSE(w.shown(BlackjackWorld::slotPath(1) + "/Detail/ChipsIcon")) << "no coin flight without a win";
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(1) + "/Detail/Chips"), kRupee + " 520");
}

TEST(BlackjackTurns, LeavingPlayersKeepTheirCardsAndTheOwnLeaveEndsOrResets) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  w.receive(table("ACTIVE_PLAYER", {0, 1, 2}, 0, "ROUND_TIMER_STARTED", 5));
  // Seat 2 sits at the table but is left out of the deal, which gives one leaver without cards
  // and, in seat 1, one with two cards. The badge height depends on that difference.
  w.receive(deal({0, 1}, 0, {"H-9", "S-3"}, 12));
  w.run(1.6);
  w.receive(message("LEAVE_TABLE", {{"userId", "bot-2"}, {"seatindex", 2}, {"isAppkill", false}}));
  w.run(0.2);
  const auto badge = w.driver.state(BlackjackWorld::slotPath(2) + "/Detail/Status");
  EXPECT_EQ(badge->sprite, "StatusLeft");
  EXPECT_NEAR(tolvi::ui::rectOf(&w.slot(2).playerStatus->object())->anchoredPosition().y, w.slot(2).posYForWatching, 0.01)
      << "a player without cards gets the badge at the watching place";
  EXPECT_EQ(w.slot(2).userStatus, "LEAVE");
  w.receive(message("LEAVE_TABLE", {{"userId", "bot-1"}, {"seatindex", 1}, {"isAppkill", false}}));
  w.run(0.2);
  EXPECT_NEAR(tolvi::ui::rectOf(&w.slot(1).playerStatus->object())->anchoredPosition().y, w.slot(1).posYForPlaying, 0.01);
  EXPECT_EQ(w.slot(1).playerCards.size(), 2u);

  // The own leave without ending the app clears the table.
  w.receive(message("LEAVE_TABLE", {{"userId", kUserId}, {"seatindex", 0}, {"isAppkill", false}}));
  w.frame();
  // The own leave takes away the cards that bot-1's leave had left on the table, and the host must
  // not have been told to end yet.
  EXPECT_TRUE(w.slot(1).playerCards.empty());
  EXPECT_FALSE(w.shown(BlackjackWorld::slotPath(0) + "/Detail"));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  // With it, the host quit.
  w.receive(message("LEAVE_TABLE", {{"userId", kUserId}, {"seatindex", 0}, {"isAppkill", true}}));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(w.activity.result().code, -1);
}

TEST(BlackjackTurns, TheHistoryFillsItsRowsOnceUntilTheNextReset) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  w.receive(table("JOIN_TABLE", {0, 1}, 0, "WAITING_FOR_PLAYER"));
  // Builds the fields that winners and losers share; amounts and status are added by the caller,
  // because their keys differ between the two lists.
  const auto row = [](int seat, const char* name, json cards) {
    return json{{"seatIndex", seat}, {"playerName", name}, {"cards", std::move(cards)}, {"profilePic", ""}};
  };
  json winner = row(1, "Aarav", {"C-10", "C-13"});
  winner["winnigAmount"] = 19.5;
  json folded = row(0, "Asha", {"H-2", "S-3"});
  folded.update({{"userStatus", "FOLD"}, {"lostAmount", 10}});
  json bust = row(2, "Diya", {"D-9", "H-8", "S-12"});
  bust.update({{"userStatus", "BUST"}, {"lostAmount", 10}});
  // Rows are filled with the winners first and then the losers in their order, so Aarav gets Row0,
  // the folded Asha Row1 and the bust Diya Row2.
  w.receive(message("PREVIOUS_HISTORY", {{"isHistory", true}, {"history", {{"winner", {winner}}, {"looser", {folded, bust}}, {"totalPot", 30}}}}));
  const std::string rows = "Blackjack/Screens/PreviousHistory/Popup/Rows/";
  EXPECT_TRUE(w.panel(GameScreens::PreviousHistory));
  EXPECT_EQ(w.text("Blackjack/Screens/PreviousHistory/Popup/Pot"), "Price Pool :  " + kRupee + "30");
  EXPECT_EQ(w.text(rows + "Row0/Name"), "Aarav");
  EXPECT_EQ(w.text(rows + "Row0/Amount"), "+19.5");
  EXPECT_TRUE(w.shown(rows + "Row0/Crown"));
  EXPECT_EQ(w.driver.state(rows + "Row0")->sprite, "RowWin");
  EXPECT_EQ(w.driver.state(rows + "Row1/Status")->sprite, "HistoryFold");
  EXPECT_EQ(w.text(rows + "Row1/Amount"), "-10");
  EXPECT_EQ(w.driver.state(rows + "Row2/Status")->sprite, "HistoryLose");
  // Diya has three cards, so the card places 0 to 2 are used and place 3 must be hidden. In the
  // same way Row3 is hidden, as there are only three players.
  EXPECT_TRUE(w.shown(rows + "Row2/Cards/Card2"));
  EXPECT_FALSE(w.shown(rows + "Row2/Cards/Card3"));
  EXPECT_FALSE(w.shown(rows + "Row3"));

  // A second answer only reopens the screen.
  w.screens().OnePanelOn(GameScreens::GamePlay);
  w.receive(message("PREVIOUS_HISTORY", {{"isHistory", true}, {"history", {{"winner", {row(2, "Other", {"S-1"})}}, {"totalPot", 99}}}}));
  EXPECT_TRUE(w.panel(GameScreens::PreviousHistory));
  EXPECT_EQ(w.text(rows + "Row0/Name"), "Aarav");
  // After a reset, more players than rows fill the rows there are.
  GameMaster::ResetGame();
  json many = json::array();
  // Nine players with nine cards each exceed both limits, the 6 rows and the 8 card places. Row5
  // and Card7 below are the last of each, and the surplus is logged.
  for (int i = 0; i < 9; ++i) many.push_back(row(i % 6, "P", json::array({"S-1", "S-2", "S-3", "S-4", "S-5", "S-6", "S-7", "S-8", "S-9"})));
  w.receive(message("PREVIOUS_HISTORY", {{"history", {{"winner", many}, {"totalPot", 90}}}}));
  EXPECT_TRUE(w.shown(rows + "Row5/Cards/Card7"));
  EXPECT_TRUE(w.log.contains("more players than the 6 rows"));
  EXPECT_TRUE(w.log.contains("a row shows 8 cards, the history names 9"));
}

}  // namespace
}  // namespace Blackjack::testing
