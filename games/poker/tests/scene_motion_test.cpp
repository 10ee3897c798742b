// The drawn movements: deal flights from the pile, the own cards' turn, bet chips, the pot
// collection, board cards and the winner's pot chip and pulses, checked where they stand at
// chosen game times (frames stepped by hand, the views drawn after each step).

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <numbers>
#include <vector>

#include "poker_event_manager.h"
#include "scene_world.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;
namespace ui = tolvi::ui;

class SceneMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.load();
    w.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t-1"}, {"maxPlayers", 6},
                             {"seatIndex", 4}, {"seats", {seatRecord(4, kUserId), seatRecord(5, "a")}}}}});
  }
  // `seconds` of game time in frames of 0.05 s, then the views drawn as they stand.
  void step(double seconds) {
    w.step(seconds, 0.05);
    w.view->sync();
  }
  // The pool's sprites in view, in the order of the table's motions.
  std::vector<const ui::Image*> flying() const {
    std::vector<const ui::Image*> out;
    for (const views::MotionSprite& s : w.view->motionSprites()) {
      if (s.image->object().activeSelf()) out.push_back(s.image);
    }
    return out;
  }
  // The amount each sprite in view carries ("" when its text is hidden), in the same order.
  std::vector<std::string> amounts() const {
    std::vector<std::string> out;
    for (const views::MotionSprite& s : w.view->motionSprites()) {
      if (s.image->object().activeSelf()) out.push_back(s.amount->object().activeSelf() ? s.amount->text() : "");
    }
    return out;
  }
  ui::Vec2 place(const tolvi::core::Object* o) const { return w.view->tablePlace(o); }
  static ui::Vec2 along(ui::Vec2 a, ui::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static void expectAt(const ui::Image* image, ui::Vec2 at, const char* what) {
    const ui::Vec2 p = ui::rectOf(const_cast<tolvi::core::Object*>(&image->object()))->anchoredPosition();
    EXPECT_NEAR(p.x, at.x, 0.5f) << what;
    EXPECT_NEAR(p.y, at.y, 0.5f) << what;
  }
  const views::SeatView& seat(int p) const { return w.view->seats()[static_cast<std::size_t>(p)]; }

  PokerSceneWorld w;
};

// How far a motion of the table has run now (0 to 1), from its own start.
double runOf(const Poker_TableState& t, const TableMotion& m) { return (t.motionNow() - m.start) / m.duration; }

TEST_F(SceneMotionTest, DealtCardsFlyFromThePileAndTheOwnCardsTurnOver) {
  w.receive("ACTIVE_PLAYER_LIST", {{"playersPlayingData", {seatRecord(4, kUserId), seatRecord(5, "a")}}});
  w.gm().gamePlayMode = Mode::texas;  // two cards each
  const double dealt = w.table->motionNow();
  w.receive("SHOW_MY_CARDS", {{"cards", {"AS", "KD"}}});
  w.view->sync();
  const ui::Vec2 pile = place(&w.view->pile()->object());
  const ui::Vec2 own0 = place(&seat(0).cards[0]->object()), other0 = place(&seat(1).cards[0]->object());
  ASSERT_EQ(flying().size(), 1u);
  expectAt(flying()[0], pile, "the first card leaves the pile");
  EXPECT_EQ(flying()[0]->sprite()->name(), "CardBack");

  // 0.25 s: the first flight half-way in time (out-sine: 0.707 of the way), the next one 0.2 s behind.
  step(0.25);
  ASSERT_NEAR(w.table->motionNow() - dealt, 0.25, 1e-9);
  ASSERT_EQ(flying().size(), 2u);
  expectAt(flying()[0], along(pile, own0, static_cast<float>(std::sin(std::numbers::pi / 4))), "the own first card");
  const TableMotion second = w.table->motions[1];
  EXPECT_EQ(second.position, 1);
  EXPECT_NEAR(second.start - dealt, 0.2, 0.05 + 1e-9);
  expectAt(flying()[1], along(pile, other0, static_cast<float>(std::sin(std::numbers::pi / 2 * runOf(*w.table, second)))),
           "the other seat's card");
  EXPECT_FALSE(seat(0).cards[0]->object().activeSelf()) << "a card shows in the seat only when it lands";

  step(0.3);  // 0.55 s: the first landed, two on their way
  EXPECT_TRUE(seat(0).cards[0]->object().activeSelf());
  EXPECT_EQ(flying().size(), 2u);

  // The last card lands at 1.1 s, then the own cards turn: backs shrink, faces grow back.
  step(0.7);  // 1.25 s
  EXPECT_TRUE(flying().empty());
  ASSERT_EQ(w.table->motions.size(), 1u);
  const TableMotion flip = w.table->motions[0];
  ASSERT_EQ(flip.kind, TableMotion::Kind::Flip);
  EXPECT_NEAR(flip.start - dealt, 1.1, 0.05 + 1e-9);
  double run = runOf(*w.table, flip);
  ASSERT_LT(run, 0.5);
  EXPECT_NEAR(seat(0).cards[1]->transform().localScale().x, 1 - 2 * run, 1e-3);
  EXPECT_EQ(seat(0).cards[1]->sprite()->name(), "CardBack");
  step(0.2);  // 1.45 s
  run = runOf(*w.table, flip);
  ASSERT_GT(run, 0.5);
  EXPECT_NEAR(seat(0).cards[1]->transform().localScale().x, 2 * run - 1, 1e-3);
  EXPECT_EQ(seat(0).cards[1]->sprite()->name(), "KD");
  step(0.25);  // 1.7 s: at rest
  EXPECT_TRUE(w.table->motions.empty());
  EXPECT_FLOAT_EQ(seat(0).cards[0]->transform().localScale().x, 1);
  EXPECT_EQ(seat(0).cards[0]->sprite()->name(), "AS");
  EXPECT_EQ(seat(1).cards[0]->sprite()->name(), "CardBack");

  // A reset mid-deal takes every sprite off the table.
  w.receive("SHOW_MY_CARDS", {{"cards", {"2C", "3C"}}});
  step(0.25);
  EXPECT_FALSE(flying().empty());
  Poker_EventManager::ResetAll();
  step(0.05);
  EXPECT_TRUE(flying().empty());
  EXPECT_TRUE(w.table->motions.empty());
}

TEST_F(SceneMotionTest, ABetChipFliesToItsPlaceAndTheCollectionToThePot) {
  const double bet = w.table->motionNow();
  w.receive("SHOW_MY_PLAY_ACTION", {{"playAction", "CALL"}, {"seatIndex", 5}, {"callAmount", 12.345},
                                    {"totalCallAmount", 12.5}, {"remainingBalance", 990}});
  w.view->sync();
  const ui::Vec2 from = place(seat(1).root), to = place(seat(1).bet);
  ASSERT_EQ(flying().size(), 1u);
  expectAt(flying()[0], from, "the chip starts at the seat");
  EXPECT_FLOAT_EQ(flying()[0]->color().a, 1);
  EXPECT_EQ(amounts(), std::vector<std::string>{"12.35"}) << "the chip carries the call, at most two decimals";
  // 0.2 s: half the 0.4 s out-sine move, 0.4 of the 0.5 s fade to 0.5.
  step(0.2);
  ASSERT_NEAR(w.table->motionNow() - bet, 0.2, 1e-9);
  ASSERT_EQ(flying().size(), 1u);
  expectAt(flying()[0], along(from, to, static_cast<float>(std::sin(std::numbers::pi / 4))), "the chip half-way");
  EXPECT_NEAR(flying()[0]->color().a, 0.8f, 1e-3);
  step(0.25);
  EXPECT_TRUE(flying().empty());
  EXPECT_TRUE(seat(1).bet->activeSelf()) << "the bet place shows once the chip is there";

  // The collection: a copy of the bet flies 1 s to the pot holder (no marker yet), fading to 0.7.
  w.receive("COLLECT_POT", {{"currantPot", 10}, {"totalPot", 10}, {"playerList", {{{"seatIndex", 5}, {"amount", 10}}}},
                            {"sidePotList", {{{"id", "1"}, {"amount", 10}}}}});
  step(0.5);
  step(0.5);
  ASSERT_EQ(w.table->motions.size(), 1u);
  const TableMotion copy = w.table->motions[0];
  EXPECT_EQ(copy.kind, TableMotion::Kind::Collect);
  EXPECT_EQ(copy.index, -1);
  const float run = static_cast<float>(runOf(*w.table, copy));
  ASSERT_GT(run, 0.3f);
  ASSERT_LT(run, 0.7f);
  ASSERT_EQ(flying().size(), 1u);
  expectAt(flying()[0], along(to, place(w.view->potHolder()), 1 - (1 - run) * (1 - run)), "the copy on its way");
  EXPECT_NEAR(flying()[0]->color().a, 1 - 0.3f * run, 1e-3);
  EXPECT_EQ(amounts(), std::vector<std::string>{"\u20B9 12.5"}) << "the copy carries the bet place's amount";
  EXPECT_FALSE(seat(1).bet->activeSelf()) << "the bet place itself is gone";
  step(0.6);
  EXPECT_TRUE(flying().empty());
}

TEST_F(SceneMotionTest, BoardCardsGrowFromThePileAndTheWinnerPulsesAndIsPaid) {
  w.receive("COLLECT_POT", {{"totalPot", 40}, {"sidePotList", {{{"id", "1"}, {"amount", 40}}}}});
  step(0.55);
  const double flop = w.table->motionNow();
  w.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"AS", "KS", "QS"}}, {"boardCardIndex", {0, 1, 2}}});
  w.view->sync();
  const auto& board = w.view->board();
  const ui::Vec2 parent = place(board[0]->object().parent());
  const ui::Vec2 pileThere = place(&w.view->pile()->object());
  const ui::Vec2 pile{pileThere.x - parent.x, pileThere.y - parent.y};
  expectAt(board[0], pile, "the first board card leaves the pile");
  EXPECT_FLOAT_EQ(board[0]->transform().localScale().x, 0);
  step(0.1);  // half the 0.2 s flight
  ASSERT_NEAR(w.table->motionNow() - flop, 0.1, 1e-9);
  expectAt(board[0], along(pile, {-2 * views::kBoardStep, 0}, 0.5f), "half-way");
  EXPECT_NEAR(board[0]->transform().localScale().x, 0.5f, 1e-3);
  step(0.3);
  for (int i = 0; i < 3; ++i) {
    expectAt(board[static_cast<std::size_t>(i)], {views::kBoardStep * static_cast<float>(i - 2), 0}, "landed in its slot");
    EXPECT_FLOAT_EQ(board[static_cast<std::size_t>(i)]->transform().localScale().x, 1);
  }

  const json winner = {{"userId", "a"}, {"seatIndex", 5}, {"type", "Flush"}, {"winningCardAll", {"AS", "KS"}},
                       {"communityCard", {"QS"}}};
  w.receive("WINNER_DECLARE",
            {{"winnerObject", {{{"potAmount", 40}, {"winner", {winner}},
                                {"winnerAmmount", {{{"seatIndex", 5}, {"amount", 40.5}, {"animateAmount", 40.5}}}}}}},
             {"allPlayerCard", {{{"seatIndex", 5}, {"currentCards", {"7H", "8H"}}}, {{"seatIndex", 4}, {"currentCards", {"2C", "7D"}}}}}});
  const ui::Vec2 marker = place(w.view->sidePotTexts()[0]->object().parent());
  step(1.6);  // the winner shows at 1.5 s and pulses: to 1.2 in 0.35 s and back, six ways
  const auto found = std::find_if(w.table->motions.begin(), w.table->motions.end(),
                                  [](const TableMotion& m) { return m.kind == TableMotion::Kind::Pulse; });
  ASSERT_NE(found, w.table->motions.end());
  const TableMotion pulse = *found;  // a copy: the list changes while it runs
  EXPECT_EQ(pulse.position, 1);
  EXPECT_NEAR(pulse.duration, 2.1, 1e-9);
  const auto expectPulse = [&](double elapsed, float scale) {
    w.view->sync();
    const double now = w.table->motionNow() - pulse.start;
    ASSERT_NEAR(now, elapsed, 1e-6);
    EXPECT_NEAR(seat(1).glow->transform().localScale().x, scale, 1e-3) << elapsed;
  };
  // Step to the pulse's own times: half up (out-quad 0.75), the top, half down, the third way up.
  const auto stepTo = [&](double elapsed) {
    // Frames of at most 0.25 s (the engine caps one frame's game time), the last one the exact rest.
    for (double rest = elapsed - (w.table->motionNow() - pulse.start); rest > 1e-12;
         rest = elapsed - (w.table->motionNow() - pulse.start)) {
      w.engine.stepFrame(std::min(rest, 0.25));
    }
  };
  stepTo(0.175);
  expectPulse(0.175, 1.15f);
  EXPECT_NEAR(board[2]->transform().localScale().x, 1.15f, 1e-3) << "the winner's board card pulses";
  EXPECT_FLOAT_EQ(board[0]->transform().localScale().x, 1) << "a card outside the hand rests";
  stepTo(0.525);
  expectPulse(0.525, 1.05f);
  stepTo(0.875);
  expectPulse(0.875, 1.15f);

  // 2.5 s: the pot chip leaves the marker for the winner's balance in 0.8 s.
  step(0.3);
  const auto chip = std::find_if(w.table->motions.begin(), w.table->motions.end(),
                                 [](const TableMotion& m) { return m.kind == TableMotion::Kind::WinnerChip; });
  ASSERT_NE(chip, w.table->motions.end());
  EXPECT_EQ(chip->index, 0) << "from the pot marker it was paid from";
  const float run = static_cast<float>(runOf(*w.table, *chip));
  ASSERT_GT(run, 0.1f);
  ASSERT_LT(run, 0.5f);
  ASSERT_EQ(flying().size(), 1u);
  expectAt(flying()[0], along(marker, place(&seat(1).chips->object()), 1 - (1 - run) * (1 - run)), "the pot chip");
  EXPECT_NEAR(flying()[0]->color().a, 1 - 0.3f * run, 1e-3);
  EXPECT_EQ(amounts(), std::vector<std::string>{"\u20B9 40.5"}) << "one decimal stays as it stands";
  step(1.2);  // past 3.65 s: landed, the pulses over
  EXPECT_TRUE(flying().empty());
  EXPECT_FLOAT_EQ(seat(1).glow->transform().localScale().x, 1);
  EXPECT_EQ(seat(1).chips->text(), "\u20B9 1040.5");
}

}  // namespace
}  // namespace Merge_Poker::testing
