// The tutorial in the whole scene on the manual clock: the step script and its times, the skip
// button at every stage, the drag rule on the card to throw, the typing rule and the other bids.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "callbreak_ftue_card.h"
#include "callbreak_show.h"
#include "tolvi/core/random.h"
#include "tutorial_scene.h"

namespace MarloGamesCallBreak::testing {
namespace {

namespace core = tolvi::core;
using Direction = CallBreak_FTUECard::DraggedDirection;

constexpr const char* kConnects = " This is Not first Time user interaction start connection to URL : ";

// Known scene values: popups grow in 0.5 s, a character every 0.05 s, texts of 4, 5 and 7
// characters (the throw text written for the colouring rule).
void knownTimings(nlohmann::json& s) {
  s["popupShowSpeed"] = 0.5;
  s["textWriteAnimationSpeed"] = 0.05;
  s["step2Text"] = "abcd";
  s["startCardDealText"] = "deal!";
  s["throwCardText"] = "x  HAND";
}

// The script up to the card to throw, with the player's bid tapped at `bidAt`.
void runToThrow(TutorialScene& s, int bid = 5, double bidAt = 21) {
  s.runTo(bidAt);
  s.tapBid(bid);
  ASSERT_TRUE(s.runToStep("GenerateAnimForThrowCard", 30));
}

// The table as it was before the tutorial, with the connection started once.
void expectTableAsBefore(TutorialScene& s) {
  EXPECT_FALSE(s.ftue().FTUERunning);
  EXPECT_TRUE(s.table().headerMainParent->activeSelf());
  EXPECT_EQ(s.row().childCount(), 0);
  EXPECT_EQ(s.trick().childCount(), 0);
  EXPECT_TRUE(s.ftue().tempDisCardedCardsList.empty());
  EXPECT_FALSE(s.ftue().FTUEStepHolder->enabled());
  EXPECT_FALSE(s.ftue().skipAllBtn->object().activeSelf());
  EXPECT_FALSE(s.ftue().profileHighLight->activeSelf());
  for (const auto& panel : s.ftue().FTUEplayerList) {
    EXPECT_FALSE(isScaledShown(&panel->object()));
    EXPECT_FALSE(isScaledShown(panel->BidBG.get()));
    EXPECT_EQ(panel->BidAndHandValue->text(), "0/0");
  }
  EXPECT_TRUE(CallBreak_GameConfig::Inst()->isFTUEFinished);
  EXPECT_EQ(s.pending(), 0u);
  EXPECT_EQ(s.world.log.count(kConnects), 1u);
  EXPECT_NE(s.connection().manager, nullptr);
}

TEST(CallBreakTutorial, TheStepScriptRunsOnItsTimesAndConnectsAtTheEnd) {
  constexpr double kFrame = 0.02;
  TutorialScene s(1, true, knownTimings, kFrame);
  EXPECT_EQ(s.connection().manager, nullptr) << "no connection before the tutorial";
  EXPECT_FALSE(CallBreak_GameConfig::Inst()->isFTUEFinished);
  EXPECT_FALSE(s.table().headerMainParent->activeSelf());
  EXPECT_TRUE(s.ftue().FTUEStepHolder->enabled());

  runToThrow(s, 5, 21);
  // Typing the throw popup coloured the word once it was typed whole.
  EXPECT_EQ(s.ftue().throwCardPopup->getComponentInChildren<tolvi::ui::Text>()->text(), "x<color=#00e390>HAND</color>");
  for (const auto& card : s.ftue().ftueCardList) {
    const bool toThrow = card->name() == CallBreak_FTUEManager::kThrowCard;
    EXPECT_EQ(card->getComponent<tolvi::ui::Image>()->color(), toThrow ? s.table().EnableCardColor : s.table().DisableCardColor)
        << card->name();
    EXPECT_EQ(card->getComponent<CallBreak_FTUECard>() != nullptr, toThrow) << card->name();
  }
  s.runTo(29);
  s.dragCard({0, 0});  // a press without a drag throws nothing
  s.dragCard({14.1067f, 99});
  ASSERT_TRUE(s.ran("ThrowFTUECard"));
  const double thrown = s.timeOf("ThrowFTUECard");
  ASSERT_TRUE(s.runToStep("OpenLetsPlayPopup", 15));
  s.runTo(thrown + 11);
  EXPECT_EQ(s.ftue().FTUEplayerList[0]->BidAndHandValue->text(), "1/5");
  EXPECT_TRUE(s.ftue().profileHighLight->activeSelf());
  EXPECT_EQ(s.world.log.count(kConnects), 0u);
  ASSERT_TRUE(s.tap(std::string(kHolder) + "/letsPlayPopup/LetsPlay"));
  const double closed = s.timeOf("CloseLetsPlayPopup");
  ASSERT_TRUE(s.runToStep("FinishTutorial", 2));
  s.runTo(s.world.engine.gameTime() + 0.1);

  // Step → when it ran (seconds of game time), and the clock links (waits, delayed calls, tween
  // ends) since the step before: each link may end up to a frame late. The bid tap, the drag and
  // the closing button are the player's (no links).
  constexpr int kPlayer = -1;
  const double bid = s.timeOf("SelectBidValue");
  const struct {
    const char* step;
    double at;
    int links;
  } script[] = {
      {"StartFUTE", 0, 0},
      {"CloseStep1", 3.8, 2},               // in over 0.8 s, held 3 s
      {"OpenStep2", 5.3, 2},                // out over 0.5 s, 1 s gap
      {"PopupTyped", 6.03, 3},              // grows 0.5 s, first character after 0.08 s, 3 more at 0.05 s
      {"CloseStep2", 9.03, 1},              // held 3 s
      {"OpenStartCardDealPopup", 10.28, 2}, // shrinks 0.25 s, 1 s gap
      {"PopupTyped", 11.06, 3},
      {"StartCardDealAnim", 14.06, 1},      // the panels grow, 3 s
      {"LastCardDealt", 18.46, 16},         // 1 s, 0.1 s, 0.1 s, 12 cards 0.1 s apart, a 2 s flight
      {"SelectBidAnim", 19.56, 3},          // 3 s after the wait that follows the last card
      {"SelectBidValue", bid, kPlayer},
      {"OpenThrowCardPopup", bid + 6.3, 7}, // shrink 0.5 s, 0.6 s, four bids 0.8 s apart, 2 s
      {"PopupTyped", bid + 7.18, 3},
      {"GenerateAnimForThrowCard", bid + 7.18, 0},
      {"ThrowFTUECard", thrown, kPlayer},
      {"OwnCardLanded", thrown + 0.2, 1},
      {"PLayer2ThrowCard", thrown + 1.2, 1},
      {"PLayer3ThrowCard", thrown + 2.4, 2},
      {"PLayer4ThrowCard", thrown + 3.6, 2},
      {"CollectHandCards", thrown + 4.8, 2},
      {"TrickCollected", thrown + 5.62, 3}, // 400 ms, 100 ms, 0.32 s to the panel
      {"OpenWinHandPopup", thrown + 5.62, 0},
      {"CloseWinHandPopup", thrown + 9.42, 2},
      {"OpenLetsPlayPopup", thrown + 10.22, 1},
      {"CloseLetsPlayPopup", closed, kPlayer},
      {"FinishTutorial", closed + 0.375, 2}, // shrinks 0.25 s, the holder 0.125 s
  };
  std::vector<TutorialScene::StepTime> ran;
  for (const auto& step : s.steps) {
    const bool scripted = std::any_of(std::begin(script), std::end(script), [&](const auto& e) { return step.step == e.step; });
    if (scripted) ran.push_back(step);
  }
  ASSERT_EQ(ran.size(), std::size(script));
  for (std::size_t i = 0; i < ran.size(); ++i) {
    SCOPED_TRACE(script[i].step);
    EXPECT_EQ(ran[i].step, script[i].step);
    if (i == 0 || script[i].links == kPlayer) continue;
    const double late = ran[i].time - ran[i - 1].time - (script[i].at - script[i - 1].at);
    EXPECT_GT(late, -1.5 * kFrame);
    EXPECT_LT(late, (script[i].links + 1) * kFrame);
  }
  expectTableAsBefore(s);
}

TEST(CallBreakTutorial, SkipAtAnyStageEndsItWithNothingPendingAndConnectsOnce) {
  struct Case {
    const char* name;
    std::function<void(TutorialScene&)> reach;
    const char* notAfter;  // a step that must not run once the tutorial has ended
  };
  const Case cases[] = {
      {"welcome", [](TutorialScene& s) { s.runTo(1); }, "CloseStep1"},
      {"typing", [](TutorialScene& s) { s.runTo(6); }, "CloseStep2"},
      {"bidding", [](TutorialScene& s) {
         s.runTo(21);
         s.tapBid(3);
         s.runTo(23);
       }, "OpenThrowCardPopup"},
      {"trick collection", [](TutorialScene& s) {
         runToThrow(s);
         s.dragCard({0, 120});
         s.dragCard({5, 120});
         ASSERT_TRUE(s.runToStep("CollectHandCards", 10));
         s.runTo(s.world.engine.gameTime() + 0.2);  // inside the 400 ms wait
       }, "TrickCollected"},
      {"closing popup", [](TutorialScene& s) {
         runToThrow(s);
         s.dragCard({5, 120});
         ASSERT_TRUE(s.runToStep("OpenLetsPlayPopup", 15));
         s.runTo(s.world.engine.gameTime() + 0.2);
       }, "CloseLetsPlayPopup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialScene s(1, true, knownTimings);
    c.reach(s);
    ASSERT_TRUE(s.ftue().FTUERunning);
    s.skip();
    s.skip();  // a second press changes nothing
    ASSERT_TRUE(s.runToStep("FinishTutorial", 1));
    s.runTo(s.world.engine.gameTime() + 0.1);
    expectTableAsBefore(s);
    // Later nothing of the script runs.
    s.runTo(s.world.engine.gameTime() + 2.5);
    EXPECT_FALSE(s.ran(c.notAfter));
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(s.world.log.count(" This is a FTUE Show first Time user interaction "), 1u);
  }
}

// Scene values that do not fit: the script stops where it cannot go on, with an error logged, or
// goes on with a value it can use; the skip button still ends it and the connection starts once.
TEST(CallBreakTutorial, SceneValuesThatDoNotFitLeaveTheSkipWorking) {
  const std::vector<std::string> noAce{"S-2", "S-12", "S-9", "S-4", "H-11", "H-8", "H-3",
                                       "C-10", "C-6", "C-2", "D-12", "D-7", "D-5"};
  const struct {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    bool dealFails;      // the script stops at the deal, else it goes on to the card to throw
    const char* logged;  // the error or warning that says why
  } cases[] = {
      {"a short hand", [](nlohmann::json& s) { s["ftueCards"] = {"S-1", "H-2"}; }, true,
       "the tutorial hand has fewer than 13 pictures"},
      {"no ace of spades", [&](nlohmann::json& s) { s["ftueCards"] = noAce; }, false,
       "no dealt card S-1"},
      {"a hand that is not a list", [](nlohmann::json& s) { s["ftueCards"] = "S-1"; }, false,
       "tutorial setting kept its default"},
      {"speeds of the wrong type", [](nlohmann::json& s) { s["popupShowSpeed"] = "fast"; }, false,
       "tutorial setting kept its default"},
      {"zero and negative speeds", [](nlohmann::json& s) {
         s["popupShowSpeed"] = -2;
         s["textWriteAnimationSpeed"] = 0;
       }, false, nullptr},
      {"empty texts and no names", [](nlohmann::json& s) {
         s["step2Text"] = "";
         s["startCardDealText"] = "";
         s["throwCardText"] = "";
         s["ftuePlayerNames"] = nlohmann::json::array();
       }, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialScene s(1, true, c.edit, 0.1);
    const bool toBid = s.runToStep("SelectBidAnim", 45);
    EXPECT_EQ(toBid, !c.dealFails);
    if (toBid) {
      s.runTo(s.world.engine.gameTime() + 1);
      s.tapBid(2);
      ASSERT_TRUE(s.runToStep("GenerateAnimForThrowCard", 30));
    }
    if (c.logged != nullptr) {
      EXPECT_TRUE(s.world.log.contains(c.logged));
    }
    ASSERT_TRUE(s.ftue().FTUERunning);
    ASSERT_TRUE(s.ftue().skipAllBtn->interactable());
    s.skip();
    ASSERT_TRUE(s.runToStep("FinishTutorial", 2));
    s.runTo(s.world.engine.gameTime() + 0.2);
    expectTableAsBefore(s);
  }
}

// The skip pressed in the very frame each step ran (from the first after the skip button has
// grown): the tutorial ends as it does at its own end, and no later step of the script runs. The
// player bids and throws when the script asks.
TEST(CallBreakTutorial, TheSkipInTheFrameOfEveryStepEndsIt) {
  const char* const steps[] = {"CloseStep1", "OpenStep2", "PopupTyped", "CloseStep2", "OpenStartCardDealPopup",
                               "LastCardDealt", "SelectBidAnim", "SelectBidValue", "OpenThrowCardPopup",
                               "GenerateAnimForThrowCard", "ThrowFTUECard", "OwnCardLanded", "PLayer2ThrowCard",
                               "PLayer3ThrowCard", "PLayer4ThrowCard", "CollectHandCards", "TrickCollected",
                               "OpenWinHandPopup", "CloseWinHandPopup", "OpenLetsPlayPopup"};
  for (const char* step : steps) {
    SCOPED_TRACE(step);
    TutorialScene s(1, true, knownTimings, 0.25);  // long frames: only the order matters here
    double bidAt = -1;
    bool bid = false, thrown = false;
    while (!s.ran(step)) {
      ASSERT_LT(s.world.engine.gameTime(), 60);
      const double now = s.world.engine.gameTime();
      if (s.ran("SelectBidAnim") && bidAt < 0) bidAt = now;
      if (!bid && bidAt >= 0 && now > bidAt + 0.7) {
        s.tapBid(6);
        bid = true;
      } else if (!thrown && s.ran("GenerateAnimForThrowCard")) {
        s.dragCard({5, 120});
        thrown = true;
      } else {
        s.world.engine.stepFrame(s.frame);
      }
    }
    std::vector<std::string> before;
    for (const auto& ran : s.steps) before.push_back(ran.step);
    ASSERT_TRUE(s.ftue().skipAllBtn->interactable());
    s.skip();
    ASSERT_TRUE(s.runToStep("FinishTutorial", 1));
    s.runTo(s.world.engine.gameTime() + 0.2);
    expectTableAsBefore(s);
    s.runTo(s.world.engine.gameTime() + 2.5);
    // The steps that ran, then the end, then nothing.
    std::vector<std::string> after;
    for (const auto& ran : s.steps) after.push_back(ran.step);
    before.insert(before.end(), {"ResetAllFTUES", "FinishTutorial"});
    EXPECT_EQ(after, before);
  }
}

TEST(CallBreakTutorial, TheSkipButtonIsRefusedDuringTheDealUntilTheLastCardArrived) {
  TutorialScene s(1, true, knownTimings);
  s.runTo(15.5);  // the cards are about to fly
  ASSERT_TRUE(s.ran("StartCardDealAnim"));
  for (double at : {15.5, 16.0, 17.2, 18.3}) {
    s.runTo(at);
    s.skip();
    EXPECT_TRUE(s.ftue().FTUERunning) << at;
    EXPECT_FALSE(s.ran("ResetAllFTUES")) << at;
  }
  ASSERT_TRUE(s.runToStep("LastCardDealt", 1));
  EXPECT_EQ(s.row().childCount(), 13);
  s.skip();
  ASSERT_TRUE(s.runToStep("FinishTutorial", 1));
  s.runTo(s.world.engine.gameTime() + 0.1);
  expectTableAsBefore(s);
}

TEST(CallBreakTutorial, OnlyANearlyStraightUpwardDragThrowsTheCard) {
  const struct {
    core::Vec2 drag;
    Direction direction;
  } directions[] = {
      {{0, 1}, Direction::Down},          // perfectly vertical
      {{0.1411f, 0.99f}, Direction::Up},  // a little off vertical
      {{-0.1411f, 0.99f}, Direction::Up},
      {{std::sin(0.2618f), std::cos(0.2618f)}, Direction::Down},  // 15 degrees off
      {{0, -1}, Direction::Down},
      {{1, 0.5f}, Direction::Right},
      {{-1, 0.5f}, Direction::Left},
      {{0.7f, 0.7f}, Direction::Down},  // |x| = |y| is judged vertically
      {{0, 0}, Direction::Down},
      {{0, 0.000001f}, Direction::Down},  // too short to have a direction
      {{3, 297}, Direction::Up},          // the length does not matter
  };
  for (const auto& d : directions) {
    EXPECT_EQ(CallBreak_FTUECard::GetDragDirection(d.drag), d.direction) << d.drag.x << ", " << d.drag.y;
  }

  // On the card itself: a vertical drag and one 15 degrees off leave it; one at v.y = 0.99 throws it.
  TutorialScene s(1, true, knownTimings);
  runToThrow(s);
  const std::string card = std::string("CallBreak/MyCardsParent/") + CallBreak_FTUEManager::kThrowCard;
  for (core::Vec2 by : {core::Vec2{0, 100}, core::Vec2{100 * std::sin(0.2618f), 100 * std::cos(0.2618f)}, core::Vec2{60, 20}}) {
    SCOPED_TRACE(by.x);
    s.dragCard(by);
  }
  EXPECT_FALSE(s.ran("ThrowFTUECard"));
  EXPECT_NE(s.world.engine.find(card), nullptr);
  s.dragCard({14.1067f, 99});
  EXPECT_TRUE(s.ran("ThrowFTUECard"));
  ASSERT_TRUE(s.runToStep("OwnCardLanded", 1));
  core::Object* thrown = s.ftue().tempDisCardedCardsList.at(0).get();
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->parent(), &s.trick());
  EXPECT_EQ(thrown->parent()->name(), "DiscardedCardGroup");
  EXPECT_EQ(s.row().childCount(), 12);
  EXPECT_FALSE(thrown->child(0)->activeSelf()) << "the pointing hand is hidden";
  EXPECT_FALSE(thrown->child(1)->activeSelf()) << "the highlight is hidden";
  tolvi::ui::PointerEvent again;
  again.position = {0, 100};
  thrown->getComponent<CallBreak_FTUECard>()->onDrag(again);
  EXPECT_EQ(s.ftue().tempDisCardedCardsList.size(), 1u) << "the card is thrown once";
}

TEST(CallBreakTutorial, TheTypedPartShowsTheColouredWordBetweenItsFirstTwoParts) {
  const struct {
    const char* typed;
    const char* colour;
    const char* shown;
  } cases[] = {
      {"Drag the", "HAND", "Drag the"},
      {"x  HAN", "HAND", "x  HAN"},
      {"x  HAND", "HAND", "x<color=#00e390>HAND</color>"},
      {"win\u00a0this\u00a0  HAND", "HAND", "win\u00a0this\u00a0<color=#00e390>HAND</color>"},
      {"HAND", "HAND", "HAND<color=#00e390>HAND</color>"},  // the word is its own first part
      {"a b c HAND d", "HAND", "a<color=#00e390>HAND</color>b"},
      {"a HAND", "", "a HAND"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CallBreak_FTUEManager::ShownTypedText(c.typed, c.colour), c.shown) << c.typed;
  }
}

TEST(CallBreakTutorial, TheOtherPlacesBidFromTwoToTen) {
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    core::Random::seedShared(seed);
    TutorialScene s(1, true, knownTimings, 0.25);  // long frames: only the order matters here
    ASSERT_TRUE(s.runToStep("SelectBidAnim"));
    s.runTo(s.world.engine.gameTime() + 1);
    s.tapBid(9);
    ASSERT_TRUE(s.runToStep("OpenThrowCardPopup", 10));
    const auto& panels = s.ftue().FTUEplayerList;
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_EQ(panels[0]->MyBidValue, 9);
    for (std::size_t i = 0; i < panels.size(); ++i) {
      const int bid = panels[i]->MyBidValue;
      EXPECT_TRUE(panels[i]->MyBidSelected);
      EXPECT_EQ(panels[i]->BidAndHandValue->text(), "0/" + std::to_string(bid));
      if (i == 0) continue;
      EXPECT_GE(bid, 2);
      EXPECT_LE(bid, 10);
      seen.insert(bid);
    }
  }
  EXPECT_TRUE(seen.count(2) && seen.count(10)) << "both ends are drawn";
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
