// The tutorial in the whole scene, played through the test driver on the manual clock: the script's
// captions, throws, chips, highlights, walks and the kill walk, the completion popup, and against
// the scripted server the hold on the connection until the popup's button.

#include <gtest/gtest.h>

#include "chowka_animation_close.h"
#include "chowka_ftue_manager.h"
#include "chowka_ftue_player.h"
#include "chowka_ftue_token_digit.h"
#include "chowka_ftue_token_kill.h"
#include "chowka_ftue_token_move.h"
#include "chowka_get_digit_text.h"
#include "own_seat_player.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

const std::string kPanel = "ChowkaBara/FTUEPanel";

FTUEManager& tutorial(SceneWorld& w) { return *w.driver.find(kPanel)->getComponent<FTUEManager>(); }
std::string caption(SceneWorld& w) { return w.text(kPanel + "/Caption/Text"); }
std::string captionOf(SceneWorld& w, int k) { return tutorial(w).allStrings.at(static_cast<std::size_t>(k)); }

std::vector<std::string> chips(SceneWorld& w) {
  std::vector<std::string> out;
  FTUEPlayer& player = *tutorial(w).player;
  for (int i = 0; i < player.digitHolder->childCount(); ++i) {
    tolvi::core::Object* chip = player.digitHolder->child(i);
    auto* digit = chip->getComponent<GetDigitText>();
    if (chip->activeSelf() && digit != nullptr && digit->digitTxt != nullptr) out.push_back(digit->digitTxt->text());
  }
  return out;
}

bool highlighted(FTUEPlayer& player) {
  for (FTUETokenMove* token : player.playerToken) {
    if (!token->highLightObj->activeSelf()) return false;
  }
  return true;
}

void loadTutorial(SceneWorld& w) {
  w.config().lobbyData.IsFTUE = true;
  w.load();
}

TEST(ChowkaTutorial, TheScriptRunsStepByStepToTheCompletionPopup) {
  SceneWorld w;
  loadTutorial(w);
  FTUEManager& ftue = tutorial(w);
  FTUEPlayer& player = *ftue.player;
  EXPECT_EQ(w.gm().playingState, PlayingState::isFTUE);
  EXPECT_TRUE(w.active(w.shell().FTUEPanel));
  EXPECT_TRUE(w.active(ftue.arrow));
  EXPECT_EQ(caption(w), captionOf(w, 0));
  ASSERT_EQ(ftue.diceList, (std::vector<int>{8, 3}));

  // The first press flips every cowrie closed, one every 0.1 s.
  ASSERT_TRUE(w.driver.tap(kPanel + "/DiceButton"));
  EXPECT_FALSE(ftue.diceButton->interactable());
  w.run(0.05);
  EXPECT_TRUE(ftue.diceAnimation[0]->flipping() && !ftue.diceAnimation[1]->flipping()) << "one cowrie at a time";
  w.run(0.5);
  EXPECT_TRUE(ftue.diceButton->interactable());
  EXPECT_EQ(caption(w), captionOf(w, 1));
  w.run(0.5);
  EXPECT_EQ(chips(w), (std::vector<std::string>{"8"}));
  for (AnimationClose* cowry : ftue.diceAnimation) EXPECT_FALSE(cowry->isOpen) << "an 8 is every cowrie closed";

  // The second opens three distinct cowries and offers the tokens.
  ASSERT_TRUE(w.driver.tap(kPanel + "/DiceButton"));
  w.run(1.2);
  EXPECT_EQ(caption(w), captionOf(w, 2));
  EXPECT_EQ(chips(w), (std::vector<std::string>{"8", "3"}));
  EXPECT_FALSE(w.active(ftue.arrow));
  EXPECT_TRUE(highlighted(player));
  int open = 0;
  for (AnimationClose* cowry : ftue.diceAnimation) open += cowry->isOpen ? 1 : 0;
  EXPECT_EQ(open, 3);
  // A third press changes nothing and leaves the button locked.
  ASSERT_TRUE(tapObject(w, &ftue.diceButton->object()));
  w.run(1.2);
  EXPECT_FALSE(ftue.diceButton->interactable());
  EXPECT_EQ(caption(w), captionOf(w, 2));
  EXPECT_EQ(chips(w), (std::vector<std::string>{"8", "3"}));

  // With two throws left a touch shows a chip per usable throw; the 8 walks.
  FTUETokenMove& token = *player.playerToken.front();
  ASSERT_TRUE(tapObject(w, &token.object()));
  ASSERT_EQ(token.digitObjList.size(), 2u);
  EXPECT_EQ(token.digitObjList[0]->digitTxt->text(), "8");
  EXPECT_EQ(token.digitObjList[1]->digitTxt->text(), "3");
  ASSERT_TRUE(tapObject(w, &token.digitObjList[0]->object()));
  w.run(0.3);
  EXPECT_GT(token.currentPos, 0) << "the walk runs";
  w.run(8 * 0.6 + 0.5);
  EXPECT_EQ(token.currentPos, 8);
  EXPECT_EQ(caption(w), captionOf(w, 3));
  EXPECT_EQ(chips(w), (std::vector<std::string>{"3"}));
  EXPECT_TRUE(highlighted(player));

  // With one left it walks at once, onto the opponent, which walks back from 11 to 4.
  ASSERT_TRUE(tapObject(w, &token.object()));
  EXPECT_TRUE(token.digitObjList.empty());
  w.run(3 * 0.6 + 0.3);
  EXPECT_EQ(token.currentPos, 11);
  w.run(7 * 0.075 + 0.5);
  EXPECT_EQ(token.tokenKill->currentTileValue, 4);
  EXPECT_EQ(caption(w), captionOf(w, 4));
  EXPECT_TRUE(w.active(player.entryArrow));
  EXPECT_TRUE(w.gm().diceButton->interactable()) << "the game's own button is touchable";

  // The completion popup grows over 2 s; its button is the way out.
  ASSERT_TRUE(w.driver.tap(kPanel + "/EntryGroup/ContinueBtn"));
  w.run(1);
  const float half = player.completePopupRectTransform->object().transform().localScale().x;
  EXPECT_GT(half, 0.3f);
  w.run(1.1);
  EXPECT_NEAR(player.completePopupRectTransform->object().transform().localScale().x, 1.0f, 1e-3);
  EXPECT_TRUE(w.active(&player.completePopupRectTransform->object()));
}

TEST(ChowkaTutorial, AScriptedThrowAboveTheCowriesIsClampedAndTheSecondPressEnds) {
  SceneWorld w;
  w.config().lobbyData.IsFTUE = true;
  w.load([](nlohmann::json& settings) { settings["tutorial"]["diceList"] = {8, 9}; });
  FTUEManager& ftue = tutorial(w);
  ASSERT_TRUE(w.driver.tap(kPanel + "/DiceButton"));
  w.run(1);
  ASSERT_TRUE(w.driver.tap(kPanel + "/DiceButton"));
  w.run(1.2);
  EXPECT_EQ(caption(w), captionOf(w, 2)) << "the second throw ends";
  EXPECT_EQ(ftue.newList.size(), ftue.diceAnimation.size()) << "every cowrie once, no more";
  int open = 0;
  for (AnimationClose* cowry : ftue.diceAnimation) open += cowry->isOpen ? 1 : 0;
  EXPECT_EQ(open, static_cast<int>(ftue.diceAnimation.size()));
}

TEST(ChowkaTutorial, NothingConnectsBeforeThePopupsButtonAndThenOneSignUp) {
  ScriptedServer s({"--pace", "fast", "--fill", "0", "--set", std::string("token=") + kAccessToken});
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  loadTutorial(w);
  for (int i = 0; i < 3; ++i) w.run(2.1);
  // A trip to the background changes nothing meanwhile.
  w.engine.background();
  w.frame();
  w.engine.foreground();
  w.frame();
  w.run(2.1);
  EXPECT_TRUE(w.active(w.shell().FTUEPanel));
  EXPECT_EQ(w.gm().playingState, PlayingState::isFTUE);
  EXPECT_TRUE(s.lines("connection").empty());
  tutorial(w).EndFTUE();
  w.run(2.1);
  ASSERT_TRUE(w.driver.tap(kPanel + "/CompletePopup/PlayBtn"));
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("SIGNUP") == 1 && !w.gm().tableID.empty(); }));
  w.run(3);
  EXPECT_EQ(s.requestCount("SIGNUP"), 1u);
  EXPECT_EQ(s.lines("connection").size(), 1u);
  EXPECT_TRUE(s.requests("SIGNUP").front()["data"].value("isFTUE", false)) << "as configured, also after the tutorial";
  EXPECT_FALSE(w.active(w.shell().FTUEPanel));
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
