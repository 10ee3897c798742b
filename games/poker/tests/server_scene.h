#pragma once
// The scripted Poker server at the fast pace and a network-side scene whose configuration names
// it, with helpers that read the server's JSON lines and send it commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "poker_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace Merge_Poker::testing {

using json = nlohmann::json;

// The own turn shown: the action bar in view with its buttons live.
inline bool ownTurnShown(const Poker_TableState& t) {
  return t.footer.FoldButton.shown && t.footer.FoldButton.interactable && t.deskInView;
}

class ServerScene : public tolvi::testkit::ScriptedScene<PokerWorld> {
 public:
  explicit ServerScene(std::vector<std::string> args = {})
      : ScriptedScene("poker/server.js", withPace(std::move(args))) {}

  // The sign-up answered and the table snapshot applied.
  bool seated() {
    return world.waitFor([&] { return !world.receiver().getGameTableInfo.tableId.empty(); });
  }
  // The real table on a no-limit Hold'em lobby, seated.
  bool seatAtHoldemTable() {
    world.config().lobbyData.gameModeName = "NLH";
    world.loadWithTable();
    return seated();
  }

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast"});
    return args;
  }
};

}  // namespace Merge_Poker::testing
