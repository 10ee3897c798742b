#pragma once
// The scene against its scripted server with the client's own drags: the server's turn gaps held,
// so each answer (the client's, the bot's, refused and automatic) can be compared with the
// server's board before the match goes on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_swaps.h"
#include "messages.h"
#include "scripted_server.h"
#include "swapfire_board.h"
#include "swapfire_world.h"

namespace Swapfire::testing {

class ServerMatch {
 public:
  // `held`: timer kinds of the server that wait for the test (the turn gap always does).
  explicit ServerMatch(std::vector<std::string> args = {}, std::vector<std::string> held = {"turn"})
      : server(std::move(args)), world(server.port()) {
    held.push_back("turnGap");
    // The versus splash opens on the client's time; the countdown that closes it waits for it.
    held.push_back("splashGap");
    for (const auto& kind : held) server.command({{"cmd", "hold"}, {"timer", kind}});
  }

  // The scene loaded, through the match-making and the splash to the countdown.
  void open() {
    world.load(nullptr, [](json& s) { s["checkInternetWithHeartBeat"] = false; });
    ASSERT_TRUE(world.waitStill([&] { return Swapfire_MatchMaking::inst()->isPending("OpenSplashScreenPanal"); }));
    world.run(2.1);
    release("splashGap");
  }

  Swapfire_Board& board() { return *Swapfire_Board::Inst(); }
  int seat() const { return Swapfire_GameConfig::selfData.seatIndex; }

  void release(const std::string& kind) { server.command({{"cmd", "release"}, {"timer", kind}}); }
  bool fire(const std::string& kind) { return server.command({{"cmd", "fire"}, {"timer", kind}}).value("ok", false); }

  // The values on the client's cells (-1 for a cell without a piece).
  Board clientBoard() {
    Board b(7, 7, -1);
    for (int r = 0; r < 7; ++r) {
      for (int c = 0; c < 7; ++c) {
        auto* cell = board().CellAt(r, c);
        auto* piece = cell != nullptr ? cell->GetMyPiece() : nullptr;
        if (piece != nullptr) b[r][c] = piece->mydata.myValue;
      }
    }
    return b;
  }
  // The server's table board as the client numbers it.
  Board serverBoard() { return seenFrom(server.state()["board"].get<Board>(), seat()); }

  // MOVE answers the server sent or acknowledged, and those the client has read (since the last
  // `check`, which clears the log).
  std::size_t serverMoves() const { return server.count("ack", "MOVE") + server.count("sent", "MOVE"); }
  std::size_t clientMoves() const { return readMoves_ + world.log.count("SocketEventReceiver || MOVE || {"); }

  // Frames until the client has read every MOVE answer and its removals and refills are over.
  bool settle() {
    return world.waitFor([&] { return !board().Removing() && clientMoves() >= serverMoves(); });
  }
  // The client's board equals the server's and no cell was mended by the check.
  void check(const std::string& when) {
    EXPECT_FALSE(world.log.contains("differs from the server's")) << when;
    EXPECT_EQ(clientBoard(), serverBoard()) << when;
    readMoves_ = clientMoves();
    world.log.clear();
  }

  // The own turn open to a drag (a fresh one after its shake).
  bool ownTurnOpen() {
    return world.waitFor([&] { return Swapfire_GameConfig::selfData.isMyTurn && !board().IsLocked() && !board().Removing(); });
  }

  void drag(const Swap& s) {
    const auto centre = world.driver.centreOf(cellPath(s.row, s.column));
    ASSERT_TRUE(centre.has_value());
    // Screen y grows upwards, rows downwards.
    const tolvi::ui::Vec2 by{static_cast<float>((s.toColumn - s.column) * 60), static_cast<float>((s.row - s.toRow) * 60)};
    world.driver.frameDelta = 0;
    world.driver.drag(*centre, *centre + by, 3);
    world.driver.frameDelta = 1.0 / 60.0;
  }

  // The own move `s`: the drag, then its answer read (the MOVE leaves 500 ms after the swap).
  json move(const Swap& s) {
    const std::size_t before = server.count("ack", "MOVE");
    drag(s);
    EXPECT_TRUE(board().IsLocked()) << "the swap locks the board";
    if (!world.waitFor([&] { return server.count("ack", "MOVE") > before; })) {
      ADD_FAILURE() << "no answer to the move";
      return {};
    }
    return server.events("ack", "MOVE").back()["answer"]["data"];
  }

  ScriptedServer server;
  SwapfireWorld world;

 private:
  std::size_t readMoves_ = 0;
};

}  // namespace Swapfire::testing
