// The server popup's buttons, looks and allow-listed operations, the popup buttons of the scene,
// and the loader's animation.
#include <gtest/gtest.h>

#include "bingo_alert_popup_handler.h"
#include "bingo_exit_popup_handler.h"
#include "bingo_no_player_found_handler.h"
#include "bingo_world.h"
#include "recording_table.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

// Drives the server-sent popup, the scene's own alert, exit and no-player popups, and the loader
// in an offline world. PopupScene loads that world around a RecordingTable, feeds it SHOW_POPUP
// messages as the text a socket would bring, and reads the result back from the scene tree and the
// log. Messages and taps take effect as the world's time is run, so most checks follow a run or a
// frame. Nearly every case builds a new scene, because an ended module or an open popup would
// carry over into the next check.
class PopupScene {
 public:
  PopupScene() {
    // This runs in the constructor body, when both members exist, so the address of table is valid
    // although table is declared after world.
    world.loadOffline(&table);
    world.frame();
  }
  // Serialises the message and runs 0.6 s before returning, so callers see the popup after its
  // opening time and not on the frame of arrival.
  void show(const json& data) {
    world.receive(json{{"en", "SHOW_POPUP"}, {"data", data}}.dump());
    world.run(0.6);
  }
  bool buttonShown(int i) const { return world.shown(path::serverButton(i)); }
  std::string label(int i) const { return world.text(path::serverButton(i) + "/Label"); }
  // Returns the sprite pointer itself, so tests compare looks by identity. It also works while the
  // popup is hidden, as the first test reads a button before any message.
  std::shared_ptr<tolvi::ui::Sprite> look(int i) const {
    return world.driver.find(path::serverButton(i))->getComponent<tolvi::ui::Image>()->sprite();
  }
  tolvi::ui::Button& button(int i) const { return *world.driver.find(path::serverButton(i))->getComponent<tolvi::ui::Button>(); }
  // Counts log entries, since offline the log is where a request can be seen.
  std::size_t sends(const std::string& name) const { return world.log.count("|| SendDataToSocket || " + name); }
  BingoWorld world;
  RecordingTable table;
};

TEST(BingoServerPopup, ButtonsFollowTheCountWithTheirLooksAndLabels) {
  struct Case {
    json data;
    std::vector<std::string> labels;
    std::vector<std::string> looks;  // "red", "green" or "" for the scene's own
    bool wired;
  };
  // One button defaults to red, and two default to red then green. A button_color list replaces
  // those defaults, and an unknown colour such as blue leaves the scene's sprite. Three buttons
  // get labels only, with neither looks nor listeners.
  const Case cases[] = {
      {{{"buttonCounts", 1}, {"button_text", {"Exit"}}, {"button_methods", {"ExitBtnClick"}}}, {"Exit"}, {"red"}, true},
      {{{"buttonCounts", 2}, {"button_text", {"Leave", "Stay"}}, {"button_methods", {"ExitBtnClick", "HideServer_CommonPopup"}}},
       {"Leave", "Stay"}, {"red", "green"}, true},
      {{{"buttonCounts", 2}, {"button_text", {"A", "B"}}, {"button_color", {"green", "red"}},
        {"button_methods", {"HideServer_CommonPopup", "HideServer_CommonPopup"}}},
       {"A", "B"}, {"green", "red"}, true},
      {{{"buttonCounts", 2}, {"button_text", {"A", "B"}}, {"button_color", {"blue", "green"}},
        {"button_methods", {"HideServer_CommonPopup", "HideServer_CommonPopup"}}},
       {"A", "B"}, {"", "green"}, true},
      {{{"buttonCounts", 3}, {"button_text", {"One", "Two", "Three"}}, {"button_methods", {"ExitBtnClick", "ExitBtnClick", "ExitBtnClick"}}},
       {"One", "Two", "Three"}, {"", "", ""}, false},
  };
  for (const Case& c : cases) {
    PopupScene s;
    // Taken from button 0 before the message can change it. The three-button case compares all
    // three buttons with it, so it relies on them sharing one sprite in the scene.
    const auto own = s.look(0);
    json data = c.data;
    data["title"] = "Title";
    data["message"] = "Message";
    s.show(data);
    ASSERT_TRUE(s.world.shown(path::kServerPopup)) << data.dump();
    for (int i = 0; i < 3; ++i) {
      const bool expected = i < static_cast<int>(c.labels.size());
      EXPECT_EQ(s.buttonShown(i), expected) << data.dump() << " button " << i;
      if (!expected) continue;
      EXPECT_EQ(s.label(i), c.labels[i]);
      const std::string& look = c.looks[i];
      // An empty look falls through both tests to the scene's sprite.
      const auto want = look == "red" ? s.world.popup().RedBtn : look == "green" ? s.world.popup().GreenBtn : own;
      EXPECT_EQ(s.look(i), want) << data.dump() << " button " << i;
      EXPECT_EQ(s.button(i).onClick().listenerCount(), c.wired ? 1 : 0);
    }
    // With no listener a tap must do nothing: the popup stays up and the module runs on.
    if (!c.wired) {
      s.world.driver.tap(path::serverButton(0));
      s.world.run(0.5);
      EXPECT_TRUE(s.world.shown(path::kServerPopup));
      EXPECT_FALSE(s.world.ended());
    }
  }
}

TEST(BingoServerPopup, OnlyTheAllowListedOperationsRun) {
  {
    PopupScene s;
    s.show({{"title", "Bye"}, {"buttonCounts", 1}, {"button_text", {"Exit"}}, {"button_methods", {"ExitBtnClick"}}});
    s.world.driver.tap(path::serverButton(0));
    s.world.run(0.1);
    EXPECT_TRUE(s.world.ended());
    EXPECT_TRUE(s.world.log.contains("exit ButtonClick "));
  }
  {
    PopupScene s;
    // This name is not an allowed operation, so the tap must not end the module even though the
    // name reads like a quit.
    s.show({{"title", "Odd"}, {"buttonCounts", 1}, {"button_text", {"Go"}}, {"button_methods", {"OnApplicationQuit"}}});
    s.world.driver.tap(path::serverButton(0));
    s.world.run(0.5);
    EXPECT_FALSE(s.world.ended());
    EXPECT_TRUE(s.world.log.contains("OnApplicationQuit"));
    // The popup hid itself on the click, and cleared its texts and handlers.
    EXPECT_FALSE(s.world.shown(path::kServerPopup));
    EXPECT_EQ(s.button(0).onClick().listenerCount(), 0);
    EXPECT_EQ(s.world.text(path::kServerTitle), "");
  }
  {
    PopupScene s;
    s.show({{"title", "Hide"}, {"buttonCounts", 1}, {"button_text", {"OK"}}, {"button_methods", {"HideServer_CommonPopup"}}});
    s.world.driver.tap(path::serverButton(0));
    s.world.run(0.5);
    EXPECT_FALSE(s.world.shown(path::kServerPopup));
    EXPECT_FALSE(s.world.ended());
  }
}

// Markup in the title and message must come back character for character, not be interpreted.
TEST(BingoServerPopup, TextsAreShownPlainAndBadListsKeepThePopupHidden) {
  PopupScene s;
  s.show({{"title", "<color=red>Hi</color>"}, {"message", "<b>x</b> & <size=90>"}, {"buttonCounts", 0}});
  EXPECT_EQ(s.world.text(path::kServerTitle), "<color=red>Hi</color>");
  EXPECT_EQ(s.world.text(path::kServerMessage), "<b>x</b> & <size=90>");
  PopupScene bad;
  // The first message has fewer labels than its count; the second has matching labels but asks for
  // four buttons where the tests know three. Both go to one scene that has shown nothing yet, so
  // the popup seen after the next message can only come from that one.
  for (const json& data : {json{{"buttonCounts", 2}, {"button_text", {"only one"}}},
                           json{{"buttonCounts", 4}, {"button_text", {"a", "b", "c", "d"}}}}) {
    bad.show(data);
    EXPECT_FALSE(bad.world.shown(path::kServerPopup)) << data.dump();
  }
  // Wrong types keep their defaults: no buttons, the number as the title's text.
  bad.show({{"buttonCounts", "two"}, {"title", 5}, {"button_text", "Exit"}});
  EXPECT_TRUE(bad.world.shown(path::kServerPopup));
  EXPECT_EQ(bad.world.text(path::kServerTitle), "5");
  EXPECT_FALSE(bad.buttonShown(0));
}

TEST(BingoPopups, TheSceneButtonsEndTheModuleOrLeaveTheTable) {
  {
    PopupScene s;
    s.world.manager().ShowAlertPopup(true);
    s.world.driver.tap("Bingo/Alert/Content/Okay");
    EXPECT_TRUE(s.world.ended());
  }
  {
    PopupScene s;
    // While no winner shows, Yes asks the server to leave and the module stays up.
    s.world.manager().ShowExitPopup(true);
    s.world.driver.tap("Bingo/Exit/Content/Yes");
    EXPECT_EQ(s.sends("LEAVE_TABLE"), 1u);
    EXPECT_FALSE(s.world.ended());
  }
  {
    PopupScene s;
    // With the winner showing, the same tap sends no request and ends the module directly.
    s.table.winnerShowing = true;
    s.world.manager().ShowExitPopup(true);
    s.world.driver.tap("Bingo/Exit/Content/Yes");
    EXPECT_EQ(s.sends("LEAVE_TABLE"), 0u);
    EXPECT_TRUE(s.world.ended());
  }
  {
    PopupScene s;
    s.world.manager().ShowNoPlayerPopup(true);
    s.world.driver.tap("Bingo/NoPlayer/Content/Okay");
    EXPECT_EQ(s.sends("LEAVE_TABLE"), 1u);
  }
}

TEST(BingoPopups, EveryExitIsTheHostQuitInHostModeAndTheApplicationQuitInDeveloperMode) {
  for (const bool host : {true, false}) {
    // Built without PopupScene because the isGameRunOnSDK setting has to be changed as part of
    // loadOffline, which PopupScene calls without a settings hook.
    BingoWorld world;
    RecordingTable table;
    world.loadOffline(&table, [host](json& settings) { settings["isGameRunOnSDK"] = host; });
    world.manager().ShowAlertPopup(true);
    world.driver.tap("Bingo/Alert/Content/Okay");
    EXPECT_EQ(world.scope.activity().ending(), host ? tolvi::host::Ending::Finished : tolvi::host::Ending::QuitApplication);
    // The result code is checked only for the host ending.
    if (host) {
      EXPECT_EQ(world.scope.activity().result().code, -1);
    }
  }
}

TEST(BingoPopups, TheLoaderTurnsOnlyWhileItShows) {
  PopupScene s;
  s.world.manager().ShowLoader(true);
  // One frame passes after each switch before the animation state is read.
  s.world.frame();
  EXPECT_TRUE(s.world.loader().animating());
  s.world.manager().ShowLoader(false);
  s.world.frame();
  EXPECT_FALSE(s.world.loader().animating());
}

}  // namespace
}  // namespace Bingo::testing
