// Whole matches against the scripted server with the scene's own play side: every round rolled,
// held, chosen and played through the test driver, the server checking each request, to the
// result and the host quit; the rejoin of a match in play over a new connection.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "scripted_server.h"
#include "yahtzee_bonus_board.h"
#include "yahtzee_catogery_manager.h"
#include "yahtzee_dice_animator.h"
#include "yahtzee_dice_board.h"
#include "yahtzee_dice_manager.h"
#include "yahtzee_score_sheet.h"

namespace Yahtzee::testing {
namespace {

using json = nlohmann::json;
constexpr const char* kArea = "Yahtzee/GameBoard/PlayArea/";

class MatchPlayer {
 public:
  MatchPlayer(YahtzeeWorld& world, ScriptedServer& server) : world(world), server(server) {}

  Yahtzee_Dice_Board& board() { return *Yahtzee_Dice_Board::instance(); }
  Yahtzee_Score_Sheet& sheet() { return *Yahtzee_Score_Sheet::instance(); }
  bool tap(const std::string& what) { return world.tap(std::string(kArea) + what); }

  bool rollable() {
    return world.waitFor([&] {
      return board().roll_button->interactable() && view::scaleOf(&board().roll_button->object()) == 1.0f &&
             world.scale(Yahtzee_UIManager::kBoardPanel) == 1.0f && !world.screens().blockerShown() &&
             !world.screens().Game_Start_Timer_Panel->activeSelf();
    });
  }
  // Rolls and waits for the animation's end with the reply applied.
  bool roll() {
    const std::size_t before = server.count("sent", "POSSIBILITIES_EVENT");
    if (!tap("Roll")) return false;
    return world.waitFor([&] {
      return server.count("sent", "POSSIBILITIES_EVENT") > before && !board().rolling() &&
             board().Dice[0]->button->interactable();
    });
  }
  // The open row with the best integer possibility (`avoid` only when nothing else is open).
  std::string bestRow(const std::string& avoid = {}) {
    std::string best;
    int top = -1;
    for (auto* row : sheet().ScoreTxt) {
      int score = 0;
      if (row->isLocked || !row->shownScore(score)) continue;
      const int weight = row->object().name() == avoid ? -1 : score;
      if (weight > top) {
        top = weight;
        best = row->object().name();
      }
    }
    return best;
  }
  // One round: a roll, in odd rounds a second one holding the first die, a row and its play.
  bool playRound(int round, const std::string& avoid = {}, const std::string& chosen = {}) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (!rollable() || !roll()) return false;
    if (round % 2 == 1) {
      if (!tap("DiceHolder1/Dice1")) return false;
      world.run(0.25);
      if (!rollable() || !roll()) return false;
    }
    const std::string row = chosen.empty() ? bestRow(avoid) : chosen;
    if (row.empty() || !tap(row)) return false;
    const std::size_t scored = server.count("sent", "CHECK_SCORE");
    if (!tap("Play")) return false;
    world.frame();
    if (sheet().yatzhyAlert_Panel->activeSelf()) {
      ++alerts;
      if (!tap("YahtzeeAlert/Ok") || !tap("Play")) return false;
    }
    // Until the client has the server's sheet: a roll before it would see its possibilities
    // cleared by the sheet's own reset.
    const std::string next = std::to_string(scored + 1);
    return world.waitFor([&] {
      const auto& kept = world.data().scoreSerialize.score;
      return server.count("sent", "CHECK_SCORE") > scored && kept && kept->currentRound == next;
    });
  }

  YahtzeeWorld& world;
  ScriptedServer& server;
  int alerts = 0;
};

struct MatchCase {
  const char* result;
  int rounds;  // 13, or the clock ends the match after these
  const char* shown;
  bool upper = false;  // rounds 1 to 6 fill the upper rows, both players past the bonus
};

// The case by its words: the test's name in ctest carries this, not the struct's bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << c.result << " in " << c.rounds << " rounds" << (c.upper ? ", the bonus reached by both" : "");
}

class WholeMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WholeMatchTest, EveryRoundIsPlayedThroughTheTableToTheResultAndTheHostQuit) {
  const MatchCase c = GetParam();
  ScriptedServer server({"--set",
                         std::string("countdownSeconds=1,yahtzeeRolls=2,result=") + c.result +
                             (c.upper ? ",upperFaces=true" : ""),
                         "--timer", "botRound=300"});
  ASSERT_TRUE(server.started());
  server.command({{"cmd", "hold"}, {"timer", "match"}});
  YahtzeeWorld world(server.port());
  world.load();
  MatchPlayer player(world, server);
  for (int round = 1; round <= c.rounds; ++round) {
    // The first round's second roll (the first die held) gives five of a kind and another row is
    // chosen: the alert, then the commit.
    const std::string upperRow = c.upper && round <= 6 ? Yahtzee_Score_Sheet::kCategories[round - 1] : "";
    ASSERT_TRUE(player.playRound(round, round == 1 ? "yahtzee" : "", upperRow)) << round;
  }
  if (c.rounds < 13) server.command({{"cmd", "fire"}, {"timer", "match"}});
  ASSERT_TRUE(world.waitFor([&] { return world.manager().isGameover; }, std::chrono::seconds(30)));
  world.run(0.5);
  EXPECT_EQ(player.alerts, 1);
  EXPECT_EQ(server.count("refused"), 0u);
  EXPECT_EQ(server.count("request", "CHECK_SCORE"), static_cast<std::size_t>(c.rounds));
  const json last = server.events("sent", "CHECK_SCORE").back()["message"]["data"]["score"];
  EXPECT_EQ(last["currentRound"], std::to_string(c.rounds));
  EXPECT_EQ(world.text(world.screens().MyPlayer_Score), last["total"].get<std::string>());
  for (std::size_t i = 0; i < Yahtzee_Score_Sheet::kRows; ++i) {
    EXPECT_EQ(world.text(player.sheet().ScoreTxt[i]->text), last[Yahtzee_Score_Sheet::kCategories[i]]) << i;
  }
  EXPECT_EQ(world.text(world.screens().GameResult_txt), c.shown);
  auto& bonus = *Yahtzee_Bonus_Board::instance();
  if (c.upper) {
    EXPECT_EQ(last["bonus"], "35");
    EXPECT_EQ(server.events("sent", "OPPONENT_SCORE").back()["message"]["data"]["opponent_Score"]["bonus"], "35");
    EXPECT_EQ(world.text(bonus.Bonus_Score[0]), "63");
    EXPECT_TRUE(bonus.isBonus_Acheived);
    EXPECT_TRUE(bonus.isOpponentBonus_Acheived);
  }
  // The own celebration only, and only once.
  EXPECT_EQ(bonus.celebrations, bonus.isBonus_Acheived ? 1 : 0);
  ASSERT_TRUE(world.tap("Yahtzee/Result/BackToLobby"));
  world.frame();
  EXPECT_TRUE(world.ended());
  EXPECT_TRUE(world.log.clean(kAccessToken));
}

INSTANTIATE_TEST_SUITE_P(Results, WholeMatchTest,
                         ::testing::Values(MatchCase{"win", 13, "YOU WON"}, MatchCase{"loss", 2, "YOU LOSE"},
                                           MatchCase{"tie", 2, "GAME TIE"},
                                           MatchCase{"win", 13, "YOU WON", true}),
                         [](const ::testing::TestParamInfo<MatchCase>& info) {
                           return std::string(info.param.result) + std::to_string(info.param.rounds) + "rounds" +
                                  (info.param.upper ? "bothbonus" : "");
                         });

TEST(YahtzeeMatchRejoin, AFocusTripMidRoundRestoresTheHeldDiceAndTheSheet) {
  ScriptedServer server({"--set", "countdownSeconds=1,opponentPlays=false"});
  ASSERT_TRUE(server.started());
  server.command({{"cmd", "hold"}, {"timer", "match"}});
  YahtzeeWorld world(server.port());
  world.load();
  MatchPlayer player(world, server);
  ASSERT_TRUE(player.playRound(2));
  ASSERT_TRUE(player.rollable());
  ASSERT_TRUE(player.roll());
  ASSERT_TRUE(player.tap("DiceHolder2/Dice2"));
  world.run(0.3);
  const int held = player.board().Dice[1]->diceValue;
  world.engine.focus(false);
  world.frame();
  ASSERT_TRUE(server.waitForCount(world, "disconnect", "", 1));
  world.engine.focus(true);
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 2));
  ASSERT_TRUE(world.waitFor([&] {
    return world.log.contains("Rejoined Player Values Initializing started") && !world.builder().Rejoined;
  }));
  world.run(0.3);
  // The rejoin's dice: the held die is held again with its value, the rolled ones as the server has them.
  EXPECT_TRUE(player.board().Dice[1]->isSelected);
  EXPECT_EQ(player.board().Dice[1]->diceValue, held);
  EXPECT_EQ(player.board().Rolldie_Counter_img[2]->sprite(), player.board().Red_Dot_img);
  // The first round's row is locked again; the round goes on with a second roll.
  std::size_t locked = 0;
  for (auto* row : player.sheet().ScoreTxt) locked += row->isLocked;
  EXPECT_EQ(locked, 1u);
  ASSERT_TRUE(player.rollable());
  ASSERT_TRUE(player.roll());
  EXPECT_EQ(server.count("refused"), 0u);
}

struct RejoinCase {
  const char* what;
  int rounds;  // scored before the trip
  int rolls;   // made in the next round before the trip
};

void PrintTo(const RejoinCase& c, std::ostream* os) { *os << c.what; }

class RejoinVariantTest : public ::testing::TestWithParam<RejoinCase> {};

TEST_P(RejoinVariantTest, TheRejoinRestoresTheRoundAsTheServerHasIt) {
  const RejoinCase c = GetParam();
  // The bot plays too slowly to finish, so a finished own sheet waits for the opponent.
  ScriptedServer server({"--set", "countdownSeconds=1", "--timer", "botRound=600000"});
  ASSERT_TRUE(server.started());
  server.command({{"cmd", "hold"}, {"timer", "match"}});
  YahtzeeWorld world(server.port());
  world.load();
  MatchPlayer player(world, server);
  for (int round = 1; round <= c.rounds; ++round) ASSERT_TRUE(player.playRound(round * 2)) << round;
  for (int roll = 0; roll < c.rolls; ++roll) {
    ASSERT_TRUE(player.rollable());
    ASSERT_TRUE(player.roll());
  }
  world.engine.focus(false);
  world.frame();
  ASSERT_TRUE(server.waitForCount(world, "disconnect", "", 1));
  world.engine.focus(true);
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 2));
  // The client's own rejoin seen and ended (the flag is clear before the rejoin's answer too).
  ASSERT_TRUE(world.waitFor([&] {
    return world.log.contains("Rejoined Player Values Initializing started") && !world.builder().Rejoined;
  }));
  world.run(0.5);
  auto& board = player.board();
  // The counter: one red dot a roll, from dot 2 down.
  for (int dot = 0; dot < 3; ++dot) {
    const bool red = c.rounds < 13 && dot >= 3 - c.rolls;
    EXPECT_EQ(board.Rolldie_Counter_img[static_cast<std::size_t>(dot)]->sprite(), red ? board.Red_Dot_img : board.Green_Dot_img)
        << dot;
  }
  std::size_t locked = 0;
  for (auto* row : player.sheet().ScoreTxt) locked += row->isLocked;
  EXPECT_EQ(locked, static_cast<std::size_t>(c.rounds));
  // The blocker is down by the rejoin's end or, at the latest, 3 s after the connect.
  EXPECT_TRUE(world.waitFor([&] { return !world.screens().blockerShown(); }));
  if (c.rounds == 13) {
    EXPECT_EQ(view::scaleOf(&board.roll_button->object()), 0.0f);
    EXPECT_EQ(view::scaleOf(world.screens().WaitingForOpponent_Game), 1.0f);
    return;
  }
  // Rolls left: the button is back; none left: it stays off, and a row can still be played.
  EXPECT_EQ(board.roll_button->interactable(), c.rolls < 3);
  EXPECT_EQ(board.Dice[0]->button->interactable(), c.rolls > 0);
  if (c.rolls == 0) {
    ASSERT_TRUE(player.rollable());
    ASSERT_TRUE(player.roll());
  }
  const std::string row = player.bestRow();
  ASSERT_FALSE(row.empty());
  ASSERT_TRUE(player.tap(row));
  const std::size_t scored = server.count("sent", "CHECK_SCORE");
  ASSERT_TRUE(player.tap("Play"));
  ASSERT_TRUE(world.waitFor([&] { return server.count("sent", "CHECK_SCORE") > scored; }));
  EXPECT_EQ(server.count("refused"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Trips, RejoinVariantTest,
                         ::testing::Values(RejoinCase{"at a round's start", 1, 0}, RejoinCase{"after two rolls", 1, 2},
                                           RejoinCase{"with no roll left", 1, 3},
                                           RejoinCase{"after the thirteenth round", 13, 0}),
                         [](const ::testing::TestParamInfo<RejoinCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c != '\0'; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace Yahtzee::testing
