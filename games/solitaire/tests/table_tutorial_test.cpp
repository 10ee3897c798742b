// The tutorial on the whole scene, through the test driver on the manual clock: drags onto the
// target and elsewhere, the flip step, the auto-play end and the skip; against the scripted
// server, nothing reaches it before the end and one sign-up after it.
#include <gtest/gtest.h>

#include "solitaire_ftue_controller.h"
#include "table_scene.h"
#include "tolvi/ui/animator.h"

namespace Solitaire::testing {
namespace {

using tolvi::ui::Vec2;

const std::string kScreen = "Solitaire/Panels/FtueScreen";
const std::string kCard = "Solitaire/Panels/FtueScreen/Start/DemoCard";
const std::string kEndPos = "Solitaire/Panels/FtueScreen/EndPos";

void loadTutorial(TableWorld& w, int startingStep) {
  w.config().lobbyData.IsFTUE = true;
  w.load([startingStep](nlohmann::json& d) { d["SolitaireFTUEController"]["index"] = startingStep; });
}

SolitaireFTUEController& ftue(TableWorld& w) { return *w.table->views.tutorial->getComponent<SolitaireFTUEController>(); }

tolvi::core::Object* demoCard(TableWorld& w) { return ftue(w).selectedCard.get(); }
Vec2 centre(TableWorld& w, tolvi::core::Object* o) { return w.driver.state(o->path())->screenRect->center(); }
Vec2 anchored(tolvi::core::Object* o) { return tolvi::ui::rectOf(o)->anchoredPosition(); }
bool flag(TableWorld& w, const char* name) {
  return ftue(w).hand->getComponent<tolvi::ui::Animator>()->getBool(name);
}

// A hand's drag: pressed on the card, moved in steps, rested over the end a few frames, released.
void dragCard(TableWorld& w, Vec2 to) {
  const Vec2 from = centre(w, demoCard(w));
  w.driver.press(from);
  for (int i = 1; i <= 10; ++i) w.driver.move(from + (to - from) * (static_cast<float>(i) / 10.0f));
  w.driver.step(2);
  w.driver.release(to);
}

TEST(SolitaireTutorial, ADragOntoTheTargetAdvancesAfterTheSettleAndADragElsewhereComesBack) {
  TableWorld w;
  loadTutorial(w, 0);
  ASSERT_TRUE(w.shown(kScreen));
  ASSERT_EQ(ftue(w).index, 0);
  EXPECT_TRUE(w.shown(kScreen + "/Hand"));
  EXPECT_TRUE(flag(w, "firstOne"));
  EXPECT_EQ(w.table->views.tutorial->findChild("Bg")->getComponent<tolvi::ui::Image>()->sprite()->name(), "Ftue_1");
  EXPECT_EQ(demoCard(w)->parent()->name(), "Start");

  // Dropped on the bare table: it slides back in 0.2 s and the step stays.
  const Vec2 home = anchored(demoCard(w));
  dragCard(w, centre(w, demoCard(w)) + Vec2{0, -400});
  EXPECT_FALSE(w.shown(kScreen + "/Hand")) << "the touch hides the hand";
  EXPECT_NE(anchored(demoCard(w)), home);
  w.run(0.25);
  EXPECT_EQ(anchored(demoCard(w)), home);
  EXPECT_EQ(demoCard(w)->parent()->name(), "Start");
  w.run(1.0);
  EXPECT_EQ(ftue(w).index, 0);

  // Dropped on the target: under it after 0.2 s, the next step after the 0.7 s settle.
  dragCard(w, centre(w, ftue(w).endPos.get()));
  w.run(0.25);
  EXPECT_EQ(demoCard(w)->parent()->name(), "EndPos");
  EXPECT_EQ(anchored(demoCard(w)), (Vec2{0, 0}));
  EXPECT_EQ(ftue(w).index, 0);
  // A touch while the card settles changes nothing.
  w.driver.tap(kEndPos + "/DemoCard");
  w.run(0.3);
  EXPECT_EQ(ftue(w).index, 0);
  w.run(0.4);
  ASSERT_EQ(ftue(w).index, 1);
  EXPECT_EQ(demoCard(w)->parent()->name(), "Start");
  EXPECT_EQ(anchored(ftue(w).endPos.get()), (Vec2{300, 560}));
  EXPECT_EQ(anchored(ftue(w).start.get()), (Vec2{-300, -240}));
  EXPECT_TRUE(w.shown(kScreen + "/Hand"));
  EXPECT_TRUE(flag(w, "secoudOne"));
  EXPECT_FALSE(ftue(w).autoPlay->interactable());

  // A touch without a drag sends the card to its target as well.
  ASSERT_TRUE(w.driver.tap(kCard));
  w.run(1.0);
  EXPECT_EQ(ftue(w).index, 2);
  EXPECT_FALSE(w.connection().isFTUEEnd);
}

TEST(SolitaireTutorial, TheFlipStepIgnoresDragsAndTurnsTheCardOnATap) {
  TableWorld w;
  loadTutorial(w, 2);
  ASSERT_EQ(ftue(w).index, 2);
  tolvi::core::Object* card = demoCard(w);
  EXPECT_TRUE(ftue(w).isRotation);
  EXPECT_TRUE(card->child(0)->activeSelf()) << "face down";
  EXPECT_TRUE(w.shown(kScreen + "/OpenCardPanel"));
  EXPECT_TRUE(flag(w, "thrdOne"));
  // Auto-play is not usable before the last step.
  EXPECT_FALSE(ftue(w).autoPlay->interactable());
  w.driver.tap(kScreen + "/AutoPlay");
  w.run(1.0);
  EXPECT_TRUE(w.shown(kScreen));

  const Vec2 home = anchored(card);
  dragCard(w, centre(w, ftue(w).endPos.get()));
  w.run(1.0);
  EXPECT_EQ(anchored(card), home) << "a drag moves nothing";
  EXPECT_EQ(card->parent()->name(), "Start");
  EXPECT_TRUE(card->child(0)->activeSelf()) << "and turns nothing";
  EXPECT_EQ(ftue(w).index, 2);

  std::vector<float> open;
  for (const auto& c : ftue(w).openCards) open.push_back(anchored(c.get()).x);
  ASSERT_TRUE(w.driver.tap(kCard));
  w.run(0.25);
  EXPECT_FALSE(card->child(0)->activeSelf()) << "turned at the half-way point";
  EXPECT_EQ(card->parent()->name(), "EndPos");
  for (std::size_t i = 0; i < open.size(); ++i) {
    EXPECT_FLOAT_EQ(anchored(ftue(w).openCards[i].get()).x, open[i] - (i == 0 ? 0.0f : 56.0f)) << i;
  }
  w.run(0.3);
  EXPECT_EQ(ftue(w).index, 2);
  w.run(0.2);
  ASSERT_EQ(ftue(w).index, 3);
  EXPECT_TRUE(ftue(w).autoPlay->interactable());
  EXPECT_FALSE(w.shown(kScreen + "/SkipButton"));
  EXPECT_FALSE(w.shown(kScreen + "/FtueImg"));
}

TEST(SolitaireTutorial, TheSkipLaysOutTheLastStepAndAStepThatWasSettlingStaysAbandoned) {
  TableWorld w;
  loadTutorial(w, 0);
  dragCard(w, centre(w, ftue(w).endPos.get()));
  w.run(0.1);
  ASSERT_TRUE(w.driver.tap(kScreen + "/SkipButton"));
  EXPECT_EQ(ftue(w).index, 3);
  w.run(2.0);
  EXPECT_EQ(ftue(w).index, 3) << "the settle begun before the skip moves nothing on";
  EXPECT_FALSE(w.shown(kScreen + "/SkipButton"));
  EXPECT_TRUE(ftue(w).autoPlay->interactable());
  EXPECT_TRUE(w.shown(kScreen));
}

TEST(SolitaireTutorial, NothingReachesTheServerBeforeTheEndAndOneSignUpAfterIt) {
  TableScene s({"--set", "holdClock=true"});
  s.world.config().lobbyData.IsFTUE = true;
  s.world.load();
  ASSERT_TRUE(s.world.shown(kScreen));
  // The connection's attempts every 2 s show the tutorial instead; the background changes nothing.
  s.world.run(5.0);
  s.world.engine.background();
  s.world.engine.stepFrame(0);
  s.world.engine.foreground();
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.shown(kScreen));
  ASSERT_TRUE(s.world.driver.tap(kCard));
  s.world.run(1.0);
  ASSERT_EQ(ftue(s.world).index, 3);
  EXPECT_EQ(s.count("connection"), 0u);

  ASSERT_TRUE(s.world.driver.tap(kScreen + "/AutoPlay"));
  s.world.run(0.6);
  EXPECT_TRUE(s.world.shown(kScreen)) << "the splash fades in first";
  EXPECT_FALSE(s.world.connection().isFTUEEnd);
  s.world.run(0.2);
  EXPECT_FALSE(s.world.shown(kScreen));
  EXPECT_TRUE(s.world.connection().isFTUEEnd);
  EXPECT_EQ(ftue(s.world).index, 0);
  ASSERT_TRUE(s.dealt());
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(s.count("request", "SIGNUP"), 1u);
}

}  // namespace
}  // namespace Solitaire::testing
