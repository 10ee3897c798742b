// The tutorial on the manual clock through the test driver, in the number mode and a dice mode:
// each step's text and objects, Next usable at once in the number mode and only after the roll in
// the dice modes, a token tapped twice moving once, steps 5, 6 and the end waiting for a network,
// the tie-breaker's closing button, and the end: the connection opened once (one SIGNUP), the
// counter stored one lower, and in developer mode the sign-up popup with `IsFTUE` unchanged.

#include <gtest/gtest.h>

#include "dice_animation_for_ftue_panel.h"
#include "scripted_server.h"

namespace LudoClassic::testing {
namespace {

using tolvi::device::Reachability;

const std::string kPanel = "LudoClassicMode/FTUE_Panel/";

struct Tutorial {
  explicit Tutorial(LudoWorld& world) : w(world), f(world.ftue()) {}

  void next() {
    ASSERT_TRUE(w.driver.tap(kPanel + "NextButton"));
    w.frame();
  }
  void roll(tolvi::core::Object* dice) {
    ASSERT_NE(dice, nullptr);
    ASSERT_TRUE(w.driver.tap(dice->path()));
    w.run(0.8);  // 24 frames of 0.01 s (one a frame at most), then 0.1 s
  }
  void tap(tolvi::core::Object* token) { ASSERT_TRUE(w.driver.tap(token->path())); }
  std::string text() const { return f.TutorialTextMessage->text(); }
  const std::string& message(int i) const {
    return (w.config().lobbyData.gameModeName == "NUMBER" ? f.TutorialMessagesForNumberMode : f.TutorialMessages)[static_cast<std::size_t>(i)];
  }
  bool nextUsable() const { return f.NextButton->interactable(); }
  void network(bool on) { w.scope.device.setReachabilityOverride(on ? Reachability::LAN : Reachability::NotReachable); }

  LudoWorld& w;
  FTUEManager& f;
};

void hostTutorial(LudoWorld& w, const char* mode) {
  w.config().lobbyData.IsFTUE = true;
  w.config().lobbyData.gameModeName = mode;
  w.load();
}

TEST(LudoTutorial, TheStepsInTheNumberAndADiceMode) {
  for (const char* mode : {"NUMBER", "DICE"}) {
    SCOPED_TRACE(mode);
    ScriptedServer server(fastTable());
    ASSERT_TRUE(server.node.started());
    LudoWorld w(server.port());
    w.store.setInt("FTUECount", 7);
    hostTutorial(w, mode);
    Tutorial t(w);
    const bool number = std::string(mode) == "NUMBER";
    ASSERT_TRUE(t.f.panelShowing());
    const int counter = w.screens().FTUECount;

    // Step 1: the move number, or the dice to roll first.
    t.next();
    EXPECT_EQ(t.text(), t.message(1));
    EXPECT_TRUE(w.shown(t.f.Step1UI));
    EXPECT_EQ(w.shown(t.f.num), number);
    EXPECT_EQ(w.shown(t.f.dice), !number);
    EXPECT_EQ(t.nextUsable(), number);
    if (!number) {
      t.roll(t.f.dice);
      EXPECT_TRUE(t.nextUsable()) << "the roll makes Next usable";
      EXPECT_TRUE(w.shown(t.f.NextArrow));
      EXPECT_GE(t.f.dice->getComponent<DiceAnimationForFTUEPanel>()->framesShown, 24);
    }

    // Step 2: the token, tapped twice, moves once and the move goes on to step 3.
    t.next();
    EXPECT_EQ(t.text(), t.message(2));
    EXPECT_FALSE(w.shown(t.f.Step1UI)) << "a text hides the other steps' objects";
    EXPECT_FALSE(t.nextUsable());
    tolvi::core::Object* token = t.f.step2.token;
    t.tap(token);
    t.tap(token);
    w.run(0.1);
    const auto* firstSquare = token->parent();
    w.run(2);
    EXPECT_EQ(token->parent(), t.f.step2.wayPoints.back()->holder()) << "once along its squares, not twice";
    EXPECT_NE(firstSquare, nullptr);
    EXPECT_EQ(t.f.Score_Txt->text(), "3");
    EXPECT_EQ(t.text(), t.message(3)) << "the move's end is step 3";
    EXPECT_EQ(t.f.TutorialIndex, 3);
    EXPECT_TRUE(t.nextUsable());
    EXPECT_TRUE(w.shown(number ? t.f.Moves_Left_BG_ForNumberMode : t.f.Moves_Left_BG));

    // Step 4: the capture highlight, after the dice in the dice modes.
    t.next();
    EXPECT_EQ(t.text(), t.message(4));
    EXPECT_TRUE(w.shown(t.f.CaptureStepHighLight));
    EXPECT_EQ(t.nextUsable(), number);
    if (!number) t.roll(t.f.logoStpe4);
    EXPECT_TRUE(t.nextUsable());

    // Step 5: without a network the capturing token waits.
    t.next();
    EXPECT_EQ(t.text(), t.message(5));
    EXPECT_EQ(t.f.Score_Txt->text(), "40");
    EXPECT_EQ(t.f.OpponentScore_Txt->text(), "46");
    EXPECT_TRUE(w.shown(t.f.Step5UI));
    t.network(false);
    t.tap(t.f.step5.token);
    w.run(3);
    EXPECT_FALSE(t.f.step5.moved) << "no network: the tap is ignored";
    t.network(true);
    t.tap(t.f.step5.token);
    w.run(3.5);
    EXPECT_EQ(t.f.Score_Txt->text(), "60") << "the capture's end is step 6";
    EXPECT_EQ(t.f.Step_5_OpponentToken->parent(), t.f.Step5_Opponent_Way_Points.back()->holder());
    EXPECT_EQ(t.text(), t.message(6));

    // Step 6: home, the +56 popup, step 7.
    if (!number) {
      t.roll(t.f.dice6);
      EXPECT_EQ(t.text(), "Reaching home with a token will score points as well");
    }
    t.network(false);
    t.tap(t.f.step6.token);
    w.run(1);
    EXPECT_FALSE(t.f.step6.moved);
    t.network(true);
    t.tap(t.f.step6.token);
    w.run(1.2);
    EXPECT_TRUE(w.shown(t.f.Plus56PointsMessage));
    w.run(2.5);
    EXPECT_FALSE(w.shown(t.f.Plus56PointsMessage)) << "grown, held and faded";
    EXPECT_EQ(t.f.Score_Txt->text(), "116");
    EXPECT_EQ(t.text(), t.message(7));
    EXPECT_TRUE(w.shown(t.f.CaptureStepHighLightSecond));

    // The closing step: the tie-breaker and its closing button 500 ms later.
    t.next();
    EXPECT_FALSE(w.shown(t.f.CaptureStepHighLightSecond));
    EXPECT_TRUE(w.shown(t.f.tieBreakerUI));
    EXPECT_EQ(t.f.Score_Txt->text(), "100");
    w.run(0.45);
    EXPECT_FALSE(w.shown(t.f.Step7LetsPlayBtn));
    w.run(0.1);
    EXPECT_TRUE(w.shown(t.f.Step7LetsPlayBtn));
    w.run(1);
    EXPECT_EQ(t.f.line1->positionCount(), static_cast<int>(t.f.redPath.size()));

    // The end: nothing without a network, then the connection opens once.
    EXPECT_EQ(server.count("connection"), 0u) << "no connection during the tutorial";
    t.network(false);
    ASSERT_TRUE(w.driver.tap(kPanel + "Step7LetsPlayBtn"));
    EXPECT_TRUE(t.f.panelShowing());
    t.network(true);
    ASSERT_TRUE(w.driver.tap(kPanel + "Step7LetsPlayBtn"));
    t.f.EndTutorial();  // a second end (the tie-breaker's Next) opens nothing more
    EXPECT_FALSE(t.f.panelShowing());
    EXPECT_TRUE(w.shown(t.f.display));
    EXPECT_FALSE(w.config().lobbyData.IsFTUE);
    EXPECT_EQ(w.store.getInt("FTUECount"), counter - 1);
    ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
    w.run(3);
    EXPECT_EQ(server.requestCount("SIGNUP"), 1u);
    EXPECT_EQ(server.count("connection"), 1u);
  }
}

TEST(LudoTutorial, WithoutTheTieBreakerTheLastNextDoesNothingMore) {
  LudoWorld w;
  w.config().lobbyData.IsFTUE = true;
  w.config().lobbyData.gameModeName = "NUMBER";
  w.load([](nlohmann::json& s) { s["tutorial"]["isTieBreaker"] = false; });
  Tutorial t(w);
  t.f.TutorialIndex = 6;
  t.next();  // step 7
  EXPECT_TRUE(w.shown(t.f.CaptureStepHighLightSecond));
  t.next();
  EXPECT_FALSE(w.shown(t.f.CaptureStepHighLightSecond)) << "only the score highlight goes";
  EXPECT_FALSE(w.shown(t.f.tieBreakerUI));
  const std::string shown = t.text();
  for (int i = 0; i < 3; ++i) t.next();
  w.run(1);
  EXPECT_EQ(t.text(), shown);
  EXPECT_FALSE(w.shown(t.f.tieBreakerUI));
  EXPECT_FALSE(w.shown(t.f.Step7LetsPlayBtn));
}

TEST(LudoTutorial, DeveloperModeEndsOnTheSignUpPopup) {
  LudoWorld w;
  w.config().lobbyData.IsFTUE = true;
  w.config().lobbyData.gameModeName = "DICE";
  w.load([](nlohmann::json& s) { s["gameRunOnSdk"] = false; });
  FTUEManager& f = w.ftue();
  f.ShowTutorial();  // developer mode shows the panel only when the scene does
  const int counter = w.screens().FTUECount;
  f.EndTutorial();
  EXPECT_FALSE(f.panelShowing());
  EXPECT_TRUE(w.shown(w.screens().SignUpPopup));
  EXPECT_TRUE(w.config().lobbyData.IsFTUE) << "developer mode leaves the configuration alone";
  EXPECT_EQ(w.store.getInt("FTUECount"), counter - 1);
}

}  // namespace
}  // namespace LudoClassic::testing
