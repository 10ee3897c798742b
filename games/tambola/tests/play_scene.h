#pragma once
// The whole scene with its own play screen and no connection: messages are fed to the receiver
// as the connection would hand them over. `midGame` brings it to a running game.

#include <string>
#include <vector>

#include "tambola_ball_generate.h"
#include "tambola_claim_ticket_details.h"
#include "tambola_res_hendler.h"
#include "tambola_ticket_details.h"
#include "tambola_world.h"

namespace Tambola::testing {

// Three tickets of the server's form (rows of 9, 0 for an empty cell).
inline nlohmann::json sampleTickets() {
  using json = nlohmann::json;
  return json::array({
      {{"ticketNo", 1017},
       {"ticket", {{4, 0, 21, 0, 43, 0, 60, 0, 85}, {0, 12, 0, 34, 0, 55, 0, 71, 88}, {7, 0, 28, 0, 49, 0, 66, 79, 0}}},
       {"selectNumbers", json::array()}},
      {{"ticketNo", 2033},
       {"ticket", {{0, 15, 0, 36, 44, 0, 62, 0, 81}, {2, 0, 23, 0, 47, 58, 0, 74, 0}, {9, 18, 0, 39, 0, 0, 69, 0, 90}}},
       {"selectNumbers", json::array()}},
      {{"ticketNo", 3049},
       {"ticket", {{1, 0, 25, 31, 0, 52, 0, 77, 0}, {0, 16, 27, 0, 45, 0, 63, 0, 84}, {8, 0, 0, 38, 0, 57, 68, 0, 89}}},
       {"selectNumbers", json::array()}}});
}

inline nlohmann::json samplePatterns(const std::string& claimed = {}) {
  nlohmann::json out = nlohmann::json::array();
  const char* types[] = {"Early Five", "Top Line", "Middle Line", "Bottom Line", "Corners", "Full House"};
  const float prices[] = {10, 12, 12, 12, 10, 44};
  for (int i = 0; i < 6; ++i) {
    const bool closed = types[i] == claimed;
    out.push_back({{"score", 0}, {"price", prices[i]}, {"count", closed ? 0 : 1}, {"type", types[i]}, {"claimed", closed}});
  }
  return out;
}

class PlayScene {
 public:
  explicit PlayScene(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    world.load(nullptr, editSettings);
    world.connection().watchdog.stop();
    world.connection().link.close();
  }

  void receive(const std::string& text) { world.receive(text); }
  void send(const std::string& en, const nlohmann::json& data = nlohmann::json::object()) {
    world.receive(nlohmann::json{{"en", en}, {"data", data}, {"message", ""}}.dump());
  }
  void selectTable(const nlohmann::json& tickets = sampleTickets()) {
    send("SELECT_TABLE", {{"tableId", "T-4711"},
                          {"totalTickets", 12},
                          {"claims", 0},
                          {"winningPatterns", samplePatterns()},
                          {"ticket", tickets}});
  }
  void ball(int number, float timer = 5, const std::string& colour = "green") {
    send("RANDOM_BALL", {{"timer", timer}, {"ballNumber", number}, {"color", colour}});
  }
  // A table, the countdown over, four balls in the strip and a fifth ring running, the board shown.
  void midGame() {
    selectTable();
    send("GAME_START", {{"timer", 0}});
    const int numbers[] = {43, 12, 85, 7, 60};
    for (int n : numbers) {
      ball(n, 2, n < 30 ? "red" : "blue");
      world.run(2.5, 0.05);
    }
    ball(21, 20, "yellow");
    world.run(0.5, 0.05);
  }

  TambolaResHendler& screen() { return *TambolaResHendler::instance(); }
  BallGenerate& balls() { return *BallGenerate::instance(); }
  TicketDetails& ticket(int position) { return *screen().allGamePlayTicket.at(static_cast<std::size_t>(position - 1)); }
  ClaimTicketDetails& slot(int i) { return *screen().allClaimButtons.at(static_cast<std::size_t>(i)); }
  // The path of a cell of the ticket at `position` (the pager's content holds the tickets).
  static std::string cellPath(int position, int row, int column) {
    return "Tambola/GamePlay/Center/Tickets/Content/Ticket[" + std::to_string(position - 1) + "]/Row" + std::to_string(row) + "/Cell" +
           std::to_string(column);
  }

  TambolaWorld world;
};

// The one-shot effect clips played since the recorder was last cleared.
inline std::vector<std::string> effects(PlayScene& s) {
  std::vector<std::string> clips;
  for (const auto& call : s.world.audio.recorder().callsOf("TambolaSound/Effects")) {
    if (call.kind == tolvi::audio::SoundCallKind::PlayOneShot) clips.push_back(call.clip);
  }
  return clips;
}

}  // namespace Tambola::testing
