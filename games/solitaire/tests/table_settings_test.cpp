// The settings panel on the scene: the emoji and vibration switches against their preferences,
// the five-page pager, the panel's close and the touch outside it, and the theme picker's THEME
// request to the scripted server.
#include <gtest/gtest.h>

#include <functional>

#include "mid_match.h"
#include "table_scene.h"

namespace Solitaire::testing {
namespace {

const std::string kSettings = "Solitaire/Panels/SettingsPanel";
// Built from kSettings, so it has to stay below it: constants of one file are initialised in the
// order they are defined.
const std::string kBox = kSettings + "/Content";

// A failed ASSERT here returns from this helper only, and the calling test runs on. The 0.3 s
// outlast the panel's opening animation, so callers find the content at full size.
void openSettings(TableWorld& w) {
  ASSERT_TRUE(w.driver.tap("Solitaire/MainGamePanel/SettingButton"));
  w.run(0.3);
  ASSERT_TRUE(w.shown(kSettings));
}

// The rows with no stored value show the defaults: the first press turns the emoji off but the
// vibration on, so unset counts as on for one and off for the other.
TEST(SolitaireSettings, TheSwitchesFollowTheirPreferences) {
  struct Case {
    const char* key;
    // nullopt leaves the key unwritten, which is a different start from a stored "OFF".
    std::optional<std::string> before;
    std::string after;
    bool onShown;  // the switch's "On" picture after the press
    // Read for the emoji rows only; the false in the vibration rows is never compared.
    bool emojiButton;
  };
  const Case cases[] = {
      {"emoji", std::nullopt, "OFF", false, false}, {"emoji", "ON", "OFF", false, false}, {"emoji", "OFF", "ON", true, true},
      {"Vibrate", std::nullopt, "ON", true, false}, {"Vibrate", "ON", "OFF", false, false}, {"Vibrate", "OFF", "ON", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " from " + c.before.value_or("unset"));
    TableWorld w;
    // Stored before the table is loaded, so that the scene starts up with the preference already
    // in place.
    if (c.before) w.scope.store.setString(c.key, *c.before);
    playToMidMatch(w);
    openSettings(w);
    const std::string sw = kBox + (std::string(c.key) == "emoji" ? "/EmojiSwitch" : "/VibrationSwitch");
    ASSERT_TRUE(w.driver.tap(sw));
    w.run(0.1);
    EXPECT_EQ(w.scope.store.getString(c.key), c.after);
    EXPECT_EQ(w.shown(sw + "/On"), c.onShown);
    EXPECT_EQ(w.shown(sw + "/Off"), !c.onShown);
    if (std::string(c.key) == "emoji") {
      EXPECT_EQ(w.shown("Solitaire/MainGamePanel/EmojiButton"), c.emojiButton);
    }
  }
}

TEST(SolitaireSettings, ThePagerHasFivePagesAndItsLastPressCloses) {
  TableWorld w;
  playToMidMatch(w);
  openSettings(w);
  ASSERT_TRUE(w.driver.tap(kBox + "/HowToPlayButton"));
  w.run(0.1);
  EXPECT_FALSE(w.shown(kSettings));
  const std::string pager = "Solitaire/Panels/HowToPlay";
  ASSERT_TRUE(w.shown(pager));
  const auto page = [&] { return w.table->views.howToPlay->howToPlayImg->sprite()->name(); };
  const auto label = [&] { return w.text(pager + "/Content/RightButton/Label"); };
  EXPECT_EQ(page(), "HowToPlay_1");
  EXPECT_EQ(label(), "Next");
  // The label after each press, so press 1 reads labels[0]. The fourth press reaches page 5, where
  // the button turns to "Close", and the fifth press, below the loop, hides the pager.
  const char* labels[] = {"Next", "Next", "Next", "Close"};
  for (int press = 1; press <= 4; ++press) {
    ASSERT_TRUE(w.driver.tap(pager + "/Content/RightButton"));
    EXPECT_EQ(page(), "HowToPlay_" + std::to_string(press + 1)) << press;
    EXPECT_EQ(label(), labels[press - 1]) << press;
    EXPECT_TRUE(w.shown(pager));
  }
  ASSERT_TRUE(w.driver.tap(pager + "/Content/RightButton"));
  EXPECT_FALSE(w.shown(pager));
  // Shown again, it starts over at page 0 with "Next".
  w.table->views.howToPlay->object().setActive(true);
  // No frame is run between the activation and this check, so the pager must go back to its first
  // page as part of being shown.
  EXPECT_EQ(page(), "HowToPlay_1");
  EXPECT_EQ(label(), "Next");
}

TEST(SolitaireSettings, TheCloseAndTheTouchOutsideShrinkThePanelAway) {
  TableWorld w;
  playToMidMatch(w);
  // Both rounds share one world, so the second also shows that the panel opens again after a
  // close. The plain word is wrapped in std::string because the braced list needs elements of one
  // type.
  for (const std::string& closer : {kBox + "/CancelButton", std::string("outside")}) {
    SCOPED_TRACE(closer);
    openSettings(w);
    // "outside" is a marker and not an object's path, so it is turned into a touch at a fixed
    // screen point.
    if (closer == "outside") {
      w.driver.tapAt(tolvi::ui::Vec2{40, 40});
    } else {
      ASSERT_TRUE(w.driver.tap(closer));
    }
    w.run(0.05);
    EXPECT_TRUE(w.shown(kSettings)) << "the content shrinks first";
    w.run(0.2);
    EXPECT_FALSE(w.shown(kSettings));
    EXPECT_TRUE(w.shown("Solitaire/MainGamePanel"));
  }
}

// Reads the x scale alone. The path must name an existing object, as the result of find is used
// directly.
float scaleOf(TableWorld& w, const std::string& path) { return w.driver.find(path)->transform().localScale().x; }

TEST(SolitaireSettings, ThePanelsPopInInTwoStagesAndTheTouchOutsideShrinksTheExitPopupAway) {
  TableWorld w;
  playToMidMatch(w);
  const std::string exitPopup = "Solitaire/Panels/ExitPopup";
  struct Case {
    const char* name;
    std::function<void()> open;
    std::string content;
  };
  const Case openings[] = {
      {"the settings button", [&] { w.table->views.settings->SettingButton(); }, kBox},
      {"the finish button", [&] { w.table->FinishButton(); }, exitPopup + "/Content"},
  };
  for (const Case& c : openings) {
    SCOPED_TRACE(c.name);
    // The frames that follow have chosen lengths: 0.005 s is half of the first stage and 0.05 s
    // half of the second. Each check thus lands in the middle or at the end of a stage, which one
    // long frame would jump over.
    c.open();
    // To nothing in 0.01 s, then to full size in 0.1 s.
    w.frame(0.005);
    EXPECT_GT(scaleOf(w, c.content), 0.0f);
    EXPECT_LT(scaleOf(w, c.content), 1.0f);
    w.frame(0.005);
    EXPECT_FLOAT_EQ(scaleOf(w, c.content), 0.0f);
    w.frame(0.05);
    EXPECT_GT(scaleOf(w, c.content), 0.0f);
    EXPECT_LT(scaleOf(w, c.content), 1.0f);
    w.frame(0.05);
    EXPECT_FLOAT_EQ(scaleOf(w, c.content), 1.0f);
  }
  // The exit popup is still open from the loop's last case, and the touch tested next depends on
  // that.
  ASSERT_TRUE(w.shown(exitPopup));

  // The touch outside the settings panel: the exit popup's content shrinks in 0.1 s, then the
  // popup hides and the game panel shows.
  w.table->views.settings->SettingButton();
  w.run(0.2);
  // Hidden on purpose, so that finding the game panel shown at the end proves that the touch
  // brought it back.
  w.table->SetMainGamePanel(false);
  w.table->views.settings->SettingPanelTouch();
  w.frame(0.05);
  EXPECT_TRUE(w.shown(exitPopup));
  EXPECT_GT(scaleOf(w, exitPopup + "/Content"), 0.0f);
  EXPECT_LT(scaleOf(w, exitPopup + "/Content"), 1.0f);
  // With the 0.05 s before, this makes 0.11 s, just past the 0.1 s shrink.
  w.frame(0.06);
  EXPECT_FALSE(w.shown(exitPopup));
  EXPECT_TRUE(w.shown("Solitaire/MainGamePanel"));

  // The exit popup's own cancel: hidden after 0.01 s, its content then shrinks away.
  w.table->FinishButton();
  w.run(0.2);
  ASSERT_TRUE(w.shown(exitPopup));
  ASSERT_TRUE(w.driver.tap(exitPopup + "/Content/NoButton"));
  EXPECT_FALSE(w.shown(exitPopup));
  w.run(0.2);
  EXPECT_FLOAT_EQ(scaleOf(w, exitPopup + "/Content"), 0.0f);
  // Opened again while its content still shrinks, it grows back and stays.
  w.table->FinishButton();
  // Closed and reopened without a frame in between, so the closing animation has no time to
  // finish. The 0.3 s that follow are longer than both animations, and a leftover shrink or hide
  // would show by then.
  w.table->ExitPanelClose();
  w.table->FinishButton();
  w.run(0.3);
  EXPECT_TRUE(w.shown(exitPopup));
  EXPECT_FLOAT_EQ(scaleOf(w, exitPopup + "/Content"), 1.0f);
}

TEST(SolitaireSettings, ThemeTwoShowsOnlyItsMarkAndIsSent) {
  TableScene s({"--set", "holdClock=true"});
  s.world.load();
  ASSERT_TRUE(s.dealt());
  openSettings(s.world);
  ASSERT_TRUE(s.world.driver.tap(kBox + "/ThemeButton"));
  const std::string picker = "Solitaire/Panels/ThemePicker/Content";
  ASSERT_TRUE(s.world.shown("Solitaire/Panels/ThemePicker"));
  ASSERT_TRUE(s.world.driver.tap(picker + "/Theme_2"));
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(s.world.shown(picker + "/Theme_" + std::to_string(n) + "/Check"), n == 2) << n;
  // A theme without a check mark is logged and changes nothing.
  s.world.table->views.themePicker->ClickOnThemeButtonIntoPopUp(7);
  // Still 2 from the tap above: the number is kept along with the check mark when the theme is
  // refused.
  EXPECT_EQ(s.world.table->views.themePicker->themeNo, 2);
  EXPECT_TRUE(s.world.shown(picker + "/Theme_2/Check"));
  ASSERT_TRUE(s.world.driver.tap(picker + "/UseButton"));
  EXPECT_FALSE(s.world.shown("Solitaire/Panels/ThemePicker"));
  ASSERT_TRUE(s.waitForCount("request", "THEME", 1));
  const json request = s.events("request", "THEME").front()["data"];
  // The fields may sit one level deeper, under a second "data", or directly in the payload; either
  // form is accepted.
  const json data = request.contains("data") ? request["data"] : request;
  EXPECT_EQ(data["theme"], 2);
  // The ids are compared with those the client's game manager holds, so the request must name the
  // current player and table.
  EXPECT_EQ(data["userId"], s.world.gm().myUserId);
  EXPECT_EQ(data["tableId"], s.world.gm().tableId);
}

}  // namespace
}  // namespace Solitaire::testing
