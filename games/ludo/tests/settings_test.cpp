// The settings toggles and the developer dashboard: the first run stores "On" and leaves the
// icons; a stored "Off", or "on" in another letter case, shows the off icon; a press stores,
// switches and logs; the dashboard's NUMBER and Play connect and the table plays NUMBER while the
// developer sign-up still says CLASSIC.

#include <gtest/gtest.h>

#include "dash_board_manager.h"
#include "ludo_number_gs_new.h"
#include "on_and_off_toggles.h"
#include "sound_manager.h"
#include "scripted_server.h"

namespace LudoClassic::testing {
namespace {

template <class T>
T& component(LudoWorld& w) {
  return *w.engine.findComponent<T>(true);
}

TEST(LudoSettings, TogglesAsATable) {
  {
    LudoWorld w;
    w.load();
    EXPECT_EQ(w.store.getString("isMusic"), "On");
    EXPECT_EQ(w.store.getString("isSound"), "On");
    EXPECT_EQ(w.store.getString("isVibrate"), "On");
    EXPECT_TRUE(component<MusicOnAndOff>(w).onImage->activeSelf()) << "the icons stay as the scene shows them";
  }
  struct Case {
    const char* stored;
    bool on;
  };
  for (const Case& c : {Case{"On", true}, Case{"Off", false}, Case{"on", false}}) {
    SCOPED_TRACE(c.stored);
    LudoWorld w;
    for (const char* key : {"isMusic", "isSound", "isVibrate"}) w.store.setString(key, c.stored);
    w.load();
    for (OnAndOffToggle* t : std::initializer_list<OnAndOffToggle*>{&component<MusicOnAndOff>(w), &component<SoundOnAndOff>(w),
                                                                     &component<VibrateOnAndOff>(w)}) {
      EXPECT_EQ(t->onImage->activeSelf(), c.on);
      EXPECT_EQ(t->offImage->activeSelf(), !c.on);
    }
    EXPECT_EQ(SoundManager::on("isSound"), c.on);
  }
  LudoWorld w;
  w.load();
  MusicOnAndOff& music = component<MusicOnAndOff>(w);
  music.MusicOnBtn();
  EXPECT_EQ(w.store.getString("isMusic"), "Off");
  EXPECT_TRUE(music.offImage->activeSelf());
  EXPECT_TRUE(w.log.contains("MusicOnBtn || isMusic Off"));
  component<SoundOnAndOff>(w).SoundOnBtn();
  EXPECT_EQ(w.store.getString("isSound"), "Off");
  EXPECT_TRUE(w.log.contains("Sound Off"));
  component<SoundOnAndOff>(w).SoundOffBtn();
  EXPECT_TRUE(w.log.contains("Sound on"));
  component<VibrateOnAndOff>(w).VibrateOnBtn();
  EXPECT_EQ(w.store.getString("isVibrate"), "Off");
}

TEST(LudoSettings, TheDashboardsModeThenPlay) {
  ScriptedServer server(fastTable({"--mode", "NUMBER"}));
  ASSERT_TRUE(server.node.started());
  // The scene's own first connection is refused, so it cannot sign up before the choice is made
  // (the dashboard does not hold it back).
  ASSERT_TRUE(server.command({{"cmd", "reject"}, {"count", 1}}).value("ok", false));
  LudoWorld w(server.port());
  w.load([](nlohmann::json& s) {
    s["gameRunOnSdk"] = false;
    s["showDashboard"] = true;
  });
  ASSERT_TRUE(w.waitFor([&] { return server.count("rejected") == 1; }));
  DashBoardManager& dashboard = component<DashBoardManager>(w);
  ASSERT_TRUE(w.shown(dashboard.dashBordPanal));
  ASSERT_TRUE(w.driver.tap("LudoClassicMode/DashBoard/Number"));
  EXPECT_EQ(w.config().lobbyData.gameModeName, "NUMBER");
  ASSERT_TRUE(w.driver.tap("LudoClassicMode/DashBoard/Play"));
  EXPECT_FALSE(w.shown(dashboard.dashBordPanal));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") >= 1; }));
  EXPECT_EQ(server.count("connection"), 1u);
  EXPECT_EQ(server.requests("SIGNUP").back()["data"]["data"]["gameType"], "CLASSIC");
  // A NUMBER turn: its moves left count the 24 preset numbers.
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().userTurnStart.data.movesLeft == 24; }));
  EXPECT_TRUE(w.shown(LudoNumberGsNew::instance()->numberViewScreen));
  EXPECT_TRUE(w.shown(LudoNumberGsNew::instance()->MoveLeftView));
}

}  // namespace
}  // namespace LudoClassic::testing
