// The popup manager in the whole scene: popup types by name or digits, the server dialog's
// buttons with their clamps, colours and allow-listed methods, the auto-hidden toasts and the
// round-timer countdown.
#include <gtest/gtest.h>

#include <algorithm>

#include "pool_rummy_all_pop_up_manager.h"
#include "table_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;
using Type = PoolRummyCustom_ServerPopupType;

// Drives the scene's popups and its loader text from outside: a test loads a TableWorld, hands it
// a server message as JSON text or calls the scene's objects directly, moves game time by hand and
// reads the widgets back. The manager is reached through a singleton, and its reference is taken
// after the load. Checks on time depend on the sum of the run calls before them, so changing one
// step shifts those that follow. The lookup of a popup type is static and needs no scene.
std::string popup(const std::string& type, int buttons, json texts, json methods, json colours = nullptr) {
  // The braces decide the JSON shape: pairs that start with a string become an object, while a
  // plain list such as {"A", "B"} given for the texts becomes an array. The count is sent as
  // given, not derived from the texts, so a test can make the two disagree.
  json data = {{"isPopup", true},       {"popupType", type},  {"title", "Notice"},      {"message", "The table is busy"},
               {"buttonCounts", buttons}, {"button_text", texts}, {"button_methods", methods}};
  if (!colours.is_null()) data["button_color"] = colours;
  return json{{"en", "SHOW_POP"}, {"data", data}}.dump();
}

PoolRummy_AllPopUpManager& popupManager() { return *PoolRummy_AllPopUpManager::instance(); }

TEST(PoolRummyPopups, ATypeIsAMemberNameOrItsDigits) {
  struct Case {
    const char* text;
    Type type;
  };
  // Names match by exact case. Digits are read as a number, so the leading zero of "07" does not
  // matter, while "9" and "-1" name no member and give none.
  for (const Case& c : std::vector<Case>{{"commonPopup", Type::commonPopup},
                                         {"2", Type::topToastPopup},
                                         {"07", Type::waitMiddleToastPopup},
                                         {"none", Type::none},
                                         {"9", Type::none},
                                         {"-1", Type::none},
                                         {"CommonPopup", Type::none},
                                         {"", Type::none}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PoolRummy_AllPopUpManager::PopupType(c.text), c.type);
  }
}

// One dialog is refilled by four messages in a row, so the later steps also check that nothing is
// left over: the third button, shown for three, has to be hidden again for the next message.
TEST(PoolRummyPopups, TheDialogWiresOneOrTwoButtonsToAllowedMethodsOnly) {
  TableWorld w;
  w.load(false);
  PoolRummy_AllPopUpManager& p = popupManager();
  // Two buttons: the second names a method outside the list.
  w.receive(popup("commonPopup", 2, {"Stay", "Wipe"}, {"HideServer_TopToast", "DeleteEverything"}, {"green", "blue"}));
  w.run(0.6);
  ASSERT_TRUE(p.serverCommonPopup->activeSelf());
  EXPECT_EQ(p.commanPopUpTitleText->text(), "Notice");
  EXPECT_TRUE(p.serverCommonPopupButtons[0]->object().activeSelf());
  EXPECT_TRUE(p.serverCommonPopupButtons[1]->object().activeSelf());
  EXPECT_FALSE(p.serverCommonPopupButtons[2]->object().activeSelf());
  EXPECT_EQ(p.serverCommonPopupButtonsText[1]->text(), "Wipe");
  const tolvi::core::Color before = p.serverCommonPopupButtons[1]->object().getComponent<tolvi::ui::Image>()->color();
  EXPECT_EQ(before, tolvi::core::Color::white()) << "a colour other than red or green keeps the picture";
  ASSERT_TRUE(w.tap(p.serverCommonPopupButtons[1]->object()));
  w.run(0.1);
  EXPECT_FALSE(p.serverCommonPopup->activeSelf());
  EXPECT_TRUE(w.log.contains("DeleteEverything"));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);

  // Three buttons: labelled, no actions. Five asked with two texts: two shown, logged.
  w.receive(popup("1", 3, {"A", "B", "C"}, {"PopupExitBtnClick", "PopupExitBtnClick", "PopupExitBtnClick"}));
  w.run(0.6);
  EXPECT_TRUE(p.serverCommonPopupButtons[2]->object().activeSelf());
  ASSERT_TRUE(w.tap(p.serverCommonPopupButtons[0]->object()));
  w.run(0.1);
  // The tapped button names the same method that finishes the host in the one-button case below,
  // so None here comes from the three-button form, not from the name.
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  w.receive(popup("commonPopup", 5, {"A", "B"}, {"HideServer_TopToast"}));
  w.run(0.6);
  EXPECT_TRUE(w.log.contains("5 buttons asked, 2 shown"));
  EXPECT_TRUE(p.serverCommonPopupButtons[1]->object().activeSelf());
  EXPECT_FALSE(p.serverCommonPopupButtons[2]->object().activeSelf());

  // One button naming the exit: the host quit, on the next frame.
  w.receive(popup("commonPopup", 1, {"Exit"}, {"PopupExitBtnClick"}));
  w.run(0.6);
  ASSERT_TRUE(w.tap(p.serverCommonPopupButtons[0]->object()));
  w.run(0.1);
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
}

TEST(PoolRummyPopups, ToastsHideOnTheirTimesAndUnknownTypesShowNothing) {
  TableWorld w;
  w.load(false);
  PoolRummy_AllPopUpManager& p = popupManager();
  w.receive(popup("middleToastPopup", 0, json::array(), json::array()));
  w.receive(popup("topToastPopup", 0, json::array(), json::array()));
  // Both messages arrive before time moves, so the two toasts share a start: at 0.5 s the middle
  // one is up, at 1.1 s it is gone with the top one still up, and at 6.1 s both are gone.
  w.run(0.5);
  EXPECT_TRUE(p.serverMiddleToast.object->activeSelf());
  EXPECT_EQ(p.serverMiddleToast.text->text(), "The table is busy");
  w.run(0.6);
  EXPECT_FALSE(p.serverMiddleToast.object->activeSelf());
  EXPECT_TRUE(p.serverTopToast.object->activeSelf());
  w.run(5.0);
  EXPECT_FALSE(p.serverTopToast.object->activeSelf());
  // The unknown name becomes the type none, and the log line ends in that type, not in the text
  // that was sent. It is written during receive, so no frame is needed.
  w.receive(popup("sideToast", 0, json::array(), json::array()));
  EXPECT_TRUE(w.log.contains("This Type Popup Not Define In this scop none"));
}

TEST(PoolRummyPopups, TheRoundTimerCountsDownInTheMessageOrInItsOwnWords) {
  TableWorld w;
  w.load(false);
  PoolRummy_AllPopUpManager& p = popupManager();
  // The 0 in the message gives way to the count: 5 at the first frame, 4 after 1 s, 1 after 4.1 s,
  // and at 5.1 s the toast is hidden.
  p.StartRTSTimer(5, "Round starts in 0 sec");
  w.frame();
  EXPECT_EQ(p.serverCenterToast.text->text(), "Round starts in 5 sec");
  w.run(1.0);
  EXPECT_EQ(p.serverCenterToast.text->text(), "Round starts in 4 sec");
  w.run(3.1);
  EXPECT_EQ(p.serverCenterToast.text->text(), "Round starts in 1 sec");
  EXPECT_TRUE(p.serverCenterToast.object->activeSelf());
  w.run(1.0);
  EXPECT_FALSE(p.serverCenterToast.object->activeSelf());
  // This message has no number to replace, so the manager's own sentence is shown. The comparison
  // is exact, down to the leading space.
  p.StartRTSTimer(3, "Next round soon");
  w.frame();
  EXPECT_EQ(p.serverCenterToast.text->text(), " New ----  Start in 3 Seconds ..");
}

TEST(PoolRummyPopups, TheRejoinAgainPopupCountsDownToZeroAndStays) {
  TableWorld w;
  w.load(false);
  PoolRummy_AllPopUpManager& p = popupManager();
  w.receive(json{{"en", "REJOIN_GAME_AGAIN"},
                 {"data", {{"title", "Rejoin"}, {"message", "Your game goes on"}, {"middleMessage", "Seat kept"},
                           {"lastMessage", "Join again?"}, {"timer", 2}}}}
                .dump());
  ASSERT_TRUE(p.rejoinGameAgainPopUp->activeSelf());
  EXPECT_EQ(p.rejoinGameAgainTitleText->text(), "Rejoin");
  EXPECT_EQ(p.rejoinGameAgainMassageText->text(), "Your game goes on");
  EXPECT_EQ(p.rejoinGameAgainMiddleMassageText->text(), "Seat kept");
  EXPECT_EQ(p.rejoinGameAgainLastMassageText->text(), "Join again?");
  const auto shown = [&](int n) { return " Time remaining : <color=yellow>" + std::to_string(n) + " seconds </color>"; };
  EXPECT_EQ(p.rejoinGameAgainTimerText->text(), shown(2));
  // The extra 0.02 s puts the reading just past a tick. The sums are 1.02, 2.02 and 5.02 s, and
  // the last shows that the count stops at 0 and does not go negative.
  w.run(1.02);
  EXPECT_EQ(p.rejoinGameAgainTimerText->text(), shown(1));
  w.run(1.0);
  EXPECT_EQ(p.rejoinGameAgainTimerText->text(), shown(0));
  w.run(3.0);
  EXPECT_EQ(p.rejoinGameAgainTimerText->text(), shown(0));
  EXPECT_TRUE(p.rejoinGameAgainPopUp->activeSelf());
  // Either button hides it; a reset hides it too.
  ASSERT_TRUE(w.tap(p.rejoinNoButton->object()));
  EXPECT_FALSE(p.rejoinGameAgainPopUp->activeSelf());
  // Opened again with empty details, so that the reset has an open popup to close.
  p.OpenRejoinGameAgainPopUp({});
  p.ResetAllGame();
  EXPECT_FALSE(p.rejoinGameAgainPopUp->activeSelf());
}

TEST(PoolRummyPopups, TheLoaderWritesItsDotsOneByOneAndStartsAgain) {
  TableWorld w;
  w.load(false);
  PoolRummySceneTable& t = sceneTable();
  t.SetLoader(true);
  t.SetLoaderText(true);
  t.SetLoaderWords("PLEASE WAIT...");
  // A frame of no length writes the starting text without using up any of the first dot's time.
  w.frame(0);
  EXPECT_EQ(t.loaderText->text(), "PLEASE WAIT");
  std::vector<std::string> seen;
  // 150 steps of 0.01 s make 1.5 s, enough for one full second of dots and the restart. Recording
  // changes alone makes each index a stage of the text.
  for (int i = 0; i < 150; ++i) {
    w.frame(0.01);
    if (seen.empty() || seen.back() != t.loaderText->text()) seen.push_back(t.loaderText->text());
  }
  // A dot a third of a second; the whole text as the second ends, and the words start again.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], "PLEASE WAIT");
  EXPECT_EQ(seen[1], "PLEASE WAIT.");
  EXPECT_EQ(seen[2], "PLEASE WAIT..");
  // The search skips the first three entries because the bare words also stand at index 0, and
  // finding that one would prove no restart.
  EXPECT_NE(std::find(seen.begin() + 3, seen.end(), "PLEASE WAIT"), seen.end());
  t.SetLoaderText(false);
  // Read after the stop, so the check is that nothing writes the text later, whatever the stop
  // itself leaves there.
  const std::string stopped = t.loaderText->text();
  w.run(1.0);
  EXPECT_EQ(t.loaderText->text(), stopped);
}

}  // namespace
}  // namespace PoolRummy::testing
