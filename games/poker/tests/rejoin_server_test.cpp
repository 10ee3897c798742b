// A drop and a background trip mid-hand against the scripted server: the sign-up after the return
// is answered with the running table's rejoin snapshot, the real table rebuilds the hand from it
// (seats, blinds, cards, pot, the own turn with its buttons and ring) and plays on.

#include <gtest/gtest.h>

#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

class RejoinServer : public ::testing::Test {
 protected:
  // Turns of the client never time out: the own turn waits for the restored table.
  RejoinServer() : s({"--set", "players=3,holdTurns=true,seed=5"}) {}

  void SetUp() override {
    w().config().lobbyData.gameModeName = "NLH";  // Hold'em, no limit
    w().loadWithTable();
    ASSERT_TRUE(s.seated());
  }

  PokerWorld& w() { return s.world; }
  Poker_TableState& t() { return *s.world.real; }
  // The deal over and the own cards face up.
  bool dealtAndTurned() { return t().motions.empty() && t().playerList[0].card[0].faceUp; }
  bool ownTurn() { return t().footer.FoldButton.shown && t().footer.FoldButton.interactable && t().deskInView; }

  struct Seen {
    std::vector<std::string> ownCards;
    std::string pot;
    std::vector<std::string> blinds;
    std::vector<float> chips;
  };
  Seen seen() {
    Seen out;
    for (int c = 0; c < t().cardCount; ++c) out.ownCards.push_back(t().playerList[0].card[static_cast<std::size_t>(c)].face);
    out.pot = t().totalChipsText;
    for (const Poker_Users& u : t().playerList) {
      out.blinds.push_back(u.blindSprite);
      out.chips.push_back(u.Chips);
    }
    return out;
  }
  // After the return: the snapshot applied and the own turn shown again, then the hand played on
  // with a fold to its showdown.
  void expectRestoredAndPlayOn(const Seen& before) {
    ASSERT_TRUE(s.waitForCount("rejoin", "", 1));
    ASSERT_TRUE(w().waitFor([&] { return w().gs().isRejoin && ownTurn(); }));
    const json rejoin = s.events("rejoin").at(0);
    EXPECT_EQ(rejoin["tableState"], "ROUND_STARTED");
    EXPECT_EQ(rejoin["currentTurn"], 2);
    const Seen after = seen();
    EXPECT_EQ(after.ownCards, before.ownCards);
    EXPECT_EQ(after.pot, before.pot);
    EXPECT_EQ(after.blinds, before.blinds);
    EXPECT_EQ(after.chips, before.chips);
    EXPECT_TRUE(t().playerList[0].card[0].faceUp);
    EXPECT_TRUE(t().playerList[1].card[0].shown);
    EXPECT_FALSE(t().playerList[1].card[0].faceUp);
    EXPECT_GT(t().playerList[0].ring.scale, 0) << "the turn ring runs again";
    EXPECT_FALSE(t().preloaderShown);
    EXPECT_EQ(t().tableIdText.substr(0, 1), "#");
    EXPECT_EQ(t().tableModeInfoText, "Hold'em - 5/10");

    t().footer.FoldFunction();
    ASSERT_TRUE(s.waitForCount("action", "", 1));
    EXPECT_EQ(s.events("action").at(0)["name"], "FOLD");
    EXPECT_FALSE(s.events("action").at(0).contains("refused"));
    ASSERT_TRUE(w().playUntil([&] { return t().isWinnerReceived; }, std::chrono::seconds(30)));
  }

  ServerScene s;
};

TEST_F(RejoinServer, ADropAtTheOwnTurnEndsInARejoinThatRestoresIt) {
  ASSERT_TRUE(w().playUntil([&] { return ownTurn() && dealtAndTurned(); }));
  const Seen before = seen();
  ASSERT_EQ(before.ownCards.size(), 2u);
  s.command({{"cmd", "drop"}});
  ASSERT_TRUE(w().waitFor([&] { return w().connection().socketState == SocketState::Disconnect; }));
  w().advanceGame(2);  // the watchdog's next look
  ASSERT_TRUE(s.waitForCount("signup", "", 2));
  expectRestoredAndPlayOn(before);
}

TEST_F(RejoinServer, ABackgroundTripAtTheOwnTurnEndsInARejoinThatRestoresIt) {
  ASSERT_TRUE(w().playUntil([&] { return ownTurn() && dealtAndTurned(); }));
  const Seen before = seen();
  w().connection().OnApplicationPause(true);
  EXPECT_TRUE(w().gs().isMinimize);
  w().connection().OnApplicationPause(false);
  ASSERT_TRUE(s.waitForCount("signup", "", 2));
  EXPECT_TRUE(s.events("signup").at(1)["fromBack"].get<bool>());
  expectRestoredAndPlayOn(before);
}

}  // namespace
}  // namespace Merge_Poker::testing
