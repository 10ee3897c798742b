// A whole hand of each other kind of table against the scripted server with the real table: four-
// and five-card Omaha, no limit and pot limit, and the all-in-or-fold tables, played through the
// action bar to the showdown, the balances as the server paid them.

#include <gtest/gtest.h>

#include <string>

#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

struct Kind {
  const char* gameModeName;
  Mode mode;
  LimitType limit;
  bool aif;
  int cards;
};

class TableKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(TableKinds, AHandPlaysThroughTheBarToTheShowdown) {
  const Kind& k = GetParam();
  ServerScene s({"--set", "players=3,holdHands=true,holdTurns=true,seed=7"});
  PokerWorld& w = s.world;
  w.config().lobbyData.gameModeName = k.gameModeName;
  w.loadWithTable();
  ASSERT_TRUE(s.seated());
  Poker_TableState& t = *w.real;
  Poker_FooterButtons& bar = t.footer;
  EXPECT_EQ(w.gm().gamePlayMode, k.mode);
  EXPECT_EQ(w.gm().limitType, k.limit);
  EXPECT_EQ(w.gm().gameVariant == GameVariant::AIF, k.aif);

  const auto ownTurn = [&] { return bar.FoldButton.shown && bar.FoldButton.interactable && t.deskInView; };
  int turns = 0;
  while (w.playUntil([&] { return ownTurn() || t.isWinnerReceived; }) && !t.isWinnerReceived) {
    ++turns;
    if (k.aif) {
      // Only all in or fold on these tables.
      EXPECT_FALSE(bar.CallButton.shown);
      EXPECT_FALSE(bar.checkButton.shown);
      EXPECT_FALSE(bar.RaiseButton.shown);
      EXPECT_TRUE(bar.AllInButton.shown);
      bar.ALLINFunction();
    } else if (bar.checkButton.shown) {
      bar.CheckFunction();
    } else if (bar.CallButton.shown) {
      bar.CallFunction();
    } else {
      bar.ALLINFunction();
    }
    ASSERT_TRUE(w.playUntil([&] { return !ownTurn(); }));
  }
  ASSERT_TRUE(t.isWinnerReceived) << "the hand reached its showdown";
  EXPECT_GT(turns, 0);
  for (const json& action : s.events("action")) EXPECT_FALSE(action.contains("refused")) << action.dump();

  // The own hole cards: the mode's count, each a face of the deck.
  EXPECT_EQ(t.cardCount, k.cards);
  for (int c = 0; c < Poker_Users::kCards; ++c) {
    const HoleCard& card = t.playerList[0].card[static_cast<std::size_t>(c)];
    EXPECT_EQ(!card.face.empty(), c < k.cards) << c;
  }
  const auto winners = s.events("winner");
  ASSERT_FALSE(winners.empty());
  ASSERT_TRUE(w.playUntil([&] { return !t.isWinnerReceived; }, std::chrono::seconds(30)));
  for (const json& b : winners.back()["balances"]) {
    const std::optional<int> p = w.gm().GetPlayerSeatIndex(b["seatIndex"].get<int>());
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(t.playerList[static_cast<std::size_t>(*p)].Chips, b["balance"].get<float>()) << b.dump();
  }
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TableKinds,
                         ::testing::Values(Kind{"NLH4", Mode::omaha, LimitType::noLimit, false, 4},
                                           Kind{"PLO5", Mode::omahaFive, LimitType::potLimit, false, 5},
                                           Kind{"AIFHoldem", Mode::texas, LimitType::noLimit, true, 2},
                                           Kind{"AIFPLO", Mode::omaha, LimitType::potLimit, true, 4}),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.gameModeName); });

}  // namespace
}  // namespace Merge_Poker::testing
