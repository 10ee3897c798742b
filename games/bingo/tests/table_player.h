#pragma once
// The whole scene against the scripted server, and a player that works the own seat through the
// test driver: it daubs each called number its board holds and claims when the button lights.
// The server's balls are held and called one at a time, so the player sees each ball before the
// next one comes.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "scripted_server.h"
#include "table_scene.h"

namespace Bingo::testing {

class TablePlayer {
 public:
  explicit TablePlayer(std::vector<std::string> args = {}) : server(withDefaults(std::move(args))), world(server.port()) {}

  void load() {
    world.load();
  }
  bool waitFor(const std::function<bool()>& done) { return world.waitFor(done, 0.05); }
  SceneTable& table() { return *world.manager().sceneTable; }

  // Calls the next ball and waits until the scene has it; its number, or 0 when the match ended.
  int nextBall() {
    const std::size_t before = server.count("sent", "SEND_BALL");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    if (before > 0) {
      while (!server.command({{"cmd", "fire"}, {"timer", "ball"}}).value("ok", false)) {
        if (std::chrono::steady_clock::now() > until) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    if (!waitFor([&] { return server.count("sent", "SEND_BALL") > before || server.count("sent", "SCORE_BOARD") > 0; })) return 0;
    if (server.count("sent", "SEND_BALL") == before) return 0;
    const int number = server.events("sent", "SEND_BALL").back()["message"]["data"]["ballNumber"];
    waitFor([&] {
      auto* ball = world.manager().ballPrefabScript.get();
      return ball != nullptr && ball->sendBallResponseOnBall.ballNumber == number;
    });
    return number;
  }

  // Taps the cell holding the number (when the board holds it) and waits for the answer.
  bool daub(int number) {
    auto& board = *table().boardHandlerScript;
    for (int i = 0; i < BoardHandler::kCells; ++i) {
      if (board.cell(i)->ballNumber != number || !board.cell(i)->dealt()) continue;
      const std::size_t answers = received("SELECT_BALL");
      if (!world.driver.tap(path::cell(i))) ADD_FAILURE() << "cannot tap cell " << i;
      if (!waitFor([&] { return received("SELECT_BALL") > answers; })) ADD_FAILURE() << "no answer to " << number;
      world.run(0.1, 0.05);
      return true;
    }
    return false;
  }

  // Claims while the button is lit; the number of claims.
  int claimWhileLit() {
    int made = 0;
    while (table().bingoButtonHighlightScript->lit() && made < 4) {
      const std::size_t answers = received("BINGO");
      if (!world.driver.tap(path::kBingoButton)) ADD_FAILURE() << "cannot tap BINGO";
      if (!waitFor([&] { return received("BINGO") > answers; })) ADD_FAILURE() << "no claim answer";
      world.run(0.4, 0.05);  // the covering of two lines
      ++made;
    }
    return made;
  }

  // Plays every ball (daubing when `daubs`) until the winner screen.
  bool playToTheEnd(bool daubs) {
    for (int i = 0; i < 80; ++i) {
      const int number = nextBall();
      if (number == 0) break;
      if (daubs && daub(number)) claims += claimWhileLit();
    }
    return waitFor([&] { return world.shown(path::kWinner); });
  }

  // Messages of a name the scene has received.
  std::size_t received(const std::string& name) const { return world.log.count("<b> " + name + "  </b>"); }

  ScriptedServer server;
  BingoWorld world;
  int claims = 0;

 private:
  static std::vector<std::string> withDefaults(std::vector<std::string> args) {
    args.insert(args.begin(), {"--timer", "ball=1000"});
    return args;
  }
};

}  // namespace Bingo::testing
