// The hand and the table centre in the whole scene, headless: the deal, the hand laid out in the
// server's groups with its labels, selection by tap, the button rules, the picked and discarded
// cards, and the card ids as they go out.
#include <gtest/gtest.h>

#include <cmath>

#include "table_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

// The tests index into this order: [3] is the card that gets the wild mark, [9] the joker that
// does not, and [4] the one discarded. Moving an id means changing those tests too.
const std::vector<std::string> kHandDealt = {"S_3_0_1", "S_4_0_1", "S_5_0_2", "H_5_J_2", "D_9_0_1", "D_10_0_1", "C_11_0_2",
                                         "C_12_0_1", "C_13_0_1", "J_J_J_1", "H_14_0_1", "D_2_0_2", "S_7_0_1"};

// A deal with the whole hand in one group. Three open cards are sent although the table shows two,
// and the trump card has rank 5, so S_5_0_2 counts as wild when it is sent back. The extra braces
// around the group make "cards" an array of one object.
std::string provided() {
  return json{{"en", "PROVIDED_CARDS"},
              {"data",
               {{"trumpCard", {"H_5_0_1"}},
                {"openDeckCard", {"S_2_0_1", "C_9_0_2", "D_4_0_1"}},
                {"totalPoint", 80},
                {"cards", {{{"group", kHandDealt}, {"groupType", "Invalid"}, {"cardPoints", 80}}}}}}}
      .dump();
}

// Wraps groups in a server answer for the own player. Only the event name, the groups and the
// total differ between callers, and the groups are taken by value so that they can be moved into
// the message.
std::string handAnswer(const std::string& name, json groups, int totalPoints = 25) {
  return json{{"en", name}, {"data", {{"userId", kUserId}, {"tableId", "t"}, {"cards", std::move(groups)}, {"totalPoints", totalPoints}}}}
      .dump();
}

// A table after the deal, the own player signed in and playing.
struct DealtTable {
  // The user id, game type and status are in place before the deal is received. The 3.5 s then let
  // the cards fly in and turn over, so a test starts with thirteen named cards at rest.
  DealtTable() {
    w.load(false);
    w.gm().playerUniqueId = kUserId;
    w.gm().rummyType = "POINT_RUMMY";
    w.gm().currentgameStatus = PoolRummy_GameManager::GameStaus::gamePlayStart;
    w.receive(provided());
    w.run(3.5);
  }
  TableWorld w;
};

// Looks at one deal at three moments, 0.75 s, 1.75 s and 3.75 s, because the order of the
// animation can only be seen while it runs.
TEST(PoolRummyHand, TheDealFliesThirteenCardsInAndTurnsThemFromTheRight) {
  TableWorld w;
  w.load(false);
  w.gm().rummyType = "POINT_RUMMY";
  w.receive(provided());
  w.run(0.75);
  const std::size_t early = w.handCards().size();
  // Some cards but not all: this shows they are made one after another and not in a single frame.
  EXPECT_GT(early, 3u);
  EXPECT_LT(early, 13u);
  w.run(1.0);  // 1.75 s: every card made, the right ones turned already
  ASSERT_EQ(w.handCards().size(), 13u);
  // The object name tells whether a card is turned: it is "Card" until the reveal gives it its id.
  // With the last card named and the first not, the reveal must run from the right.
  EXPECT_EQ(w.handCards()[12]->object().name(), "S_7_0_1");
  EXPECT_EQ(w.handCards()[0]->object().name(), "Card");
  // The table centre stays hidden until the hand has been revealed.
  EXPECT_FALSE(w.centre().tableCard->activeSelf());
  w.run(2.0);
  const auto cards = w.handCards();
  // One group takes 120 off the 1600 wide hand area, which leaves 1480 / 13 = 113.85 for each
  // card. The first card sits at -685 and the last at -685 + 12 * 113.85 = 681.2.
  const float step = (1600.0f - 120) / 13;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i]->object().name(), kHandDealt[i]);
    EXPECT_EQ(cards[i]->groupNo, 0);
    EXPECT_EQ(cards[i]->cardIndexNo, static_cast<int>(i));
    EXPECT_NEAR(cards[i]->cardRectTransfrom->anchoredPosition().x, -685 + step * static_cast<float>(i), 0.51f);
    EXPECT_EQ(cards[i]->cardRectTransfrom->anchoredPosition().y, 0);
  }
  // The wild mark on the deal's wild jokers only.
  EXPECT_TRUE(cards[3]->wildCard->activeSelf());
  // J_J_J_1 is a joker in its own right, so it carries no wild mark; card 0 is an ordinary card.
  EXPECT_FALSE(cards[9]->wildCard->activeSelf());
  EXPECT_FALSE(cards[0]->wildCard->activeSelf());
  // The centre: the decks, the last two open cards (the newest on top), the wild card, the points.
  PoolRummy_TableContoller& c = w.centre();
  EXPECT_TRUE(c.tableCard->activeSelf());
  ASSERT_EQ(c.openCardDeskList.size(), 2u);
  EXPECT_EQ(c.openCardDeskList[0]->object().name(), "C_9_0_2");
  EXPECT_EQ(c.openCardDeskList[1]->object().name(), "D_4_0_1");
  EXPECT_EQ(c.closedCardList.size(), 1u);
  EXPECT_EQ(c.wildCardName, "H_5_0_1");
  EXPECT_EQ(c.playerScore->text(), "80");
}

// Half a second in, the deal is still running, so the reset has to stop the pending steps as well
// as remove the cards already made.
TEST(PoolRummyHand, AResetDuringTheDealLeavesNoCardAndNoRevealGoesOn) {
  TableWorld w;
  w.load(false);
  w.receive(provided());
  w.run(0.5);
  ASSERT_FALSE(w.handCards().empty());
  w.gm().isFromScoreBord = true;  // the table is cleared, no connection follows
  PoolRummy_GameManager::ResetAllGameAction();
  // Long enough for the rest of the deal to have played out; a step that survived the reset would
  // have made a card or shown the centre by now.
  w.run(3.0);
  EXPECT_TRUE(w.handCards().empty());
  EXPECT_FALSE(w.centre().tableCard->activeSelf());
}

TEST(PoolRummyHand, AnAnswerLaysTheHandInItsGroupsWithLabels) {
  struct Case {
    const char* name;
    json groups;
    // Labels and valid flags run in parallel with each other, not with the groups: in the first
    // case the "Wild Card" group gets no label, so four groups give three entries.
    std::vector<std::string> labels;
    std::vector<bool> valid;
  };
  // A label shows the points in brackets only when they are not zero. In the first case the pure
  // sequence lets the other zero group count as valid, while "Set (25)" does not. In the second
  // case the same zero points are not enough.
  const std::vector<Case> cases = {
      {"a pure sequence makes the zero groups valid",
       json::array({group({"S_3_0_1", "S_4_0_1", "S_5_0_2"}, "Pure Sequence", 0),
                    group({"D_9_0_1", "D_10_0_1", "H_5_J_2", "C_11_0_2"}, "Impure Sequence", 0),
                    group({"C_12_0_1", "C_13_0_1", "H_14_0_1"}, "Set", 25), group({"J_J_J_1", "D_2_0_2", "S_7_0_1"}, "Wild Card", 0)}),
       {"Pure Sequence", "Impure Sequence", "Set (25)"},
       {true, true, false}},
      {"without a pure sequence every label is invalid",
       json::array({group({"S_3_0_1", "S_4_0_1", "S_5_0_2"}, "Set", 0),
                    group({"D_9_0_1", "D_10_0_1", "H_5_J_2", "C_11_0_2"}, "Impure Sequence", 0),
                    group({"C_12_0_1", "C_13_0_1", "H_14_0_1"}, "Invalid", 30), group({"J_J_J_1", "D_2_0_2", "S_7_0_1"}, "Set", 0)}),
       {"Set", "Impure Sequence", "Invalid (30)", "Set"},
       {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealtTable t;
    TableWorld& w = t.w;
    w.receive(handAnswer("CARDS_IN_SORTS", c.groups));
    w.run(0.3);
    PoolRummy_CardControler& h = w.hand();
    // Asserted rather than expected, since the loop below indexes the list by the number of
    // labels.
    ASSERT_EQ(h.groupTypeList.size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      EXPECT_EQ(h.groupTypeList[i].groupType->text(), c.labels[i]);
      EXPECT_EQ(h.groupTypeList[i].valid, c.valid[i]) << c.labels[i];
    }
    // Widths and the group count cover all four groups, even when one of them has no label.
    EXPECT_EQ(h.groupTypeWidth.size(), 4u);
    EXPECT_EQ(h.groupCount, 4);
    // Each group takes 120 off the width, so four leave (1600 - 480) / 13 = 86.15 for a card.
    const float step = (1600.0f - 480) / 13;
    EXPECT_NEAR(h.spaceBetWeenTwoCards, step, 1e-3);
    const auto cards = w.handCards();
    ASSERT_EQ(cards.size(), 13u);
    // k counts through the whole hand while i starts again in each group, as cardIndexNo does.
    std::size_t k = 0;
    float x = -685;
    for (std::size_t g = 0; g < c.groups.size(); ++g) {
      for (std::size_t i = 0; i < c.groups[g]["group"].size(); ++i, ++k) {
        EXPECT_EQ(cards[k]->object().name(), c.groups[g]["group"][i].get<std::string>());
        EXPECT_EQ(cards[k]->groupNo, static_cast<int>(g));
        EXPECT_EQ(cards[k]->cardIndexNo, static_cast<int>(i));
        EXPECT_NEAR(cards[k]->cardRectTransfrom->anchoredPosition().x, x, 0.01f) << k;
        x += step;
      }
      // A group gap comes on top of the normal step. With three cards in the first group, the
      // second begins at -685 + 3 * 86.15 + 122 = -304.5.
      x += 122;
    }
    // The sort button only while the hand is one group.
    EXPECT_FALSE(w.shown(w.centre().sortButton.get()));
  }
}

TEST(PoolRummyHand, TapsSelectAndPutBackAndTheButtonsFollowTheSelection) {
  DealtTable t;
  TableWorld& w = t.w;
  auto cards = w.handCards();
  ASSERT_EQ(cards.size(), 13u);
  ASSERT_TRUE(w.tap(cards[2]->object()));
  // The wait lets the card finish its move; a tap during the move would be ignored.
  w.run(0.3);
  EXPECT_EQ(cards[2]->cardRectTransfrom->anchoredPosition().y, 25);
  EXPECT_TRUE(cards[2]->highlight->activeSelf());
  EXPECT_EQ(w.gm().selectCardCount, 1);
  // Grouping needs at least two selected cards, so the button appears only with the next tap.
  EXPECT_FALSE(w.shown(w.centre().groupButton.get()));
  ASSERT_TRUE(w.tap(cards[5]->object()));
  w.run(0.3);
  EXPECT_EQ(w.gm().selectCardCount, 2);
  EXPECT_TRUE(w.shown(w.centre().groupButton.get()));
  ASSERT_EQ(w.gm().clickCardList.size(), 2u);
  // The selection keeps the order of the taps, not the order in the hand.
  EXPECT_EQ(w.gm().clickCardList[0]->name(), kHandDealt[2]);
  // A card still on its way up takes no tap.
  ASSERT_TRUE(w.tap(cards[7]->object()));
  w.run(0.05);
  // This tap comes 0.05 s after the first, while the card is moving. Had it counted, the card
  // would be put back and the count below would be 2 instead of 3.
  ASSERT_TRUE(w.tap(cards[7]->object()));
  w.run(0.3);
  EXPECT_EQ(w.gm().selectCardCount, 3);
  ASSERT_TRUE(w.tap(cards[2]->object()));
  w.run(0.3);
  EXPECT_EQ(cards[2]->cardRectTransfrom->anchoredPosition().y, 0);
  EXPECT_FALSE(cards[2]->highlight->activeSelf());
  EXPECT_EQ(w.gm().selectCardCount, 2);
  // 13 cards: no discard, however many are selected.
  EXPECT_FALSE(w.shown(w.centre().descardButton.get()));
}

TEST(PoolRummyHand, APickedCardJoinsTheHandAndADiscardLeavesItForTheOpenDeck) {
  DealtTable t;
  TableWorld& w = t.w;
  std::vector<std::string> fourteen = kHandDealt;
  fourteen.push_back("S_8_0_2");
  // The answer carries the complete new hand as well as the picked card, and the new card is last
  // in the group.
  w.receive(json{{"en", "PICK_CARD_FROM_CLOSE_DECK"},
                 {"data", {{"userId", kUserId}, {"tableId", "t"}, {"seatIndex", 0}, {"totalPoints", 88}, {"cards", {group(fourteen, "Invalid", 88)}}, {"pickUpCard", "S_8_0_2"}}}}
                .dump());
  w.run(0.5);
  auto cards = w.handCards();
  ASSERT_EQ(cards.size(), 14u);
  EXPECT_EQ(cards[13]->object().name(), "S_8_0_2");
  EXPECT_EQ(w.centre().playerScore->text(), "88");
  // Asks for the drop button outright; with 14 cards in hand it must stay hidden all the same.
  w.centre().SetDropButton(true);
  EXPECT_FALSE(w.shown(w.centre().dropButton.get()));
  // One card selected with 14 in hand: discard and finish.
  ASSERT_TRUE(w.tap(cards[4]->object()));
  w.run(0.3);
  EXPECT_TRUE(w.shown(w.centre().descardButton.get()));
  EXPECT_TRUE(w.shown(w.centre().finishButton.get()));
  // Stands in for a press of the discard button. The flag marks a discard waiting for its answer,
  // and the answer below has to clear it.
  w.gm().discardButtonClick = true;
  std::vector<std::string> thirteen = fourteen;
  // Index 4 is D_9_0_1, the card tapped above, so the expected hand is the old order with that one
  // gap closed.
  thirteen.erase(thirteen.begin() + 4);
  w.receive(json{{"en", "DISCARD_CARD"},
                 {"data", {{"userId", kUserId}, {"tableId", "t"}, {"seatIndex", 0}, {"totalPoints", 70}, {"cards", {group(thirteen, "Invalid", 70)}}, {"discardCard", {kHandDealt[4]}}, {"opendDeck", {kHandDealt[4]}}}}}
                .dump());
  w.run(0.7);
  cards = w.handCards();
  ASSERT_EQ(cards.size(), 13u);
  for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->object().name(), thirteen[i]);
  // Two open cards were there already, so the discard pushes the older one out and lies on top,
  // moved under the open deck's own parent.
  ASSERT_EQ(w.centre().openCardDeskList.size(), 2u);
  EXPECT_EQ(w.centre().openCardDeskList.back()->object().name(), kHandDealt[4]);
  EXPECT_EQ(w.centre().openCardDeskList.back()->object().parent()->name(), "OpenCardBg");
  EXPECT_EQ(w.gm().selectCardCount, 0);
  EXPECT_FALSE(w.gm().discardButtonClick);
}

TEST(PoolRummyHand, HostileHandAnswersAreLoggedAndSkipped) {
  DealtTable t;
  TableWorld& w = t.w;
  std::vector<std::string> many = kHandDealt;
  // Eighteen ids for thirteen cards: the five extra ones have no card to go to.
  for (int i = 0; i < 5; ++i) many.push_back("S_9_0_2");
  json groups = json::array();
  // Twelve groups of one card each. S_7_0_1 is named in none of them, yet the hand must keep all
  // thirteen cards.
  for (int g = 0; g < 12; ++g) groups.push_back(group({kHandDealt[static_cast<std::size_t>(g)]}, "Invalid", 1));
  for (const std::string& answer : {handAnswer("CARDS_IN_SORTS", json::array({group(many, "Invalid", 1)})),
                                    handAnswer("CARDS_IN_SORTS", groups)}) {
    w.receive(answer);
    w.run(0.3);
    EXPECT_EQ(w.handCards().size(), 13u);
  }
  EXPECT_TRUE(w.log.contains("ids past the hand's cards are not placed"));
  // However many groups an answer has, there are never more labels than group slots.
  EXPECT_LE(w.hand().groupTypeList.size(), w.hand().GroupLists.size());
  // A discard naming no hand card moves nothing.
  w.receive(json{{"en", "DISCARD_CARD"},
                 {"data", {{"userId", kUserId}, {"tableId", "t"}, {"cards", {group(kHandDealt, "Invalid", 80)}}, {"discardCard", {"H_2_0_2"}}}}}
                .dump());
  w.run(0.7);
  EXPECT_EQ(w.handCards().size(), 13u);
  EXPECT_TRUE(w.log.contains("the discarded card is in no hand view"));
}

// The same split as the pure sequence case above, but the last group is a "Set". Cards 0 to 2 form
// group 0 and cards 3 to 6 group 1, which the drag test relies on.
json fourGroups() {
  return json::array({group({"S_3_0_1", "S_4_0_1", "S_5_0_2"}, "Pure Sequence", 0),
                      group({"D_9_0_1", "D_10_0_1", "H_5_J_2", "C_11_0_2"}, "Impure Sequence", 0),
                      group({"C_12_0_1", "C_13_0_1", "H_14_0_1"}, "Set", 25), group({"J_J_J_1", "D_2_0_2", "S_7_0_1"}, "Set", 0)});
}

// The screen point of a hand x (the hand area sits 370 below the canvas centre).
tolvi::ui::Vec2 handPoint(float x, float y = 0) { return {960 + x, 540 - 370 + y}; }

TEST(PoolRummyHand, ADragReordersAsItPassesAndGoesOutWithItsNewGroupAndPlace) {
  struct Case {
    const char* name;
    float lift;
    // The end of the logged request, from the cards on; the test puts the user, table and round in
    // front of it.
    const char* sent;
  };
  for (const Case& c : std::vector<Case>{
           // The wild card is of rank 5: S_5_0_2 goes out as the deal's wild joker.
           {"passing two cards of the next group", 0, R"("cards":["S_5_J_2"],"destinationGroupIndex":1,"cardIndexInGroup":2})"},
           {"lifted over them", 100, R"("cards":["S_5_J_2"],"destinationGroupIndex":0,"cardIndexInGroup":2})"}}) {
    SCOPED_TRACE(c.name);
    DealtTable t;
    TableWorld& w = t.w;
    w.receive(handAnswer("CARDS_IN_SORTS", fourGroups()));
    w.run(0.3);
    const auto cards = w.handCards();
    const float from = cards[2]->cardRectTransfrom->anchoredPosition().x;
    // Card 2 starts at -512.7 and card 4 lies at -218.4, so the drag ends at -188.4, just past two
    // cards of the next group. At row height that gives group 1, place 2; at 100 above the row the
    // card keeps group 0, place 2.
    const float target = cards[4]->cardRectTransfrom->anchoredPosition().x + 30;
    // Up first, then along.
    w.driver.press(handPoint(from));
    for (int i = 1; i <= 5; ++i) w.driver.move(handPoint(from, c.lift * static_cast<float>(i) / 5));
    // Twenty moves of about 16 units, far less than the 86 between cards, so the pointer does not
    // jump over a card and each one can give way in turn.
    for (int i = 1; i <= 20; ++i) w.driver.move(handPoint(from + (target - from) * static_cast<float>(i) / 20, c.lift));
    w.driver.release(handPoint(target, c.lift));
    w.run(0.1);
    EXPECT_TRUE(w.log.contains(std::string("SendDataToServer || END_DRAG || {\"eventName\":\"END_DRAG\",\"data\":{\"userId\":\"") +
                               kUserId + "\",\"tableId\":\"\",\"currentRound\":1," + c.sent))
        << c.name;
    // The two passed cards move left and the dragged one ends at index 4. The view keeps the name
    // S_5_0_2; only the request carries the J.
    EXPECT_EQ(w.handCards()[c.lift > 0 ? 2 : 4]->object().name(), "S_5_0_2");
    // No answer arrives in this test, and the drag flag is still set after the release.
    EXPECT_TRUE(w.gm().isCardOnDrag);
  }
}

TEST(PoolRummyHand, DroppedOnTheOpenDeckACardIsDiscardedAndOnTheFinishSlotItAsksFirst) {
  DealtTable t;
  TableWorld& w = t.w;
  std::vector<std::string> fourteen = kHandDealt;
  fourteen.push_back("S_8_0_2");
  w.receive(json{{"en", "PICK_CARD_FROM_CLOSE_DECK"},
                 {"data", {{"userId", kUserId}, {"tableId", "t"}, {"seatIndex", 0}, {"totalPoints", 88}, {"cards", {group(fourteen, "Invalid", 88)}}, {"pickUpCard", "S_8_0_2"}}}}
                .dump());
  w.run(0.5);
  ASSERT_EQ(w.handCards().size(), 14u);
  // Set by hand, because no turn event is received here.
  w.gm().isMyturn = true;
  const tolvi::ui::Vec2 openDeck{960, 540 + 110};
  const tolvi::ui::Vec2 finishSlot{960 + 200, 540 + 110};

  ASSERT_TRUE(w.driver.drag(w.handCards()[6]->object().path(), finishSlot, 12));
  w.run(0.1);
  EXPECT_TRUE(sceneTable().finishGamePopUp.object->activeSelf());
  // Answering no sends the card back as an ordinary END_DRAG; the finish request must not go out.
  ASSERT_TRUE(w.tap(sceneTable().finishGamePopUp.no->object()));
  w.run(0.2);
  EXPECT_FALSE(sceneTable().finishGamePopUp.object->activeSelf());
  EXPECT_TRUE(w.log.contains(R"(SendDataToServer || END_DRAG || {"eventName":"END_DRAG")"));
  EXPECT_FALSE(w.log.contains("SendDataToServer || FINISH_TIMER_STARTED"));

  // The refused finish left the hand in order, so index 1 is still S_4_0_1, the id expected in the
  // request.
  ASSERT_TRUE(w.driver.drag(w.handCards()[1]->object().path(), openDeck, 12));
  w.run(0.1);
  EXPECT_TRUE(w.log.contains(R"(SendDataToServer || DISCARD_CARD || {"data":{"userId":"user-asha","tableId":"","currentRound":1,"cards":["S_4_0_1"]}})"));
  // The flag is up from the request on; the earlier discard test shows the answer taking it down.
  EXPECT_TRUE(w.gm().discardButtonClick);
}

TEST(PoolRummyCardIds, ACardGoesOutAsTheServerKnowsIt) {
  struct Case {
    const char* card;
    const char* wild;
    const char* wire;
  };
  // Only the rank is compared with the wild card, not the suit: S_10_0_2 with H_10_0_1 becomes
  // S_10_J_2, while S_9_0_2 stays. An id of zeros becomes J_J_J with its last number kept, with or
  // without a wild card. An empty wild card leaves other ids unchanged.
  for (const Case& c : std::vector<Case>{{"S_10_0_2", "H_10_0_1", "S_10_J_2"},
                                         {"S_9_0_2", "H_10_0_1", "S_9_0_2"},
                                         {"D_5_0_1", "C_5_0_2", "D_5_J_1"},
                                         {"0_0_0_2", "C_5_0_2", "J_J_J_2"},
                                         {"0_0_0_1", "", "J_J_J_1"},
                                         {"J_J_J_1", "C_5_0_2", "J_J_J_1"},
                                         {"S_12_0_1", "", "S_12_0_1"}}) {
    SCOPED_TRACE(c.card);
    EXPECT_EQ(PoolRummy_AllButtonController::SetCardOrignalName(c.card, c.wild), c.wire);
  }
}

}  // namespace
}  // namespace PoolRummy::testing
