#pragma once
// The scene with a recording play screen and no connection: messages are fed to the receiver
// straight, as the connection would hand them over.

#include <string>
#include <vector>

#include "recording_table.h"
#include "tambola_world.h"

namespace Tambola::testing {

class OfflineScene {
 public:
  explicit OfflineScene(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    world.load(&table, editSettings);
    // Nothing connects: the watchdog stands and the first attempt is dropped.
    world.connection().watchdog.stop();
    world.connection().link.close();
    table.calls.clear();
  }

  void receive(const std::string& message) { world.receive(message); }
  // The message {"en": en, "data": data, "message": ""} as the server writes it.
  void send(const std::string& en, const nlohmann::json& data = nlohmann::json::object()) {
    receive(nlohmann::json{{"en", en}, {"data", data}, {"message", ""}}.dump());
  }
  std::vector<std::string> takeCalls() {
    auto out = table.calls;
    table.calls.clear();
    return out;
  }

  TambolaWorld world;
  RecordingTable table;
};

inline const std::vector<std::string>& resetCalls() {
  static const std::vector<std::string> calls = {
      "HideTicketPager()",   "CloseClaimPanelAndParkArrow()", "EmptyBallStrip()",      "DestroyAllBalls()",
      "DestroyAllTickets()", "ResetAllDigitSelectedFrame()",  "ResetClaimButtons()",   "ResetAllPlayersPanel()",
      "ShowFirstCenterBallPicture()"};
  return calls;
}

}  // namespace Tambola::testing
