// Drawn balls: the centre ball, its call-out, ring and frame, the strip of four, the centre-ball
// animation, and the balls of a rejoin snapshot.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "play_scene.h"
#include "tambola_game_manager.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

std::vector<float> stripX(PlayScene& s, const BallPrefab* except = nullptr) {
  std::vector<float> xs;
  for (BallPrefab* ball : s.balls().stripBalls()) {
    if (ball != except) xs.push_back(tolvi::ui::rectOf(&ball->object())->anchoredPosition().x);
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Six balls of a 1 s ring drawn one after another: the strip full, the first shrunk off it.
void fillTheStrip(PlayScene& s, const std::string& colour) {
  for (int n : {5, 15, 25, 35, 45, 55}) {
    s.ball(n, 1, colour);
    s.world.run(1.6, 0.05);
  }
  s.world.run(0.5, 0.05);
}

TEST(TambolaBalls, ANewBallIsCalledRingsAndGoesIntoTheStrip) {
  PlayScene s;
  s.selectTable();
  s.send("GAME_START", {{"timer", 3}});
  s.world.audio.recorder().clear();
  s.ball(43, 4, "purple");
  EXPECT_EQ(s.world.state(), GameState::RUN);
  ASSERT_EQ(s.balls().centreBalls().size(), 1u);
  BallPrefab& ball = *s.balls().centreBalls()[0];
  EXPECT_EQ(ball.object().name(), "purple");
  EXPECT_EQ(ball.ballPicture->sprite()->name(), "purple");
  EXPECT_EQ(ball.ballNumText->text(), "43");
  EXPECT_EQ(effects(s), std::vector<std::string>{"Ball43"});
  EXPECT_FLOAT_EQ(ball.transform().localScale().x, 0);
  s.world.run(0.04, 0.01);
  EXPECT_FLOAT_EQ(ball.transform().localScale().x, 1);
  EXPECT_NEAR(ball.ballFillImage->fillAmount(), 1, 0.02f);
  s.world.run(2, 0.05);
  EXPECT_NEAR(ball.ballFillImage->fillAmount(), 0.5f, 0.02f);
  s.world.run(2.05, 0.05);  // empty: into the strip
  s.world.run(0.45, 0.05);
  ASSERT_EQ(s.balls().stripBalls().size(), 1u);
  EXPECT_NEAR(ball.transform().localScale().x, 0.7f, 0.001f);
  EXPECT_FALSE(ball.ballFillImage->object().activeSelf());
  EXPECT_EQ(stripX(s), std::vector<float>{0});

  // Unknown colours keep the template's picture; a number off the board is neither called nor lit.
  s.world.audio.recorder().clear();
  s.ball(91, 1, "silver");
  s.ball(0, 1, "red");
  EXPECT_EQ(s.balls().centreBalls()[0]->ballPicture->sprite()->name(), "BallTemplate");
  EXPECT_TRUE(effects(s).empty());
  s.world.run(0.1, 0.05);
  EXPECT_EQ(s.world.log.count("is not on the board"), 2u);
}

TEST(TambolaBalls, TheStripKeepsFourAndShiftsThemRight) {
  PlayScene s;
  s.selectTable();
  fillTheStrip(s, "green");
  EXPECT_EQ(s.balls().stripBalls().size(), 4u);
  EXPECT_EQ(s.balls().ballInEmptyObjList.size(), 4u);
  EXPECT_EQ(stripX(s), (std::vector<float>{0, 118, 236, 354}));
  // The newest at the strip's origin, the oldest furthest.
  EXPECT_EQ(s.balls().ballInEmptyObjList.back()->ballNumText->text(), "55");
  EXPECT_EQ(s.balls().ballInEmptyObjList.front()->ballNumText->text(), "25");
}

TEST(TambolaBalls, EveryBallStartsItsOwnDelayedCentreBallAnimation) {
  PlayScene s;
  s.selectTable();
  const auto& frames = s.balls().centerBallSprites;
  ASSERT_EQ(frames.size(), 8u);
  auto shown = [&] { return s.balls().centerBall->sprite(); };
  s.ball(10, 5);
  s.world.run(4, 0.05);
  s.ball(20, 5);
  s.world.run(4.9, 0.05);
  EXPECT_EQ(shown(), frames.front());
  s.world.run(0.2, 0.05);  // 9 s after the first ball its animation runs
  EXPECT_NE(shown(), frames.front());
  s.world.run(0.5, 0.05);
  EXPECT_EQ(shown(), frames.back());
  s.send("SELECT_TABLE", {{"ticket", sampleTickets()}});  // the reset shows the first picture
  EXPECT_EQ(shown(), frames.front());
  s.ball(30, 5);
  s.world.run(3.2, 0.05);  // the second ball's own animation is still 9 s after it
  EXPECT_EQ(shown(), frames.front());
  s.world.run(0.3, 0.05);
  EXPECT_NE(shown(), frames.front());
}

// The centre-ball animation as a routine of the balls' component would run it: its pictures must
// change in the same frames, whatever the frame times, with animations overlapping, one started
// inside a frame, and the owner hidden.
class CentreAnimationByRoutine : public tolvi::core::Component {
 public:
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> frames;
  std::shared_ptr<tolvi::ui::Sprite> shown;
  tolvi::core::Routine play(bool isDelay) {
    co_await tolvi::core::wait::seconds(isDelay ? 9 : 0);
    for (const auto& picture : frames) {
      shown = picture;
      co_await tolvi::core::wait::seconds(0.05);
    }
  }
};

// Runs `action` once, in the update phase of the first frame from `frame` on.
class StartsInAnUpdate : public tolvi::core::Component {
 public:
  std::function<void()> action;
  std::uint64_t frame = 0;

 protected:
  void onUpdate(const tolvi::core::FrameTime&) override {
    if (action && engine().frameCount() >= frame) std::exchange(action, nullptr)();
  }
};

TEST(TambolaBalls, TheCentreBallAnimationChangesPicturesInTheFramesARoutineWould) {
  PlayScene s;
  s.selectTable();
  BallGenerate& balls = s.balls();
  auto* byRoutine = balls.object().addComponent<CentreAnimationByRoutine>();
  byRoutine->frames = balls.centerBallSprites;
  byRoutine->shown = balls.centerBall->sprite();
  // Both started inside a frame's routine phase too, as the countdown's end does.
  std::uint64_t undelayedAt = 0;
  auto startsUndelayed = [&]() -> tolvi::core::Routine {
    co_await tolvi::core::wait::until([&] { return s.world.engine.frameCount() >= undelayedAt; });
    balls.CenterBallAnimation(false);
    byRoutine->startRoutine(byRoutine->play(false));
  };
  auto start = [&](bool isDelay) {
    balls.CenterBallAnimation(isDelay);
    byRoutine->startRoutine(byRoutine->play(isDelay));
  };
  const double steps[] = {1.0 / 90, 1.0 / 60, 0.05, 0.013, 0.031, 0.0499999, 0.0500001};
  int changes = 0;
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const auto before = balls.centerBall->sprite();
      s.world.engine.stepFrame(steps[s.world.engine.frameCount() % std::size(steps)]);
      ASSERT_EQ(balls.centerBall->sprite(), byRoutine->shown) << "frame " << s.world.engine.frameCount();
      if (balls.centerBall->sprite() != before) ++changes;
    }
  };
  start(true);
  frames(150);
  start(true);
  undelayedAt = s.world.engine.frameCount() + 150;
  byRoutine->startRoutine(startsUndelayed());
  frames(120);
  start(false);  // between two frames
  frames(100);
  auto* updater = balls.object().addComponent<StartsInAnUpdate>();
  updater->frame = s.world.engine.frameCount() + 3;
  updater->action = [&] { start(false); };
  frames(300);
  EXPECT_GE(changes, 20);
  EXPECT_EQ(balls.centreAnimationsRunning(), 0u);
  // Hidden mid-animation and shown again at once: both end, and stay ended.
  start(false);
  frames(3);
  balls.object().setActive(false);
  balls.object().setActive(true);
  frames(60);
  EXPECT_EQ(balls.centreAnimationsRunning(), 0u);
  EXPECT_NE(balls.centerBall->sprite(), balls.centerBallSprites.back());
  // A day into the game, where a wait's end no longer falls on the clock's own steps.
  s.world.engine.stepFrame(86400.3);
  byRoutine->shown = balls.centerBall->sprite();
  start(true);
  frames(40);
  start(false);
  frames(400);
  EXPECT_EQ(balls.centreAnimationsRunning(), 0u);
  EXPECT_EQ(balls.centerBall->sprite(), balls.centerBallSprites.back());
}

// What a player sees of a ball, with where it sits.
struct Seen {
  BallPrefab::Look look;
  std::string parent;
};

Seen seen(const BallPrefab& ball) {
  const tolvi::core::Object* parent = ball.object().parent();
  return {ball.look(), parent != nullptr ? parent->name() : ""};
}

std::vector<Seen> tableBalls(PlayScene& s) {
  std::vector<Seen> out;
  for (BallPrefab* ball : s.balls().centreBalls()) out.push_back(seen(*ball));
  for (BallPrefab* ball : s.balls().stripBalls()) out.push_back(seen(*ball));
  return out;
}

void expectSameLooks(const std::vector<Seen>& kept, const std::vector<Seen>& fresh) {
  ASSERT_EQ(kept.size(), fresh.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE("ball " + std::to_string(i));
    const BallPrefab::Look& k = kept[i].look;
    const BallPrefab::Look& f = fresh[i].look;
    EXPECT_EQ(kept[i].parent, fresh[i].parent);
    EXPECT_EQ(k.name, f.name);
    EXPECT_EQ(k.text, f.text);
    EXPECT_EQ(k.picture ? k.picture->name() : "", f.picture ? f.picture->name() : "");
    EXPECT_EQ(k.pictureColour, f.pictureColour);
    EXPECT_EQ(k.ringColour, f.ringColour);
    EXPECT_EQ(k.textColour, f.textColour);
    EXPECT_EQ(k.ringShown, f.ringShown);
    EXPECT_NEAR(k.fill, f.fill, 1e-4f);
    EXPECT_NEAR(k.position.x, f.position.x, 1e-3f);
    EXPECT_NEAR(k.position.y, f.position.y, 1e-3f);
    EXPECT_NEAR(k.position.z, f.position.z, 1e-3f);
    EXPECT_NEAR(k.scale.x, f.scale.x, 1e-4f);
    EXPECT_NEAR(k.scale.y, f.scale.y, 1e-4f);
    EXPECT_EQ(k.rotation, f.rotation);
  }
}

// A ball of an unknown colour (the template's picture) drawn and watched from its scale-in to the strip.
std::vector<Seen> watchADraw(PlayScene& s, const BallPrefab* expected = nullptr) {
  s.ball(77, 3, "silver");
  const tolvi::core::Ref<BallPrefab> ball = s.balls().centreBalls().back();
  if (expected != nullptr) {
    EXPECT_EQ(ball.get(), expected);
  }
  std::vector<Seen> out{seen(*ball)};
  for (double step : {0.01, 0.03, 1.5, 1.6, 0.6}) {  // scaling in, full, ring half, moving, in the strip
    s.world.run(step, 0.01);
    if (!ball) return out;
    out.push_back(seen(*ball));
  }
  return out;
}

TEST(TambolaBalls, AKeptBallIsDrawnAgainLookingAndActingAsANewOne) {
  const json snapshot = {{"state", "PLAY"},
                         {"randomNumbers", json::array({{{"timer", 2}, {"ballNumber", 50}, {"color", "blue"}},
                                                        {{"timer", 0}, {"ballNumber", 40}, {"color", "red"}}})},
                         {"allDigit", {40, 50}},
                         {"tickets", sampleTickets()}};
  struct Case {
    const char* name;
    std::function<void(PlayScene&)> putAside, again;
    bool sameTableAfterwards;
  };
  const std::vector<Case> cases = {
      {"reset while it scales in",
       [](PlayScene& s) {
         s.ball(43, 4, "purple");
         s.world.run(0.01, 0.01);
       },
       [](PlayScene& s) { s.selectTable(); }, true},
      {"reset while one slides into the strip and another slides along it",
       [](PlayScene& s) {
         s.ball(12, 1, "purple");
         s.world.run(1.6, 0.05);
         s.ball(43, 1, "red");
         s.world.run(1.2, 0.05);
       },
       [](PlayScene& s) { s.selectTable(); }, true},
      {"rejoin while the rings run",
       [](PlayScene& s) {
         s.ball(12, 1, "purple");
         s.world.run(1.6, 0.05);
         s.ball(20, 1, "red");
         s.world.run(1.6, 0.05);
         s.ball(43, 4, "purple");
         s.world.run(0.5, 0.05);
       },
       [&snapshot](PlayScene& s) { s.send("RE_JOIN", snapshot); }, true},
      {"shrunk off a full strip",
       [](PlayScene& s) {
         for (int n : {5, 15, 25, 35, 45, 55}) {
           s.ball(n, 1, n == 5 ? "purple" : "red");
           s.world.run(1.6, 0.05);
         }
         s.world.run(0.5, 0.05);
       },
       [](PlayScene&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Seen> freshTable, freshDraw;
    {
      PlayScene s;
      s.selectTable();
      c.again(s);
      freshTable = tableBalls(s);
      freshDraw = watchADraw(s);
    }
    PlayScene s;
    s.selectTable();
    c.putAside(s);
    c.again(s);
    if (c.sameTableAfterwards) expectSameLooks(tableBalls(s), freshTable);
    ASSERT_FALSE(s.balls().spareBalls.empty());
    const std::vector<Seen> drawn = watchADraw(s, s.balls().spareBalls.back().get());  // the draw takes a kept ball
    expectSameLooks(drawn, freshDraw);
    // Nothing of the balls put aside runs on: no call lights their board number again.
    EXPECT_FALSE(s.world.driver.find("Tambola/GamePlay/Board/Numbers/Number43/Frame")->activeSelf());
  }
}

// Kept balls wait awake at the centre at no size, out of the lists; each is drawn once.
TEST(TambolaBalls, KeptBallsStayOutOfSightAndEachIsDrawnOnce) {
  PlayScene s;
  s.selectTable();
  const auto ballsMade = [&s] {
    std::size_t count = 0;
    for (const auto& holder : {s.balls().ballParent, s.balls().ballInstantiateParent}) {
      for (tolvi::core::Object* child : holder->children()) count += child->getComponent<BallPrefab>() != nullptr ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(ballsMade(), BallGenerate::kKeptAtStart);  // as the scene started
  fillTheStrip(s, "red");
  EXPECT_EQ(ballsMade(), BallGenerate::kKeptAtStart);  // six draws and a ball shrunk off the strip made none
  s.selectTable();  // the reset takes the balls off the table: the six the scene's start made, and no other
  EXPECT_TRUE(s.balls().stripBalls().empty());
  EXPECT_TRUE(s.balls().centreBalls().empty());
  ASSERT_EQ(s.balls().spareBalls.size(), BallGenerate::kKeptAtStart);
  const auto unseen = [&s] {
    for (tolvi::core::Object* child : s.balls().ballInstantiateParent->children()) {
      auto* ball = child->getComponent<BallPrefab>();
      if (ball == nullptr || !ball->setAside) continue;
      EXPECT_FLOAT_EQ(ball->transform().localScale().x, 0) << "a kept ball shows";
      EXPECT_FALSE(ball->ballFillImage->object().activeSelf());
    }
  };
  unseen();
  std::set<const BallPrefab*> drawn;
  for (int n = 1; n <= 7; ++n) {
    s.ball(n, 5, "blue");
    s.world.run(0.1, 0.05);
    const BallPrefab* ball = s.balls().centreBalls().back();
    EXPECT_TRUE(drawn.insert(ball).second) << "ball " << n << " took a ball already on the table";
    EXPECT_EQ(ball->ballNumText->text(), std::to_string(n));
    EXPECT_FLOAT_EQ(ball->transform().localScale().x, 1);
    unseen();
  }
  EXPECT_TRUE(s.balls().spareBalls.empty());  // the seventh was made anew
  EXPECT_EQ(s.balls().centreBalls().size(), 7u);
}

TEST(TambolaRejoin, TheSnapshotsCurrentBallAndEarlierBalls) {
  struct Case {
    float timer;
    bool intoTheStrip;
    float fill;
  };
  for (const Case c : {Case{0, true, 0}, Case{4, false, 0.4f}, Case{7, false, 0.7f}}) {
    SCOPED_TRACE(c.timer);
    PlayScene s;
    json balls = json::array({{{"timer", c.timer}, {"ballNumber", 50}, {"color", "blue"}}});
    for (int n : {40, 30, 20, 10}) balls.push_back({{"timer", 0}, {"ballNumber", n}, {"color", "red"}});
    s.send("RE_JOIN", {{"state", "PLAY"}, {"randomNumbers", balls}, {"allDigit", {10, 20, 30, 40, 50}}, {"tickets", sampleTickets()}});
    EXPECT_EQ(s.world.state(), GameState::RUN);
    EXPECT_EQ(stripX(s, s.balls().rejoinCurrentBall.get()), (std::vector<float>{0, 118, 236, 354}));
    EXPECT_EQ(s.balls().ballInEmptyObjList.front()->ballNumText->text(), "10");
    for (BallPrefab* ball : s.balls().stripBalls()) {
      if (ball->ballNumText->text() != "50") {
        EXPECT_FLOAT_EQ(ball->transform().localScale().x, 0.7f);
      }
    }
    BallPrefab* current = s.balls().rejoinCurrentBall.get();
    ASSERT_NE(current, nullptr);
    if (c.intoTheStrip) {
      s.world.run(0.5, 0.05);
      EXPECT_EQ(s.balls().stripBalls().size(), 4u);  // the oldest made room
      EXPECT_EQ(stripX(s), (std::vector<float>{0, 118, 236, 354}));
    } else {
      EXPECT_NEAR(current->ballFillImage->fillAmount(), c.fill, 0.01f);
      EXPECT_FLOAT_EQ(current->transform().localScale().x, 1);
      s.world.run(c.timer - 0.1, 0.05);
      EXPECT_EQ(s.balls().centreBalls().size(), 1u);
      s.world.run(0.7, 0.05);
      EXPECT_EQ(s.balls().centreBalls().size(), 0u);
    }
    for (int n : {10, 20, 30, 40, 50}) {
      EXPECT_TRUE(s.world.driver.find("Tambola/GamePlay/Board/Numbers/Number" + std::to_string(n) + "/Frame")->activeSelf());
      EXPECT_FLOAT_EQ(s.world.driver.find("Tambola/GamePlay/Board/Numbers/Number" + std::to_string(n) + "/Frame")->transform().localScale().x, 1);
    }
  }
}

TEST(TambolaRejoin, MoreEarlierBallsThanPlacesLeaveOutTheOldestAndTheRestIsBuilt) {
  PlayScene s;
  json balls = json::array({{{"timer", 5}, {"ballNumber", 61}, {"color", "teal"}}});
  for (int n = 1; n <= 6; ++n) balls.push_back({{"timer", 0}, {"ballNumber", n}, {"color", "red"}});
  s.send("RE_JOIN", {{"state", "PLAY"}, {"randomNumbers", balls}, {"tickets", sampleTickets()}, {"pattern", samplePatterns("Top Line")}});
  EXPECT_TRUE(s.world.log.contains("6 earlier balls for 4 strip positions"));
  EXPECT_EQ(s.balls().stripBalls().size(), 4u);
  EXPECT_EQ(s.balls().ballInEmptyObjList.front()->ballNumText->text(), "4");
  EXPECT_EQ(s.screen().allGamePlayTicket.size(), 3u);
  EXPECT_TRUE(s.slot(1).isClaimed);
}

TEST(TambolaRejoin, AWinSnapshotChangesNeitherScreenNorState) {
  PlayScene s;
  s.selectTable();
  s.ball(3, 30);
  s.world.run(0.1);
  s.send("RE_JOIN", {{"state", "WIN"}, {"tickets", sampleTickets()}, {"pattern", samplePatterns("Full House")}, {"claims", 6}});
  EXPECT_EQ(s.world.state(), GameState::RUN);
  EXPECT_FALSE(s.world.shown(path::kWaiting));
  EXPECT_FALSE(s.world.shown(path::kCountDown));
  EXPECT_TRUE(s.slot(5).isClaimed);
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/HeaderClaims"), "CLAIMS 6");
}

}  // namespace
}  // namespace Tambola::testing
