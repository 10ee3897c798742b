// The rebuild of a running game from the server's snapshot: after a drop, as black however many
// snapshots come, during the start countdown, after a promotion, and the marks and clocks of a
// snapshot fed to the table.
#include <gtest/gtest.h>

#include <cmath>

#include "chess_board_box_controller.h"
#include "chess_preloader_panel.h"
#include "chess_promotion_panel.h"
#include "chess_sound_controller.h"
#include "scripted_table.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic::testing {
namespace {

// Brings the table to the point where the own side may move. The wait steps the clocks by 1/60 s a
// frame, since waitFor's default step of 0 would leave them standing. A failed ASSERT leaves only
// this helper, and the calling test goes on after it.
void toOwnTurnAfterRejoin(TableWorld& w, OwnSide& own) {
  ASSERT_TRUE(w.waitFor([&] { return own.ownTurn() && !w.gm().gameStartPanel->shown(); }, std::chrono::seconds(20), 1.0 / 60.0));
  w.run(0.7);
}

// Every piece of the server's board stands on its square, and the captured ones are held off it.
void expectBoardOfServer(TableWorld& w, const json& state) {
  for (const json& entry : state["board"]) {
    SCOPED_TRACE(entry.dump());
    ChessPlayerController* piece = w.pieceOn(entry["x"], entry["y"]);
    // A null piece ends the whole helper, because the checks below dereference it.
    ASSERT_TRUE(piece != nullptr);
    EXPECT_EQ(piece->uniqueId, entry["uniqueId"].get<int>());
    EXPECT_EQ(piece->pieceType, entry["piecetype"].get<int>());
    EXPECT_EQ(piece->pieceId, entry["PieceID"].get<int>());
    EXPECT_EQ(piece->image()->sprite(), w.gm().pieceSprite(piece->teamColor, piece->pieceType));
  }
  // The captured pieces are compared by number only, so one entered twice by a rebuild would show
  // here.
  EXPECT_EQ(w.gm().killAllPlayer.size(), state["captured"].size());
  for (ChessPlayerController* captured : w.gm().killAllPlayer) {
    EXPECT_EQ(captured->object().parent(), w.gm().killPlayerParent.get());
    EXPECT_FALSE(captured->object().activeSelf());
  }
}

// Folds an angle so that equal turns compare equal: -180 becomes 180, and 540 becomes 900 and then
// 180. The added 360 keeps fmod's result from being negative for angles down to -360.
float zTurn(const tolvi::core::Transform& t) {
  const float z = t.localEulerAngles().z;
  return std::fmod(z + 360.0f, 360.0f);
}

TEST(ChessRejoin, ADroppedConnectionRejoinsTheRunningGame) {
  ScriptedServer server({"--set", "colour=white,botMoves=d7d5"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  toOwnTurnAfterRejoin(w, own);
  own.move(4, 1, 4, 3);
  // Turn 1 was the own e2-e4 and turn 2 the scripted d7-d5, so the own side moves again on turn 3.
  ASSERT_TRUE(own.ownTurnNumber(3));
  // Set before the capture, so that the bot cannot answer it: the connection then drops during
  // turn 4, with the bot to move.
  server.command({{"cmd", "set"}, {"holdBot", true}}, w);
  own.move(4, 3, 3, 4);  // takes the pawn on d5
  ASSERT_TRUE(w.waitFor([&] { return own.received("TURN_INFO") == 4; }, std::chrono::seconds(10), 1.0 / 60.0));
  w.run(0.6);

  server.command({{"cmd", "drop"}}, w);
  ASSERT_TRUE(w.waitFor([&] { return own.received("RE_JOIN") == 1; }, std::chrono::seconds(20), 1.0 / 60.0));
  w.frame();
  const json state = server.state(w);
  expectBoardOfServer(w, state);
  EXPECT_EQ(w.gm().whiteKillTexts[0]->text(), "X1");
  EXPECT_FALSE(w.gm().preloaderPanel->shown());
  // The drop fell in the held turn 4, so the snapshot must name the bot and not the own player.
  EXPECT_EQ(w.gm().rejoinCurrentTurn, "bot-kabir");
  // The last move's squares are marked; the own pieces take taps again.
  const json last = server.sent("RE_JOIN").back()["message"]["data"]["tablegamePlay"];
  EXPECT_TRUE(w.gm().squareAt(last["lastAction"]["x"], last["lastAction"]["y"])->yellowObj->activeSelf());
  // It is the bot's turn at this point, so the touch target follows the side of a piece and not
  // whose turn it is.
  EXPECT_TRUE(w.pieceOn(3, 4)->image()->touchTarget());
  EXPECT_FALSE(w.pieceOn(3, 7)->image()->touchTarget());
  // And the game goes on.
  server.command({{"cmd", "bot"}}, w);
  // The bot's released move ends turn 4, and turn 5 arriving over the new connection shows that
  // play really resumed.
  ASSERT_TRUE(own.ownTurnNumber(5));
  EXPECT_TRUE(own.playAnyMove());
}

TEST(ChessRejoin, AsBlackTheBoardTurnsOnceHoweverManySnapshotsCome) {
  ScriptedServer server({"--set", "colour=black,holdTurns=true"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  toOwnTurnAfterRejoin(w, own);
  for (int i = 0; i < 3; ++i) {
    server.command({{"cmd", "rejoin"}}, w);
    // Each snapshot is awaited before the next is asked for, so the table rebuilds three times one
    // after another. The count is cumulative, hence i + 1.
    ASSERT_TRUE(w.waitFor([&] { return own.received("RE_JOIN") == static_cast<std::size_t>(i + 1); }));
    w.frame();
  }
  tolvi::core::Object& board = w.gm().boardBoxController->object();
  // A rebuild that added a half turn to the one already made would fail: one at the start and
  // three more give 720 degrees, which folds to 0.
  EXPECT_NEAR(zTurn(board.transform()), 180, 0.01);
  // The board's children carry a half turn of their own against the board's: 180 + 180 = 360,
  // which is what leaves their contents upright on the screen.
  for (int i = 0; i < 64; ++i) EXPECT_NEAR(zTurn(board.child(i)->transform()), 180, 0.01) << i;
  // The square x 0, y 0 lies at the top right of the screen, its pieces upright.
  const auto corner = w.driver.state(w.squarePath(0, 0))->screenRect;
  ASSERT_TRUE(corner.has_value());
  EXPECT_GT(corner->center().x, 900);
  EXPECT_GT(corner->center().y, 1300);
  // Here the angle is the world one, with the turns of all parents in it, while zTurn reads the
  // local one.
  EXPECT_NEAR(std::fmod(w.pieceOn(0, 0)->transform().eulerAngles().z + 360.0f, 360.0f), 0, 0.01);
  // Square numbers do not turn with the board: black's king pawn is still at x 4, y 6.
  EXPECT_TRUE(w.pieceOn(4, 6)->image()->touchTarget());
  // The white king has not moved yet, whatever the bot's first move was.
  EXPECT_FALSE(w.pieceOn(4, 0)->image()->touchTarget());
}

TEST(ChessRejoin, ASnapshotDuringTheStartCountdownShowsTheRestOfIt) {
  ScriptedServer server({"--set", "colour=white,holdStart=true", "--timer", "startCountdown=3000"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  ASSERT_TRUE(w.waitFor([&] { return own.received("GAME_START") == 1; }));
  w.run(1.0);
  // No rejoin command is sent here: going to the background and back is what brings the snapshot.
  w.engine.background();
  w.frame();
  w.engine.foreground();
  w.frame();
  ASSERT_TRUE(w.waitFor([&] { return own.received("RE_JOIN") == 1; }));
  w.frame();
  const json snapshot = server.sent("RE_JOIN").back()["message"]["data"];
  // The remaining time is read from the snapshot and not fixed, so the checks below hold whatever
  // the server has left.
  const int left = snapshot["RemainingTime"]["GameStartTimer"];
  EXPECT_GE(left, 1);
  EXPECT_TRUE(w.gm().gameStartPanel->shown());
  w.run(0.2);
  EXPECT_EQ(w.gm().gameStartPanel->timerText->text(), std::to_string(left));
  // Together with the 0.2 s above this makes left - 0.15 s. With 2 left, the panel must be gone
  // after 0.2 + 1.65 = 1.85 s, a little before the full time is up.
  w.run(static_cast<double>(left) - 0.4 + 0.05);
  EXPECT_FALSE(w.gm().gameStartPanel->shown());
  EXPECT_EQ(w.text("Chess/Panels/TurnPanel/PopUp/Text"), "Your turn");
  // The server was told to hold the start, so the first turn comes only after this command.
  server.command({{"cmd", "start"}}, w);
  ASSERT_TRUE(w.waitFor([&] { return own.ownTurn(); }));
}

TEST(ChessRejoin, AfterAPromotionEveryPieceIsFound) {
  ScriptedServer server({"--set", "colour=white,position=promotion,botMoves=h7h6,holdTurns=true"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  toOwnTurnAfterRejoin(w, own);
  own.move(1, 6, 2, 7);  // b7 takes c8 and promotes
  ASSERT_TRUE(w.waitFor([&] { return w.gm().promotionPanel->shown(); }));
  ASSERT_TRUE(w.driver.tap(w.gm().promotionPanel->promotionPopUp->path() + "/Choice0"));
  // Turn 1 is the promotion, turn 2 the bot's h7h6 and turn 3 the own side's again. The snapshot
  // is asked for only then, so it holds the new queen and the bot's reply.
  ASSERT_TRUE(w.waitFor([&] { return own.received("TURN_INFO") >= 3 && own.ownTurn(); }, std::chrono::seconds(10), 1.0 / 60.0));
  server.command({{"cmd", "rejoin"}}, w);
  ASSERT_TRUE(w.waitFor([&] { return own.received("RE_JOIN") == 1; }));
  w.frame();
  const json state = server.state(w);
  expectBoardOfServer(w, state);
  ChessPlayerController* queen = w.pieceOn(2, 7);
  ASSERT_TRUE(queen != nullptr);
  // The promoted pawn keeps its uniqueId and pieceId; the type and, with it, the picture are what
  // change. A rebuild has to find it by an identity that outlives the promotion.
  EXPECT_EQ(queen->uniqueId, 9);
  EXPECT_EQ(queen->pieceType, Queen);
  EXPECT_EQ(queen->pieceId, 1);
  // The reset after it gives the pawn back.
  w.gm().ResetGame();
  // The pointer taken before the reset is used on purpose: the same object must turn back into a
  // pawn and stand on b2, its square in the starting position.
  EXPECT_EQ(queen->pieceType, Pawn);
  EXPECT_EQ(queen->pieceId, 1);
  EXPECT_EQ(queen->image()->sprite(), w.gm().pieceSprite(kWhite, Pawn));
  EXPECT_EQ(w.pieceOn(1, 1), queen);
}

// A snapshot fed to the table: the check mark follows "kingCheck", the classic clocks read from it.
TEST(ChessRejoin, TheSnapshotsCheckMarkFollowsKingCheckAndItsClocksShow) {
  TableWorld w;
  // No server takes part: the connection opens nothing by itself, and each message goes straight
  // to the receiver through receive().
  w.load(false);
  w.receive(signUp(kUserId, "classic", "t-1"));
  // False comes first, so the second snapshot has to add the mark to a table already built from
  // the first.
  for (bool check : {false, true}) {
    SCOPED_TRACE(check);
    json board = startBoard();
    w.receive(message("RE_JOIN",
                      {{"playerGamePlay", {{"userId", kUserId}, {"mode", "classic"}}},
                       {"tablegamePlay",
                        {{"_id", "64f0000000000000000000ab"},
                         {"playerList", json::array({player(kUserId, "Asha", "WHITE", 0), player("bot", "Kabir", "BLACK", 1)})},
                         {"currentTurn", kUserId},
                         {"board", board},
                         {"kingCheck", check},
                         {"cheakposition", piece(0, 5, 0, 4, 0)},
                         {"lastAction", {{"x", 4}, {"y", 1}}},
                         {"newAction", {{"x", 4}, {"y", 3}}}}},
                       {"RemainingTime",
                        {{"currentTurn", kUserId}, {"currentUserColor", "WHITE"}, {"currentUserTime", 20}, {"selfGlobalTime", 120},
                         {"opponentGlobalTime", 90}}}}));
    w.frame();
    ChessBoxProperties* king = w.gm().squareAt(4, 0);
    // Both snapshots carry the same "cheakposition", so the flag alone decides. The king's square
    // is in neither "lastAction" nor "newAction", so a move mark cannot be mistaken for the check
    // mark.
    EXPECT_EQ(king->yellowObj->activeSelf(), check);
    // Check and last move share one mark object and differ in its sprite, so being active is not
    // enough to tell them apart.
    EXPECT_EQ(king->yellowObj->getComponent<tolvi::ui::Image>()->sprite() == w.gm().redImage, check);
    EXPECT_TRUE(w.gm().squareAt(4, 3)->yellowObj->activeSelf());
    // 90 seconds are one minute and 30 seconds.
    EXPECT_EQ(w.text("Chess/GamePanel/Opponent/Clock/Time"), "1:30");
    // The table number is the last eight characters of "_id" behind a hash sign.
    EXPECT_EQ(w.gm().tableIdText->text(), "#000000ab");
  }
  // The running clock of the own turn counts from 120: "02:00", then "01:59".
  w.run(1.2);
  // Running 1.2 s passes the first whole second with 0.2 s to spare and stays well short of the
  // second.
  EXPECT_EQ(w.text("Chess/GamePanel/Self/Clock/Time"), "01:59");
}

}  // namespace
}  // namespace Quick_Classic::testing
