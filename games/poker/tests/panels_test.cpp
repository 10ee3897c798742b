// The panels' logic: the settings switches on their preferences, the texts by table kind, the
// exit confirmation's leave request.

#include <gtest/gtest.h>

#include <vector>

#include "poker_event_manager.h"
#include "poker_panels_open_animation.h"
#include "poker_table_texts.h"
#include "poker_world.h"

namespace Merge_Poker::testing {
namespace {

TEST(PokerPanels, SwitchesStartOnAndStoreEveryPress) {
  PokerWorld w;
  // Stored before the load, so the panel finds a saved 0 for vibration while the sound has no
  // saved value and falls back to on.
  w.store.setInt("isVibrate", 0);
  w.load();
  w.advanceGame(0);
  Poker_SettingPanelHandler& settings = *w.network.settingPanel;
  EXPECT_TRUE(settings.soundOn);
  // The fallback of -1 tells a missing preference from a stored 0, so this also proves that the
  // default was written to the store.
  EXPECT_EQ(w.store.getInt("isMusicPlay", -1), 1);
  EXPECT_FALSE(settings.vibrateOn);
  EXPECT_EQ(w.store.getInt("isVibrate", -1), 0);
  settings.OnClickSoundButton();
  EXPECT_EQ(w.store.getInt("isMusicPlay", -1), 0);
  settings.OnClickSoundButton();
  EXPECT_EQ(w.store.getInt("isMusicPlay", -1), 1);
}

TEST(PokerPanels, SidePanelsOpenOneAtATimeAndAClickBehindClosesTheTopOne) {
  struct Case {
    const char* what;
    std::vector<int> presses;  // 1, 2: the settings and information buttons; 0: a click behind
    bool info, setting;
    int sounds;
  };
  const Case cases[] = {
      {"the information panel", {2}, true, false, 0},
      {"a second press slides it out", {2, 2}, false, false, 0},
      {"settings push the information panel out", {2, 1}, false, true, 0},
      {"information hides the settings", {1, 2}, true, false, 0},
      {"the settings button only opens", {1, 1}, false, true, 0},
      {"a click behind closes the settings first", {1, 2, 1, 0}, false, false, 1},
      {"then the information panel", {2, 0}, false, false, 1},
      {"with none open it does nothing", {0}, false, false, 0},
  };
  for (const Case& c : cases) {
    // Each row gets fresh panels, so no open panel carries over. For example 1, 2, 1, 0: settings
    // open, information replaces them, settings replace that, and the click behind closes the
    // settings with one sound.
    Poker_PanelsOpenAnimation panels;
    int sounds = 0;
    // Counts sound index 0 only; a sound with another index adds nothing.
    panels.playSound = [&](int index) { sounds += index == 0; };
    for (int press : c.presses) {
      if (press == 0) {
        panels.OnPointerClick();
      } else {
        panels.OnClickPanelOpenAndSlide(press);
      }
    }
    EXPECT_EQ(panels.tableInfoPanel, c.info) << c.what;
    EXPECT_EQ(panels.settingPanel, c.setting) << c.what;
    EXPECT_EQ(sounds, c.sounds) << c.what;
  }
  Poker_PanelsOpenAnimation panels;
  panels.OnClickHowToPlay();
  panels.OnClickButtonSelection(2);
  panels.OnClickButtonSelection(3);
  panels.OnClickButtonSelection(-1);
  EXPECT_EQ(panels.howToPlayTab, 2) << "a tab outside the three changes nothing";
  panels.OnClickPanelOnButton();
  // Must close whatever the calls above left open; the four flags are joined, so a single panel
  // still showing fails the check.
  panels.PanelsCloseAfterNewRound();
  EXPECT_FALSE(panels.howtoPlayPanel || panels.cardValuePanel || panels.settingPanel || panels.tableInfoPanel);
}

TEST(PokerPanels, TextsByTableKind) {
  const TableKind aifHoldem = tableKindOf("AIFHoldem");
  EXPECT_EQ(howToPlayModeLabel(aifHoldem), "AOF Hold'em");
  EXPECT_EQ(tableInfoTexts(aifHoldem, 1, 2).modeText, "AOF");
  const TableInfoTexts plo = tableInfoTexts(tableKindOf("PLO"), 0.5f, 2);
  // The stake text drops needless decimals: 0.5 and 2 give "0.5/2", not "0.50/2.00".
  EXPECT_EQ(plo.stakeText, "0.5/2");
  EXPECT_EQ(plo.modeText, "Omaha");
  EXPECT_EQ(plo.limitText, "Pot Limit");
  EXPECT_EQ(tableInfoTexts(tableKindOf("NLH5"), 1, 2).modeText, "OmahaFive");
  EXPECT_EQ(tableInfoTexts(tableKindOf("NLH5"), 1, 2).limitText, "No Limit");
  EXPECT_EQ(howToPlayModeLabel(tableKindOf("PLO5")), "Omaha 5");
  // Every "five" in the text is replaced by the number of hole cards of the mode, not just the
  // first; the "two" that was there already stays as it is.
  EXPECT_EQ(holeCardRules("Use five cards: two of your five cards", Mode::texas), "Use two cards: two of your two cards");
  EXPECT_EQ(holeCardRules("five cards", Mode::omaha), "four cards");
  // The six lines fall into two halves: 0 to 2 for texas and 3 to 5 for omaha, so no line is shown
  // for both.
  for (int line = 0; line < 6; ++line) {
    EXPECT_EQ(aifLineShown(Mode::texas, line), line <= 2) << line;
    EXPECT_EQ(aifLineShown(Mode::omaha, line), line >= 3) << line;
  }
}

TEST(PokerPanels, ExitYesSendsTheLeaveWithTheStoredTable) {
  PokerWorld w;
  w.load();
  // The leave request takes its table id from the preference store, not from the game state, so a
  // stored id is all this test has to provide.
  w.store.setString("TableId", "t-77");
  w.network.exitPanel->OnClickYesButton();
  EXPECT_TRUE(w.log.contains(R"(SendData || LEAVE_TABLE || {"data":{"tableId":"t-77"}})"));
  // Cleared so that the CloseExitPanel call found below can only come from ResetAll, not from the
  // press on Yes.
  w.table.clear();
  Poker_EventManager::ResetAll();
  EXPECT_TRUE(w.table.has("CloseExitPanel()"));
}

}  // namespace
}  // namespace Merge_Poker::testing
