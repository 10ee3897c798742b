// The tutorial drawn, headless, paged with the test driver's taps: the first screen's popups, the
// demo seats' cards and marks lifted screen by screen, the buttons of the first and the last
// screen, the showdown screen compared with its checked-in picture (TOLVI_UPDATE_SCREENSHOTS=1
// writes it anew), then play hiding the panel.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "poker_ftue_manager.h"
#include "poker_tutorial_view.h"
#include "reference_capture.h"
#include "scene_world.h"

namespace Merge_Poker::testing {
namespace {

class TutorialScene : public ::testing::Test {
 protected:
  // "PLO": four hole cards, "Omaha - ".
  explicit TutorialScene(std::string mode = "PLO") : mode_(std::move(mode)) {}
  void SetUp() override {
    w.bridge->sdkConfig.data.lobbyData.IsFTUE = true;
    w.bridge->sdkConfig.data.lobbyData.gameModeName = mode_;
    w.load();
    view = w.engine.findByName("FTUEPanel")->getComponent<Poker_TutorialView>();
    ASSERT_NE(view, nullptr);
  }
  FTUEManager& f() { return *FTUEManager::instance(); }
  float scale(const tolvi::core::Object* o) { return o->transform().localScale().x; }
  bool lit(const tolvi::ui::Image* image) { return image->color() == tolvi::core::Color::white(); }
  // A tap on next, the screens' 0.2 s out and 0.5 s in, then the new screen's popups grown.
  void next() {
    ASSERT_TRUE(w.visible(&view->next()->object()));
    ASSERT_TRUE(w.tap(view->next()->object()));
    w.step(0.8);
    w.step(3.5);  // its chain (the showdown's grows over 1.5 s twice)
  }

  std::string mode_;
  PokerSceneWorld w;
  Poker_TutorialView* view = nullptr;
};

class AllInOrFoldTutorialScene : public TutorialScene {
 protected:
  AllInOrFoldTutorialScene() : TutorialScene("AIFPLO") {}
};

TEST_F(TutorialScene, ItsScreensAreDrawnAndPagedToThePlay) {
  ASSERT_TRUE(w.visible(view->panel()));
  EXPECT_TRUE(w.visible(&view->modeText()->object()));
  EXPECT_EQ(view->modeText()->text(), "Omaha - 1/2");
  EXPECT_FALSE(w.visible(&view->previous()->object())) << "no previous on the first screen";
  EXPECT_TRUE(w.visible(&view->skip()->object()));
  EXPECT_FALSE(w.visible(&view->play()->object()));
  ASSERT_EQ(view->screens().size(), 7u);
  // The first screen's popups one after the other, then the mode text lifted.
  w.step(0.5 + 0.35);
  for (const char* popup : {"gameStartTextImage", "displayPopup1", "displayPopup2"}) {
    ASSERT_NE(view->popup(popup), nullptr) << popup;
    EXPECT_FLOAT_EQ(scale(view->popup(popup)), 1) << popup;
  }
  EXPECT_FLOAT_EQ(scale(view->popup("profilePopup")), 0) << "the next screen's popups wait";
  EXPECT_TRUE(lit(view->seats()[0].plate)) << "the own chips lifted";
  EXPECT_FALSE(lit(view->seats()[1].plate));

  // The blinds' screen: the own four cards, seat 1's dealer mark and the blinds lifted with their bets.
  next();
  EXPECT_FALSE(w.visible(view->screens()[0].root));
  EXPECT_TRUE(w.visible(view->screens()[1].root));
  EXPECT_TRUE(w.visible(&view->previous()->object()));
  const auto& own = view->seats()[0];
  for (int c = 0; c < 5; ++c) EXPECT_EQ(w.visible(&own.cards[static_cast<std::size_t>(c)]->object()), c < 4) << c;
  EXPECT_FALSE(w.visible(&view->seats()[1].cards[0]->object()));
  EXPECT_TRUE(w.visible(&view->seats()[1].dealer->object()));
  EXPECT_TRUE(lit(view->seats()[1].dealer));
  EXPECT_TRUE(w.visible(&view->seats()[2].blind->object()));
  EXPECT_TRUE(w.visible(view->seats()[3].bet));
  EXPECT_FALSE(lit(own.plate)) << "the first screen's lifts dropped";

  // The hole cards' screen: the marks gone again (the screen change's reset), the own cards lifted.
  next();
  EXPECT_FALSE(w.visible(&view->seats()[1].dealer->object()));
  EXPECT_FALSE(w.visible(view->seats()[3].bet));
  EXPECT_TRUE(lit(own.cards[0]));
  EXPECT_FLOAT_EQ(scale(view->popup("flopPopup")), 1);

  for (int k = 3; k < 7; ++k) next();
  ASSERT_EQ(f().count, 6);
  // The showdown: every seat's four cards, the third and fourth dimmed; only the play control.
  for (const auto& seat : view->seats()) {
    EXPECT_TRUE(w.visible(&seat.cards[3]->object()));
    EXPECT_FALSE(w.visible(&seat.cards[4]->object()));
  }
  EXPECT_TRUE(lit(own.cards[1]));
  EXPECT_FALSE(lit(own.cards[2]));
  EXPECT_FLOAT_EQ(scale(view->popup("showDownPopup")), 1);
  EXPECT_FALSE(w.visible(&view->next()->object()));
  EXPECT_FALSE(w.visible(&view->previous()->object()));
  EXPECT_FALSE(w.visible(&view->skip()->object()));
  ASSERT_TRUE(w.visible(&view->play()->object()));

  const bool written = compareCapture(w.driver, "tutorial_showdown.png");

  // Play: the panel goes and the connection starts.
  ASSERT_TRUE(w.tap(view->play()->object()));
  EXPECT_FALSE(f().panelShown);
  EXPECT_FALSE(w.gm().isFTUESeen);
  EXPECT_FALSE(w.visible(&view->play()->object()));
  EXPECT_FALSE(w.visible(&view->modeText()->object()));
  if (written) GTEST_SKIP() << "reference written";
}

TEST_F(AllInOrFoldTutorialScene, SixScreensWithTheAllInButtons) {
  ASSERT_TRUE(w.visible(view->panel()));
  EXPECT_EQ(view->screens().size(), 6u);
  w.step(1);
  for (int k = 1; k < 5; ++k) next();
  ASSERT_EQ(f().ScreenName(f().count), "SixthPhase");
  const views::TutorialScreen& sixth = view->screens()[4];
  EXPECT_TRUE(w.visible(sixth.aifButtons));
  EXPECT_FALSE(w.visible(sixth.footerButtons));
  // Skip ends it from any screen but the last.
  ASSERT_TRUE(w.tap(view->skip()->object()));
  EXPECT_FALSE(f().panelShown);
}

}  // namespace
}  // namespace Merge_Poker::testing
