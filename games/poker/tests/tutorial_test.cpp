// The tutorial against the scripted server: nothing reaches the server while it shows, its screens
// and buttons, first and later visits, and its end with exactly one connection and one sign-up
// (also when a return from the background opened the connection meanwhile).

#include <gtest/gtest.h>

#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

TEST(TutorialMode, TheGameModeNameGivesCardsPrefixAndSequence) {
  struct Case {
    const char* name;
    int cards;
    const char* prefix;
    bool aif;
  };
  const Case cases[] = {{"NLH4", 4, "Hold'em - ", false}, {"PLO", 4, "Omaha - ", false},  {"NLH5", 5, "Hold'em - ", false},
                        {"PLO5", 5, "Omaha - ", false},   {"AIFPLO", 4, "Omaha - ", true}, {"AIFHoldem", 2, "Hold'em - ", true},
                        {"NLH", 2, "Hold'em - ", false},  {"Other", 2, "Omaha - ", false}};
  for (const Case& c : cases) {
    const FTUEMode m = ftueModeOf(c.name);
    EXPECT_EQ(m.cardCount, c.cards) << c.name;
    EXPECT_EQ(m.prefix, c.prefix) << c.name;
    EXPECT_EQ(m.aif, c.aif) << c.name;
  }
}

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    w().config().lobbyData.IsFTUE = true;
    w().config().lobbyData.gameModeName = "PLO";
    w().load();
  }
  PokerWorld& w() { return s.world; }
  FTUEManager& f() { return *w().network.ftue; }
  void move(int number) {
    f().OnClickBackAndNext(number);
    w().advanceGame(FTUEManager::kScreenOut);
    w().advanceGame(FTUEManager::kScreenIn);
  }

  ServerScene s;
};

TEST_F(Tutorial, NothingIsSentUntilItsEndThenOneSignUp) {
  EXPECT_TRUE(f().panelShown);
  EXPECT_EQ(f().modeText, "Omaha - 1/2");
  EXPECT_EQ(f().cardCount, 4);
  EXPECT_EQ(f().screens(), 7);
  EXPECT_FALSE(f().previousShown);
  // The first screen's content after 0.5 s, its popups one after the other in 0.1 s each.
  w().advanceGame(0.5);
  EXPECT_TRUE(f().isAnimationDisplay);
  EXPECT_FALSE(f().footerObjectShown);
  for (int k = 0; k < 3; ++k) w().advanceGame(FTUEManager::kPopupGrow);
  EXPECT_TRUE(f().Grown("displayPopup2"));

  // A move locks both buttons until the new screen has grown.
  f().OnClickBackAndNext(1);
  EXPECT_FALSE(f().buttonsInteractable);
  f().OnClickBackAndNext(1);
  w().advanceGame(FTUEManager::kScreenOut);
  w().advanceGame(FTUEManager::kScreenIn);
  EXPECT_EQ(f().count, 1) << "the second press while locked did nothing";
  EXPECT_TRUE(f().previousShown);
  EXPECT_FLOAT_EQ(f().screenScale[1], 1);
  EXPECT_FLOAT_EQ(f().screenScale[0], 0);
  // Back to the first screen: no previous button; forward again: a later visit shows at once.
  move(-1);
  EXPECT_EQ(f().count, 0);
  EXPECT_FALSE(f().previousShown);
  move(1);
  EXPECT_FALSE(f().isAnimationDisplay);
  EXPECT_TRUE(f().Grown("BBPopup"));
  // To the last screen: no buttons, no skip.
  for (int k = 2; k < f().screens(); ++k) {
    move(1);
    for (int p = 0; p < 8; ++p) w().advanceGame(FTUEManager::kPopupGrow);
  }
  EXPECT_EQ(f().count, 6);
  EXPECT_FALSE(f().nextShown);
  EXPECT_FALSE(f().previousShown);
  EXPECT_FALSE(f().skipShown);
  f().OnClickBackAndNext(1);
  w().advanceGame(1);
  EXPECT_EQ(f().count, 6);

  // Nothing reached the server; the play starts one connection and one sign-up.
  w().advanceReal(2);
  EXPECT_EQ(s.count("connection"), 0u);
  f().OnClickPlayOrSkip();
  EXPECT_FALSE(f().panelShown);
  EXPECT_FALSE(w().gm().isFTUESeen);
  ASSERT_TRUE(s.seated());
  w().advanceGame(0.5);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(s.count("signup"), 1u);
}

TEST_F(Tutorial, ABackgroundTripDuringItOpensTheConnectionThatItsEndKeeps) {
  w().advanceGame(0.6);
  w().connection().OnApplicationPause(true);
  w().connection().OnApplicationPause(false);
  ASSERT_TRUE(s.waitForCount("connection", "", 1));
  ASSERT_TRUE(w().waitFor(
      [&] { return tolvi::gamenet::oneOf(w().connection().socketState, {SocketState::Open, SocketState::Running}); }));
  f().OnClickPlayOrSkip();
  ASSERT_TRUE(s.waitForCount("signup", "", 1));
  w().advanceGame(0.5);
  EXPECT_TRUE(w().log.contains("the connection is open already: it is kept"));
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(s.count("signup"), 1u);
}

}  // namespace
}  // namespace Merge_Poker::testing
