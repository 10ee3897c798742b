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

// The demo table, screen by screen: what each screen and popup shows and lifts, the reset at every
// screen change, the first screen's lifts back on return, the showdown's tint and long grows.
TEST_F(Tutorial, TheDemoTableIsShownAndLiftedScreenByScreen) {
  const auto grow = [&](int popups) {
    for (int p = 0; p < popups; ++p) w().advanceGame(FTUEManager::kPopupGrow);
  };
  w().advanceGame(0.5);
  grow(3);
  EXPECT_TRUE(f().Lifted("modeTextCanvas"));
  EXPECT_TRUE(f().Lifted("playerChipCanvas"));

  // The blinds' screen: the timer and the own cards at once, then each mark as its popup starts.
  move(1);
  EXPECT_TRUE(f().player1TimerShown);
  EXPECT_TRUE(f().demoSeats[0].cards);
  EXPECT_FALSE(f().Lifted("modeTextCanvas")) << "the second screen drops the first screen's lifts";
  EXPECT_FALSE(f().demoSeats[1].dealer) << "its popup waits for the first one";
  grow(1);
  EXPECT_TRUE(f().demoSeats[1].dealer);
  EXPECT_TRUE(f().Lifted("seat1.dealer"));
  EXPECT_FALSE(f().demoSeats[2].blind);
  grow(1);
  EXPECT_TRUE(f().demoSeats[2].blind);
  EXPECT_TRUE(f().demoSeats[2].bet);
  EXPECT_TRUE(f().Lifted("seat2.blind"));
  grow(2);
  EXPECT_TRUE(f().Lifted("seat3.bet"));

  // The hole cards' screen: the reset bares the seats and drops the marks' lifts.
  move(1);
  EXPECT_FALSE(f().demoSeats[1].dealer);
  EXPECT_FALSE(f().demoSeats[3].bet);
  EXPECT_FALSE(f().Lifted("seat2.blind"));
  EXPECT_FALSE(f().player1TimerShown);
  grow(1);
  EXPECT_TRUE(f().demoSeats[0].cards);
  EXPECT_TRUE(f().Lifted("myPlayercardParent"));
  grow(5);
  // The pot's screen: another dealer and bet place, the own cards' lift dropped.
  move(1);
  EXPECT_TRUE(f().demoSeats[5].dealer);
  EXPECT_TRUE(f().demoSeats[4].bet);
  EXPECT_FALSE(f().Lifted("myPlayercardParent"));
  grow(5);
  move(1);
  EXPECT_FALSE(f().footerBGShown);
  grow(2);
  EXPECT_TRUE(f().footerBGShown) << "with the line, after the board";
  grow(2);
  move(1);
  grow(3);
  EXPECT_TRUE(f().footerButtonsShown);
  EXPECT_FALSE(f().aifButtonsShown);

  // The showdown: the winner picture and the board grow over 1.5 s each, then every seat's cards,
  // the third on tinted (four hole cards).
  move(1);
  for (int k = 0; k < 4; ++k) w().advanceGame(0.3);
  EXPECT_FALSE(f().Grown("winnerImage")) << "1.2 s of its 1.5 s";
  EXPECT_FALSE(f().demoSeats[3].cards);
  for (int k = 0; k < 2; ++k) w().advanceGame(0.3);
  EXPECT_TRUE(f().Grown("winnerImage"));
  EXPECT_TRUE(f().demoSeats[3].cards);
  EXPECT_TRUE(f().cardsTinted);
  EXPECT_TRUE(f().Lifted("myCardsHolder"));
  EXPECT_FALSE(f().Grown("communityCards7thScreen"));
  for (int k = 0; k < 6; ++k) w().advanceGame(0.3);
  EXPECT_TRUE(f().Grown("showDownPopup"));
}

}  // namespace
}  // namespace Merge_Poker::testing
