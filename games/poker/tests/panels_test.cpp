// The panels' logic: the settings switches on their preferences, the texts by table kind, the
// exit confirmation's leave request.

#include <gtest/gtest.h>

#include "poker_event_manager.h"
#include "poker_table_texts.h"
#include "poker_world.h"

namespace Merge_Poker::testing {
namespace {

TEST(PokerPanels, SwitchesStartOnAndStoreEveryPress) {
  PokerWorld w;
  w.store.setInt("isVibrate", 0);
  w.load();
  w.advanceGame(0);
  Poker_SettingPanelHandler& settings = *w.network.settingPanel;
  EXPECT_TRUE(settings.soundOn);
  EXPECT_EQ(w.store.getInt("isMusicPlay", -1), 1);
  EXPECT_FALSE(settings.vibrateOn);
  EXPECT_EQ(w.store.getInt("isVibrate", -1), 0);
  settings.OnClickSoundButton();
  EXPECT_EQ(w.store.getInt("isMusicPlay", -1), 0);
  settings.OnClickSoundButton();
  EXPECT_EQ(w.store.getInt("isMusicPlay", -1), 1);
}

TEST(PokerPanels, TextsByTableKind) {
  const TableKind aifHoldem = tableKindOf("AIFHoldem");
  EXPECT_EQ(howToPlayModeLabel(aifHoldem), "AOF Hold'em");
  EXPECT_EQ(tableInfoTexts(aifHoldem, 1, 2).modeText, "AOF");
  const TableInfoTexts plo = tableInfoTexts(tableKindOf("PLO"), 0.5f, 2);
  EXPECT_EQ(plo.stakeText, "0.5/2");
  EXPECT_EQ(plo.modeText, "Omaha");
  EXPECT_EQ(plo.limitText, "Pot Limit");
  EXPECT_EQ(tableInfoTexts(tableKindOf("NLH5"), 1, 2).modeText, "OmahaFive");
  EXPECT_EQ(tableInfoTexts(tableKindOf("NLH5"), 1, 2).limitText, "No Limit");
  EXPECT_EQ(howToPlayModeLabel(tableKindOf("PLO5")), "Omaha 5");
  EXPECT_EQ(holeCardRules("Use five cards: two of your five cards", Mode::texas), "Use two cards: two of your two cards");
  EXPECT_EQ(holeCardRules("five cards", Mode::omaha), "four cards");
  for (int line = 0; line < 6; ++line) {
    EXPECT_EQ(aifLineShown(Mode::texas, line), line <= 2) << line;
    EXPECT_EQ(aifLineShown(Mode::omaha, line), line >= 3) << line;
  }
}

TEST(PokerPanels, ExitYesSendsTheLeaveWithTheStoredTable) {
  PokerWorld w;
  w.load();
  w.store.setString("TableId", "t-77");
  w.network.exitPanel->OnClickYesButton();
  EXPECT_TRUE(w.log.contains(R"(SendData || LEAVE_TABLE || {"data":{"tableId":"t-77"}})"));
  w.table.clear();
  Poker_EventManager::ResetAll();
  EXPECT_TRUE(w.table.has("CloseExitPanel()"));
}

}  // namespace
}  // namespace Merge_Poker::testing
