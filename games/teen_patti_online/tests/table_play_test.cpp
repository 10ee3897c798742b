// Turns, the own buttons and the raise slider, the betting broadcasts and their chips, the boot,
// the deal and the reveals, fed by hand on the manual clock.

#include <gtest/gtest.h>

#include "table_world.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;

// Each test sends a server message to a table of four seated players and follows its effect over
// time: turns drive the rings and the own buttons, bets change the balance first and the pot only
// after a chip has flown, and the deal must finish before cards are revealed. The own player has
// seat 2, so me, a, b and c hold slots 0 to 3 while slots 4 and 5 stay free. Most checks depend on
// how much time has been run since the message, so changing a run length shifts the checks after
// it as well.
class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.load();
    json players = json::array({player("me", 2), player("a", 3), player("b", 4), player("c", 5)});
    w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", players));
  }
  // The time is what is left of the turn, out of total. The allowedActions key is left out
  // altogether when no actions are given, as for another player's turn.
  json turn(const std::string& id, double time, double total, const json& actions = nullptr) {
    json t = {{"playerId", id}, {"seatIndex", 0}, {"time", time}, {"totalTime", total}};
    if (!actions.is_null()) t["allowedActions"] = actions;
    return t;
  }
  TCP_UserTurnManagement& turns() { return *w.table().turns; }
  TCP_Slider& slider() { return *w.table().slider; }
  TableWorld w;
};

TEST_F(PlayTest, TheRingTurnsToTheAlertLookTheFrameAfterAQuarterAndRunsOutWithoutSending) {
  json actions = {{"allowedActionMatch", {{"allowed", true}, {"amount", 20.0}}}, {"allowedActionAllin", true}};
  // 5 s left of 20 s puts the ring exactly at a quarter, so the very next frame takes it below the
  // limit.
  w.receive("USER_TURN_STARTED", turn("me", 5, 20, actions));
  TCP_PlayerTurnRing& ring = *w.slot(0).playerTurnRing;
  EXPECT_TRUE(turns().isMineTurn);
  // Only match and all-in are allowed here: they put up buttons 1 and 2, while button 0 stays
  // down.
  EXPECT_TRUE(turns().shown[1]);
  EXPECT_TRUE(turns().shown[2]);
  EXPECT_FALSE(turns().shown[0]);
  // 4.9 / 20 = 0.245 is already under the quarter, yet the alert look comes one frame later. The
  // test pins that order.
  w.engine.stepFrame(0.1);
  EXPECT_LT(ring.fill, 0.25f);
  EXPECT_FALSE(ring.isTimerBelowLimits) << "the first frame keeps the normal look";
  w.engine.stepFrame(0.1);
  EXPECT_TRUE(ring.isTimerBelowLimits);
  // 4.8 s are left at this point, so 6 s run the turn out.
  w.run(6, 0.1);
  EXPECT_FALSE(ring.shown);
  EXPECT_FALSE(turns().shown[1]) << "the buttons went down";

  // Another player's turn resets every ring and the own turn.
  w.receive("USER_TURN_STARTED", turn("me", 10, 20, actions));
  // A total of 0 must not reach the division for the fill. The ring is still shown, as the check
  // after the unknown player's turn confirms, but its fill is 0.
  w.receive("USER_TURN_STARTED", turn("a", 10, 0));
  EXPECT_FALSE(ring.shown);
  EXPECT_FALSE(turns().isMineTurn);
  w.engine.stepFrame(0.1);
  EXPECT_EQ(w.slot(1).playerTurnRing->fill, 0) << "a total of 0 divides nothing";
  // A turn for nobody at the table changes no ring.
  w.receive("USER_TURN_STARTED", turn("ghost", 10, 20));
  EXPECT_TRUE(w.slot(1).playerTurnRing->shown);
}

// The slider has seven positions. The turn's steps fill them from 1 upwards and position 7 holds
// the maximum, so with three steps a release on 5 has no step of its own and goes on to 7.
TEST_F(PlayTest, TheSliderFollowsTheTurnsSteps) {
  struct Case {
    const char* name;
    std::vector<float> steps;
    bool allInRequired;
    int position;        // released here (0: the set-up only)
    std::string typed;   // or typed
    int wantPosition;
    double wantAmount;
  };
  // Typed amounts go to the first step that is not below them: 45 passes 20 and 40 and lands on 60
  // at position 3. The comma in 1,000 is dropped, and 1000 is above the last step, so it takes the
  // maximum. Text that is no number leaves the position from the set-up.
  const Case cases[] = {
      {"set-up takes step 1", {20, 40, 60}, false, 0, "", 1, 20},
      {"three steps, position 5 → the maximum at 7", {20, 40, 60}, false, 5, "", 7, 300},
      {"no steps → the maximum at 7", {}, false, 0, "", 7, 300},
      {"typed equal to step 2", {20, 40, 60}, false, 0, "40", 2, 40},
      {"typed between 2 and 3", {20, 40, 60}, false, 0, "45", 3, 60},
      {"typed with a comma above the last", {20, 40, 60}, false, 0, "1,000", 7, 300},
      {"typed text that is no number", {20, 40, 60}, false, 0, "abc", 1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AllowedActionRaise raise;
    raise.allowed = true;
    raise.minAmount = 20;
    raise.maxAmount = 300;
    raise.message = "300";
    raise.sliderValue = c.steps;
    // All cases share one slider, so this set-up also has to clear what the case before left
    // behind.
    slider().Temp_SetSliderAmountOnEnable(raise, c.allInRequired);
    if (c.position > 0) {
      slider().SetValue(c.position);
      slider().Temp_OnEndDrag();
    }
    if (!c.typed.empty()) slider().Temp_OnInputValueChanged(c.typed);
    EXPECT_EQ(slider().value, c.wantPosition);
    EXPECT_DOUBLE_EQ(slider().currentBetAmount, c.wantAmount);
    // Index 6 is the label of position 7. The escape takes exactly four hex digits, so the 300
    // after it is plain text.
    EXPECT_EQ(slider().sliderTextValue[6], "\u20B9300");
  }
  AllowedActionRaise allIn;
  allIn.message = "ALL IN";
  allIn.sliderValue = {10, 20, 30, 40, 50, 60, 70, 80, 90};
  slider().Temp_SetSliderAmountOnEnable(allIn, true);
  EXPECT_EQ(slider().sliderTextValue[6], "ALL IN") << "no money sign with an all-in required";
  EXPECT_EQ(slider().sliderMultiplierValue.size(), 7u) << "over seven steps: the first seven";
  // The labels of the steps are written with two decimals, whereas the label at the maximum takes
  // the message's text as it is.
  EXPECT_EQ(slider().sliderTextValue[0], "\u20B910.00");
  EXPECT_TRUE(w.log.contains("raise steps for seven positions"));
}

TEST_F(PlayTest, AMatchThrowsItsChipAndTheFoldSetsPotAndSeatAtOnce) {
  // A pot that differs from the message's 60 makes the moment of the update visible.
  w.hud().SetStackAmount(40);
  w.receive("MATCH", R"({"playerId":"a","mainPotBalance":60,"playerBalance":480,"lastCallAmount":20})");
  TCP_ChipThrow_Anim& chips = *w.table().chips;
  EXPECT_EQ(w.slot(1).playerChips, 480) << "the balance at once";
  EXPECT_EQ(w.slot(1).playerActionPerformMSG->bubble, "CHAAL");
  // One frame of 0.05 s at a time: the last bet counts from 0.1 s, the chip flies from about
  // 0.3 s for 1 s, the pot is set after its count.
  double left = -1, landed = -1;
  // At most 40 frames of 0.05 s, or 2 s. If the chip never leaves or never lands, the times stay
  // at -1 and the checks after the loop fail.
  for (int frame = 1; frame <= 40 && landed < 0; ++frame) {
    w.run(0.05, 0.05);
    const double t = 0.05 * frame;
    if (left < 0 && chips.chipsInFlight() == 1) left = t;
    if (left > 0 && chips.chipsInFlight() == 0) {
      landed = t;
      EXPECT_EQ(w.hud().stackAmount, 40) << "the pot counts after the landing";
    }
  }
  // The tolerance is slightly more than one frame of 0.05 s, since a change is only noticed at the
  // end of a frame.
  EXPECT_NEAR(left, 0.3, 0.06);
  EXPECT_NEAR(landed, 1.3, 0.06);
  w.run(0.3, 0.05);
  EXPECT_EQ(w.hud().stackAmount, 60);
  EXPECT_EQ(w.slot(1).playerLastBetAmount, 20);

  // A reset during a flight drops its chip and its pot update.
  w.receive("RAISE", R"({"playerId":"b","mainPotBalance":100,"playerBalance":460,"lastCallAmount":40})");
  // 0.6 s lies between the take-off at about 0.3 s and the landing at about 1.3 s, so the chip is
  // in the air when it is killed.
  w.run(0.6, 0.05);
  EXPECT_EQ(chips.chipsInFlight(), 1u);
  chips.KillAnim();
  // In total 2.1 s since the raise, well past the landing and the count. A pot update that had
  // survived would show 100.
  w.run(1.5, 0.05);
  EXPECT_EQ(w.hud().stackAmount, 60);

  // No time is run before the next checks: a fold throws no chip, so nothing has to land before
  // the pot changes.
  w.receive("FOLD", R"({"playerId":"c","mainPotBalance":77,"playerBalance":400,"lastCallAmount":0})");
  EXPECT_EQ(w.hud().stackAmount, 77);
  EXPECT_TRUE(w.slot(3).isFold);
  EXPECT_EQ(w.slot(3).playerActionPerformMSG->cardStatus, "PACK");
  EXPECT_EQ(chips.chipsInFlight(), 0u);
}

// Slots 4 and 5 are free (their id is empty): a message whose id is empty names nobody, and must
// not land on a free seat.
TEST_F(PlayTest, AnEmptyIdNamesNoFreeSeat) {
  ASSERT_TRUE(w.slot(4).playerId.empty());
  EXPECT_EQ(w.seats().GetPlayerData(""), nullptr);
  w.receive("USER_TURN_STARTED", turn("", 10, 20));
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(w.slot(k).playerTurnRing->shown) << k;
  w.receive("MATCH", R"({"playerId":"","mainPotBalance":60,"playerBalance":480,"lastCallAmount":20})");
  // Long enough for a whole chip flight, so a late write to a free seat's last bet would be caught
  // too.
  w.run(2, 0.05);
  for (int k : {4, 5}) {
    EXPECT_EQ(w.slot(k).playerChips, 0) << k;
    EXPECT_EQ(w.slot(k).playerLastBetAmount, 0) << k;
    EXPECT_EQ(w.slot(k).playerActionPerformMSG->bubble, "") << k;
  }
  EXPECT_EQ(w.table().chips->chipsInFlight(), 0u);
}

TEST_F(PlayTest, TheBootCountsEachSeatsPotFromItsShareAndAnUnseatedEntryIsSkipped) {
  w.hud().SetStackAmount(0);
  w.receive("COLLECT_BOOT", R"({"deductedAmount":10,"totalDeductedAmount":30,"message":"Boot",
    "playerDetail":[{"playerId":"me","remainingPlayerAmount":490},{"playerId":"ghost","remainingPlayerAmount":1},
                    {"playerId":"a","remainingPlayerAmount":490}]})");
  w.run(2.5, 0.05);
  EXPECT_TRUE(w.log.contains("Tolvi_Error not able to find Id in boot collect"));
  EXPECT_EQ(w.slot(0).playerChips, 490);
  EXPECT_EQ(w.slot(1).playerChips, 490);
  // The two seated players account for 20, but the pot ends at the message's total of 30. Skipping
  // the unknown entry does not lower it.
  EXPECT_EQ(w.hud().stackAmount, 30);
}

TEST_F(PlayTest, TheDealStartsAfterTheDealerAndTheRevealsFillThePlacesLeftToRight) {
  w.receive("DEALER", R"({"dealerId":"b","handId":"h-2"})");  // list position 2 of 4
  w.receive("OPEN_ONE_CARD", R"({"playerId":"me","cards":["S-1"],"isBlind":true})");
  TCP_CardsAnim& deal = *w.table().deal;
  w.run(2.0, 0.05);
  // The list holds seats 2, 3, 4 and 5 and the dealer b has seat 4. The deal starts one further,
  // at 5, and wraps round to 2.
  const std::vector<int> round{5, 2, 3, 4};
  std::vector<int> want;
  // Three cards each, dealt one per seat and round, make twelve entries.
  for (int r = 0; r < 3; ++r) want.insert(want.end(), round.begin(), round.end());
  EXPECT_EQ(deal.dealOrder, want);
  EXPECT_TRUE(w.log.contains("CARD DEAL COMEPLTED"));
  w.run(1.2, 0.05);
  EXPECT_EQ(w.table().cards->oneCardSetCounter, 1);
  EXPECT_EQ(w.slot(0).image_Cards[0]->cardName, "S-1");
  EXPECT_TRUE(w.scene.network.stack->button_SEE->object().activeSelf()) << "blind after the deal";

  // The SEE press, its acknowledgement's cards (one more than the places: logged, ignored).
  w.table().buttons->Ack_ActionButton(R"({"data":{"playerId":"me","cards":["H-13","Z-99","C-2"]}})", Enum_CustomEvents::SEE_CARD);
  EXPECT_EQ(w.slot(0).image_Cards[1]->cardName, "") << "an acknowledgement nobody asked for is ignored";
  // Set by hand in place of a button press. An acknowledgement is taken only when it matches the
  // action noted here, which is why the same call was ignored just before.
  w.table().buttons->enum_ActionButtonPerformedString = Enum_CustomEvents::SEE_CARD;
  w.table().buttons->Ack_ActionButton(R"({"data":{"playerId":"me","cards":["H-13","Z-99","C-2"]}})", Enum_CustomEvents::SEE_CARD);
  w.run(0.6, 0.05);
  // S-1 already fills the first place, so the new cards go on from the second: H-13, then Z-99,
  // which keeps its name although it has no face. C-2 finds no place.
  EXPECT_EQ(w.slot(0).faceNames(), (std::vector<std::string>{"S-1", "H-13", "Z-99"}));
  EXPECT_TRUE(w.log.contains("no face for the card Z-99"));
  EXPECT_TRUE(w.log.contains("has no place left"));

  // Without the dealer listed the deal starts with the list's second seat; with no seat it ends at once.
  TCP_StackManager::FireReset(false);
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", json::array({player("me", 2), player("a", 3), player("b", 4), player("c", 5)})));
  w.receive("OPEN_ONE_CARD", R"({"playerId":"me","cards":[]})");
  w.run(2.0, 0.05);
  // The list's second seat is 3, so a round runs 3, 4, 5, 2. The first four entries are enough to
  // show the starting point.
  EXPECT_EQ(std::vector<int>(deal.dealOrder.begin(), deal.dealOrder.begin() + 4), (std::vector<int>{3, 4, 5, 2}));
  w.seats().playerProfileDatasForCardDeal.clear();
  w.receive("OPEN_ONE_CARD", R"({"playerId":"me","cards":[]})");
  EXPECT_TRUE(w.log.contains("no seat to deal to"));
  w.run(1.2, 0.05);
  // With no card to land, the running flag still has to come down.
  EXPECT_FALSE(w.table().cards->isCardDealAnimRunning) << "the empty deal completed";
}

TEST_F(PlayTest, WinnersComeOneASecondWithTheirHandNames) {
  w.receive("WINNER", R"({"winners":[
      {"playerGamePlayId":"a","priority":7,"type":"Server name","highLightPlayerCard":[],"potBalance":50,"winningAmount":50,"playerTotalAmount":550},
      {"playerGamePlayId":"ghost","priority":2},
      {"playerGamePlayId":"b","priority":3,"highLightPlayerCard":["S-2"],"potBalance":0,"winningAmount":50,"playerTotalAmount":550},
      {"playerGamePlayId":"c","priority":9,"type":"Nine"}],
    "playersCard":[{"playerId":"a","cards":["S-1","S-2","S-3"]},{"playerId":"b","cards":["S-2","H-2","D-5","C-9"]}],
    "playerSequence":["me","a"]})");
  // The first winner is shown as soon as the message arrives, before any time is run.
  EXPECT_EQ(w.slot(1).handRankText, "Server name");
  EXPECT_EQ(w.slot(2).handRankText, "") << "the next winner waits a second";
  EXPECT_TRUE(w.log.contains("for three places"));
  w.run(1.05, 0.05);
  EXPECT_TRUE(w.log.contains("no seat for the winner ghost"));
  // The entry of b carries no type, so the name comes from its priority of 3. Had the unknown
  // winner used up a second, b would only appear at 2 s.
  EXPECT_EQ(w.slot(2).handRankText, "Color") << "the seatless winner took no second of its own";
  // The highlighted card S-2 is the first in b's hand, so it is place 0 that lights up.
  EXPECT_TRUE(w.slot(2).image_Cards[0]->highlightOn);
  EXPECT_TRUE(w.slot(2).winnerShown);
  w.run(1.0, 0.05);
  EXPECT_EQ(w.slot(3).handRankText, "Nine") << "a priority outside the list shows the server's name";
  // At 2.05 s the third seated winner has only just appeared and still has its own second. The
  // last hand opens after that, by 3.05 s.
  EXPECT_FALSE(w.table().winners->lastHandOpened);
  w.run(1.0, 0.05);
  EXPECT_TRUE(w.table().winners->lastHandOpened);
  EXPECT_EQ(w.slot(1).playerChips, 550);
}

TEST_F(PlayTest, SidePotMarksShowTheirOwnAmounts) {
  w.receive("SOD", R"({"playerId":["a","b","c"],"sidepotId":"sp-1","amount":[25,35]})");
  EXPECT_TRUE(w.slot(1).sidePotShown);
  // Amounts belong to the players by list position: 25 to a, 35 to b. Nothing is left for c at
  // index 2, which still gets its mark and the side pot's id.
  EXPECT_DOUBLE_EQ(w.slot(1).sidePotUiRef->currentSidepotAmount, 25);
  EXPECT_DOUBLE_EQ(w.slot(2).sidePotUiRef->currentSidepotAmount, 35);
  EXPECT_EQ(w.slot(3).sidePotUiRef->sidepotId, "sp-1");
  EXPECT_TRUE(w.log.contains("SOD has no amount for player 2"));
}

TEST_F(PlayTest, ASideShowLabelsBothSeatsAndItsPictureRunsBySlotPair) {
  w.receive("SIDE_SHOW", R"({"playerId":"c","oppoPlayerId":"a","lastCallAmount":20,"playerBalance":460,"mainPotBalance":80})");
  TCP_SideshowAnimation& anim = *w.table().sideShowAnimation;
  EXPECT_EQ(w.slot(3).playerActionPerformMSG->cardStatus, "Sideshow");
  EXPECT_EQ(w.slot(1).playerActionPerformMSG->cardStatus, "Sideshow");
  EXPECT_EQ(anim.mCurrentStatus, TCP_SideshowAnimation::SideShowStatus::eSideShowRequested);
  EXPECT_EQ(anim.firstIndex, 3);
  EXPECT_EQ(anim.secondIndex, 1) << "slot 3 → 1: entry 1";
  // A second request while one runs changes nothing.
  w.receive("SIDE_SHOW", R"({"playerId":"a","oppoPlayerId":"c"})");
  EXPECT_EQ(anim.firstIndex, 3);
  // A request is refused while another one runs, so the display has to be reset before the
  // opposite direction can be tried.
  anim.ResetDataOnRound();
  anim.FindSideshowUserProfile(3, 5, true);
  // Seats 3 and 5 are slots 1 and 3. Both results fit a list of the other slots without the
  // starting one: from slot 1 these are 0, 2, 3 and so on, which makes slot 3 entry 2.
  EXPECT_EQ(anim.secondIndex, 2) << "slot 1 → 3: entry 2";

  w.receive("SIDESHOW_REJECTED", R"({"playerId":"c","oppoPlayerId":"a"})");
  EXPECT_EQ(w.slot(3).playerActionPerformMSG->cardStatus, "Seen");
  w.run(2.1, 0.05);
  EXPECT_EQ(anim.mCurrentStatus, TCP_SideshowAnimation::SideShowStatus::eNone) << "the rejected display resets 2 s later";
}

}  // namespace
}  // namespace TeenPatti::testing
