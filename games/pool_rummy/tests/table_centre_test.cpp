// The table centre and the other players' moves in the whole scene, headless: the reshuffle and a
// reset during it, the discarded-card list, the flights between the centre and another player's
// seat, the own drop, the boot chips and the turn ring's marker.
#include <gtest/gtest.h>

#include <cmath>

#include "pool_rummy_table_setting.h"
#include "table_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

const std::vector<std::string> kDealt = {"S_3_0_1", "S_4_0_1", "S_5_0_2", "H_5_J_2", "D_9_0_1", "D_10_0_1", "C_11_0_2",
                                         "C_12_0_1", "C_13_0_1", "J_J_J_1", "H_14_0_1", "D_2_0_2", "S_7_0_1"};

std::string message(const std::string& en, json data) { return json{{"en", en}, {"data", std::move(data)}}.dump(); }

PoolRummy_TableSetting& seats() { return *PoolRummy_TableSetting::Inst(); }

// Three seats (own seat 0, then 1 and 2), the deal laid out and the decks shown.
struct ThreeSeats {
  explicit ThreeSeats(const std::string& rummyType = "POOL_RUMMY") {
    w.load(false);
    w.gm().playerUniqueId = kUserId;
    w.gm().playerUniqueNo = 0;
    w.gm().rummyType = rummyType;
    w.gm().currentgameStatus = PoolRummy_GameManager::GameStaus::gamePlayStart;
    seats().TableSetting(3, 3);
    const char* names[] = {"Asha", "Kabir", "Meera"};
    for (int i = 0; i < 3; ++i) seats().playerList[static_cast<std::size_t>(i)]->SetUserInformation("", names[i], i, 0, "PLAYING");
    w.receive(message("PROVIDED_CARDS", {{"trumpCard", {"H_5_0_1"}},
                                          {"openDeckCard", {"S_2_0_1", "C_9_0_2"}},
                                          {"totalPoint", 80},
                                          {"cards", {group(kDealt, "Invalid", 80)}}}));
    w.run(3.5);
  }
  // The card views under a holder, by name.
  static std::vector<std::string> names(tolvi::core::Object& holder) {
    std::vector<std::string> out;
    for (tolvi::core::Object* child : holder.children()) {
      if (!child->destroying()) out.push_back(child->name());
    }
    return out;
  }
  TableWorld w;
};

TEST(PoolRummyCentre, TheReshuffleGathersTwelveCardsAndRebuildsTheDecks) {
  ThreeSeats t;
  TableWorld& w = t.w;
  PoolRummy_TableContoller& c = w.centre();
  const std::string reshuffle = message("RESUFFAL_CARD", {{"closedDeck", json::array()},
                                                           {"opendDeck", {"S_6_0_1", "H_7_0_1", "D_8_0_2", "C_9_0_1", "S_10_0_2"}}});
  w.receive(reshuffle);
  EXPECT_FALSE(c.tableCard->activeSelf());
  EXPECT_TRUE(c.deckHolder->activeSelf());
  w.run(0.25);  // the half-decks apart, the first card out
  EXPECT_NEAR(c.Deck1->getComponent<tolvi::ui::RectTransform>()->anchoredPosition().x, 150, 0.01);
  EXPECT_NEAR(c.Deck2->getComponent<tolvi::ui::RectTransform>()->anchoredPosition().x, -150, 0.01);
  w.run(0.5);
  const auto spreading = ThreeSeats::names(*c.deckHolder);
  EXPECT_GT(spreading.size(), 4u);
  EXPECT_LT(spreading.size(), 14u);
  w.run(0.6);  // the twelfth card out: the half-decks are gone
  EXPECT_FALSE(c.Deck1);
  EXPECT_TRUE(c.deckHolder->activeSelf());
  w.run(0.9);  // the twelfth card gathered
  EXPECT_FALSE(c.deckHolder->activeSelf());
  EXPECT_TRUE(c.deckHolder->children().empty() || ThreeSeats::names(*c.deckHolder).empty());
  EXPECT_TRUE(c.tableCard->activeSelf());
  ASSERT_EQ(c.closedCardList.size(), 1u);
  EXPECT_EQ(ThreeSeats::names(*c.closedDeskHolder), (std::vector<std::string>{"Card", "FakeCard"}));
  ASSERT_EQ(c.openCardDeskList.size(), 2u);
  EXPECT_EQ(c.openCardDeskList[0]->object().name(), "C_9_0_1");
  EXPECT_EQ(c.openCardDeskList[1]->object().name(), "S_10_0_2");

  // A reset in the middle of another reshuffle: nothing of it lands on the fresh table.
  w.receive(reshuffle);
  w.run(0.6);
  w.gm().isFromScoreBord = true;
  w.gm().ResetGame();
  w.run(2.0);
  EXPECT_FALSE(c.deckHolder->activeSelf());
  EXPECT_TRUE(ThreeSeats::names(*c.deckHolder).empty());
  EXPECT_FALSE(c.tableCard->activeSelf());
  EXPECT_TRUE(c.openCardDeskList.empty());
  EXPECT_TRUE(ThreeSeats::names(*c.closedDeskHolder).empty());
}

TEST(PoolRummyCentre, TheDiscardedCardListShowsTheNewestFirstAndAMoveClosesIt) {
  ThreeSeats t;
  TableWorld& w = t.w;
  PoolRummy_TableContoller& c = w.centre();
  ASSERT_TRUE(w.shown(c.opendiscardedCardButton.get()));
  w.receive(json{{"eventName", "SHOW_OPENDECK_CARDS"},
                 {"en", "SHOW_OPENDECK_CARDS"},
                 {"data", {{"userId", kUserId}, {"tableId", "t"}, {"currentRound", 1}, {"opendDeck", {"S_2_0_1", "C_9_0_2", "D_4_0_1"}}}}}
                .dump());
  w.frame();
  EXPECT_TRUE(c.descardedCardObject->activeSelf());
  EXPECT_FALSE(w.shown(c.opendiscardedCardButton.get()));
  EXPECT_TRUE(w.shown(c.closediscardedCardButton.get()));
  EXPECT_EQ(ThreeSeats::names(*c.openDeckCardContent), (std::vector<std::string>{"D_4_0_1", "C_9_0_2", "S_2_0_1"}));
  // Asked again, the content is made anew.
  w.receive(message("SHOW_OPENDECK_CARDS", {{"opendDeck", {"H_9_0_1"}}}));
  w.frame();
  EXPECT_EQ(ThreeSeats::names(*c.openDeckCardContent), (std::vector<std::string>{"H_9_0_1"}));
  // Another player's pick closes the list first.
  w.receive(message("PICK_CARD_FROM_CLOSE_DECK", {{"userId", "kabir"}, {"tableId", "t"}, {"seatIndex", 1}, {"totalPoints", 0},
                                                  {"cards", json::array()}, {"pickUpCard", ""}}));
  EXPECT_FALSE(c.descardedCardObject->activeSelf());
  EXPECT_TRUE(w.shown(c.opendiscardedCardButton.get()));
  EXPECT_FALSE(w.shown(c.closediscardedCardButton.get()));
}

TEST(PoolRummyCentre, AnotherPlayersMovesFlyBetweenTheCentreAndItsSeat) {
  ThreeSeats t;
  TableWorld& w = t.w;
  PoolRummy_TableContoller& c = w.centre();
  PoolRummy_UserData& kabir = *seats().playerList[1];
  const auto handBefore = w.handCards().size();

  // A closed-deck pick: a face-down card leaves the deck for the seat; the deck's own view stays.
  w.receive(message("PICK_CARD_FROM_CLOSE_DECK", {{"userId", "kabir"}, {"tableId", "t"}, {"seatIndex", 1}, {"totalPoints", 0},
                                                  {"cards", json::array()}, {"pickUpCard", ""}}));
  ASSERT_EQ(w.buttons().pickFromclosedDeckList.size(), 1u);
  PoolRummy_CardDetailHolder* flying = w.buttons().pickFromclosedDeckList.front().get();
  EXPECT_EQ(flying->cardImage->sprite(), c.closedCardList.front()->cardImage->sprite());
  w.run(0.15);
  const float halfway = flying->transform().position().x;
  EXPECT_LT(halfway, c.closedDeskHolder->transform().position().x);
  EXPECT_GT(halfway, kabir.transform().position().x);
  w.run(0.3);
  EXPECT_TRUE(w.buttons().pickFromclosedDeckList.empty());
  EXPECT_EQ(c.closedCardList.size(), 1u);
  EXPECT_EQ(ThreeSeats::names(*c.closedDeskHolder), (std::vector<std::string>{"Card", "FakeCard"}));
  EXPECT_EQ(w.handCards().size(), handBefore);

  // A discard: the card comes from the seat to the open deck, with its face.
  w.receive(message("DISCARD_CARD", {{"userId", "kabir"}, {"tableId", "t"}, {"seatIndex", 1}, {"totalPoints", 0},
                                     {"cards", json::array()}, {"discardCard", {"D_12_0_2"}}, {"opendDeck", {"C_9_0_2", "D_12_0_2"}}}));
  ASSERT_EQ(c.openCardDeskList.size(), 2u);
  PoolRummy_CardDetailHolder* discarded = c.openCardDeskList.back().get();
  EXPECT_EQ(discarded->object().name(), "D_12_0_2");
  EXPECT_EQ(discarded->object().parent(), c.openCardHolder.get());
  w.frame();
  EXPECT_LT(discarded->transform().position().x, c.openCardHolder->transform().position().x - 100);
  EXPECT_FALSE(discarded->cardCanvasGroup->blocksTouches());
  w.run(0.6);
  EXPECT_NEAR(discarded->cardRectTransfrom->anchoredPosition().x, 0, 0.01);
  EXPECT_NEAR(discarded->cardRectTransfrom->anchoredPosition().y, 0, 0.01);
  EXPECT_TRUE(discarded->cardCanvasGroup->blocksTouches());

  // An open-deck pick by Meera: the top view flies to her seat and the one beneath shows.
  w.receive(message("PICK_CARD_FROM_OPEN_DECK", {{"userId", "meera"}, {"tableId", "t"}, {"seatIndex", 2}, {"totalPoints", 0},
                                                 {"cards", json::array()}}));
  ASSERT_EQ(c.openCardDeskList.size(), 1u);
  EXPECT_EQ(c.openCardDeskList.back()->object().name(), "C_9_0_2");
  w.run(0.4);
  EXPECT_EQ(ThreeSeats::names(*c.openCardHolder).size(), 2u);  // the slot picture and C_9_0_2
  EXPECT_EQ(w.handCards().size(), handBefore);

  // A finish by Kabir: the card flies from the seat into the finish slot.
  w.receive(message("FINISH_TIMER_STARTED", {{"turnTimer", 30}, {"tableId", "t"}, {"userId", "kabir"}, {"seatIndex", 1},
                                             {"totalScorePoint", 0}, {"cards", json::array()}, {"finishCard", {"S_9_0_1"}}}));
  w.run(0.6);
  bool inSlot = false;
  for (tolvi::core::Object* child : c.finishCardHolder->children()) inSlot = inSlot || child->name() == "S_9_0_1";
  EXPECT_TRUE(inSlot);
  EXPECT_EQ(w.handCards().size(), handBefore);
  EXPECT_FALSE(c.tableCardsHolderCanvasGroup->blocksTouches());
}

TEST(PoolRummyCentre, TheOwnDropTurnsTheHandDownAndOffersTheSwitchInPoints) {
  ThreeSeats t("POINT_RUMMY");
  TableWorld& w = t.w;
  w.receive(message("DROP_ROUND", {{"userId", kUserId}, {"tableId", "t"}, {"seatIndex", 0}, {"totalPoints", 20},
                                   {"cards", {group(kDealt, "Invalid", 80)}}, {"isDrop", true}}));
  w.frame();
  EXPECT_EQ(w.gm().userState, "DROP_TABLE_ROUND");
  EXPECT_TRUE(w.hand().groupTypeList.empty());
  ASSERT_TRUE(w.hand().dropImageOnMyCards);
  const auto back = w.handCards().front()->cardImage->sprite();
  for (PoolRummy_CardDetailHolder* card : w.handCards()) {
    EXPECT_EQ(card->cardImage->sprite(), back);
    EXPECT_FALSE(card->wildCard->activeSelf());
    EXPECT_FALSE(card->cardCanvasGroup->blocksTouches());
  }
  EXPECT_FALSE(w.centre().allButtonHolder->activeSelf());
  EXPECT_TRUE(w.centre().switchTableButton->object().activeSelf());
  EXPECT_EQ(seats().playerList[0]->userDropViewText->text(), "DROP");
  // A refused drop only gives the hand its touches back.
  ThreeSeats other("POINT_RUMMY");
  other.w.hand().SetHandInput(false);
  other.w.receive(message("DROP_ROUND", {{"userId", kUserId}, {"seatIndex", 0}, {"cards", json::array()}, {"isDrop", false}}));
  EXPECT_TRUE(other.w.hand().my13CardHolderCanvasGroup->blocksTouches());
  EXPECT_FALSE(other.w.hand().dropImageOnMyCards);
}

TEST(PoolRummyCentre, BootChipsFlyToThePileAndOnToTheWinnerThenReturn) {
  struct Case {
    int win;
    double settled;  // seconds after which the chips are back and hidden
  };
  for (const Case& k : {Case{0, 1.5 + 0.1 + 1.0}, Case{1, 1.5 + 0.1 + 0.5}}) {
    SCOPED_TRACE(k.win);
    ThreeSeats t;
    TableWorld& w = t.w;
    PoolRummy_UserData& kabir = *seats().playerList[1];
    w.gm().win = k.win;
    w.gm().winningPlayerPosition = seats().playerList[2]->transform().position();
    w.receive(message("COLLECT_BOOT_VALUE", {{"winPrice", 30}, {"balance", 4990}, {"listOfSeatsIndex", {1}}}));
    EXPECT_TRUE(kabir.chipsToCut->activeSelf());
    w.run(1.55);
    const auto pile = seats().chipsCollectObject->transform().position();
    EXPECT_NEAR(kabir.chipsToCut->transform().position().x, pile.x, 0.5);
    EXPECT_NEAR(kabir.chipsToCut->transform().position().y, pile.y, 0.5);
    w.run(k.settled - 1.55 - 0.05);
    EXPECT_TRUE(kabir.chipsToCut->activeSelf());
    if (k.win == 1) {
      EXPECT_GT(kabir.chipsToCut->transform().position().x, pile.x + 10) << "on the way to the winner";
    }
    w.run(0.1);
    EXPECT_FALSE(kabir.chipsToCut->activeSelf());
    EXPECT_NEAR(kabir.chipsToCut->getComponent<tolvi::ui::RectTransform>()->anchoredPosition().x, 0, 0.01);
    w.run(0.2);
    EXPECT_NEAR(kabir.chipsToCut->transform().localScale().x, 1, 0.01);
  }
}

TEST(PoolRummyCentre, TheMarkerRunsWithTheRingAndTheLastSecondLocksTheOwnTurn) {
  ThreeSeats t;
  TableWorld& w = t.w;
  PoolRummy_UserData& own = *seats().playerList[0];
  w.gm().userTurnId = w.gm().playerUniqueId;
  own.SetPlayerTurn(3, 3, false, false);
  EXPECT_TRUE(own.greenDot->activeSelf());
  EXPECT_TRUE(own.blurImage->activeSelf());
  EXPECT_EQ(own.dot->color().g, own.timerImage->color().g);
  w.run(1.0);
  // The marker stands where the last tick put it: (180, 180, -360 x the fill before that tick).
  const float fill = own.timerImage->fillAmount() - 0.01f / 3;
  const tolvi::core::Quat want = tolvi::core::Quat::euler(180, 180, -360 * fill);
  const tolvi::core::Quat got = own.greenDot->transform().localRotation();
  EXPECT_NEAR(std::abs(want.x * got.x + want.y * got.y + want.z * got.z + want.w * got.w), 1.0f, 1e-3f);
  // A card selected with 14 in hand shows discard and finish; the last second hides them.
  w.centre().descardButton->object().setActive(true);
  w.centre().finishButton->object().setActive(true);
  w.run(1.2);
  EXPECT_FALSE(w.shown(w.centre().descardButton.get()));
  EXPECT_FALSE(w.shown(w.centre().finishButton.get()));
  EXPECT_FALSE(w.hand().my13CardHolderCanvasGroup->blocksTouches());
  w.run(1.0);
  EXPECT_FALSE(own.greenDot->activeSelf()) << "the ring ran out";
  // A secondary turn is red on the ring, its text and the dot.
  own.SetPlayerTurn(15, 15, true, false);
  EXPECT_EQ(own.dot->color().r, own.timerText->color().r);
  EXPECT_GT(own.dot->color().r, own.dot->color().g);
  own.SetPlayerTurnStop();
  EXPECT_FALSE(own.greenDot->activeSelf());
  EXPECT_FALSE(own.blurImage->activeSelf());
}

}  // namespace
}  // namespace PoolRummy::testing
