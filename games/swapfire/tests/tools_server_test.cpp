// The tools on the scene against the scripted server, through the test driver: the hammer armed
// and disarmed on both sides (covers, prompt, marks, drags stopped by the opponent's hammer), a
// strike (one HAMMER however often the cell is tapped, the cell cleared a second after the answer),
// a reset during the strike's wait, hints (marks gone after 5 s or at the next swap, the button off
// at 0), a reshuffle (the same objects, the covers hidden at the end) and the play booster (five
// rockets on five targets, the group hidden after rocket 4, the removal at 0.9 s). After each the
// client's board is the server's.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "swapfire_game_manager.h"
#include "tools_server.h"

namespace Swapfire::testing {
namespace {

using tolvi::core::Object;

// Objects in the scene's tree the board belongs to.
std::size_t objectsInScene() {
  // Starts at the board and climbs to the topmost parent, so objects made beside the board are
  // counted as well as those under it.
  Object* root = &Swapfire_Board::Inst()->object();
  while (root->parent() != nullptr) root = root->parent();
  // A std::function, because the lambda calls itself and needs a name to capture; the capture by
  // reference is sound as it is called only within this function.
  std::function<std::size_t(Object*)> count = [&](Object* o) {
    std::size_t n = 1;
    for (Object* child : o->children()) n += count(child);
    return n;
  };
  return count(root);
}

// False both when the panel has no mark and when the mark or one of its parents is inactive.
bool hammerMark(Swapfire_PlayerController& p) { return p.hammerAnimationObject && p.hammerAnimationObject->activeInHierarchy(); }

TEST(SwapfireToolsServer, TheHammerArmsAndDisarmsOnBothSidesAndTheOpponentsHammerStopsDrags) {
  ToolsMatch m;
  m.openOnOwnTurn();
  Swapfire_Board& b = m.board();

  // The own hammer: armed, then disarmed by a second press.
  ASSERT_TRUE(m.askAndRead("PRE_HAMMER_CLICK", [&] { ASSERT_TRUE(m.tap(toolpath::kHammerButton)); }));
  // Read from the server's record of the request, so it checks what was sent as well as what the
  // client then shows.
  EXPECT_TRUE(m.server.events("request", "PRE_HAMMER_CLICK").back()["data"]["isHammerClick"].get<bool>());
  EXPECT_TRUE(b.isClickOnHammer);
  EXPECT_TRUE(m.coversShown());
  EXPECT_TRUE(m.promptShown());
  EXPECT_TRUE(hammerMark(*b.selfPlayer));
  EXPECT_FALSE(hammerMark(*b.opponentPlayer));
  EXPECT_FALSE(m.world.manager().isEventSend) << "no drags while a hammer is armed";
  // The inner ASSERT leaves just the lambda. A failed tap is recorded there, and the test itself
  // stops through the outer ASSERT when no request arrives.
  ASSERT_TRUE(m.askAndRead("PRE_HAMMER_CLICK", [&] { ASSERT_TRUE(m.tap(toolpath::kHammerButton)); }));
  EXPECT_FALSE(m.server.events("request", "PRE_HAMMER_CLICK").back()["data"]["isHammerClick"].get<bool>());
  EXPECT_FALSE(b.isClickOnHammer);
  EXPECT_FALSE(m.coversShown());
  EXPECT_FALSE(m.promptShown());
  EXPECT_FALSE(hammerMark(*b.selfPlayer));
  EXPECT_TRUE(m.world.manager().isEventSend);

  // The opponent's hammer, armed during the own turn: shown here, and a drag sends nothing.
  const Board before = m.clientBoard();
  // Counted before the command, so that readMore waits for the bot's answer and is not satisfied
  // by the two already read.
  std::size_t got = m.read("PRE_HAMMER_CLICK");
  ASSERT_TRUE(m.bot({{"tool", "arm"}}).value("ok", false));
  ASSERT_TRUE(m.readMore("PRE_HAMMER_CLICK", got));
  EXPECT_TRUE(m.coversShown());
  EXPECT_TRUE(m.promptShown());
  EXPECT_TRUE(hammerMark(*b.opponentPlayer));
  EXPECT_FALSE(hammerMark(*b.selfPlayer));
  EXPECT_FALSE(b.isClickOnHammer) << "the opponent's hammer is not armed here";
  // A swap that lines up, kept for later: it is refused now and accepted after the disarming,
  // which shows that the hammer stopped the drag and not the choice of cells.
  const Swap lining = swapsOf(before, true).at(0);
  m.drag(lining);
  // Gives a wrongly accepted drag time to send its MOVE and change the board before both are
  // checked.
  m.world.run(1.0);
  EXPECT_EQ(m.requests("MOVE"), 0u) << "the opponent's armed hammer stops drags";
  EXPECT_EQ(m.clientBoard(), before);

  got = m.read("PRE_HAMMER_CLICK");
  ASSERT_TRUE(m.bot({{"tool", "disarm"}}).value("ok", false));
  ASSERT_TRUE(m.readMore("PRE_HAMMER_CLICK", got));
  EXPECT_FALSE(m.coversShown());
  EXPECT_FALSE(hammerMark(*b.opponentPlayer));
  EXPECT_TRUE(m.world.manager().isEventSend);
  EXPECT_TRUE(m.move(lining).value("isValidMove", false)) << "the drag goes again once disarmed";
  ASSERT_TRUE(m.settle());
  m.same("after the move");
}

TEST(SwapfireToolsServer, OneStrikePerArmingClearsTheCellOneSecondAfterTheAnswer) {
  ToolsMatch m;
  m.openOnOwnTurn();
  Swapfire_Board& b = m.board();
  ASSERT_TRUE(m.askAndRead("PRE_HAMMER_CLICK", [&] { ASSERT_TRUE(m.tap(toolpath::kHammerButton)); }));
  // The piece's object is remembered to tell later whether the very same piece is still in the
  // cell, which a comparison of values could not do.
  Object* struck = &b.CellAt(4, 2)->GetMyPiece()->object();
  const int score = m.serverState()["points"][0].get<int>();

  // Tapped three times before the answer (held by the server): one HAMMER goes.
  m.server.command({{"cmd", "hold"}, {"timer", "toolAnswer"}});
  const std::size_t got = m.read("HAMMER");
  ASSERT_TRUE(m.tapCell(4, 2));
  // Waits until the first HAMMER has reached the server, so the further taps come after a request
  // that is already under way.
  ASSERT_TRUE(m.world.waitStill([&] { return m.requests("HAMMER") == 1; }));
  m.world.run(0.3);
  ASSERT_TRUE(m.tapCell(4, 2));
  m.world.run(0.3);
  // A different cell this time, so the limit is shown to hold for the arming as a whole and not
  // per cell.
  ASSERT_TRUE(m.tapCell(1, 5));
  m.world.run(0.3);
  EXPECT_EQ(m.requests("HAMMER"), 1u) << "one HAMMER per arming";
  EXPECT_TRUE(b.isClickOnHammer) << "armed until the answer";
  // The position is that of the first tap; the later tap on (1, 5) did not replace it.
  const json sent = m.server.events("request", "HAMMER").back()["data"]["hammerPosition"];
  EXPECT_EQ(sent, json({{"row", 4}, {"column", 2}}));
  ASSERT_TRUE(m.fire("toolAnswer"));
  // Reading the answer takes no game time, so the strike's 1 s is counted from here: 0.5, then
  // 0.9, then 1.05 s.
  ASSERT_TRUE(m.readMore("HAMMER", got));
  m.world.run(0.5);

  // The strike shows at once, the cell is cleared a second after the answer.
  EXPECT_FALSE(b.isClickOnHammer);
  EXPECT_FALSE(m.coversShown());
  EXPECT_FALSE(b.Removing());
  // The cell must hold a piece before the next line dereferences it.
  ASSERT_NE(b.CellAt(4, 2)->GetMyPiece(), nullptr);
  EXPECT_EQ(&b.CellAt(4, 2)->GetMyPiece()->object(), struck) << "half a second after the answer";
  m.world.run(0.4);
  EXPECT_FALSE(b.Removing()) << "0.9 s after the answer";
  m.world.run(0.15);
  EXPECT_TRUE(b.Removing()) << "the removal starts 1 s after the answer";
  ASSERT_TRUE(m.settleTools());
  m.same("after the strike");
  EXPECT_FALSE(m.interactable(toolpath::kHammerButton)) << "the hammer is used";
  // The panel's score is compared with the server's own state, and the next check makes sure that
  // the strike earned points, so equal but unchanged scores would not pass.
  EXPECT_EQ(Swapfire_Board::Inst()->selfPlayer->score, m.serverState()["points"][0].get<int>());
  EXPECT_GT(m.serverState()["points"][0].get<int>(), score);
  EXPECT_FALSE(hammerMark(*b.selfPlayer));

  // The turn goes on after the tool: the board opens for a drag.
  m.playsOn("the move after the strike");
}

TEST(SwapfireToolsServer, AResetDuringTheStrikesWaitLeavesTheBoardAsTheResetLeftIt) {
  ToolsMatch m;
  m.openOnOwnTurn();
  ASSERT_TRUE(m.askAndRead("PRE_HAMMER_CLICK", [&] { ASSERT_TRUE(m.tap(toolpath::kHammerButton)); }));
  ASSERT_TRUE(m.askAndRead("HAMMER", [&] { ASSERT_TRUE(m.tapCell(3, 3)); }));
  // Half way through the 1 s wait, with the removal and the panel update still pending.
  m.world.run(0.5);
  Swapfire_GameManager::ResetAllGameAction();
  // Taken after the reset, because the reset itself may change the board; what matters is that
  // nothing changes it afterwards.
  const Board emptied = m.clientBoard();
  const std::size_t removals = m.world.log.count("RemoveMatchingPieces");
  // Well past the 0.5 s that were left of the wait.
  m.world.run(2.0);
  EXPECT_EQ(m.world.log.count("RemoveMatchingPieces"), removals) << "the answer's removal was dropped with the reset";
  EXPECT_FALSE(m.board().Removing());
  EXPECT_EQ(m.clientBoard(), emptied) << "no piece of the answer's board came back";
  // The button is switched off in the same delayed step as the removal, so it still being on shows
  // that the whole step was dropped.
  EXPECT_TRUE(m.board().selfPlayer->hummerButton->interactable()) << "the panel was not updated from the answer";
}

TEST(SwapfireToolsServer, AHintMarksTwoCellsUntilFiveSecondsOrTheNextSwapAndTheButtonStopsAtNone) {
  ToolsMatch m({"--set", "hints=2"});
  m.openOnOwnTurn();
  Swapfire_Board& b = m.board();
  EXPECT_TRUE(m.interactable(toolpath::kHintButton));
  EXPECT_EQ(m.world.text(toolpath::kHintCount), "2");

  ASSERT_TRUE(m.askAndRead("HINTS", [&] { ASSERT_TRUE(m.tap(toolpath::kHintButton)); }));
  const json hint = m.server.events("sent", "HINTS").back()["message"]["data"];
  EXPECT_EQ(m.world.text(toolpath::kHintCount), "1");
  ASSERT_EQ(b.hintParticalList.size(), 2u);
  // The marks sit in the hinted cells.
  std::set<Object*> cells;
  // The cells come from the answer the server sent, so the marks are checked against the server's
  // hint and not against the client's reading of it.
  for (const json& cell : {hint["from"], hint["to"]}) cells.insert(&b.CellAt(cell[0].get<int>(), cell[1].get<int>())->object());
  for (const auto& mark : b.hintParticalList) {
    ASSERT_TRUE(mark);
    // Climbs from the mark until it meets one of the hinted cells. Running out of parents, a null,
    // means that the mark hangs somewhere else.
    Object* in = mark->parent();
    while (in != nullptr && cells.count(in) == 0) in = in->parent();
    EXPECT_NE(in, nullptr) << "a mark outside the hinted cells";
  }
  EXPECT_TRUE(m.interactable(toolpath::kHintButton));
  // 4.9 s and then 0.2 s more bracket the 5 s life of the marks.
  m.world.run(4.9);
  EXPECT_EQ(b.hintParticalList.size(), 2u);
  m.world.run(0.2);
  EXPECT_TRUE(b.hintParticalList.empty()) << "gone after 5 s";

  // The last hint: the button stops; its marks go with the next swap.
  ASSERT_TRUE(m.askAndRead("HINTS", [&] { ASSERT_TRUE(m.tap(toolpath::kHintButton)); }));
  EXPECT_EQ(m.world.text(toolpath::kHintCount), "0");
  EXPECT_FALSE(m.interactable(toolpath::kHintButton));
  ASSERT_EQ(b.hintParticalList.size(), 2u);
  const json last = m.server.events("sent", "HINTS").back()["message"]["data"];
  // Row and column of the first cell, then of the second, so the move made is the hinted one.
  const Swap hinted{last["from"][0].get<int>(), last["from"][1].get<int>(), last["to"][0].get<int>(), last["to"][1].get<int>()};
  // Far less than 5 s, so the marks disappearing below is the work of the swap and not of their
  // timer.
  m.world.run(1.0);
  EXPECT_TRUE(m.move(hinted).value("isValidMove", false)) << "the hinted swap lines up";
  // Checked before the board settles, as settling takes game time that could bring the 5 s closer.
  EXPECT_TRUE(b.hintParticalList.empty()) << "gone at the swap";
  ASSERT_TRUE(m.settle());
  m.same("the hinted move");
}

TEST(SwapfireToolsServer, AReshuffleRebuildsTheServersBoardFromTheSameObjectsAndHidesTheCoversAtTheEnd) {
  ToolsMatch m;
  m.openOnOwnTurn();
  Swapfire_Board& b = m.board();
  // The objects of the 49 pieces, as a set: a reshuffle may move a piece to another cell, so
  // identity is compared without regard to position.
  std::set<Object*> pieces;
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) pieces.insert(&b.CellAt(r, c)->GetMyPiece()->object());
  }
  // Taken before the tap. Together with the set of pieces it also catches additional objects that
  // are not in a cell.
  const std::size_t objects = objectsInScene();
  ASSERT_TRUE(m.askAndRead("RESHUFFLE", [&] { ASSERT_TRUE(m.tap(toolpath::kShuffleButton)); }));
  EXPECT_TRUE(m.coversShown());
  EXPECT_TRUE(m.shownObject(b.reShuffleBG));
  // Past the rebuild at 0.2 s, so the covers are seen to outlast it and to stay until the
  // gathering ends.
  m.world.run(0.3);
  EXPECT_TRUE(m.coversShown()) << "during the scatter";
  ASSERT_TRUE(m.world.waitFor([&] { return !m.shownObject(b.reShuffleBG); }, 1.0 / 60.0, std::chrono::seconds(10)));
  EXPECT_FALSE(m.coversShown()) << "hidden with the reshuffle cover at the end";
  // Lets further frames pass after the cover is gone before the boards are compared.
  m.world.run(0.5);
  m.same("after the reshuffle");
  std::set<Object*> after;
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) after.insert(&b.CellAt(r, c)->GetMyPiece()->object());
  }
  EXPECT_EQ(after, pieces) << "the rebuild reuses every piece";
  EXPECT_EQ(objectsInScene(), objects) << "no object made";
  EXPECT_FALSE(m.interactable(toolpath::kShuffleButton));
  m.playsOn("the move after the reshuffle");
}

TEST(SwapfireToolsServer, ThePlayBoosterFlysFiveRocketsToFiveTargetsAndRemovesThemAtNineTenths) {
  ToolsMatch m;
  m.openOnOwnTurn();
  Swapfire_Board& b = m.board();
  // Charged: the next answer tells the panel, which then offers the booster.
  m.server.command({{"cmd", "charge"}, {"client", 10}});
  // The charge is so far known to the server alone. The move below brings an answer that carries
  // it, and the button is expected once the own turn is open again.
  EXPECT_FALSE(m.world.shown(toolpath::kBoosterButton));
  EXPECT_TRUE(m.move(swapsOf(m.clientBoard(), true).at(0)).value("isValidMove", false));
  ASSERT_TRUE(m.settle());
  ASSERT_TRUE(m.fire("turnGap"));
  ASSERT_TRUE(m.ownTurnOpen());
  ASSERT_TRUE(m.world.shown(toolpath::kBoosterButton));

  ASSERT_TRUE(m.askAndRead("BOOSTER_ACTIVATES", [&] { ASSERT_TRUE(m.tap(toolpath::kBoosterButton)); }));
  const json answer = m.server.events("sent", "BOOSTER_ACTIVATES").back()["message"]["data"];
  EXPECT_TRUE(m.coversShown());
  EXPECT_TRUE(m.shownObject(b.rocketBoosterAnimationObject));
  EXPECT_EQ(b.RocketsFlying(), 5);
  // Guards the loop below, which indexes the five routes.
  ASSERT_EQ(b.rocket.size(), 5u);
  // Each rocket's route ends at its own target's piece.
  std::set<Object*> targets;
  for (int n = 0; n < 5; ++n) {
    const json& cell = answer["validPiecesArray"][n];
    // The target is looked up at once, before the removal at 0.9 s takes the piece out of its
    // cell.
    auto* target = b.CellAt(cell[0].get<int>(), cell[1].get<int>())->GetMyPiece();
    ASSERT_NE(target, nullptr);
    ASSERT_FALSE(b.waypoints[n].empty());
    EXPECT_EQ(&b.waypoints[n].back()->object(), &target->object()) << "rocket " << n;
    targets.insert(&target->object());
  }
  // Five different objects, so no two rockets share a target.
  EXPECT_EQ(targets.size(), 5u);
  // The clock stands at 0.85 s here, then 0.95 s with the removal begun, then 1.15 s with the
  // rockets landed.
  m.world.run(0.85);
  EXPECT_FALSE(b.Removing()) << "0.85 s after the answer";
  m.world.run(0.1);
  EXPECT_TRUE(b.Removing()) << "the removal at 0.9 s";
  m.world.run(0.2);
  EXPECT_EQ(b.RocketsFlying(), 0);
  EXPECT_FALSE(m.shownObject(b.rocketBoosterAnimationObject)) << "hidden after rocket 4";
  EXPECT_TRUE(m.world.log.contains("enter No 4"));
  // Unlike the reshuffle, which takes its covers down itself, the booster leaves them to the next
  // turn start, checked at the end of this test.
  EXPECT_TRUE(m.coversShown()) << "the covers stay until the next turn start";
  ASSERT_TRUE(m.settleTools());
  m.same("after the booster");
  EXPECT_FALSE(m.world.shown(toolpath::kBoosterButton)) << "spent";
  ASSERT_TRUE(m.turnGoesOn());
  EXPECT_FALSE(m.coversShown()) << "hidden by the turn start";
}

TEST(SwapfireToolsServer, ARejoinAfterTheToolsShowsThemUsedAsTheServersSeatsSay) {
  // One hint in all, so a single use brings the count to 0 and the rejoin has to show the button
  // off.
  ToolsMatch m({"--set", "hints=1"});
  m.openOnOwnTurn();
  Swapfire_Board& b = m.board();
  ASSERT_TRUE(m.askAndRead("HINTS", [&] { ASSERT_TRUE(m.tap(toolpath::kHintButton)); }));
  ASSERT_TRUE(m.askAndRead("PRE_HAMMER_CLICK", [&] { ASSERT_TRUE(m.tap(toolpath::kHammerButton)); }));
  ASSERT_TRUE(m.askAndRead("HAMMER", [&] { ASSERT_TRUE(m.tapCell(2, 2)); }));
  // Past the strike's 1 s wait, so its removal has begun and settleTools has something to wait for
  // before the reshuffle is asked.
  m.world.run(1.2);
  ASSERT_TRUE(m.settleTools());
  ASSERT_TRUE(m.askAndRead("RESHUFFLE", [&] { ASSERT_TRUE(m.tap(toolpath::kShuffleButton)); }));
  ASSERT_TRUE(m.world.waitFor([&] { return !m.shownObject(b.reShuffleBG); }));

  // A drop, the watchdog's reconnect and the snapshot's seats.
  const std::size_t signUps = m.read("SIGNUP");
  m.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(m.world.waitStill([&] { return m.world.connection().socketState == SocketState::Disconnect; }));
  // Game time has to pass here, as the reconnect comes from the watchdog; the wait for the drop
  // above left the clock still.
  m.world.run(3.1);
  ASSERT_TRUE(m.world.waitFor([&] { return m.read("SIGNUP") > signUps; }));
  // The snapshot as the server acknowledged it. Its seat is checked first, so a wrong display
  // below can be told from a wrong snapshot.
  const json own = m.server.events("ack", "SIGNUP").back()["answer"]["data"]["GAME_TABLE_INFO"]["seats"][0];
  ASSERT_EQ(own["userId"], kUserId);
  EXPECT_EQ(own["hintsCount"], 0);
  EXPECT_TRUE(own["isUseHammer"].get<bool>() && own["isUseReshuffle"].get<bool>());
  m.world.run(0.3);
  EXPECT_FALSE(m.interactable(toolpath::kHammerButton));
  EXPECT_FALSE(m.interactable(toolpath::kShuffleButton));
  EXPECT_FALSE(m.interactable(toolpath::kHintButton));
  EXPECT_EQ(m.world.text(toolpath::kHintCount), "0");
  // The used flags of the own seat must not spill over to the other panel.
  EXPECT_TRUE(m.interactable("Swapfire/Game/OpponentPanelTools/HammerButton")) << "the opponent's tools are its own";
  m.same("the rejoin's board");
}

}  // namespace
}  // namespace Swapfire::testing
