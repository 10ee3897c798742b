// Hostile server messages fed to the whole table: the kit's hostile table over the real socket in
// the middle of a game, and the game's own bad records (squares off the board, pieces nobody
// has, more promotion choices than pictures, fields of the wrong type). Each is logged, nothing
// crashes, the board stays as it was and the game plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "chess_messages.h"
#include "chess_promotion_panel.h"
#include "chess_promotion_player.h"
#include "scripted_table.h"
#include "table_world.h"
#include "tolvi/testkit/frames.h"

namespace Quick_Classic::testing {
namespace {

using Placed = std::tuple<int, int, int, int, int, int, bool>;

// Every piece: identity, square and whether it stands on the board.
std::vector<Placed> boardOf(TableWorld& w) {
  // Each tuple starts with the unique id, so a piece that changes type, id or square differs from
  // its own earlier entry when two snapshots are compared.
  std::vector<Placed> out;
  for (ChessPlayerController* p : w.gm().allPlayer) {
    out.emplace_back(p->uniqueId, p->teamColor, p->pieceType, p->pieceId, p->playerPositionXY.x, p->playerPositionXY.y,
                     p->square() != nullptr);
  }
  // Sorting makes the comparison independent of the order in which the table keeps its pieces.
  std::sort(out.begin(), out.end());
  return out;
}

// One game is played up to the own second turn, flooded with bad messages there, compared with a
// snapshot and then finished, so both the state at once and the later play are checked.
TEST(ChessHostile, TheServersHostileTableLeavesTheConnectionAndTheGame) {
  ScriptedServer server({"--set", "moves=3,colour=white"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  ASSERT_TRUE(own.playUntil([&] { return server.requestCount("CHECK_MOVE") >= 1; }));
  // Turns of both sides count: 1 is the own opening, 2 the bot's answer, 3 the own second turn.
  ASSERT_TRUE(own.ownTurnNumber(3));
  // Time for the last move to settle, so that the snapshot is not taken halfway through it.
  w.run(0.6);
  const auto before = boardOf(w);

  // The server itself sends its table of bad messages, all but the entry named in the skip list,
  // and answers with what it sent.
  const json answer = server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}}, w);
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  const std::size_t sent = answer["sent"].size();
  // Without a minimum, an empty or nearly empty table would let the test pass without proving
  // anything.
  ASSERT_GT(sent, 10u);
  // A last message after them; the clocks stand until it is read.
  const json marker = {{"en", "AFTER_THE_HOSTILE_TABLE"}, {"data", json::object()}};
  // Messages on one connection arrive in order, so once the marker's name is in the log, the
  // hostile ones sent before it have been read too.
  ASSERT_TRUE(server.command({{"cmd", "push"}, {"event", "CHECK_MOVE"}, {"message", marker}}, w).value("ok", false));
  // The step of 0 keeps game time still while messages are read, so a change on the board can only
  // come from them and not from a running timer.
  ASSERT_TRUE(tolvi::testkit::runUntil(w.engine, [&] { return w.log.contains("AFTER_THE_HOSTILE_TABLE"); },
                                       std::chrono::seconds(30), 0));
  EXPECT_EQ(boardOf(w), before);

  ASSERT_TRUE(own.playUntil([&] { return !server.sent("WINNING").empty(); }));
  // A dropped and reopened connection would add a second line here, even if the game then
  // recovered.
  EXPECT_EQ(server.lines("connection").size(), 1u) << "no message dropped the connection";
  // One move was made before the flood and two after it; a higher count would mean that a bad
  // message had set off a move request.
  EXPECT_EQ(server.requestCount("CHECK_MOVE"), 3u);
  ASSERT_TRUE(w.waitFor([&] { return w.shown("Chess/Panels/WinningPanelQuick"); }));
}

struct BadRecord {
  const char* what;
  std::string text;
  // The good part of the record (a legal move) still moves its piece.
  bool movesAPiece = false;
};

// 32 pieces on 32 different squares of the board.
void expectWholeBoard(const std::vector<Placed>& board) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(board.size(), 32u);
  std::set<std::pair<int, int>> squares;
  for (const Placed& p : board) {
    EXPECT_TRUE(std::get<6>(p)) << "piece " << std::get<0>(p) << " is off the board";
    squares.insert({std::get<4>(p), std::get<5>(p)});
  }
  // The set merges equal squares, so two pieces on one square would leave 31 entries.
  EXPECT_EQ(squares.size(), 32u);
}

// No server takes part: the messages are handed straight to the table, and all the records run one
// after another on the same table.
TEST(ChessHostile, TheGamesOwnBadRecordsAreLoggedAndTheBoardStays) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(kUserId, "quick", "t-1"));
  w.receive(selectTable(json::array({player(kUserId, "Asha", "WHITE", 0), player("bot", "Kabir", "BLACK", 1)})));
  w.receive(message("GAME_START", {{"playerList", json::array({player(kUserId, "Asha", "WHITE", 0), player("bot", "Kabir", "BLACK", 1)})},
                                   {"timer", 0}}));
  w.receive(turnInfo(kUserId, "WHITE"));
  w.run(0.2);
  auto before = boardOf(w);
  expectWholeBoard(before);

  json sevenChoices = json::array();
  for (int i = 0; i < 7; ++i) sevenChoices.push_back(piece(0, 4, i + 1, 0, 7));
  // A good start board with one field spoiled in each of five entries. Squares run from 0 to 7, so
  // x 8 and y -1 are the nearest values outside.
  json strangeBoard = startBoard();
  strangeBoard[0]["uniqueId"] = 99;
  strangeBoard[1]["uniqueId"] = -1;
  strangeBoard[2]["x"] = 8;
  strangeBoard[3]["y"] = -1;
  strangeBoard[4]["piecetype"] = 9;
  // The order matters, since a record that moves a piece sets the board for the ones after it. In
  // the capture record the bot's pawn 0 still goes to 0 5, though the piece it is said to take
  // does not exist.
  const BadRecord records[] = {
      {"a move to x 8", checkMove("bot", 1, 0, 0, 8, 4)},
      {"a move to y -1", checkMove("bot", 1, 0, 0, 0, -1)},
      {"a move of a piece nobody has", checkMove("bot", 1, 0, 12, 0, 4)},
      {"a move of a type outside the six", checkMove("bot", 1, 7, 0, 0, 4)},
      {"a capture of a piece nobody has", checkMove("bot", 1, 0, 0, 0, 5, {{"isKill", true}, {"peiceKilled", piece(0, 4, 5, 3, 3)}}), true},
      {"a castle of unknown pieces",
       checkMove("bot", 1, 0, 7, 7, 4, {{"isCastle", true}, {"castlePostion", json::array({piece(1, 1, 7, 9, 9), piece(1, 5, 3, -2, 7)})}}),
       true},
      {"targets off the board", moveReply(json::array({{{"x", 8}, {"y", 0}}, {{"x", 0}, {"y", -1}}, {{"x", "a"}, {"y", 2}}}))},
      {"a table of unknown unique ids and squares", selectTable(json::array({player(kUserId, "Asha", "WHITE", 0), player("bot", "Kabir", "BLACK", 1)}),
                                                                "64f00000000000000000abcd", strangeBoard),
       true},
      {"more promotion choices than pictures",
       message("EXCHANGE", {{"last_position", piece(0, 0, 0, 0, 6)}, {"new_position", sevenChoices}, {"isExchange", true}})},
      {"a promotion of a square off the board",
       message("EXCHANGE", {{"last_position", piece(0, 0, 0, 8, 6)}, {"new_position", json::array({piece(0, 4, 1, 8, 7)})}, {"isExchange", true}})},
      {"an exchanged piece nobody has",
       turnInfo(kUserId, "WHITE", {{"isExchange", true}, {"exchangePostion", piece(1, 4, 3, 12, 12)}, {"lastPosition", piece(1, 0, 14, 0, 0)}})},
      {"a check mark off the board", turnInfo(kUserId, "WHITE", {{"kingInCheck", true}, {"cheakposition", piece(0, 5, 0, 8, 8)}})},
      {"a turn of the wrong types", message("TURN_INFO", {{"userId", 5}, {"colorType", json::array()}, {"UserTime", "soon"}})},
      {"a snapshot of unknown pieces", message("RE_JOIN", {{"playerGamePlay", {{"userId", kUserId}, {"mode", "quick"}}},
                                                             {"tablegamePlay", {{"_id", "t-1"}, {"board", strangeBoard}, {"currentTurn", kUserId},
                                                                                {"newAction", {{"x", 9}, {"y", 9}}}}}}),
       true},
      {"a result of the wrong types", message("WINNING", {{"PLAYER1", "nobody"}, {"PLAYER2", 3}, {"Draw", "maybe"}})},
      {"an emoji outside the list", message("EMOJI", {{"sentId", "bot"}, {"emoji", 400}, {"message", ""}})},
  };
  for (const BadRecord& record : records) {
    SCOPED_TRACE(record.what);
    // Warnings and errors are added up, because a record may be reported at either level.
    const std::size_t warnings = w.log.count(tolvi::core::LogLevel::Warning) + w.log.count(tolvi::core::LogLevel::Error);
    w.receive(record.text);
    // Longer than a slide and the 0.5 s wait before a commit, so delayed effects of the record
    // show before the board is read.
    w.run(0.7);
    EXPECT_GT(w.log.count(tolvi::core::LogLevel::Warning) + w.log.count(tolvi::core::LogLevel::Error), warnings);
    if (w.gm().promotionPanel->shown()) {
      // The extra choices were left out; the first pick swaps a pawn of the board.
      const auto& choices = w.gm().promotionPanel->promotionPlayerImageList;
      EXPECT_EQ(std::count_if(choices.begin(), choices.end(), [](PromotionPlayer* c) { return IsShown(&c->object()); }),
                static_cast<std::ptrdiff_t>(choices.size()));
      // Closed by hand, so that an open panel does not carry over into the next record.
      w.gm().promotionPanel->Hide();
    }
    const auto now = boardOf(w);
    // This holds for the moving records too: even those may not lose a piece or put two on one
    // square.
    expectWholeBoard(now);
    if (!record.movesAPiece) {
      EXPECT_EQ(now, before);
    }
    // The baseline moves along with the board. After the capture and castle records, the black
    // pawns on 0 5 and 7 4 are part of what the next record must leave alone.
    before = now;
  }
}

}  // namespace
}  // namespace Quick_Classic::testing
