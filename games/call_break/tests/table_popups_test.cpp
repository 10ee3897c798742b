// The popups of the table: the four kinds of server popup with their buttons, the offline popup's
// variants, the exit popup, the message toasts and the round-start countdown; and the server's
// SHOW_POPUP of each type over the wire.

#include <gtest/gtest.h>

#include "callbreak_all_popup_handler.h"
#include "scripted_table.h"
#include "table_messages.h"

namespace MarloGamesCallBreak::testing {
namespace {

// Both prefixes end in a slash so that a child's path can be appended as it is. Where the popup
// itself is checked, its path is written out without the slash.
const std::string kCommon = "CallBreak/ServerCommonPopup/";
const std::string kOffline = "CallBreak/OfflineCommonPopup/";

// Builds the SHOW_POPUP event from defaults that `fields` is merged over: a key given there
// replaces the default, a new key is added. With only `message` given, the title stays "Notice";
// with no fields at all, the text is "The table is busy".
json popup(const std::string& type, json fields = json::object()) {
  json data = {{"isPopup", true}, {"popupType", type}, {"title", "Notice"}, {"message", "The table is busy"}};
  data.update(fields);
  return json{{"en", "SHOW_POPUP"}, {"data", data}};
}

// An element without a sprite reads as an empty string, so a comparison with a sprite name fails
// instead of throwing. The path has to name an existing element, because the state is
// dereferenced.
std::string sprite(TableWorld& w, const std::string& path) { return w.driver.state(path)->sprite.value_or(""); }

TEST(CallBreakPopups, ServerToastsShowTheirTextAndHideByThemselves) {
  const struct {
    const char* type;
    std::string element;
    double hiddenAfter;  // seconds of real time after the show
  } cases[] = {{"topToastPopup", "CallBreak/ServerToasts/ServerTopToast", 0.3 + 6 + 0.35},
               {"toastPopup", "CallBreak/ServerToasts/ServerCenterToast", 0.4 + 3 + 0.05},
               {"scoreBoardPopup", "CallBreak/ServerToasts/ServerScoreBoardPopUpBG", 0.4 + 1 + 0.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Each type gets its own table, so the clock starts at zero and no toast of an earlier case is
    // still up.
    TableWorld w;
    w.load(false);
    w.receive(popup(c.type).dump());
    w.run(0.5);
    EXPECT_TRUE(w.shown(c.element));
    // The two runs bracket the expected moment of hiding: the toast is still active at hiddenAfter
    // - 0.1 and gone at hiddenAfter + 0.2. For the centre toast, hiddenAfter is 3.45, so it is
    // checked at 3.35 s and at 3.65 s.
    w.run(c.hiddenAfter - 0.6);
    EXPECT_TRUE(w.driver.state(c.element)->activeSelf);
    w.run(0.3);
    EXPECT_FALSE(w.driver.state(c.element)->activeSelf);
  }
  TableWorld w;
  w.load(false);
  // The type is the same as in the second case above, which does show, and the wait is the same
  // 0.5 s, so only the text can be the cause of the toast staying away.
  w.receive(popup("toastPopup", {{"message", "current turn is not your turn"}}).dump());
  w.run(0.5);
  EXPECT_FALSE(w.driver.state("CallBreak/ServerToasts/ServerCenterToast")->activeSelf) << "that message is dropped";
  w.receive(popup("bannerPopup").dump());
  EXPECT_TRUE(w.log.contains("no popup of type bannerPopup"));
}

TEST(CallBreakPopups, TheCommonPopupsButtonsCallOnlyThePopupManagersOwnOperations) {
  const struct {
    const char* what;
    json fields;
    // The length of this list is also the number of buttons expected: with one entry, Button0 must
    // be active, and Button1 and Button2 must not be.
    std::vector<std::string> looks;  // the sprite of each button shown
    int press;                       // the button pressed, -1 none
    // Null with a button pressed means that the press must do nothing and the popup must stay
    // open.
    const char* effect;              // a log line the press leads to
  } cases[] = {
      {"two buttons without colours: red, then green",
       {{"buttonCounts", 2}, {"button_text", {"Exit", "Reconnect"}}, {"button_methods", {"ExitBtnClick", "Reconnect"}}},
       {"RedBtn", "GreenBtn"}, 1, "Going for Socket Connection from Reconnect"},
      {"the colours given",
       {{"buttonCounts", 2}, {"button_text", {"Stay", "Go"}}, {"button_color", {"green", "blue"}},
        {"button_methods", {"CloseExitPopup", "Reconnect"}}},
       {"GreenBtn", "btn_Common_enable"}, -1, nullptr},
      {"a name outside the list is ignored",
       {{"buttonCounts", 1}, {"button_text", {"Quit"}}, {"button_methods", {"OnClickQuite"}}},
       {"RedBtn"}, 0, "OnClickQuite is not an operation a server popup may call"},
      {"three buttons show and none acts",
       {{"buttonCounts", 3}, {"button_text", {"A", "B", "C"}}, {"button_methods", {"Reconnect", "Reconnect", "Reconnect"}}},
       {"btn_Common_enable", "btn_Common_enable", "btn_Common_enable"}, 2, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TableWorld w;
    w.load(false);
    // The cases set no title or message, so the two texts checked below are the defaults of
    // popup().
    w.receive(popup("commonPopup", c.fields).dump());
    w.run(0.6);
    ASSERT_TRUE(w.shown(kCommon + "Content"));
    EXPECT_EQ(w.text(kCommon + "Content/Title"), "Notice");
    EXPECT_EQ(w.text(kCommon + "Content/Message"), "The table is busy");
    for (int i = 0; i < 3; ++i) {
      const std::string button = kCommon + "Content/Button" + std::to_string(i);
      const bool shown = i < static_cast<int>(c.looks.size());
      EXPECT_EQ(w.driver.state(button)->activeSelf, shown) << button;
      if (!shown) continue;
      EXPECT_EQ(sprite(w, button), c.looks[static_cast<std::size_t>(i)]) << button;
      // Labels go with buttons by index: entry i of `button_text` must be on Button i, just as
      // `looks` gives its sprite.
      EXPECT_EQ(w.text(button + "/Label"), c.fields["button_text"][static_cast<std::size_t>(i)].get<std::string>());
    }
    // A case with -1 is only about looks, such as the one where the server names the colours
    // itself.
    if (c.press < 0) continue;
    // Loading the table logs too. Emptying the log first makes sure that a line found afterwards
    // comes from the press.
    w.log.clear();
    ASSERT_TRUE(w.driver.tap(kCommon + "Content/Button" + std::to_string(c.press)));
    w.frame();
    // A press that leads to a log line also closes the popup, and this holds for the refused name
    // OnClickQuite as well as for Reconnect. With three buttons the press does neither, although
    // Button2 was given the method Reconnect.
    if (c.effect != nullptr) {
      EXPECT_TRUE(w.log.contains(c.effect));
      EXPECT_FALSE(w.driver.state("CallBreak/ServerCommonPopup")->activeSelf);
    } else {
      EXPECT_TRUE(w.driver.state("CallBreak/ServerCommonPopup")->activeSelf) << "no action: the popup stays";
      EXPECT_FALSE(w.log.contains("Going for Socket Connection"));
    }
  }
  TableWorld w;
  w.load(false);
  // Four is one more than the popup's three buttons. The whole popup is refused, not cut down to
  // the buttons that would fit.
  w.receive(popup("commonPopup", {{"buttonCounts", 4}, {"button_text", {"A", "B", "C", "D"}}}).dump());
  EXPECT_FALSE(w.driver.state("CallBreak/ServerCommonPopup")->activeSelf) << "more buttons than the popup has";
  EXPECT_TRUE(w.log.contains("buttonCounts 4 is more than"));
  // This uses the table that has just refused a popup, so it also shows that a refusal does not
  // block the next one. Zero buttons is a valid count, here with the loader in their place.
  w.receive(popup("commonPopup", {{"buttonCounts", 0}, {"showLoader", true}}).dump());
  w.run(0.6);
  EXPECT_TRUE(w.driver.state(kCommon + "Content/Loader")->activeSelf);
}

TEST(CallBreakPopups, TheOfflinePopupInEachVariant) {
  // Serves twice: as the message of the IAmBack case, and below as an event received by the table,
  // for which it carries its `en` name. IAmBack shows `reason` as its text and not `msg`, so the
  // two differ here. The key `tital` is spelled as the client reads it.
  const json away = {{"en", "TIME_OUT_LEAVE_TABLE_POPUP"},
                     {"data", {{"tital", "Are you there?"}, {"msg", "You missed turns"}, {"reason", "Tap to play again"}}}};
  const struct {
    const char* name;
    // Null stands for no message at all; the title and text expected are then the popup's own. The
    // last case has a name without a variant of its own: the missing `tital` gives an empty title,
    // the quotes around the text are stripped, and no button shows.
    json message;
    std::string title, text;
    const char* button;  // the one button shown, or none
    std::string buttonText;
    int order;
  } cases[] = {
      {"NoInternet", nullptr, "Alert", "Please check your internet connectivity and try again!", nullptr, "", 20},
      {"SocketError", nullptr, "Alert", " There is some issue in server connection , please try after some time ", "EmptyButton",
       "OK", 10},
      {"Retry", nullptr, "Alert", " Oops! Something went wrong with this table, please exit and rejoin the lobby ",
       "ExitButton", "Exit", 10},
      {"DisconnectOnWaitingState", {{"data", {{"tital", "Table closed"}, {"msg", "Seat given up"}}}}, "Table closed",
       "Seat given up", "ExitButton", "Exit", 10},
      {"IAmBack", away, "Are you there?", "Tap to play again", "EmptyButton", "I Am Back", 8},
      {"Elsewhere", {{"data", {{"msg", "\"quoted\""}}}}, "", "quoted", nullptr, "", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableWorld w;
    w.load(false);
    // The handler takes the client's own JSON type, so the message is dumped to text and parsed
    // again. Null is turned into an absent value, not into a JSON null.
    const tolvi::json::Value message =
        c.message.is_null() ? tolvi::json::Value::absentValue() : *tolvi::json::Value::parse(c.message.dump());
    CallBreak_AllPopupHandler::Instance()->OpenOfflineCommonPopup(c.name, message);
    EXPECT_TRUE(w.driver.state("CallBreak/OfflineCommonPopup")->activeSelf);
    EXPECT_EQ(*w.driver.state("CallBreak/OfflineCommonPopup")->sortingOrder, c.order);
    EXPECT_EQ(w.text(kOffline + "Content/Title"), c.title);
    EXPECT_EQ(w.text(kOffline + "Content/Message"), c.text);
    EXPECT_EQ(w.driver.state(kOffline + "Content/noInternetImage")->activeSelf, std::string(c.name) == "NoInternet");
    // All four buttons are checked, so a second button left active beside the expected one fails
    // too. The names are compared as std::string because comparing two `const char*` would compare
    // addresses.
    for (const char* button : {"ExitButton", "NewGameButton", "EmptyButton", "RetryLogicExitBtn"}) {
      EXPECT_EQ(w.driver.state(kOffline + "Content/" + button)->activeSelf, c.button != nullptr && std::string(c.button) == button)
          << button;
    }
    if (c.button != nullptr) {
      EXPECT_EQ(w.text(kOffline + "Content/" + c.button + "/Label"), c.buttonText);
    }
  }
  // I Am Back asks the server; the server's answer for the own seat closes the popup.
  TableWorld w;
  w.load(false);
  // Puts the own player at seat 0, the seat that the answer further down has to name to count as
  // the player's own.
  w.receive(signUp(0));
  // This time the message comes in as a server event and not by a direct call to the handler, and
  // so it also marks the player as inactive.
  w.receive(away.dump());
  EXPECT_TRUE(w.gs().isSelfUserInactive);
  ASSERT_TRUE(w.driver.tap(kOffline + "Content/EmptyButton"));
  EXPECT_TRUE(w.log.contains("event Name: BACK_IN_GAME_PLAYING"));
  // No scripted server runs in this test, so the tap only leaves its request in the log and the
  // answer is handed in here.
  w.receive(message("BACK_IN_GAME_PLAYING", {{"seatIndex", 0}}));
  EXPECT_FALSE(w.driver.state("CallBreak/OfflineCommonPopup")->activeSelf);
  EXPECT_FALSE(w.gs().isSelfUserInactive);
  // Exit ends in the host quit.
  CallBreak_AllPopupHandler::Instance()->OpenOfflineCommonPopup("Retry", tolvi::json::Value::absentValue());
  // The offline popup was closed by the answer above; opening it again as Retry brings the Exit
  // button back.
  ASSERT_TRUE(w.driver.tap(kOffline + "Content/ExitButton"));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
}

TEST(CallBreakPopups, TheCountdownAndTheMessageToasts) {
  TableWorld w;
  w.load(false);
  auto* popups = CallBreak_AllPopupHandler::Instance();
  const std::string centre = "CallBreak/Messages/CenterMsgBG";
  // The caller's text is put before the number unchanged and " SECONDS" after it, so the space
  // between text and number has to come from the caller.
  popups->StartRTSTimer(5, " New Round Start in ");
  w.run(0.5);
  // The half second run first puts each reading in the middle of a second: 5 is read at 0.5 s, 4
  // at 1.5 s and 1 at 4.5 s. The last run ends at 5.5 s, when the message must be gone.
  for (int left = 5; left >= 1; --left) {
    EXPECT_EQ(w.text(centre + "/Text"), " New Round Start in " + std::to_string(left) + " SECONDS");
    w.run(1.0);
  }
  EXPECT_FALSE(w.driver.state(centre)->activeSelf) << "closed a second after showing 1";
  popups->StartRTSTimer(5, " New Round Start in ");
  w.run(1.0);
  popups->StartRTSTimer(9, " Next round start in  ");
  // Read without running a frame, so the new text has to be set by the call itself. The old
  // countdown was one second in.
  EXPECT_EQ(w.text(centre + "/Text"), " Next round start in  9 SECONDS") << "a new countdown replaces the old";
  popups->OpenCenterMsgToast("Waiting");
  // Longer than one step of the countdown, so a countdown still running would have written over
  // the text by now.
  w.run(1.5);
  EXPECT_EQ(w.text(centre + "/Text"), "Waiting") << "a message stops the countdown";

  popups->OpenTopMsgToast("Kabir has timed out!");
  w.run(0.5);
  EXPECT_TRUE(w.shown("CallBreak/Messages/TopMsgBG"));
  w.run(2.4);
  EXPECT_FALSE(w.driver.state("CallBreak/Messages/TopMsgBG")->activeSelf) << "closes by itself";

  // This notice goes to the big top message, not to the one used just above, and it switches off
  // both ways out: the side menu gets its disabled sprite and the leave button stops reacting.
  w.receive(message("LOCK_IN_PERIOD", {{"msg", "No leaving now"}}));
  w.run(0.4);
  EXPECT_EQ(w.text("CallBreak/Messages/TopMsgBGBig/Text"), "No leaving now");
  EXPECT_EQ(sprite(w, "CallBreak/Header/SideMenuBtn"), "DisableSideMenuBtn");
  EXPECT_FALSE(*w.driver.state("CallBreak/Header/LeaveTableButton")->interactable);
}

TEST(CallBreakPopups, TheExitPopupAsksBeforeLeaving) {
  TableWorld w;
  w.load(false);
  // Gives the table the id that the leave request below must carry.
  w.receive(signUp(0));
  ASSERT_TRUE(w.driver.tap("CallBreak/Header/LeaveTableButton"));
  w.run(0.3);
  EXPECT_TRUE(w.shown("CallBreak/ExitPopupPanelBg/ExitPopup"));
  ASSERT_TRUE(w.driver.tap("CallBreak/ExitPopupPanelBg/ExitPopup/No"));
  w.run(0.2);
  EXPECT_FALSE(w.driver.state("CallBreak/ExitPopupPanelBg")->activeSelf);
  EXPECT_FALSE(w.log.contains("event Name: LEAVE_TABLE"));
  // Opening the popup a second time shows that answering No leaves the leave button working.
  ASSERT_TRUE(w.driver.tap("CallBreak/Header/LeaveTableButton"));
  w.run(0.3);
  ASSERT_TRUE(w.driver.tap("CallBreak/ExitPopupPanelBg/ExitPopup/Yes"));
  EXPECT_TRUE(w.log.contains(R"({"data":{"tableId":"6a1f00000000000000c0ffee","isLeaveFromScoreBoard":false,"flag":""}})"));
  EXPECT_FALSE(*w.driver.state("CallBreak/ExitPopupPanelBg/ExitPopup/Yes")->interactable) << "one leave per popup";
}

TEST(CallBreakPopups, TheServersPopupsOfEachTypeOverTheWire) {
  ScriptedServer server({"--pace", "fast"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load();
  // The table id is filled in once the client is seated, so the popups are not sent before there
  // is a table to show them.
  ASSERT_TRUE(w.waitFor([&] { return !w.gs().gameinfo.tabelId.empty(); }));
  const struct {
    const char* type;
    std::string shown;
  } types[] = {{"topToastPopup", "CallBreak/ServerToasts/ServerTopToast"},
               {"toastPopup", "CallBreak/ServerToasts/ServerCenterToast"},
               {"scoreBoardPopup", "CallBreak/ServerToasts/ServerScoreBoardPopUp"},
               {"commonPopup", kCommon + "Content/Button1"}};
  // All types go to one table, and none is dismissed in between. The common popup comes last
  // because the checks after the loop need it still open.
  for (const auto& t : types) {
    SCOPED_TRACE(t.type);
    EXPECT_TRUE(server.command({{"cmd", "popup"}, {"type", t.type}, {"message", std::string("About ") + t.type}}).value("ok", false));
    ASSERT_TRUE(w.waitFor([&] { return w.shown(t.shown); }, std::chrono::seconds(5)));
  }
  EXPECT_EQ(w.text(kCommon + "Content/Message"), "About commonPopup");
  // The command gives only a type and a message, so this label comes from the server's own popup.
  EXPECT_EQ(w.text(kCommon + "Content/Button1/Label"), "Reconnect");
  w.run(0.6);
  ASSERT_TRUE(w.driver.tap(kCommon + "Content/Button1"));
  w.frame();
  EXPECT_TRUE(w.log.contains("Going for Socket Connection from Reconnect"));
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
