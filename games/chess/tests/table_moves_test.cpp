// Moves on the whole table against the scripted server: taps out of turn, the targets of a MOVE
// reply, castles both ways (the own and the opponent's) and their one commit, promotion as white
// and as black, the check mark, and captures with their counters.
#include <gtest/gtest.h>

#include "chess_kill_player_team_color_name.h"
#include "chess_promotion_player.h"
#include "scripted_table.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic::testing {
namespace {

// Signed up and at the own first turn (white moves first; as black, after the bot's first move).
void toOwnTurn(TableWorld& w, OwnSide& own) {
  ASSERT_TRUE(w.waitFor([&] { return own.ownTurn() && w.gm().gamePanel && !w.gm().gameStartPanel->shown(); },
                        std::chrono::seconds(20), 1.0 / 60.0));
  w.run(0.7);  // the turn announcement
}

TEST(ChessMoves, ATapOutOfTurnSendsMoveAndShowsTheTooltip) {
  ScriptedServer server({"--set", "colour=black,holdBot=true"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  ASSERT_TRUE(w.waitFor([&] { return !w.gm().rejoinCurrentTurn.empty(); }, std::chrono::seconds(20), 1.0 / 60.0));
  w.run(1.0);
  ASSERT_NE(w.gm().rejoinCurrentTurn, w.gm().selfUserId);
  const std::vector<PositionXY> targets = own.select(4, 6);
  EXPECT_TRUE(targets.empty()) << "the server marks nothing out of turn";
  EXPECT_EQ(server.requests("MOVE").back()["data"]["position"], json({{"x", 4}, {"y", 6}}));
  EXPECT_FALSE(w.pieceOn(4, 6)->outline()->object().activeSelf()) << "no outline out of turn";
  const auto tipScale = [&] { return w.gm().noTurnToolTip->transform().localScale().x; };
  w.run(0.45);
  EXPECT_NEAR(tipScale(), 0.75, 0.1);  // growing over 1 s (out-quad)
  w.run(0.45);
  EXPECT_GT(tipScale(), 0.99);
  w.run(0.6);
  EXPECT_NEAR(tipScale(), 0.0, 0.001);  // shrunk over 0.5 s
}

TEST(ChessMoves, OnlyTargetsTakeATapAndAPieceOnATargetPassesItToTheSquare) {
  ScriptedServer server({"--set", "colour=white,position=promotion,holdBot=true"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  toOwnTurn(w, own);
  const std::vector<PositionXY> targets = own.select(1, 6);
  ASSERT_EQ(targets.size(), 2u);
  for (int i = 0; i < 64; ++i) {
    ChessBoxProperties* box = w.gm().boardBoxControllers[static_cast<std::size_t>(i)];
    const bool target = box->isGreen;
    EXPECT_EQ(box->image()->touchTarget(), target) << i;
    EXPECT_EQ(box->selectedObj->activeSelf(), target) << i;
  }
  // The black bishop on c8 stands on a target: a tap on it reaches the square.
  EXPECT_FALSE(w.pieceOn(2, 7)->image()->touchTarget());
  EXPECT_TRUE(w.pieceOn(1, 6)->outline()->object().activeSelf());
  EXPECT_EQ(w.driver.hitAt(*w.driver.centreOf(w.pieceOn(2, 7)->object().path()))->path(),
            w.gm().squareAt(2, 7)->chessBoxImage->object().path());
}

TEST(ChessMoves, AnOwnCastleSlidesBothPiecesAndCommitsOnce) {
  ScriptedServer server({"--set", "colour=white,position=castle,botMoves=e8c8"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  toOwnTurn(w, own);
  const std::vector<PositionXY> targets = own.select(4, 0);
  ASSERT_TRUE(std::find(targets.begin(), targets.end(), PositionXY{6, 0}) != targets.end());
  ASSERT_TRUE(w.tapSquare(6, 0));
  ASSERT_TRUE(w.waitFor([&] { return own.received("CHECK_MOVE") == 1; }));
  w.run(0.45);
  EXPECT_EQ(server.requestCount("ACTION"), 0u) << "the commit waits 0.5 s";
  w.run(0.1);
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("ACTION") == 1; }));
  const json action = server.requests("ACTION")[0]["data"];
  EXPECT_EQ(action["last_position"], json({{"x", 7}, {"y", 0}}));
  EXPECT_EQ(action["new_position"], json({{"x", 5}, {"y", 0}}));
  EXPECT_EQ(action["piecetype"], Rook);
  EXPECT_EQ(action["newCastle"], server.sent("CHECK_MOVE")[0]["message"]["data"]["castlePostion"]);
  ASSERT_EQ(action["lastCastle"].size(), 1u);
  EXPECT_EQ(action["lastCastle"][0]["x"], 7);
  EXPECT_EQ(action["lastCastle"][0]["y"], 0);
  EXPECT_EQ(w.pieceOn(6, 0), w.piece(kWhite, King, 0));
  EXPECT_EQ(w.pieceOn(5, 0), w.piece(kWhite, Rook, 1));
  // The bot castles long: both of its pieces slide, and its rook's square joins the records.
  ASSERT_TRUE(w.waitFor([&] { return own.received("CHECK_MOVE") == 2; }));
  w.run(0.6);
  EXPECT_EQ(w.pieceOn(2, 7), w.piece(kBlack, King, 0));
  EXPECT_EQ(w.pieceOn(3, 7), w.piece(kBlack, Rook, 0));
  ASSERT_EQ(w.gm().lastCastles.size(), 2u);
  EXPECT_EQ(w.gm().lastCastles[1].x, 0);
  EXPECT_EQ(server.requestCount("ACTION"), 1u);
}

TEST(ChessMoves, AfterTheOpponentsCastleTheOwnCastleCarriesItsRecordFirst) {
  ScriptedServer server({"--set", "colour=black,position=castle,botMoves=e1g1"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  toOwnTurn(w, own);
  own.select(4, 7);
  ASSERT_TRUE(w.tapSquare(2, 7));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("ACTION") == 1; }, std::chrono::seconds(10), 1.0 / 60.0));
  const json action = server.requests("ACTION")[0]["data"];
  ASSERT_EQ(action["lastCastle"].size(), 2u);
  EXPECT_EQ(action["lastCastle"][0]["x"], 7);
  EXPECT_EQ(action["lastCastle"][0]["y"], 0);
  EXPECT_EQ(action["lastCastle"][1]["x"], 0);
  EXPECT_EQ(action["lastCastle"][1]["y"], 7);
  EXPECT_EQ(action["new_position"], json({{"x", 3}, {"y", 7}}));
}

struct PromotionCase {
  const char* colour;
  const char* position;
  const char* botMoves;
  PositionXY from, to;
  bool left;
};

TEST(ChessMoves, PromotionOffersTheChoicesOnTheSideOfThePieceAndSwapsItOnBothSides) {
  // The same column (c) opens the left popup for white and the right one for black.
  const PromotionCase cases[] = {{"white", "promotion", "h7h6", {1, 6}, {2, 7}, true},
                                 {"black", "promotion-black", "h2h3", {1, 1}, {2, 0}, false}};
  for (const PromotionCase& c : cases) {
    SCOPED_TRACE(c.colour);
    ScriptedServer server({"--set", std::string("colour=") + c.colour + ",position=" + c.position + ",botMoves=" + c.botMoves});
    TableWorld w(server.port());
    w.load();
    OwnSide own(w, server);
    toOwnTurn(w, own);
    ChessPlayerController* pawn = w.pieceOn(c.from.x, c.from.y);
    ASSERT_TRUE(pawn != nullptr);
    own.move(c.from.x, c.from.y, c.to.x, c.to.y);
    ASSERT_TRUE(w.waitFor([&] { return w.gm().promotionPanel->shown(); }));
    tolvi::core::Object* popup = w.gm().promotionPanel->promotionPopUp.get();
    EXPECT_EQ(popup->parent(), &w.gm().squareAt(c.to.x, c.to.y)->object());
    EXPECT_EQ(tolvi::ui::rectOf(popup)->pivot(), c.left ? (tolvi::ui::Vec2{0.12f, 1.2f}) : (tolvi::ui::Vec2{0.87f, 1.2f}));
    EXPECT_EQ(popup->getComponent<tolvi::ui::Image>()->sprite(), c.left ? w.gm().promotionLeft : w.gm().promotionRight);
    // The rook, the second choice.
    ASSERT_TRUE(w.driver.tap(popup->path() + "/Choice1"));
    ASSERT_TRUE(w.waitFor([&] { return server.requestCount("EXCHANGE") == 1; }));
    const json exchange = server.requests("EXCHANGE")[0]["data"];
    EXPECT_FALSE(server.requests("EXCHANGE")[0].contains("problems"));
    EXPECT_EQ(exchange["new_position"]["piecetype"], Rook);
    EXPECT_EQ(exchange["last_position"], server.sent("EXCHANGE")[0]["message"]["data"]["last_position"]);
    EXPECT_EQ(pawn->pieceType, Rook);
    EXPECT_EQ(pawn->image()->sprite(), w.gm().pieceSprite(pawn->teamColor, Rook));
    EXPECT_FALSE(w.gm().promotionPanel->shown());
    // The next turn carries the promotion for both sides.
    ASSERT_TRUE(w.waitFor([&] { return w.log.contains("\"isExchange\":true,\"cheakposition\""); }));
    w.frame();
    EXPECT_EQ(pawn->pieceType, Rook);
    EXPECT_EQ(pawn->pieceId, exchange["new_position"]["PieceID"].get<int>());
  }
}

TEST(ChessMoves, ACheckMarksTheKingInRedUntilTheNextSlide) {
  ScriptedServer server({"--set", "colour=white,botMoves=f7f6/g7g5"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  toOwnTurn(w, own);
  own.move(4, 1, 4, 3);
  ASSERT_TRUE(own.ownTurnNumber(3));
  server.command({{"cmd", "set"}, {"holdBot", true}}, w);
  own.move(3, 0, 7, 4);  // the queen to h5: check
  ASSERT_TRUE(w.waitFor([&] { return !own.ownTurn() && own.received("TURN_INFO") >= 4; }, std::chrono::seconds(10), 1.0 / 60.0));
  w.frame();
  ChessBoxProperties* king = w.gm().squareAt(4, 7);
  ASSERT_TRUE(king->yellowObj->activeSelf());
  EXPECT_EQ(king->yellowObj->getComponent<tolvi::ui::Image>()->sprite(), w.gm().redImage);
  EXPECT_EQ(tolvi::ui::rectOf(king->yellowObj.get())->sizeDelta(), (tolvi::ui::Vec2{105, 105}));
  // The bot's answer slides a piece: the mark goes, with its yellow picture back.
  server.command({{"cmd", "bot"}}, w);
  ASSERT_TRUE(w.waitFor([&] { return own.received("CHECK_MOVE") >= 4; }, std::chrono::seconds(10), 1.0 / 60.0));
  EXPECT_EQ(king->yellowObj->getComponent<tolvi::ui::Image>()->sprite(), w.gm().yellowSprite);
}

TEST(ChessMoves, ACaptureTakesThePieceOffTheBoardAndCountsIt) {
  ScriptedServer server({"--set", "colour=white,botMoves=d7d5"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  toOwnTurn(w, own);
  own.move(4, 1, 4, 3);
  ASSERT_TRUE(own.ownTurnNumber(3));
  ChessPlayerController* victim = w.pieceOn(3, 4);
  ASSERT_TRUE(victim != nullptr);
  server.command({{"cmd", "set"}, {"holdBot", true}}, w);  // the bot's next slide would clear the highlight
  own.move(4, 3, 3, 4);
  EXPECT_EQ(w.gm().killAllPlayer, std::vector<ChessPlayerController*>{victim});
  EXPECT_EQ(victim->object().parent(), w.gm().killPlayerParent.get());
  EXPECT_FALSE(victim->object().activeSelf());
  EXPECT_EQ(w.gm().whiteKillTexts[0]->text(), "X1") << "the white player's row counts the black pawn";
  bool highlighted = false;
  for (KillPlayerTeamColorName* glow : w.gm().killPlayerTeamColorNames) {
    if (glow->object().activeSelf()) highlighted = glow->teamColor == kBlack && glow->pieceType == Pawn;
  }
  EXPECT_TRUE(highlighted);
  // Quick mode: the capture's points pop up on the square and go after 0.8 s.
  EXPECT_TRUE(w.gm().scoreObj);
}

}  // namespace
}  // namespace Quick_Classic::testing


