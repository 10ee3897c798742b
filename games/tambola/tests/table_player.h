#pragma once
// The whole scene against the scripted server, and a player that works the own seat through the
// test driver: it marks each drawn number on every ticket that holds it and claims the patterns
// its marks hold. The server's balls are held and drawn one at a time, so the player always sees
// a ball before the next one comes.

#include <set>
#include <string>
#include <vector>

#include "play_scene.h"
#include "scripted_server.h"
#include "tambola_claim_ticket_details.h"
#include "tambola_game_manager.h"

namespace Tambola::testing {

class TablePlayer {
 public:
  explicit TablePlayer(std::vector<std::string> args = {}) : server(withDefaults(std::move(args))), world(server.port()) {}

  void load() { world.load(); }
  bool waitFor(const std::function<bool()>& done) { return world.waitFor(done, 0.05); }

  // Draws the next ball and waits until the scene has it; the number, or 0 when no ball came.
  int nextBall() {
    const std::size_t before = server.count("sent", "RANDOM_BALL");
    // The server's own countdown may still run (its clock is the wall's).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.command({{"cmd", "fire"}, {"timer", "ball"}}).value("ok", false)) {
      if (std::chrono::steady_clock::now() > until) return 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!waitFor([&] { return server.count("sent", "RANDOM_BALL") > before || world.state() == GameState::WINNING; })) return 0;
    if (world.state() == GameState::WINNING) return 0;
    const int number = server.events("sent", "RANDOM_BALL").back()["message"]["data"]["ballNumber"];
    waitFor([&] { return world.receiver().randomBallResponse.data.ballNumber == number; });
    return number;
  }

  // The page of the ticket at `position` on screen.
  void showTicket(int position) {
    if (world.manager().ticketNumber == position) return;
    // An arrow may take no tap while the pager still snaps: tap again after a frame, a bounded
    // number of times.
    for (int tries = 0; world.manager().ticketNumber != position && tries < 40; ++tries) {
      tap(world.manager().ticketNumber < position ? "Tambola/GamePlay/Center/TicketLeftArrow"
                                                  : "Tambola/GamePlay/Center/TicketRightArrow");
      if (world.manager().ticketNumber != position) world.run(0.05, 0.05);
    }
    if (world.manager().ticketNumber != position) ADD_FAILURE() << "the pager does not reach ticket " << position;
    world.run(0.3, 0.05);  // the pager's snap
  }

  // Taps the number on every ticket that holds it and waits for the answers.
  void mark(int number) {
    if (world.manager().isPatternPanelOn) {  // it covers the tickets' lower rows
      tap("Tambola/GamePlay/Center/ClaimPanel/Close");
      world.run(0.25, 0.05);
    }
    auto& tickets = TambolaResHendler::instance()->allGamePlayTicket;
    for (std::size_t p = 0; p < tickets.size(); ++p) {
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 9; ++column) {
          if (tickets[p]->numberAt(row, column) != std::to_string(number)) continue;
          showTicket(static_cast<int>(p) + 1);
          const std::size_t answers = server.count("sent", "SELECT_NUMBER");
          tap(PlayScene::cellPath(static_cast<int>(p) + 1, row, column));
          if (!waitFor([&] { return server.count("sent", "SELECT_NUMBER") > answers; })) ADD_FAILURE() << "no answer to " << number;
          marked[p].insert(number);
        }
      }
    }
  }

  // Claims, on each ticket, every open pattern its marks hold.
  void claimWhatHolds() {
    auto& screen = *TambolaResHendler::instance();
    for (std::size_t p = 0; p < screen.allGamePlayTicket.size(); ++p) {
      for (auto& slot : screen.allClaimButtons) {
        if (!slot || slot->isClaimed || !holds(p, slot->typeName)) continue;
        showTicket(static_cast<int>(p) + 1);
        if (!world.manager().isPatternPanelOn) {
          tap("Tambola/GamePlay/Center/ClaimArrowArea/ArrowHolder/ArrowButton");
          world.run(0.6, 0.05);
        }
        const std::size_t answers = server.count("sent", "PATTERN");
        tap("Tambola/GamePlay/Center/ClaimPanel/" + slot->typeName);
        if (!waitFor([&] { return server.count("sent", "PATTERN") > answers; })) ADD_FAILURE() << "no answer to " << slot->typeName;
        world.run(0.1, 0.05);
        ++claims;
      }
    }
  }

  // Plays until the winner screen (at most every ball).
  bool playToTheEnd() {
    auto& slots = TambolaResHendler::instance()->allClaimButtons;
    auto over = [&] { return world.state() == GameState::WINNING || (!slots.empty() && slots.back() && slots.back()->isClaimed); };
    for (int i = 0; i < 90 && !over(); ++i) {
      const int number = nextBall();
      if (number == 0) break;
      mark(number);
      claimWhatHolds();
    }
    return waitFor([&] { return world.state() == GameState::WINNING; });
  }

  void tap(const std::string& path) {
    if (!world.driver.tap(path)) ADD_FAILURE() << "cannot tap " << path;
  }

  ScriptedServer server;
  TambolaWorld world;
  std::map<std::size_t, std::set<int>> marked;
  int claims = 0;

 private:
  static std::vector<std::string> withDefaults(std::vector<std::string> args) {
    args.insert(args.begin(), {"--set", "botClaims=false", "--timer", "ball=1000"});
    return args;
  }
  // The pattern rules, on what the player marked.
  bool holds(std::size_t position, const std::string& type) {
    auto& ticket = *TambolaResHendler::instance()->allGamePlayTicket[position];
    std::vector<std::vector<int>> rows(3);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 9; ++column) {
        const std::string text = ticket.numberAt(row, column);
        if (!text.empty()) rows[static_cast<std::size_t>(row)].push_back(std::stoi(text));
      }
    }
    const std::set<int>& m = marked[position];
    auto all = [&](const std::vector<int>& numbers) {
      return std::all_of(numbers.begin(), numbers.end(), [&](int n) { return m.count(n) > 0; });
    };
    if (type == "Early Five") return m.size() >= 5;
    if (type == "Top Line") return all(rows[0]);
    if (type == "Middle Line") return all(rows[1]);
    if (type == "Bottom Line") return all(rows[2]);
    if (type == "Corners") return all({rows[0].front(), rows[0].back(), rows[2].front(), rows[2].back()});
    if (type == "Full House") return all(rows[0]) && all(rows[1]) && all(rows[2]);
    return false;
  }
};

}  // namespace Tambola::testing
