// The settings menu in the whole scene: the three switches in the preference store, the menu's
// slide, the rules panel by variant and the table information, also asked of the scripted server
// with the last deal.
#include <gtest/gtest.h>

#include "pool_rummy_setting_button_controller.h"
#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

PoolRummy_SettingButtonController& menu() { return *PoolRummy_SettingButtonController::Inst(); }

// Reads the position afresh on each call, so it can be used before and after a slide.
tolvi::ui::Vec2 panelAt() { return menu().settingPanal->getComponent<tolvi::ui::RectTransform>()->anchoredPosition(); }

TEST(PoolRummySettings, TheSwitchesStartOnAndAnyOtherTextCountsAsOff) {
  {
    // The inner scope ends this world before the next is created, so the second half starts with a
    // store of its own and menu() finds the new scene.
    TableWorld w;
    w.load(false);
    // The keys are matched exactly as spelled here, and a first start writes "ON" for each of
    // them.
    for (const char* key : {"Sound", "Music", "Vaibrate"}) EXPECT_EQ(w.store.getString(key), "ON") << key;
    EXPECT_EQ(menu().soundImage->text(), "ON");
    ASSERT_TRUE(w.tap(menu().settingButton->object()));
    // The panel has to finish sliding in before a tap can land on one of its switches.
    w.run(0.55);
    ASSERT_TRUE(w.tap(menu().music->object()));
    EXPECT_EQ(w.store.getString("Music"), "OFF");
    EXPECT_EQ(menu().musicImage->text(), "OFF");
  }
  TableWorld w;
  // Written before load(), because loading fills in the missing keys. Sound and Vaibrate keep what
  // they hold, and Music, which is absent, becomes "ON".
  w.store.setString("Sound", "yes");
  w.store.setString("Vaibrate", "OFF");
  w.load(false);
  EXPECT_EQ(w.store.getString("Sound"), "yes") << "a key that is there is kept";
  EXPECT_EQ(w.store.getString("Music"), "ON");
  // Only "ON" counts as on, so "yes" is shown as OFF although the stored text is untouched.
  EXPECT_EQ(menu().soundImage->text(), "OFF");
  EXPECT_EQ(menu().vibrateImage->text(), "OFF");
  // As "yes" counts as off, the click turns the sound on and replaces the odd text with "ON".
  menu().ClickOnSoundButton();
  EXPECT_EQ(w.store.getString("Sound"), "ON");
  menu().ClickOnVaibateButton();
  EXPECT_EQ(w.store.getString("Vaibrate"), "ON");
  EXPECT_EQ(menu().vibrateImage->text(), "ON");
}

TEST(PoolRummySettings, TheMenuSlidesInAndOutAndTheRulesFollowTheVariant) {
  TableWorld w;
  w.load(false);
  PoolRummy_SettingButtonController& m = menu();
  ASSERT_TRUE(w.tap(m.settingButton->object()));
  EXPECT_TRUE(m.MenuOpen());
  // The panel is shown and hidden by its scale, 1 or 0, apart from its slide. It must be at 1 from
  // the first moment or the slide in would not be seen.
  EXPECT_EQ(m.settingPanal->transform().localScale().x, 1);
  w.run(0.55);
  EXPECT_NEAR(panelAt().x, 1220, 0.01);
  EXPECT_NEAR(panelAt().y, 198, 0.01);
  m.ClickOnSettingButton();
  // MenuOpen changes with the click while the scale waits for the end of the slide, so the two
  // differ for about half a second.
  EXPECT_FALSE(m.MenuOpen()) << "closed at once";
  EXPECT_EQ(m.settingPanal->transform().localScale().x, 1) << "hidden only when it arrives";
  w.run(0.55);
  EXPECT_NEAR(panelAt().y, 1100, 0.01);
  EXPECT_EQ(m.settingPanal->transform().localScale().x, 0);

  struct Case {
    const char* rummyType;
    int pool;
    tolvi::core::Object* panel;
  };
  // A pool type of 0 falls back to the 101 panel; of the pool types tried here, only 201 selects
  // the other one.
  for (const Case& c : {Case{"POINT_RUMMY", 0, m.helpPoint}, Case{"DEALS_RUMMY", 0, m.helpDeal}, Case{"POOL_RUMMY", 201, m.help201},
                        Case{"POOL_RUMMY", 101, m.help101}, Case{"POOL_RUMMY", 0, m.help101}}) {
    SCOPED_TRACE(std::string(c.rummyType) + " " + std::to_string(c.pool));
    w.gm().rummyType = c.rummyType;
    w.gm().pooltype = c.pool;
    m.ClickOnHelp();
    EXPECT_EQ(m.rummyRulesPanal, c.panel);
    EXPECT_TRUE(c.panel->activeSelf());
    m.ClickOnTableInformationClosedButton();
    EXPECT_FALSE(c.panel->activeSelf());
    // Closes the menu and lets the slide end, so the next case does not start in the middle of a
    // movement.
    m.CloseMenu();
    w.run(0.55);
  }
  // A reset closes an open menu and its panels.
  m.ClickOnHelp();
  // Marks the reset as coming from the score board, so that the table is cleared without a
  // connection being started.
  w.gm().isFromScoreBord = true;
  w.gm().ResetGame();
  EXPECT_FALSE(m.MenuOpen());
  EXPECT_FALSE(m.rummyRulesPanal->activeSelf());
}

TEST(PoolRummySettings, TheTableInformationShowsTheLastEightCharactersOfTheId) {
  TableWorld w;
  w.load(false);
  struct Case {
    const char* id;
    const char* shown;
  };
  // Covers an id longer than eight characters, a shorter one and an empty one; the last leaves
  // just the "#".
  for (const Case& c : {Case{"65a000000000000000001234", "#00001234"}, Case{"abc", "#abc"}, Case{"", "#"}}) {
    SCOPED_TRACE(c.id);
    w.receive(json{{"eventName", "SETTING_MENU_GAME_TABLE_INFO"},
                   {"en", "SETTING_MENU_GAME_TABLE_INFO"},
                   {"data", {{"tableId", c.id}, {"gameType", "POOL"}, {"variant", "101"}, {"numberOfDeck", 2}, {"printedJoker", "1"},
                             {"printedValue", 0}, {"drop", {{"FRIST_DROP", "20"}, {"MIDDLE_DROP", "40"}, {"LAST_DROP", "80"}}}}}}
                  .dump());
    EXPECT_TRUE(menu().tableInformationPanal->activeSelf());
    EXPECT_EQ(menu().tableId->text(), c.shown);
  }
  EXPECT_EQ(menu().noOfDeckInGame->text(), "2");
  // The three drops go to the texts in order: first 20, middle 40, last 80.
  EXPECT_EQ(menu().secondDrop->text(), "40");
  EXPECT_EQ(menu().thirdDrop->text(), "80");
}

// Against the scripted server: the menu's table information asks the server and shows its answer;
// the last deal is asked for and its answer opens nothing.
TEST(PoolRummySettings, TheTableInformationAndTheLastDealAreAskedOfTheServer) {
  // Starts the scripted server with a pool table of 201, which is the variant the information
  // panel must show later.
  tolvi::testkit::ScriptedScene<TableWorld> s("pool_rummy/server.js",
                                              {"--pace", "fast", "--set", "holdStart=true,rummyType=POOL_RUMMY,poolType=201"});
  // Asserted first, since without a server each wait below would only run out.
  ASSERT_TRUE(s.server.started());
  TableWorld& w = s.world;
  w.load();
  // The table id is read from the game manager, so the test waits until joining the table appears
  // in the log.
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("<b>JOIN_TABLE</b>"); }));
  const std::string table = w.gm().tableUniqueId;
  // The expected text further down takes the last eight characters, which needs an id at least
  // that long.
  ASSERT_EQ(table.size(), 24u);
  PoolRummy_SettingButtonController& m = menu();
  ASSERT_TRUE(w.tap(m.settingButton->object()));
  w.run(0.55);
  ASSERT_TRUE(w.tap(m.tableInformation->object()));
  // Counts what the server received, so this proves that the tap sent a request; the panel opening
  // is waited for separately because the answer takes time.
  ASSERT_TRUE(s.waitForCount("request", "SETTING_MENU_GAME_TABLE_INFO", 1));
  EXPECT_EQ(s.events("request", "SETTING_MENU_GAME_TABLE_INFO")[0]["data"]["tableId"], table);
  ASSERT_TRUE(w.waitFor([&] { return m.tableInformationPanal->activeSelf(); }));
  EXPECT_EQ(m.tableId->text(), "#" + table.substr(table.size() - 8));
  EXPECT_EQ(m.gameType->text(), "POOL");
  EXPECT_EQ(m.variant->text(), "201");
  EXPECT_EQ(m.firstDrop->text(), "20");
  m.ClickOnTableInformationClosedButton();
  w.run(0.55);

  ASSERT_TRUE(w.tap(m.settingButton->object()));
  w.run(0.55);
  ASSERT_TRUE(w.tap(m.lastDeal->object()));
  ASSERT_TRUE(s.waitForCount("request", "LAST_DEAL", 1));
  ASSERT_TRUE(s.waitForCount("sent", "LAST_DEAL", 1));
  // That the server sent the answer does not mean it has arrived, so the client's log is awaited
  // too. The 0.6 s after it give a panel that opened by mistake time to appear.
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains(R"({"en":"LAST_DEAL")"); }));
  w.run(0.6);
  EXPECT_FALSE(m.MenuOpen());
  EXPECT_FALSE(m.tableInformationPanal->activeSelf());
  EXPECT_FALSE(sceneTable().loader->activeSelf());
  EXPECT_EQ(w.connection().socketState, SocketState::Running);
  EXPECT_EQ(s.count("refused"), 0u);
  // The server notes what it finds wrong with a request under "problems"; the whole session must
  // end without such an entry.
  for (const json& request : s.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
}

}  // namespace
}  // namespace PoolRummy::testing
