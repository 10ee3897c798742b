// The table's events on a seated four-player DICE table, delivered as the listener gets them:
// missed-turn marks, another seat leaving and the own seat leaving, a server popup's buttons and
// their allow-list, the tie-breaker's lines and banners, the result of a tie and of four players,
// and the own leave through the leave panel.

#include <gtest/gtest.h>

#include "ludo_number_gs_new.h"
#include "ludo_number_ui_manager.h"
#include "scripted_server.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;
using tolvi::host::Ending;

// Builds the `playerInfo` list with array index and seat index equal and the own user at seat 0.
// Callers that want another seating change the seat indexes afterwards, as `seat` does.
json fourSeats() {
  json players = json::array();
  const char* names[4] = {"Asha", "Kabir", "Meera", "Rohan"};
  for (int seat = 0; seat < 4; ++seat) {
    players.push_back({{"playerSeatIndex", seat}, {"userId", seat == 0 ? kUserId : "bot-" + std::to_string(seat)},
                       {"username", names[seat]}, {"userProfile", ""}});
  }
  return players;
}

// Seated at seat 2 of four: views 1, 2, 3 show seats 3, 0, 1.
void seat(LudoWorld& w, const std::string& mode = "DICE") {
  // The mode has to be in the lobby data before the scene loads.
  w.config().lobbyData.gameModeName = mode;
  w.load();
  const json answer = {{"data", {{"isAbleToReconnect", false}, {"thisPlayerSeatIndex", 2}, {"turnTimer", 15}, {"extraTimer", 5}}},
                       {"userId", kUserId}, {"tableId", "table-1"}};
  // The sign-up answer goes in before JOIN_TABLE, the order in which a client learns its own seat
  // and then the players. No server is involved.
  w.answers().SignUpAcknowledged(answer.dump());
  json players = fourSeats();
  // Swaps the seats of Asha and Meera, so the own user sits at 2 and the array is no longer in
  // seat order. Views count on from the own seat: view 1 is seat 3, and view 2 is (2 + 2) % 4 =
  // seat 0.
  players[0]["playerSeatIndex"] = 2;
  players[2]["playerSeatIndex"] = 0;
  w.deliver("JOIN_TABLE", {{"en", "JOIN_TABLE"},
                           {"data", {{"playerInfo", players}, {"thisPlayerSeatIndex", 2}, {"tableId", "table-1"}, {"maxPlayerCount", 4},
                                     {"winningAmount", "100"}}}});
}

// The own seat's turn comes first and the next seat's follows, so both an own and a foreign ring
// are seen running, and the second start has a ring to reset.
TEST(LudoTableEvents, ATurnStartRunsTheTurnSeatsRingInEveryMode) {
  for (const char* mode : {"CLASSIC", "DICE", "NUMBER"}) {
    SCOPED_TRACE(mode);
    LudoWorld w;
    seat(w, mode);
    for (int turnSeat : {2, 3}) {
      w.deliver("USER_TURN_START", {{"en", "USER_TURN_START"},
                                    {"data", {{"startTurnSeatIndex", turnSeat}, {"diceValue", 4}, {"movesLeft", 24}, {"userTurnCount", 0}}}});
      // Seat 2 is the own seat and thus view 0; seat 3 is the one after it, view 1.
      LudoNumberPlayerControl& turnView = view(turnSeat == 2 ? 0 : 1);
      EXPECT_TRUE(turnView.timer->running()) << "seat " << turnSeat;
      EXPECT_TRUE(turnView.ludoNumbersUserData.timeImage->object().activeInHierarchy()) << "seat " << turnSeat;
      w.run(1);
      // After 1 s of the 15 s turn the fill is about 14/15 = 0.933, just under the limit. A
      // shorter run or a longer turn timer would need another limit.
      EXPECT_LT(turnView.ludoNumbersUserData.timeImage->fillAmount(), 0.95f) << "seat " << turnSeat << ": the ring counts down";
    }
    EXPECT_FALSE(view(0).timer->running()) << "the next turn resets the previous seat's ring";
  }
}

// Events name seats while the table draws views, so the checks translate: seat 3 is view 1 and
// seat 0 is view 2.
TEST(LudoTableEvents, SeatsMarksAndLeaving) {
  LudoWorld w;
  seat(w);
  EXPECT_EQ(view(0).seat(), 2);
  EXPECT_EQ(view(1).seat(), 3);
  EXPECT_EQ(view(2).seat(), 0);
  EXPECT_EQ(view(3).seat(), 1);
  EXPECT_EQ(view(0).ludoNumbersUserData.username, "Asha");
  EXPECT_EQ(table().winAmt->text(), "\u20B9100");
  EXPECT_FALSE(w.shown(w.screens().leavePanel)) << "a full table hides the leave panel";

  // The counter is a total and not a step: one message with 2 must light the first two marks and
  // leave the third dark.
  w.deliver("TURN_MISSED", {{"en", "TURN_MISSED"}, {"data", {{"playerSeatIndex", 3}, {"totalTurnMissCounter", 2}}}});
  const auto& lives = view(1).ludoNumbersUserData.lives;
  EXPECT_TRUE(lives[0]->child(0)->activeSelf());
  EXPECT_TRUE(lives[1]->child(0)->activeSelf());
  EXPECT_FALSE(lives[2]->child(0)->activeSelf());

  w.deliver("LEAVE_TABLE", {{"en", "LEAVE_TABLE"}, {"data", {{"playerSeatIndex", 0}}}});
  EXPECT_FALSE(view(2).object().activeSelf());
  // The leaver's tokens are moved under `tokenKill`, away from the board; hiding the view alone
  // would not show that.
  EXPECT_EQ(view(2).ludoNumbersUserData.playerCoockie[0]->object().parent(), table().tokenKill);
  // Another seat's leave must not end the activity. The own seat's leave below does.
  EXPECT_EQ(w.activity.ending(), Ending::None);
  w.deliver("LEAVE_TABLE", {{"en", "LEAVE_TABLE"}, {"data", {{"playerSeatIndex", 2}}}});
  w.frame();
  EXPECT_EQ(w.activity.ending(), Ending::Finished) << "the own seat's leave is the host quit";
}

// The server sends method names as text, and the buttons act only on names in the allow-list. The
// test walks through an allowed name, a refused one, and one kept from an earlier popup.
TEST(LudoTableEvents, ServerPopupsAndTheirAllowList) {
  LudoWorld w;
  seat(w);
  // With a single button the first one is centred at x 0 and the second is hidden; with two, the
  // first moves to x -150.
  w.deliver("SHOW_POPUP", {{"en", "SHOW_POPUP"},
                           {"data", {{"popupType", "commonPopup"}, {"title", "Hi"}, {"message", "Go on?"}, {"buttonCounts", 1},
                                     {"button_text", {"OK"}}, {"button_methods", {"ClosePopup"}}}}});
  ASSERT_TRUE(w.shown(table().serverCommonPopup));
  tolvi::ui::Button* first = table().serverCommonPopupButtons[0];
  EXPECT_EQ(tolvi::ui::rectOf(&first->object())->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(tolvi::ui::rectOf(&first->object())->anchoredPosition().y, -163.6f);
  EXPECT_FALSE(table().serverCommonPopupButtons[1]->object().activeSelf());
  EXPECT_EQ(table().serverCommonPopupTitle->text(), "Hi");
  first->onClick().invoke();
  // The press is given two frames to take effect before its result is checked, here and after the
  // later presses.
  w.frame();
  w.frame();
  EXPECT_FALSE(w.shown(table().serverCommonPopup));

  w.deliver("SHOW_POPUP", {{"en", "SHOW_POPUP"},
                           {"data", {{"popupType", "commonPopup"}, {"buttonCounts", 2}, {"button_text", {"Stay", "Quit"}},
                                     {"button_methods", {"Application.Quit", "OnClickExit"}}}}});
  EXPECT_EQ(tolvi::ui::rectOf(&first->object())->anchoredPosition().x, -150);
  EXPECT_EQ(table().popupShownMethods, "Application.Quit,OnClickExit");
  first->onClick().invoke();
  w.frame();
  w.frame();
  // A refused name leaves a line in the log, which tells a refusal from a press that never
  // arrived.
  EXPECT_TRUE(w.log.contains("Application.Quit"));
  EXPECT_EQ(w.activity.ending(), Ending::None) << "a name outside the list does nothing";
  // The toast type must not touch the popup's buttons: the second one still carries `OnClickExit`
  // from the popup before, and pressing it ends the activity.
  w.deliver("SHOW_POPUP", {{"en", "SHOW_POPUP"}, {"data", {{"popupType", "toast"}, {"buttonCounts", 0}}}});
  table().serverCommonPopupButtons[1]->onClick().invoke();
  w.frame();
  w.frame();
  EXPECT_EQ(w.activity.ending(), Ending::Finished);
}

// The line drawing, the blink and the winner banner run one after another, so a single long run
// covers them before the values are read. The result then arrives on the same table.
TEST(LudoTableEvents, TheTieBreakerAndTheResult) {
  LudoWorld w;
  seat(w);
  // Two entries: own seat 2 reached 20, seat 3 (Rohan, view 1) reached 30 and wins.
  w.deliver("TIE_BREAKER", {{"en", "TIE_BREAKER"},
                            {"data", {{"isCancelToken", true},
                                      {"userData", {{{"seatIndex", 2}, {"furthestToken", 20}, {"tokenIndex", 1}},
                                                    {{"seatIndex", 3}, {"furthestToken", 30}, {"tokenIndex", 0}}}}}}});
  EXPECT_TRUE(w.shown(table().tokenHome));
  w.run(7);
  // A line holds one point more than the square it reaches: 20 gives 21 and 30 gives 31.
  EXPECT_EQ(table().homeLines[0]->positionCount(), 21);
  EXPECT_EQ(table().homeLines[1]->positionCount(), 31);
  // `tokenIndex` 1 of the own seat's entry picks this token; view 0 is seat 2.
  CoockieMovement* furthest = view(0).ludoNumbersUserData.playerCoockie[1];
  EXPECT_TRUE(furthest->tokenAwayBG->activeSelf()) << "home \"1\" at 20: the popup on the left";
  EXPECT_EQ(furthest->tokenAwayText->text(), "20");
  EXPECT_EQ(table().extraScoreText->text(), "Rohan GETS +5 POINTS");
  // The red player's board puts green at home 1: the blink ends on the home's line colour.
  EXPECT_EQ(table().homeLines[1]->startColor, tolvi::core::Color::rgb8(0, 255, 0));
  EXPECT_EQ(table().homeLines[1]->endColor, tolvi::core::Color::rgb8(0, 255, 0));

  json players = json::array();
  for (int seat = 0; seat < 4; ++seat) {
    // Seats 0 and 2 tie and the others lose, so the own user shares the win and both kinds of row
    // appear.
    players.push_back({{"userId", seat == 2 ? kUserId : "bot-" + std::to_string(seat)}, {"username", "P" + std::to_string(seat)},
                       {"seatIndex", seat}, {"score", 10}, {"winAmount", 12.5}, {"winType", seat == 2 || seat == 0 ? "tie" : "lost"}});
  }
  w.deliver("BATTLE_FINISH", {{"en", "BATTLE_FINISH"}, {"data", {{"payload", {{"players", players}}}}}});
  w.frame();
  // The wait panel comes first and the result follows about a second later, so `resultShown`
  // cannot be checked straight after the event.
  EXPECT_TRUE(w.shown(table().waitPanel));
  w.run(1.1);
  EXPECT_EQ(table().resultShown, "tie");
  EXPECT_TRUE(w.shown(table().gameTie));
  EXPECT_TRUE(w.shown(table().fourPlayer));
  EXPECT_FALSE(w.shown(table().twoPlayer));
  EXPECT_TRUE(w.shown(table().fourPlayerDataList[0].crown)) << "a tie is crowned like a win";
  EXPECT_FALSE(w.shown(table().fourPlayerDataList[1].crown));
  // The amount arrives as a number and keeps its fraction in the text; all four players were given
  // 12.5.
  EXPECT_EQ(table().fourPlayerDataList[3].winAmount->text(), "\u20B912.5");
}

// Goes through real taps and a running server, unlike the tests above that hand events to the
// table. The server has to be up first, because the world is built with its port.
TEST(LudoTableEvents, TheOwnLeaveThroughTheLeavePanel) {
  ScriptedServer server(fastTable({"--timer", "joinGap=600000"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  // Waits for a table id, so that there is a table to leave when the taps begin.
  ASSERT_TRUE(w.waitFor([&] { return w.answers().tableId.present(); }));
  ASSERT_TRUE(w.driver.tap("LudoClassicMode/display/SettingButton"));
  // The dialog needs its opening time before the next button in it is tapped; the same goes for
  // the leave panel.
  w.run(0.3);
  ASSERT_TRUE(w.shown(w.screens().settingPanel));
  ASSERT_TRUE(w.driver.tap("LudoClassicMode/SettingPanel/Card/Leave"));
  w.run(0.3);
  ASSERT_TRUE(w.shown(w.screens().leavePanel));
  ASSERT_TRUE(w.driver.tap("LudoClassicMode/LeavePanel/Card/LeaveYes"));
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() == Ending::Finished; }));
  // The whole path must send one request and no repeat.
  EXPECT_EQ(server.requestCount("LEAVE_TABLE"), 1u);
}

// The emoji panel's button sends EMOJI; the server's broadcast shows a copy of the emoji at the
// own place for 2.2 s, and one from a sender no seat shows appears where the last one was.
TEST(LudoTableEvents, AnEmojiSentAndShown) {
  ScriptedServer server(fastTable({"--timer", "joinGap=600000"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return view(0).object().activeSelf(); }));
  LudoNumberUiManager& screens = w.screens();
  ASSERT_TRUE(w.driver.tap("LudoClassicMode/display/EmojiButton"));
  w.frame();
  EXPECT_FALSE(w.shown(screens.emojiBtn));
  EXPECT_TRUE(w.shown(screens.emojiCloseBtn));
  ASSERT_TRUE(w.driver.tap("LudoClassicMode/display/EmojiPanel/Emoji3"));
  // Copies of emojis are added as children here, so the child count tells how many are showing.
  tolvi::core::Object* place = view(0).ludoNumbersUserData.emojiTransform;
  // The tap alone is not enough: the copy appears once the server's broadcast has come back.
  ASSERT_TRUE(w.waitFor([&] { return place->childCount() == 1; }));
  const auto sent = server.requests("EMOJI");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["data"]["data"]["emoji"], 3);
  EXPECT_EQ(sent[0]["data"]["data"]["userId"], kUserId);
  EXPECT_TRUE(w.shown(screens.emojiBtn)) << "the broadcast closes the emoji panel";
  EXPECT_NE(place->child(0)->findChild("Face")->getComponent<tolvi::ui::Image>()->sprite(), nullptr) << "the bundle's emoji 3";
  // This event carries its content under "Data" with a capital letter, where the others in these
  // tests use "data".
  w.deliver("EMOJI", {{"en", "EMOJI"}, {"Data", {{"emoji", 5}, {"userId", "not-seated"}}}});
  w.frame();
  // The count of 2 relies on the first copy still being there, so no long run may be put before
  // this check.
  EXPECT_EQ(place->childCount(), 2) << "a sender no seat shows: the previous emoji's place";
  // 2.3 s outlasts even the later copy, so both have to be gone.
  w.run(2.3);
  EXPECT_EQ(place->childCount(), 0) << "each copy is gone 2.2 s after it came";
}

}  // namespace
}  // namespace LudoClassic::testing
