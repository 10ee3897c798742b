// The rejoin against the scripted server: the link dropped mid-match and the snapshot of the new
// sign-up, and the snapshot's table states sent at will, each restoring the board and screens.
#include <gtest/gtest.h>

#include "table_scene.h"

namespace Solitaire::testing {
namespace {

// A few stock turns, so the waste and the stock both hold cards.
void turnStock(TableScene& s, int turns) {
  // The count is read before each tap and the answer awaited before the next one, so every turn is
  // matched with its own answer and no two are in flight together. A failed ASSERT here leaves
  // only this helper, not the calling test.
  for (int i = 0; i < turns; ++i) {
    const std::size_t before = s.sentCount("PLAYING_CARD_VALIDATION");
    ASSERT_TRUE(s.tapStock());
    ASSERT_TRUE(s.answered("PLAYING_CARD_VALIDATION", before));
  }
}

// `before` must be read ahead of the step that triggers the rejoin; a count taken afterwards could
// already include the snapshot, and the wait would run out.
bool rejoined(TableScene& s, std::size_t before) {
  return s.answered("USER_GAME_REJOINED", before);
}

TEST(SolitaireRejoin, ADroppedLinkRejoinsWithTheBoardAsTheServerHasIt) {
  TableScene s({"--set", "holdClock=true"});
  s.world.load();
  ASSERT_TRUE(s.dealt());
  turnStock(s, 4);
  // One card goes to the waste per turn. Four is one more than the fan shows, which the position
  // check below relies on.
  ASSERT_EQ(s.world.waste().size(), 4u);

  const std::size_t before = s.sentCount("USER_GAME_REJOINED");
  s.ask({{"cmd", "drop"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.sentCount("USER_GAME_REJOINED") > before; }, std::chrono::seconds(30)));
  ASSERT_TRUE(rejoined(s, before));
  // A snapshot has to replace the old cards: if the rebuild added to them, the list would hold 104
  // instead of 52.
  EXPECT_EQ(s.world.board().cardObjectList.size(), 52u);
  s.expectBoardsAgree();
  EXPECT_EQ(s.world.gm().tableState, TableState::RoundStart);
  EXPECT_TRUE(s.world.shown("Solitaire/MainGamePanel"));
  EXPECT_FALSE(s.world.shown("Solitaire/Panels/ReconnectionDelay"));
  // The waste fans its top three; only the top takes touches.
  const auto* waste = s.world.board().wasteCardObject;
  // Child 0 is the bottom card and lies at -50 under child 1; children 1 to 3 form the fan at -50,
  // 0 and 50. The four entries go with the four turns above, so change both together.
  const float xs[] = {-50, -50, 0, 50};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(tolvi::ui::rectOf(waste->child(i))->anchoredPosition().x, xs[i]) << i;

  // The board still plays: the next stock turn lands on the rebuilt waste.
  turnStock(s, 1);
  s.expectBoardsAgree();
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(SolitaireRejoin, ASilentHeartbeatReconnectsAndTheSnapshotRestoresTheBoard) {
  TableScene s({"--set", "holdClock=true"});
  // The heartbeat check is switched on for this scene only, through the settings edit that runs
  // before the scene is built.
  s.world.load([](json& settings) { settings["checkInternetWithHeartBeat"] = true; });
  ASSERT_TRUE(s.dealt());
  turnStock(s, 3);

  const std::size_t reconnects = s.world.log.count("ReconnectionOnSlowInternet");
  const std::size_t before = s.sentCount("USER_GAME_REJOINED");
  s.ask({{"cmd", "heartbeat"}, {"mode", "silent"}});
  // Latched over all polls, because the overlay may already be gone in the frame where the log
  // line is found.
  bool overlay = false;
  ASSERT_TRUE(s.world.waitFor([&] {
    overlay = overlay || s.world.shown("Solitaire/Panels/ReconnectionDelay");
    return s.world.log.count("ReconnectionOnSlowInternet") > reconnects;
  }, std::chrono::seconds(30), 0.01));
  EXPECT_TRUE(overlay);
  // Answers are turned on again before the rejoin is awaited, so that the new link does not meet
  // the same silence.
  s.ask({{"cmd", "heartbeat"}, {"mode", "answer"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.sentCount("USER_GAME_REJOINED") > before; }, std::chrono::seconds(30), 0.01));
  ASSERT_TRUE(rejoined(s, before));
  EXPECT_EQ(s.world.board().cardObjectList.size(), 52u);
  s.expectBoardsAgree();
  turnStock(s, 1);
  s.expectBoardsAgree();
}

// `members` becomes the body of the server's `rejoin` command, and `check` runs once the client
// has settled on the resulting snapshot.
struct RejoinCase {
  const char* name;
  json members;
  std::function<void(TableScene&)> check;
};

TEST(SolitaireRejoin, EverySnapshotStateRestoresItsScreens) {
  const RejoinCase cases[] = {
      {"mid-board, undo allowed", {{"undoCard", true}}, [](TableScene& s) {
         s.expectBoardsAgree();
         EXPECT_TRUE(s.world.table->views.undoButton->interactable());
       }},
      {"mid-board, no undo", {{"undoCard", false}}, [](TableScene& s) {
         s.expectBoardsAgree();
         // Runs right after the case that enabled the button, so it also shows that a later
         // snapshot switches it off again.
         EXPECT_FALSE(s.world.table->views.undoButton->interactable());
       }},
      {"auto-play offered", {{"autoPlayButton", true}}, [](TableScene& s) {
         EXPECT_TRUE(s.world.shown("Solitaire/MainGamePanel/AutoPlayButton"));
         EXPECT_TRUE(s.world.gm().isAutoPlay);
         // The columns take no touches: a tap on a column card sends nothing.
         const std::size_t taps = s.count("request", "AUTO_MOVE_CARD");
         auto* column = s.world.board().columeObjectsList[6];
         // The tap's own result is ignored, since a card that takes no touches may refuse it. What
         // counts is that no request appears in the half second that follows.
         s.tap(column->child(column->childCount() - 1));
         s.world.run(0.5);
         EXPECT_EQ(s.count("request", "AUTO_MOVE_CARD"), taps);
       }},
      {"countdown", {{"tableState", "ROUND_TIMER_STARTED"}, {"remainingTimer", 3}}, [](TableScene& s) {
         EXPECT_TRUE(s.world.shown("Solitaire/Panels/GameStartScreen"));
         // The wire's ROUND_TIMER_STARTED ends up as RoundStart, the same value a match in play
         // has, so the start screen is what tells the countdown apart.
         EXPECT_EQ(s.world.gm().tableState, TableState::RoundStart);
       }},
      {"finished", {{"tableState", "GameFinish"}}, [](TableScene& s) {
         EXPECT_EQ(s.world.gm().tableState, TableState::GameFinish);
         const std::size_t taps = s.count("request", "AUTO_MOVE_CARD");
         auto* column = s.world.board().columeObjectsList[0];
         s.tap(column->child(column->childCount() - 1));
         s.world.run(0.5);
         EXPECT_EQ(s.count("request", "AUTO_MOVE_CARD"), taps);
       }},
      {"time-bonus popup open",
       {{"tableState", "GameFinish"}, {"timeBonusPopUp", true}, {"timeBonusPopUpTimer", 5}, {"baseScore", 40},
        {"timeBonusScore", 12}, {"finalScore", 52}},
       [](TableScene& s) {
         EXPECT_TRUE(s.world.shown("Solitaire/Panels/SubmitScorePopup"));
         // The case keeps its numbers consistent: base 40 plus bonus 12 gives the final 52.
         EXPECT_EQ(s.world.text("Solitaire/Panels/SubmitScorePopup/Content/FinalScore"), "52");
       }},
      {"opponent quit", {{"opponentQuit", true}}, [](TableScene& s) {
         s.expectBoardsAgree();
         EXPECT_EQ(s.world.text("Solitaire/MainGamePanel/OpponentNameText"), "Waiting...");
       }},
  };
  // One scene serves all cases in order, so each snapshot is applied over the screens and state
  // left by the one before; reordering the cases changes what they cover.
  TableScene s({"--set", "holdClock=true"});
  s.world.load();
  ASSERT_TRUE(s.dealt());
  turnStock(s, 2);
  for (const RejoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    json cmd = c.members;
    cmd["cmd"] = "rejoin";
    const std::size_t before = s.sentCount("USER_GAME_REJOINED");
    s.ask(cmd);
    ASSERT_TRUE(s.world.waitFor([&] { return s.sentCount("USER_GAME_REJOINED") > before; }, std::chrono::seconds(20), 0));
    // The wait ends when the server has sent the snapshot; this run gives the client time to take
    // it and settle before the checks.
    s.world.run(1.0);
    EXPECT_EQ(s.world.board().cardObjectList.size(), 52u);
    c.check(s);
  }
}

// A rejoin while the save-user popup is open: the module's reset runs and the snapshot stops
// before the board (none is built), the server's popup follows and its one button answers with
// SAVE_USER_POPUP.
TEST(SolitaireRejoin, ASaveUserPopupStateKeepsTheBoardAndThePopupAnswers) {
  TableScene s({"--set", "holdClock=true"});
  s.world.load();
  ASSERT_TRUE(s.dealt());
  turnStock(s, 2);
  const std::size_t before = s.sentCount("USER_GAME_REJOINED");
  s.ask({{"cmd", "rejoin"}, {"tableState", "SAVE_USER_POPUP_OPEN"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.sentCount("USER_GAME_REJOINED") > before; }, std::chrono::seconds(20), 0));
  s.world.run(1.0);
  EXPECT_EQ(s.world.board().cardObjectList.size(), 0u);
  // The label is "#" and the last eight characters of the table id, e.g. "#id-match" for
  // "table-solitaire-mid-match", so the header is filled although no board is built. An id shorter
  // than eight would make `substr` throw.
  EXPECT_EQ(s.world.text("Solitaire/MainGamePanel/TableText"), "#" + s.world.gm().tableId.substr(s.world.gm().tableId.size() - 8));

  s.ask({{"cmd", "popup"}, {"kind", "SHOW_POPUP_SOCKET_EVENT"}, {"title", "Save"}, {"message", "Keep your seat?"},
         {"button_text", json::array({{{"exit", "Keep"}}})}, {"button_methods", json::array({"Save_User"})}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.shown("Solitaire/Panels/ServerPopup"); }));
  EXPECT_EQ(s.world.text("Solitaire/Panels/ServerPopup/Content/HeadText"), "Save");
  EXPECT_EQ(s.world.text("Solitaire/Panels/ServerPopup/Content/ContentText"), "Keep your seat?");
  ASSERT_TRUE(s.world.driver.tap("Solitaire/Panels/ServerPopup/Content/YesButton"));
  ASSERT_TRUE(s.waitForCount("request", "SAVE_USER_POPUP", 1));
  const json request = s.events("request", "SAVE_USER_POPUP").front();
  // The "?" default keeps a record that lacks EVENT from passing as one whose EVENT is empty.
  EXPECT_EQ(request.value("EVENT", "?"), "") << "the record goes out with its EVENT empty";
  EXPECT_EQ(request["data"]["saveUser"], true);
  EXPECT_EQ(request["data"]["userId"], s.world.gm().myUserId);
  EXPECT_EQ(request["data"]["tableId"], s.world.gm().tableId);
  // The Save_User button must answer through SAVE_USER_POPUP alone, without a second request for
  // the single-user popup.
  EXPECT_EQ(s.count("request", "SINGLE_USER_POPUP"), 0u);
}

}  // namespace
}  // namespace Solitaire::testing
