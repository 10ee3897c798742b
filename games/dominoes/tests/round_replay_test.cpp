// Whole rounds played by the scripted server's board rules (servers/dominoes/lib/round.js, seeded
// deals), every throw replayed on the client's chain as an opponent's throw: after each one both
// hold the same open ends, and a throw naming no open tile is refused without touching the board.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dominoes_pattern_manager.h"
#include "dominoes_tile_names.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/object.h"
#include "tolvi/testkit/log_capture.h"

namespace Dominoes::testing {
namespace {

using json = nlohmann::json;
using Tile = DominoesDiceController;

// The rounds of `seeds`, one JSON array of steps each, from the server's own module.
std::vector<json> scriptedRounds(int from, int to) {
  std::string command = "node " + std::string(TOLVI_SOURCE_DIR) + "/servers/dominoes/lib/round.js";
  for (int seed = from; seed <= to; ++seed) command += " " + std::to_string(seed);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<json> rounds;
  if (!pipe) return rounds;
  std::string line;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
    line += buffer;
    if (!line.empty() && line.back() == '\n') {
      rounds.push_back(json::parse(line));
      line.clear();
    }
  }
  return rounds;
}

struct Ends {
  int left = -1, right = -1, up = -1, down = -1;
  bool operator==(const Ends&) const = default;
};

std::string text(const Ends& e) {
  return std::to_string(e.left) + " " + std::to_string(e.right) + " " + std::to_string(e.up) + " " + std::to_string(e.down);
}

// The client's open ends as its open tiles hold them; a second tile holding the same end is a fault.
Ends clientEnds(const DominoesPatternManager& chain, std::string& fault) {
  Ends e;
  const auto take = [&](int& end, int value, const char* side) {
    if (value < 0) return;
    if (end >= 0) fault += std::string("two open ") + side + " ends; ";
    end = value;
  };
  for (const Tile* cell : chain.MoveableCells) {
    take(e.left, cell->leftValue, "left");
    take(e.right, cell->rightValue, "right");
  }
  for (const Tile* cell : chain.MoveableCellsforSpinner) {
    take(e.up, cell->upperValue, "up");
    take(e.down, cell->lowerValue, "down");
  }
  return e;
}

class RoundReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    chain = tolvi::core::Object::create("DominoesPatternManager")->addComponent<DominoesPatternManager>();
  }

  Tile& tile(const std::string& name) {
    auto* t = tolvi::core::Object::create(name)->addComponent<Tile>();
    t->ResetDice();
    const Pips pips = *readPips(name);
    t->SetUpperLowerDiceValues(pips.first, pips.second);
    return *t;
  }

  tolvi::core::Engine engine;
  tolvi::testkit::LogCapture log;
  DominoesPatternManager* chain = nullptr;
};

TEST_F(RoundReplay, TheClientsChainHoldsTheServersOpenEndsAfterEveryThrow) {
  const std::vector<json> rounds = scriptedRounds(1, 60);
  ASSERT_EQ(rounds.size(), 60u) << "node did not play the rounds";
  int throws = 0, armThrows = 0;
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    chain->ResetAllvariables();
    chain->spinnerActivated = false;
    for (const json& step : rounds[r]) {
      if (!step.contains("throw")) continue;
      const json& play = step["throw"];
      const std::string what = "round " + std::to_string(r + 1) + ", " + play.dump();
      Tile& t = tile(play["newPile"]);
      ASSERT_TRUE(t.CheckAndMoveOpponentDice(play["position"], play["oldPile"], false)) << what;
      std::string fault;
      const Ends client = clientEnds(*chain, fault);
      const json& e = step["ends"];
      const Ends server{e["left"], e["right"], e["up"], e["down"]};
      ASSERT_TRUE(fault.empty()) << what << ": " << fault;
      ASSERT_EQ(client, server) << what << ": client " << text(client) << ", server " << text(server);
      ++throws;
      armThrows += play["position"] == "up" || play["position"] == "down" ? 1 : 0;
    }
  }
  // The seeds reach the spinner's arms often enough for the arms to be tried.
  EXPECT_GT(armThrows, 20);
  EXPECT_GT(throws, 400);
}

TEST_F(RoundReplay, AThrowNamingNoOpenTileLaysNothing) {
  Tile& first = tile("6-3");
  ASSERT_TRUE(first.CheckAndMoveOpponentDice("Middle", "6-3", false));
  Tile& next = tile("3-1");
  ASSERT_TRUE(next.CheckAndMoveOpponentDice("right", "6-3", false));
  // 6-3's right end is taken: it is no open tile on the right any more, but its left is open.
  for (const char* stray : {"2-2", "3-1x", ""}) {
    Tile& t = tile("1-2");
    EXPECT_FALSE(t.CheckAndMoveOpponentDice("right", stray, false)) << stray;
    EXPECT_FALSE(t.isPlaced);
  }
  EXPECT_EQ(chain->Dominoes.size(), 2u);
  EXPECT_TRUE(log.contains("is no open tile of the board"));
  // Named right but fitting no end of it: refused by the chain, nothing changes.
  Tile& wrong = tile("5-5");
  EXPECT_FALSE(wrong.CheckAndMoveOpponentDice("right", "3-1", false));
  EXPECT_EQ(chain->Dominoes.size(), 2u);
  EXPECT_EQ(chain->RightValue, 1);
}

}  // namespace
}  // namespace Dominoes::testing
