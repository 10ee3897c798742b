// The table's side requests against the scripted server: the table information, the help and the
// in-play score board asked for from the side menu, and an away player's way back.

#include <gtest/gtest.h>

#include "callbreak_scoreboard.h"
#include "scripted_table.h"

namespace MarloGamesCallBreak::testing {
namespace {

using nlohmann::json;

// These tests run the table against a scripted server and check both ends: what the server
// recorded as asked and sent, and what the scene then shows. The server has to start first,
// because its port goes into the TableWorld that connects to it on load(). After an action,
// waitFor steps frames until the server or the scene reaches the expected state, and a short fixed
// run lets panel movements finish before positions or closed panels are checked.
const std::string kMenu = "CallBreak/SideMenu/Panel/";

bool atOrigin(const tolvi::core::Ref<tolvi::core::Object>& panel) {
  // A null reference counts as not at the origin, and the small tolerance absorbs rounding left in
  // the final position.
  return panel && panel->activeSelf() && tolvi::core::Vec3::distance(panel->transform().position(), {0, 0, 0}) < 1e-3f;
}

// The menu must be closed when this is called. A failed ASSERT here returns from the helper only,
// so the calling test carries on.
void openSideMenu(TableWorld& w) {
  ASSERT_TRUE(w.driver.tap("CallBreak/Header/SideMenuBtn"));
  w.run(0.4);
  ASSERT_TRUE(*w.driver.state("CallBreak/SideMenu")->canvasEnabled);
}

// The answer the server gave to the request `name`.
json answerTo(ScriptedServer& s, const std::string& name) {
  // The first match wins, so a request made twice yields its earlier answer. Entries without a
  // name are passed over.
  for (const json& line : s.lines("ack")) {
    if (line.value("name", "") == name) return line["answer"];
  }
  // This is a null json, not an empty object. Indexing it by key, as the caller does, gives null
  // again, so a missing answer is caught by the is_object check.
  return {};
}

TEST(CallBreakSideRequests, TheSideMenuAsksForTheTableInformationTheHelpAndTheBoard) {
  // The table waits in its round timer, so nothing closes the panels meanwhile.
  ScriptedServer server({"--pace", "fast", "--timer", "roundTimer=600000"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("ROUND_TIMER_STARTED") == 1; }));
  // The wait above ends once the server has sent the message; these frames give the table time to
  // receive and handle it.
  w.run(0.2);

  openSideMenu(w);
  ASSERT_TRUE(w.driver.tap(kMenu + "Info/Button"));
  ASSERT_TRUE(w.waitFor([&] { return w.driver.state("CallBreak/InfoPanel")->activeSelf; }));
  w.run(0.4);
  EXPECT_TRUE(atOrigin(w.table().infoPanel));
  EXPECT_FALSE(*w.driver.state("CallBreak/SideMenu")->canvasEnabled) << "the information closes the side menu";
  const json info = answerTo(server, "GTI_INFO")["data"]["data"];
  ASSERT_TRUE(info.is_object());
  // The expected value comes from the answer the server logged. If the field is absent, the
  // fallback shows up as a mismatch instead of an exception.
  EXPECT_EQ(w.text("CallBreak/InfoPanel/Body/entryFee"), info.value("entryFee", "<none>"));
  EXPECT_EQ(w.text("CallBreak/InfoPanel/Body/Rake"), "10%") << "the server's rake, not the table id";
  // The key is spelled as the lookup needs it; a key the answer lacks would give -1.
  EXPECT_EQ(w.text("CallBreak/InfoPanel/Body/no_Of_Rounds"), std::to_string(info.value("nmberOfRounds", -1)));
  EXPECT_EQ(w.text("CallBreak/InfoPanel/Body/no_Of_Players"), "4");
  EXPECT_EQ(w.text("CallBreak/InfoPanel/Body/no_Of_Cards"), "52");
  ASSERT_TRUE(w.driver.tap("CallBreak/InfoPanel/Body/CloseBtn"));
  w.run(0.4);
  EXPECT_FALSE(w.driver.state("CallBreak/InfoPanel")->activeSelf);

  // Asking for the information closed the menu, so it has to be opened again.
  openSideMenu(w);
  ASSERT_TRUE(w.driver.tap(kMenu + "Help/Button"));
  ASSERT_TRUE(w.waitFor([&] { return w.driver.state("CallBreak/HelpPanel")->activeSelf; }));
  EXPECT_EQ(server.requestCount("HELP"), 1u);
  w.run(0.4);
  EXPECT_TRUE(atOrigin(w.table().helpInfoPanel));
  ASSERT_TRUE(w.driver.tap("CallBreak/HelpPanel/Body/CloseBtn"));
  w.run(0.4);
  EXPECT_FALSE(w.driver.state("CallBreak/HelpPanel")->activeSelf);

  // The board in play: asked for, then filled and opened by the server's answer.
  w.table().OnClickBtn("ScoreBoard");
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("SHOW_SCORE_BOARD") == 1; }));
  // Sending and showing are awaited separately, which tells an answer never sent from one the
  // table did not act on.
  ASSERT_TRUE(w.waitFor([&] { return CallBreak_Scoreboard::Inst()->isOpen(); }, std::chrono::seconds(5)));
  EXPECT_EQ(w.text("CallBreak/ScoreBoard/RoundHeader/Players/Head0/Name"), "Asha");
  EXPECT_FALSE(w.driver.state("CallBreak/ScoreBoard/Status")->activeSelf) << "a board asked for starts no countdown";
  ASSERT_TRUE(w.driver.tap("CallBreak/ScoreBoard/CloseBtn"));
  w.run(0.6);
  EXPECT_FALSE(CallBreak_Scoreboard::Inst()->isOpen());
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(CallBreakSideRequests, AnAwayPlayerComesBackThroughIAmBack) {
  // The own bid turn runs out at once and the first time-out marks the player away.
  ScriptedServer server({"--pace", "fast", "--set", "awayAfter=1", "--timer", "bidTurn=200,botBid=60000"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load();
  // Both conditions must hold in the same frame. shown() also wants a non-zero scale, so a popup
  // that is active but still scaled to nothing does not count.
  ASSERT_TRUE(w.waitFor([&] { return w.gs().isSelfUserInactive && w.shown("CallBreak/OfflineCommonPopup"); }));
  EXPECT_EQ(w.text("CallBreak/OfflineCommonPopup/Content/Title"), "Are you there?");
  EXPECT_EQ(w.text("CallBreak/OfflineCommonPopup/Content/EmptyButton/Label"), "I Am Back");
  ASSERT_TRUE(w.driver.tap("CallBreak/OfflineCommonPopup/Content/EmptyButton"));
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("BACK_IN_GAME_PLAYING") == 1; }));
  ASSERT_TRUE(w.waitFor([&] { return !w.gs().isSelfUserInactive; }, std::chrono::seconds(5)));
  // No frames run after the flag clears, so the popup must already be hidden by then.
  EXPECT_FALSE(w.driver.state("CallBreak/OfflineCommonPopup")->activeSelf);
  // One tap must lead to exactly one request, even after the frames spent waiting.
  EXPECT_EQ(server.requestCount("BACK_IN_GAME_PLAYING"), 1u);
  EXPECT_TRUE(w.waitFor([&] { return w.log.contains("CallBreak_PopupHandler-> BackInGamePlaying Acknowledged || ackData : "); },
                        std::chrono::seconds(5)));
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
