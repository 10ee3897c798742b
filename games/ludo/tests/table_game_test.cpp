// Whole matches against the scripted server in the three modes: the sign-up, the seats, the
// countdown, the own seat played through the test driver (the dice, then a token the turn offers),
// the bots' turns, the match clock, the scores, the result and the host quit; the board's tokens
// end where the server put them, and no line carries the access token.

#include <gtest/gtest.h>

#include "ludo_number_gs_new.h"
#include "scripted_server.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;
using tolvi::host::Ending;

LudoNumberPlayerControl& ownView() { return *table().ludoNumberPlayerControl[0]; }

bool finished() { return !table().resultShown.empty(); }

tolvi::ui::Image* ownDice() {
  DiceAnimation* dice = ownView().ludoNumbersUserData.diceAnimation;
  return dice != nullptr ? dice->dice : nullptr;
}

bool diceOffered() {
  tolvi::ui::Image* dice = ownDice();
  return dice != nullptr && dice->touchTarget() && dice->object().activeInHierarchy();
}

struct Played {
  int rolls = 0;
  int moves = 0;
};

// Plays the own seat until the result shows: the dice when it is offered, then the first token
// the turn offers.
Played playToTheEnd(LudoWorld& w, ScriptedServer& server, bool classic) {
  Played played;
  for (int step = 0; step < 200 && !finished(); ++step) {
    if (!w.waitFor([&] { return finished() || diceOffered() || offeredToken(classic) != nullptr; }, 1.0 / 60,
                   std::chrono::seconds(30))) {
      const auto lines = server.node.lines();
      std::string last;
      int shown = 0;
      for (auto it = lines.rbegin(); it != lines.rend() && shown < 12; ++it) {
        if (it->find("HEART_BEAT") != std::string::npos) continue;
        last = *it + "\n" + last;
        ++shown;
      }
      ADD_FAILURE() << "the match stands still; the server's last lines:\n" << last;
      break;
    }
    if (finished()) break;
    if (diceOffered()) {
      const std::size_t before = server.requestCount("DICE_ANIMATION_STARTED");
      EXPECT_TRUE(w.driver.tap(ownDice()->object().path()));
      EXPECT_TRUE(w.waitFor([&] { return server.requestCount("DICE_ANIMATION_STARTED") > before && !diceOffered(); }, 1.0 / 60));
      ++played.rolls;
      continue;
    }
    CoockieMovement* token = offeredToken(classic);
    const std::size_t before = server.requestCount("MOVE_TOKEN");
    EXPECT_TRUE(w.driver.tap(token->object().path()));
    EXPECT_TRUE(w.waitFor([&] { return server.requestCount("MOVE_TOKEN") > before && !token->clickable(); }, 1.0 / 60));
    ++played.moves;
  }
  return played;
}

TEST(LudoTableGame, WholeMatchesInTheThreeModes) {
  for (const char* mode : {"CLASSIC", "DICE", "NUMBER"}) {
    SCOPED_TRACE(mode);
    const bool classic = std::string(mode) == "CLASSIC";
    ScriptedServer server(fastTable({"--turns", "24"}));
    ASSERT_TRUE(server.node.started());
    LudoWorld w(server.port());
    w.config().lobbyData.gameModeName = mode;
    w.load();
    ASSERT_TRUE(w.waitFor([&] { return w.receiver().joinTableResponce.data.playerInfo.size() == 2; }));
    EXPECT_EQ(ownView().ludoNumbersUserData.username, "Asha");
    EXPECT_EQ(table().ludoNumberPlayerControl[1]->seat(), 1);
    EXPECT_FALSE(table().ludoNumberPlayerControl[2]->object().activeSelf()) << "a view without a player stays as the scene has it";
    const Played played = playToTheEnd(w, server, classic);
    ASSERT_TRUE(finished());
    EXPECT_GT(played.moves + played.rolls, 0);
    if (!classic) {
      EXPECT_EQ(played.rolls == 0, std::string(mode) == "NUMBER");
    }
    EXPECT_TRUE(server.problems().empty()) << server.problems().front().dump();
    EXPECT_EQ(server.count("refused"), 0u) << "the client offered only what the server takes";

    // The board holds the server's squares and scores.
    const json state = server.state();
    for (const json& seat : state["seats"]) {
      LudoNumberPlayerControl* view = table().ReturnPlayerFromSeatIndex(seat["seat"].get<int>());
      ASSERT_NE(view, nullptr);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(view->tokens(classic)[static_cast<std::size_t>(k)]->destination(), seat["tokens"][k].get<int>())
            << "seat " << seat["seat"] << " token " << k;
      }
      if (!classic) {
        EXPECT_EQ(view->ludoNumbersUserData.scoreText->text(), std::to_string(seat["score"].get<int>()));
      }
    }
    if (std::string(mode) == "DICE") {
      EXPECT_EQ(table().timerText->text().substr(0, 3), "09:") << "the match clock counts down from 10:00";
    }
    EXPECT_TRUE(w.shown(table().winPanel));
    EXPECT_FALSE(w.shown(table().board));
    ASSERT_TRUE(w.driver.tap("LudoClassicMode/WinPanel/QuitButton"));
    w.frame();
    EXPECT_EQ(w.activity.ending(), Ending::Finished);
    EXPECT_TRUE(w.log.clean(kAccessToken));
  }
}

}  // namespace
}  // namespace LudoClassic::testing
