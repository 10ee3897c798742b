// The board on the manual clock: the squares' geometry and stars, the walk and its end (home, the
// last square, a walk that would pass it), the walk back to base or to square 0, a rejoin
// placement, a new walk replacing a running one, the stacking of a crowded square, the layering
// component, the spinning ring, and the table's texts.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "coockie_movement.h"
#include "dice_animation.h"
#include "ludo_board_geometry.h"
#include "ludo_number_ring_control.h"
#include "ludo_number_token.h"
#include "ludo_table_rules.h"
#include "ludo_world.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic {
namespace {

namespace core = tolvi::core;
using testing::LudoWorld;

// A path is 51 squares of the shared track (0 to 50) and then six squares of its own (51 to 56).
// The cells go into sets, so a repeated cell would make the size fall short of 52 or 57.
TEST(LudoBoardGeometry, PathsShareTheTrackAndEndInTheirOwnHomes) {
  std::set<std::pair<float, float>> track;
  for (int t = 0; t < kTrackSquares; ++t) track.insert({trackCell(t).x, trackCell(t).y});
  EXPECT_EQ(track.size(), 52u);
  for (int home = 0; home < kHomes; ++home) {
    SCOPED_TRACE(home);
    EXPECT_EQ(trackIndexOf(home, 0), 13 * home);
    // Each home enters the track 13 squares after the one before, and the index wraps at 52: home
    // 1 at step 50 is on 63 % 52 = 11.
    EXPECT_EQ(trackIndexOf(home, 50), (13 * home + 50) % 52);
    EXPECT_EQ(trackIndexOf(home, 51), -1);
    std::set<std::pair<float, float>> cells;
    for (int i = 0; i <= 56; ++i) {
      const Cell c = pathCell(home, i);
      cells.insert({c.x, c.y});
      if (i > 0) {
        // Every step is to a neighbouring cell (the track turns its corners diagonally).
        const Cell before = pathCell(home, i - 1);
        EXPECT_LE(std::abs(c.x - before.x) + std::abs(c.y - before.y), 2.0f) << i;
      }
    }
    EXPECT_EQ(cells.size(), 57u);
    EXPECT_FALSE(track.count({pathCell(home, 51).x, pathCell(home, 51).y}));
  }
  // Home 0's yard is at the bottom left.
  for (const Cell& c : baseCells(0)) {
    EXPECT_LT(c.x, 0);
    EXPECT_LT(c.y, 0);
  }
  // Stars sit at 0 and 8 of each 13-square quarter: 13 + 8 = 21, 26 + 8 = 34, 39 + 8 = 47.
  for (int t : {0, 8, 13, 21, 26, 34, 39, 47}) EXPECT_TRUE(isStarSquare(t)) << t;
  for (int t : {1, 7, 9, 12, 51, -1}) EXPECT_FALSE(isStarSquare(t)) << t;
}

TEST(LudoTableRules, SeatsClockTextsAndPopups) {
  struct Seat {
    int own, view;
    std::optional<int> seat;
  };
  // View 0 is the own seat, returned as it is, even a 5. For the other views the seat is (own +
  // view) % 4, so own seat 2 at view 3 gives 1; there an own seat of 5 gives none.
  for (const Seat& c : {Seat{2, 1, 3}, Seat{2, 2, 0}, Seat{2, 3, 1}, Seat{0, 2, 2}, Seat{3, 1, 0}, Seat{5, 1, std::nullopt}, Seat{5, 0, 5}}) {
    EXPECT_EQ(seatOfView(c.own, c.view), c.seat) << c.own << "/" << c.view;
  }
  EXPECT_EQ(clockText(599), "09:59");
  // Part seconds are dropped, not rounded: 89.5 reads as 1 minute 29.
  EXPECT_EQ(clockText(89.5), "01:29");
  EXPECT_EQ(clockText(0), "00:00");
  EXPECT_EQ(clockText(-1), std::nullopt);
  EXPECT_EQ(countdownText(2), "New Game Begin in 2 Seconds");
  EXPECT_TRUE(scorePopupOnRight("2", 0));
  EXPECT_FALSE(scorePopupOnRight("2", 1));
  EXPECT_FALSE(scorePopupOnRight("3", 40));
  EXPECT_TRUE(scorePopupOnRight("1", 13));
  EXPECT_TRUE(scorePopupOnRight("4", 22));
  EXPECT_EQ(moveListHeight(24), 340);
  EXPECT_EQ(moveListHeight(1), 120);
  EXPECT_EQ(prizeText(100), "\u20B9100");
  EXPECT_EQ(prizeText(12.5), "\u20B912.5");
}

// A home path of 57 squares with one token of a colour, on the world's clock.
struct Board {
  explicit Board(LudoWorld& world) : world(world) {
    root = core::Object::create("Board");
    tolvi::ui::rectOf(root);
    auto* homeObject = core::Object::create("1", root);
    home = homeObject->addComponent<LudoNumbersPlayerHome>();
    for (int i = 0; i <= 56; ++i) {
      auto* square = core::Object::create("Square" + std::to_string(i), root);
      tolvi::ui::rectOf(square);
      tolvi::ui::rectOf(core::Object::create("Anchor", square));
      tolvi::ui::rectOf(core::Object::create("Holder", square));
      auto* box = square->addComponent<LudoNumbersBoxProperty>();
      // The last square is the one home square, and red, so the end of a walk uses the red home
      // layout. Square 8 is the only star, which the safe-sound test relies on.
      box->isHome = i == 56;
      box->red = i == 56;
      box->boxType = i == 8 ? BoxType::Star : BoxType::None;
      home->way_Point.push_back(box);
    }
    base = core::Object::create("Base", root);
    tolvi::ui::rectOf(base);
  }

  // Makes a token standing on the given square; -1 leaves it under the root, outside any holder.
  // The short times keep a walk within the seconds the tests run.
  CoockieMovement* token(int index, core::Color colour = core::Color::white()) {
    auto* object = core::Object::create("Token" + std::to_string(tokens.size()), root);
    tolvi::ui::rectOf(object);
    object->addComponent<tolvi::ui::Image>();
    auto* ring = core::Object::create("Ring", object);
    tolvi::ui::rectOf(core::Object::create("Marker", ring));
    auto* t = object->addComponent<CoockieMovement>();
    t->ludoNumbersPlayerHome = home;
    t->tokenParent = base;
    t->myColor = colour;
    t->moveTime = 0.2;
    t->movedelay = 0.1;
    t->myLastBoxIndex = index;
    // Asked at the time of the call, so a test can switch board.classic after the board is built.
    // The hooks hold this board's address, so the board has to stay in place while its tokens act.
    t->hooks.classic = [this] { return classic; };
    t->hooks.landed = [this](CoockieMovement&) { ++landings; };
    t->hooks.reachedHome = [this](CoockieMovement&) { ++homes; };
    t->hooks.enteredSafeZone = [this](CoockieMovement&) { ++safe; };
    tokens.push_back(t);
    // The list is handed to all tokens again, since the earlier ones would otherwise not list the
    // new one.
    for (CoockieMovement* each : tokens) each->playerCoockie = tokens;
    if (index >= 0) object->setParent(home->way_Point[static_cast<std::size_t>(index)]->holder(), false);
    return t;
  }

  core::Object* holderOf(const CoockieMovement* t) const { return t->object().parent(); }

  LudoWorld& world;
  core::Object* root = nullptr;
  core::Object* base = nullptr;
  LudoNumbersPlayerHome* home = nullptr;
  std::vector<CoockieMovement*> tokens;
  bool classic = true;
  int landings = 0, homes = 0, safe = 0;
};

TEST(LudoTokenWalk, WalksSquareBySquareAndEndsAtHome) {
  LudoWorld world;
  Board board(world);
  CoockieMovement* token = board.token(50);
  // Set so that the check at the end proves the walk withdrew the offer; a new token might not
  // have been clickable anyway.
  token->setClickable(true);
  token->CoockieMove(6);
  world.run(0.25);
  EXPECT_TRUE(token->walking());
  EXPECT_GT(token->myLastBoxIndex, 50);
  EXPECT_LT(token->myLastBoxIndex, 56);
  world.run(1.5);
  EXPECT_FALSE(token->walking());
  EXPECT_EQ(token->myLastBoxIndex, 56);
  EXPECT_EQ(board.holderOf(token), board.home->way_Point[56]->holder());
  // One landing for the six squares: the hook reports the end of a walk, not the squares passed.
  EXPECT_EQ(board.landings, 1);
  EXPECT_EQ(board.homes, 1);
  EXPECT_FALSE(token->clickable());
  // Alone on a red home square: (0, -20) at 1.1.
  EXPECT_EQ(tolvi::ui::rectOf(&token->object())->anchoredPosition().y, -20);
  EXPECT_FLOAT_EQ(token->object().transform().localScale().x, 1.1f);
}

TEST(LudoDice, ANewTurnBeforeTheRollStartsCancelsItAndLeavesTheDiceOffered) {
  LudoWorld world;
  auto* holder = core::Object::create("Dice");
  auto* dice = holder->addComponent<DiceAnimation>();
  dice->dice = core::Object::create("Face", holder)->addComponent<tolvi::ui::Image>();
  dice->diceList.resize(6);
  int handedOver = 0;
  dice->handOver = [&](int, int) { ++handedOver; };
  // The answer to the last roll arrives, and the next own turn comes before the roll has begun.
  dice->DiceAnimationStart(3, 0);
  // No frame has run since the start, so the roll is still waiting when it is stopped. The dice is
  // made touchable after that, and a cancelled roll that went on would show as frames, a hand-over
  // or a lost touch target.
  dice->StopRoll();
  dice->dice->setTouchTarget(true);
  world.run(1.0);
  EXPECT_EQ(dice->framesShown, 0);
  EXPECT_EQ(handedOver, 0);
  EXPECT_TRUE(dice->dice->touchTarget()) << "the new turn's dice stays offered";
  // A roll started afterwards plays whole.
  dice->DiceAnimationStart(4, 0);
  world.run(1.0);
  EXPECT_EQ(handedOver, 1);
  EXPECT_EQ(dice->faceShown, 4);
  // The hand-over callback refers to a local counter, so the dice goes before that counter does.
  core::destroyImmediate(holder);
}

TEST(LudoTokenWalk, AWalkPastTheLastSquareStopsThere) {
  LudoWorld world;
  Board board(world);
  CoockieMovement* token = board.token(54);
  // 54 + 5 would be 59; the walk is cut at 56, logged, and still counts as one landing.
  token->CoockieMove(5);
  world.run(2);
  EXPECT_EQ(token->myLastBoxIndex, 56);
  EXPECT_TRUE(world.log.contains("steps beyond the last square"));
  EXPECT_EQ(board.landings, 1);
}

TEST(LudoTokenWalk, AStarSquareAndAClassicPairPlayTheSafeSound) {
  LudoWorld world;
  Board board(world);
  board.token(5)->CoockieMove(3);  // onto the star square 8
  world.run(1.5);
  EXPECT_EQ(board.safe, 1);
  // Not a star: the sound comes from landing beside a token of the same colour in classic mode.
  // The last pair, on 20, differs in colour, so the count stays at 2.
  board.token(12, core::Color(1, 0, 0));
  board.token(10, core::Color(1, 0, 0))->CoockieMove(2);
  world.run(1.5);
  EXPECT_EQ(board.safe, 2);
  board.token(20, core::Color(0, 1, 0));
  board.token(18, core::Color(0, 0, 1))->CoockieMove(2);
  world.run(1.5);
  EXPECT_EQ(board.safe, 2);
}

// Two moves of one token in quick succession: the second starts from the square the first was
// going to, so the token ends where the server put it.
TEST(LudoTokenWalk, ANewWalkGoesOnFromWhereTheRunningOneWasGoing) {
  LudoWorld world;
  Board board(world);
  CoockieMovement* token = board.token(0);
  token->CoockieMove(6);
  world.run(0.25);
  ASSERT_GT(token->myLastBoxIndex, 0);
  ASSERT_LT(token->myLastBoxIndex, 6);
  EXPECT_EQ(token->destination(), 6);
  // Counted from the destination 6, not from the square the token is passing: 6 + 2 = 8. The first
  // walk is dropped without a landing, hence one landing in all.
  token->CoockieMove(2);
  EXPECT_EQ(token->destination(), 8);
  world.run(1.5);
  EXPECT_EQ(token->myLastBoxIndex, 8);
  EXPECT_EQ(board.holderOf(token), board.home->way_Point[8]->holder());
  EXPECT_EQ(board.landings, 1);
}

TEST(LudoTokenWalk, ACapturedTokenWalksBackToBaseOrToTheStart) {
  for (bool classic : {true, false}) {
    SCOPED_TRACE(classic ? "CLASSIC" : "DICE");
    LudoWorld world;
    Board board(world);
    board.classic = classic;
    CoockieMovement* token = board.token(20);
    token->KillMove();
    EXPECT_EQ(token->myLastBoxIndex, 19);  // the first step at once
    world.run(1.5);
    // Classic play sends the token to base with index -1; the other mode stops it on the path's
    // first square, index 0.
    if (classic) {
      EXPECT_EQ(token->myLastBoxIndex, -1);
      EXPECT_EQ(token->object().parent(), board.base);
      EXPECT_EQ(tolvi::ui::rectOf(&token->object())->anchoredPosition().y, -20);
    } else {
      EXPECT_EQ(token->myLastBoxIndex, 0);
      EXPECT_EQ(board.holderOf(token), board.home->way_Point[0]->holder());
    }
    EXPECT_FLOAT_EQ(token->object().transform().localScale().x, 1.1f);
  }
}

TEST(LudoTokenWalk, RejoinPlacesTokensAndAnIndexOffThePathIsLogged) {
  LudoWorld world;
  Board board(world);
  CoockieMovement* token = board.token(-1);
  token->myLastBoxIndex = 30;
  token->TokenMoveOnRejoin(false);
  world.run(0.5);
  EXPECT_EQ(board.holderOf(token), board.home->way_Point[30]->holder());
  // 80 lies past the last index 56, so there is no holder to go to and the token stays on square
  // 30.
  token->myLastBoxIndex = 80;
  token->TokenMoveOnRejoin(false);
  EXPECT_TRUE(world.log.contains("is on no square"));
  EXPECT_EQ(board.holderOf(token), board.home->way_Point[30]->holder());
}

TEST(LudoSquareLayout, CrowdedSquaresFollowTheTable) {
  LudoWorld world;
  Board board(world);
  LudoNumbersBoxProperty* square = board.home->way_Point[10];
  square->CanvasOrder = 7;
  CoockieMovement* a = board.token(10);
  CoockieMovement* b = board.token(10);
  square->CockieManage();
  EXPECT_EQ(tolvi::ui::rectOf(&a->object())->anchoredPosition().x, -15);
  EXPECT_EQ(tolvi::ui::rectOf(&b->object())->anchoredPosition().x, 15);
  EXPECT_FLOAT_EQ(a->object().transform().localScale().x, 0.8f);
  // The square's own order is the base: 7 + 301 and 7 + 302. The ring of the upper token gets 308,
  // the order of the lower one, and so stays below its own token.
  EXPECT_EQ(a->sortingOrder(), 7 + 301);
  EXPECT_EQ(b->sortingOrder(), 7 + 302);
  EXPECT_EQ(b->ringOrder(), 7 + 301);
  for (int k = 0; k < 6; ++k) board.token(10);
  // Six more make eight, for which there is no layout. The token is shifted by hand first, as a
  // rerun of an old layout would put it back at -15.
  tolvi::ui::rectOf(&a->object())->setAnchoredPosition({3, 3});
  square->CockieManage();  // eight tokens: nobody moves
  EXPECT_EQ(tolvi::ui::rectOf(&a->object())->anchoredPosition().x, 3);
}

TEST(LudoSquareLayout, TheLayeringComponentOrdersAListedSquare) {
  LudoWorld world;
  Board board(world);
  auto* otherHome = core::Object::create("OtherHome", board.root)->addComponent<LudoNumbersPlayerHome>();
  otherHome->playerIndex = 1;
  // Both homes use the same squares, so their tokens meet on square 10 and differ by their home
  // alone.
  otherHome->way_Point = board.home->way_Point;
  auto* layering = board.home->way_Point[10]->object().addComponent<LudoNumberPlayerHome>();
  layering->CanvasOrder = 20;
  auto layered = [&](const char* name, LudoNumbersPlayerHome* home) {
    auto* t = core::Object::create(name, board.root)->addComponent<LudoNumberToken>();
    t->playerHome = home;
    t->MovementStep = 10;
    // An order of 5 and a scale of one half are values the step would not leave, so an untouched
    // token can be told from a handled one.
    t->sortingOrder = 5;
    t->object().transform().setLocalScale({0.5f, 0.5f, 0.5f});
    return t;
  };
  LudoNumberToken* a = layered("A", board.home);
  LudoNumberToken* b = layered("B", otherHome);
  LudoNumberToken* c = layered("C", board.home);
  world.frame();  // each start runs the step on a square listing nobody: only the scale returns
  EXPECT_EQ(a->sortingOrder, 5);
  EXPECT_FLOAT_EQ(a->object().transform().localScale().x, 1);
  for (LudoNumberToken* t : {a, b, c}) t->object().transform().setLocalScale({0.5f, 0.5f, 0.5f});
  layering->tokensOnthisBox = {a, b, c};
  // The steps run one after another on the same three tokens and the last write stands: A goes
  // from 21 back to 20 in C's step, B keeps 22 from its own.
  LudoNumberToken::OnSetPlayerring(false);
  // A's step: A 20, A 21 (past B of the other home), C 22. B's: B 20, 21, 22. C's: A 20, C 21, 22.
  EXPECT_EQ(a->sortingOrder, 20);
  EXPECT_EQ(b->sortingOrder, 22);
  EXPECT_EQ(c->sortingOrder, 22);
  EXPECT_FLOAT_EQ(a->object().transform().localScale().x, 0.5f) << "false leaves the scale";
  b->movement_able = false;
  LudoNumberToken::OnSetPlayerring(true);
  EXPECT_FLOAT_EQ(a->object().transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(b->object().transform().localScale().x, 0.5f);
  c->MovementStep = 80;
  // Emptied so that the line found below comes from this call.
  world.log.clear();
  LudoNumberToken::OnSetPlayerring(true);
  EXPECT_TRUE(world.log.contains("step 80 is no square of its path"));
  a->object().setActive(false);
  a->sortingOrder = 0;
  LudoNumberToken::OnSetPlayerring(true);
  EXPECT_EQ(a->sortingOrder, 0) << "a disabled token is not subscribed";
}

TEST(LudoSquareLayout, TheRingTurnsSevenDegreesAFrame) {
  LudoWorld world;
  auto* ring = core::Object::create("Ring")->addComponent<LudoNumberRingControl>();
  // Three frames of very different length turn the ring 3 x 7 = 21 degrees, downwards, so z ends
  // at 339.
  world.frame(0.5);
  world.frame(0.01);
  world.frame(1.0 / 60.0);
  // Brings -21 and 339 to the same value, since either may be read back for that rotation.
  const float z = std::fmod(ring->object().transform().localEulerAngles().z + 360.0f, 360.0f);
  EXPECT_NEAR(z, 360 - 21, 0.01) << "per frame, whatever the frame's length";
}

}  // namespace
}  // namespace LudoClassic
