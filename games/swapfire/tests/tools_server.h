#pragma once
// The scene against its scripted server for the tools: the match of server_match.h with the bot's
// thinking and the gap after a tool held, taps on the tool buttons and cells, and the tools'
// answers counted as the client reads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "own_turn_scene.h"
#include "server_match.h"

namespace Swapfire::testing {

namespace toolpath {
inline constexpr const char* kHintCount = "Swapfire/Game/HintCount";
}  // namespace toolpath

class ToolsMatch : public ServerMatch {
 public:
  explicit ToolsMatch(std::vector<std::string> args = {}, std::vector<std::string> held = {"turn", "botMove", "toolGap"})
      : ServerMatch(withSettings(std::move(args)), std::move(held)) {}

  // The scene open on the own first turn, its shake over.
  void openOnOwnTurn() {
    open();
    ASSERT_TRUE(ownTurnOpen());
  }

  // Answers of a kind the client has read (its log line) and requests of a kind the server has.
  std::size_t read(const std::string& en) const { return world.log.count("SocketEventReceiver || " + en + " || {"); }
  std::size_t requests(const std::string& en) const { return server.count("request", en); }
  // Waits (game time still) until the client has read more than `before` answers of `en`.
  bool readMore(const std::string& en, std::size_t before) {
    return world.waitStill([&] { return read(en) > before; });
  }
  // The tool's request reached the server and its answer the client (game time still).
  bool askAndRead(const std::string& en, const std::function<void()>& act) {
    const std::size_t asked = requests(en), got = read(en);
    act();
    return world.waitStill([&] { return requests(en) > asked; }) && readMore(en, got);
  }

  // The turn goes on after a tool (the server's held gap let go once): its start read, the board
  // open for a drag.
  bool turnGoesOn() {
    const std::size_t starts = world.log.count("StartUserTurn  ||  SI");
    return fire("toolGap") && world.waitStill([&] { return world.log.count("StartUserTurn  ||  SI") > starts; }) && ownTurnOpen();
  }

  // The turn goes on after a tool and the next own move is accepted on the server's board.
  void playsOn(const std::string& when) {
    ASSERT_TRUE(turnGoesOn()) << when;
    EXPECT_TRUE(move(swapsOf(clientBoard(), true).at(0)).value("isValidMove", false)) << when;
    ASSERT_TRUE(settle()) << when;
    same(when);
  }

  // A tap in one frame of no game time, so that timed steps stay the test's.
  bool tap(const std::string& what) {
    world.driver.frameDelta = 0;
    const bool ok = world.driver.tap(what);
    world.driver.frameDelta = 1.0 / 60.0;
    return ok;
  }
  bool tapCell(int r, int c) { return tap(cellPath(r, c)); }

  bool interactable(const std::string& what) const {
    auto s = world.driver.state(what);
    return s && s->activeInHierarchy && s->interactable.value_or(false);
  }
  bool shownObject(const tolvi::core::Ref<tolvi::core::Object>& o) const { return o && o->activeInHierarchy(); }
  bool coversShown() const { return shownObject(boardRef().hideTopPanal) && shownObject(boardRef().hideBottomPanal); }
  bool promptShown() const { return shownObject(boardRef().selectAPieceText); }

  // The tool answers' board work is over: no removal, no reshuffle under way.
  bool settleTools() {
    return world.waitFor([&] { return !board().Removing() && !world.shown("Swapfire/Game/AllBoxHolderBg/ReShuffleBG"); });
  }
  // The client's board equals the server's, with no cell mended; the log is kept.
  void same(const std::string& when) {
    EXPECT_FALSE(world.log.contains("differs from the server's")) << when;
    EXPECT_EQ(clientBoard(), serverBoard()) << when;
  }

  json serverState() { return server.state(); }
  json bot(const json& cmd) {
    json c = cmd;
    c["cmd"] = "bot";
    return server.command(c);
  }

 private:
  const Swapfire_Board& boardRef() const { return *Swapfire_Board::Inst(); }
  // No refused tries of the bot: its moves are the ones a test waits for.
  static std::vector<std::string> withSettings(std::vector<std::string> args) {
    args.insert(args.begin(), {"--set", "botInvalid=0"});
    return args;
  }
};

}  // namespace Swapfire::testing
