#pragma once
// The whole scene against the scripted server for the rejoin tests: the server's road stands still
// in a state (`pauseAt`), the link drops, and the reconnect's sign-up is answered by the live
// snapshot of that state. Helpers to bring the client there and read what the server sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace PoolRummy::testing {

class StateScene : public tolvi::testkit::ScriptedScene<TableWorld> {
 public:
  explicit StateScene(const std::string& settings, std::vector<std::string> more = {})
      : ScriptedScene("pool_rummy/server.js", args(settings, std::move(more))) {}

  bool paused() {
    return world.waitFor([&] {
      for (const std::string& line : server.lines()) {
        if (line.find("\"step\":\"paused\"") != std::string::npos) return true;
      }
      return false;
    });
  }

  // The link dropped; the connection watchdog's next look reconnects and the sign-up's answer is
  // followed by the `n`-th snapshot, which the client has taken when this returns.
  nlohmann::json reconnect(std::size_t n = 1) {
    TableWorld& w = world;
    command({{"cmd", "drop"}});
    EXPECT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Disconnect; }));
    w.engine.advanceGame(4.5);
    w.frame(0);
    EXPECT_TRUE(waitForCount("sent", "REJOIN_TABLE", n));
    EXPECT_TRUE(w.waitFor([&] { return w.log.count("<b>REJOIN_TABLE</b>") >= n; }));
    const std::vector<nlohmann::json> sent = events("sent", "REJOIN_TABLE");
    return sent.size() < n ? nlohmann::json::object() : sent[n - 1]["message"]["data"];
  }

  // The link dropped at the waiting table, the road started and run unseen to its `pauseAt` state.
  nlohmann::json rejoinAfterStart() {
    TableWorld& w = world;
    w.load();
    EXPECT_TRUE(w.waitFor([&] { return w.log.contains("<b>JOIN_TABLE</b>"); }));
    command({{"cmd", "drop"}});
    EXPECT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Disconnect; }));
    command({{"cmd", "start"}});
    EXPECT_TRUE(paused());
    w.engine.advanceGame(4.5);  // the connection watchdog's next look
    w.frame(0);
    EXPECT_TRUE(waitForCount("request", "SIGN_UP", 2));
    EXPECT_TRUE(waitForCount("sent", "REJOIN_TABLE", 1));
    EXPECT_TRUE(w.waitFor([&] { return w.log.contains("<b>REJOIN_TABLE</b>"); }));
    const std::vector<nlohmann::json> sent = events("sent", "REJOIN_TABLE");
    return sent.empty() ? nlohmann::json::object() : sent[0]["message"]["data"];
  }

  // The own turn: the deal and the turn received with the clocks standing still, then the deal's
  // flights stepped by hand.
  bool ownTurn() {
    TableWorld& w = world;
    if (!w.waitFor([&] { return w.log.contains("<b>PROVIDED_CARDS</b>") && w.gm().isMyturn; }, std::chrono::seconds(30))) {
      return false;
    }
    w.run(3.5);
    return !w.centre().closedCardList.empty() && w.handCards().size() == 13u;
  }

  bool pick() {
    TableWorld& w = world;
    if (!w.tap(w.centre().closedCardList.front()->object())) return false;
    if (!waitForCount("request", "PICK_CARD_FROM_CLOSE_DECK", 1)) return false;
    const bool in = w.waitFor([&] { return w.handCards().size() == 14u && w.hand().avilableCards == 14; },
                              std::chrono::seconds(20), 1.0 / 60.0);
    w.run(0.8);  // the hand takes touches again
    return in;
  }

  // A pick, then the fourth card discarded by its button.
  bool discard() {
    TableWorld& w = world;
    if (!pick()) return false;
    if (!w.tap(w.handCards()[3]->object())) return false;
    w.run(0.3);
    return w.tap(w.centre().descardButton->object()) && waitForCount("request", "DISCARD_CARD", 1);
  }

  // No request refused or flawed.
  void expectCleanRequests() {
    EXPECT_EQ(count("refused"), 0u);
    for (const nlohmann::json& request : events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
  }

 private:
  static std::vector<std::string> args(const std::string& settings, std::vector<std::string> more) {
    std::vector<std::string> out = {"--pace", "fast", "--set", settings};
    out.insert(out.end(), more.begin(), more.end());
    return out;
  }
};

inline std::vector<std::string> ids(const nlohmann::json& groups) {
  std::vector<std::string> out;
  for (const nlohmann::json& g : groups) {
    for (const nlohmann::json& id : g["group"]) out.push_back(id.get<std::string>());
  }
  return out;
}

inline std::vector<std::string> handNames(TableWorld& w) {
  std::vector<std::string> out;
  for (PoolRummy_CardDetailHolder* card : w.handCards()) out.push_back(card->object().name());
  return out;
}

// No card on the closed or the open deck takes a touch.
inline bool decksLocked(TableWorld& w) {
  for (tolvi::core::Object* holder : {w.centre().closedDeskHolder.get(), w.centre().openCardHolder.get()}) {
    for (tolvi::core::Object* child : holder->children()) {
      if (auto* g = child->getComponent<tolvi::ui::CanvasGroup>(); g != nullptr && g->blocksTouches()) return false;
    }
  }
  return true;
}

}  // namespace PoolRummy::testing
