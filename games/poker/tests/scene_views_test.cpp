// The drawn table: the own seat played through the bar's buttons with the test driver (call,
// raise through the popup's presets and slider, a press outside it, fold), the seats' texts and
// cards, the side panels and their slides, the exit confirmation and the server popup.

#include <gtest/gtest.h>

#include <algorithm>

#include "poker_audio_manager.h"
#include "scene_world.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;
namespace ui = tolvi::ui;

// Seats the own player at server seat 4, player a at seat 5 and a player who has left at seat 0 of
// a six-seat table. The view numbers its seats from the own one, so server seat s is drawn at (s -
// 4 + 6) % 6: seat 4 is index 0, seat 5 is 1, seat 0 is 2 and seat 1 is 3. The tests feed server
// messages, let frames pass and then read the drawn objects.
class SceneViewsTest : public ::testing::Test {
 protected:
  // Loading comes first because it fills the table and view pointers and sets the own user ID,
  // which the table message then matches against seat 4.
  void SetUp() override {
    w.load();
    w.gm().limitType = LimitType::noLimit;
    w.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t-1"}, {"maxPlayers", 6},
                             {"seatIndex", 4}, {"seats", {seatRecord(4, kUserId), seatRecord(5, "a"), seatRecord(0, "b", "left")}}}}});
  }
  // Starts the own turn with the given buttons. The largest raise equals the balance, 60, so the
  // slider's top means all in.
  void ownTurn(json buttons) {
    w.receive("USER_TURN_STARTED", {{"seatIndex", 4}, {"time", "15"}, {"raiseStartWith", 10}, {"maxRaiseAmount", 60},
                                    {"balance", 60}, {"collectedAmount", 60}, {"needToCallAmount", 7.5},
                                    {"playButtonActive", std::move(buttons)}});
    // Longer than the bar's 0.2 s slide, so callers find it at rest.
    w.step(0.3);
  }
  const views::FooterView& bar() { return w.view->footer(); }
  // The cast is needed only because rectOf takes a non-const object; the position is just read.
  float anchoredY(const tolvi::core::Object* o) { return ui::rectOf(const_cast<tolvi::core::Object*>(o))->anchoredPosition().y; }
  float anchoredX(const tolvi::core::Object* o) { return ui::rectOf(const_cast<tolvi::core::Object*>(o))->anchoredPosition().x; }

  PokerSceneWorld w;
};

// One bar through three own turns: a raise, a fold, then a turn that checks how the bar returns
// after the player has acted.
TEST_F(SceneViewsTest, TheOwnTurnIsPlayedThroughTheBarsButtons) {
  EXPECT_FLOAT_EQ(anchoredY(bar().bar), -640) << "the bar waits below the screen";
  ownTurn({{"call", true}, {"raise", true}, {"fold", true}, {"allIn", true}});
  EXPECT_FLOAT_EQ(anchoredY(bar().bar), -480) << "slid in within 0.2 s";
  EXPECT_TRUE(w.visible(&bar().call->object()));
  // The message's button list has no check, so that button stays hidden.
  EXPECT_FALSE(w.visible(&bar().check->object()));
  EXPECT_EQ(bar().callText->text(), "Call 7.5");

  // The raise popup: a preset, a press outside it, the slider to the top, the request.
  ASSERT_TRUE(w.tap(bar().raise->object()));
  ASSERT_TRUE(w.visible(bar().raisePopup));
  EXPECT_FALSE(w.visible(&bar().raise->object()));
  // The popup starts at raiseStartWith, 10, and one press of plus makes it 11.
  EXPECT_EQ(bar().amount->text(), "\u20B9 10");
  ASSERT_TRUE(w.tap(bar().plus->object()));
  EXPECT_EQ(bar().amount->text(), "\u20B9 11");
  ASSERT_TRUE(w.tap(*bar().raiseOutside));
  EXPECT_FALSE(w.visible(bar().raisePopup));
  // The press outside closed the popup, so it is opened again before the slider is looked up and
  // dragged.
  ASSERT_TRUE(w.tap(bar().raise->object()));
  const auto track = *w.driver.state(bar().slider->object().path())->screenRect;
  // The drag ends 40 above the track, past its end, so the slider must stop at its maximum rather
  // than follow the pointer.
  ASSERT_TRUE(w.driver.drag(bar().slider->object().path(), {track.center().x, track.yMax() + 40}));
  // The driver is called directly here, without the frame that the world's tap helper adds, so one
  // is needed to draw the new value.
  w.engine.stepFrame(0);
  EXPECT_EQ(w.table->footer.sliderValueIndex, w.table->footer.sliderMax);
  // At the top the label gives words instead of the number, while the request below still carries
  // 60.
  EXPECT_EQ(bar().amount->text(), "All IN");
  ASSERT_TRUE(w.tap(bar().ok->object()));
  EXPECT_TRUE(w.log.contains(R"(SendData || RAISE || {"data":{"amount":60}})"));
  EXPECT_FALSE(bar().call->interactable()) << "the bar locks at the tap";

  // A new own turn unlocks the bar that the raise locked.
  ownTurn({{"check", true}, {"fold", true}});
  ASSERT_TRUE(w.tap(bar().fold->object()));
  EXPECT_TRUE(w.log.contains(R"(SendData || FOLD || {"data":{}})"));
  w.receive("USER_TURN_STARTED", {{"seatIndex", 5}, {"time", "15"}});
  w.step(0.3);
  EXPECT_FLOAT_EQ(anchoredY(bar().bar), -480) << "the bar stays in view after the player acted";
  EXPECT_FALSE(w.visible(&bar().fold->object()));
  // The next own turn puts it out of view at once and slides it in again.
  w.receive("USER_TURN_STARTED", {{"seatIndex", 4}, {"time", "15"}, {"playButtonActive", {{"check", true}}}});
  // Receiving a message steps a frame of zero length, so the bar is caught at the start of its
  // slide, before it nears -480.
  EXPECT_LT(anchoredY(bar().bar), -600);
  w.step(0.25);
  EXPECT_FLOAT_EQ(anchoredY(bar().bar), -480);
}

// Seats are read by view index, 0 for the own player, while the messages use server seat numbers.
TEST_F(SceneViewsTest, SeatsShowTheirPlayersCardsAndRings) {
  const auto& seats = w.view->seats();
  EXPECT_EQ(seats[0].name->text(), "P4");
  EXPECT_EQ(seats[1].chips->text(), "\u20B9 1000");
  EXPECT_EQ(seats[2].status->text(), "LEFT");
  // A player who has left is drawn at half opacity.
  EXPECT_FLOAT_EQ(seats[2].avatar->color().a, 0.5f);
  // Markup in a name is shown as it stands.
  w.receive("JOIN_TABLE", {{"totalPlayers", 4}, {"playarDetail", {{"seatIndex", 1}, {"userId", "c"}, {"username", "<b>Bo</b>"},
                                                                  {"profilePicture", ""}, {"userStatus", "playing"}, {"balance", 12.5}}}});
  // Server seat 1 is drawn at index 3: (1 - 4 + 6) % 6.
  EXPECT_EQ(seats[3].name->text(), "<b>Bo</b>");
  EXPECT_TRUE(seats[3].name->escaped());

  // Another seat's turn: its ring and whole seconds.
  w.receive("USER_TURN_STARTED", {{"seatIndex", 5}, {"time", "15"}});
  w.step(0.5);
  EXPECT_GT(seats[1].ring->transform().localScale().x, 0.f);
  // After 0.5 s of a 15 s turn 14.5 s remain: the text drops the fraction and shows 14, while the
  // ring keeps it and fills to 14.5 / 15, about 0.97.
  EXPECT_EQ(seats[1].timeText->text(), "14");
  EXPECT_NEAR(seats[1].ring->fillAmount(), 14.5f / 15, 0.01f);

  // The shown cards: faces by their text, a text that names no face shows none, a fold dims them.
  w.table->playerList[1].SetMyCardSprite({"AS", "ZZ"});
  // The cards are set on the table state by hand, with no message, so the view must be synced
  // below before the sprites are read.
  w.table->playerList[1].card[0].shown = w.table->playerList[1].card[1].shown = true;
  w.table->cardCount = 2;
  w.view->sync();
  EXPECT_EQ(seats[1].cards[0]->sprite()->name(), "AS");
  // ZZ names no card, so the second image is left without a sprite; the log check shows that no
  // lookup was tried either.
  EXPECT_EQ(seats[1].cards[1]->sprite(), nullptr);
  EXPECT_FALSE(w.log.contains("ZZ\" is missing")) << "an unknown card text is never looked up";
  w.receive("SHOW_MY_PLAY_ACTION", {{"seatIndex", 5}, {"playAction", "FOLD"}, {"chips", 0}, {"balance", 1000}});
  w.step(0.1);
  EXPECT_TRUE(w.visible(&seats[1].lastAction->object()));
  EXPECT_EQ(seats[1].lastActionText->text(), "FOLD");
}

// Opens the side panels in turn and checks each way they close: another panel opening, a click
// behind them and a turn start.
TEST_F(SceneViewsTest, SidePanelsSlideAndAClickBehindClosesThem) {
  const views::FurnitureView& f = w.view->furniture();
  tolvi::core::Object* root = w.engine.findByName("Poker");
  ASSERT_TRUE(w.tap(*root->findChild("TableInfoBtn")));
  ASSERT_TRUE(w.visible(f.tableInfo.object));
  // Read in the zero-length frame after the tap, before the slide has moved the panel in from the
  // right.
  EXPECT_GT(anchoredX(f.tableInfo.object), 1500) << "comes in from the right side";
  w.step(0.55);
  EXPECT_FLOAT_EQ(anchoredX(f.tableInfo.object), 740);
  EXPECT_EQ(f.tableInfo.object->findChild("modeText")->getComponent<ui::Text>()->text(), "Omaha");
  EXPECT_EQ(f.tableInfo.object->findChild("limitText")->getComponent<ui::Text>()->text(), "Pot Limit");
  // The settings panel slides the information panel out.
  ASSERT_TRUE(w.tap(*root->findChild("SettingBtn")));
  w.step(0.55);
  EXPECT_TRUE(w.visible(f.setting.object));
  // Once its slide out has ended the panel is inactive, not just off screen.
  EXPECT_FALSE(w.visible(f.tableInfo.object));
  // A click behind the panels closes the settings panel with sound 0.
  ASSERT_TRUE(w.visible(f.behindPanels));
  // Cleared so that the comparison below proves the click played exactly one sound, number 0.
  w.table->soundsPlayed.clear();
  // A bare screen point near the left edge, clear of the panel on the right. This call draws no
  // frame of its own, so one follows.
  w.driver.tapAt({100, 540});
  w.engine.stepFrame(0);
  w.step(0.55);
  EXPECT_FALSE(w.visible(f.setting.object));
  EXPECT_EQ(w.table->soundsPlayed, std::vector<int>{0});

  // How to play opens on the first tab; a tab shows its page.
  ASSERT_TRUE(w.tap(*root->findChild("HowToPlayBtn")));
  ASSERT_TRUE(w.visible(f.howToPlay.object));
  EXPECT_TRUE(w.visible(f.tabPages[0]));
  // The tab objects are numbered from zero like the pages, so Tab2 opens page 2.
  ASSERT_TRUE(w.tap(*f.howToPlay.object->findChild("Tab2")));
  EXPECT_TRUE(w.visible(f.tabPages[2]));
  EXPECT_FALSE(w.visible(f.tabPages[0]));
  // Page 1 is not the open one, but its text can be read while it is hidden.
  EXPECT_NE(f.normalRules[1]->findChild("replaceText")->getComponent<ui::Text>()->text().find("four cards"), std::string::npos);
  // The ranking panel grows in 0.5 s; a turn start closes every panel.
  ASSERT_TRUE(w.tap(*root->findChild("CardValueBtn")));
  // Half of the 0.5 s growth, so the scale must lie strictly between its ends.
  w.step(0.25);
  EXPECT_GT(f.cardValue.object->transform().localScale().x, 0.1f);
  EXPECT_LT(f.cardValue.object->transform().localScale().x, 0.99f);
  // How to play and the ranking are both open here, so one turn start has two panels to close.
  w.receive("USER_TURN_STARTED", {{"seatIndex", 5}, {"time", "15"}});
  w.step(0.55);
  EXPECT_FALSE(w.visible(f.howToPlay.object));
  EXPECT_FALSE(w.visible(f.cardValue.object));
}

// Opens the panel once for each kind of table and compares labels, rule blocks and lines on all
// three tabs.
TEST_F(SceneViewsTest, HowToPlayShowsTheRulesOfTheTablesKind) {
  const views::FurnitureView& f = w.view->furniture();
  tolvi::core::Object* root = w.engine.findByName("Poker");
  // One kind of table and what the panel must show for it. Only the tab of the table's own mode
  // takes the label; the other two keep their defaults.
  struct Case {
    Mode mode;
    GameVariant variant;
    std::size_t tab;  // the tab of the table's mode
    const char* label;
    std::vector<int> lines;  // the all-in-or-fold lines shown; none on a normal table
  };
  const Case cases[] = {
      {Mode::texas, GameVariant::AIF, 0, "AOF Hold'em", {0, 1, 2}},
      {Mode::omaha, GameVariant::AIF, 1, "AOF Omaha", {3, 4, 5}},
      {Mode::omahaFive, GameVariant::AIF, 2, "Omaha 5", {3, 4, 5}},
      {Mode::omaha, GameVariant::Normal, 1, "Omaha", {}},
      {Mode::texas, GameVariant::Normal, 0, "Hold'em", {}},
  };
  const char* defaults[] = {"Hold'em", "Omaha", "Omaha 5"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Mode and variant are set before the button is tapped, so each pass opens the panel for its
    // own kind of table.
    w.gm().gamePlayMode = c.mode;
    w.gm().gameVariant = c.variant;
    ASSERT_TRUE(w.tap(*root->findChild("HowToPlayBtn")));
    ASSERT_TRUE(w.visible(f.howToPlay.object));
    const bool aif = c.variant == GameVariant::AIF;
    for (std::size_t tab = 0; tab < 3; ++tab) {
      EXPECT_EQ(f.tabLabels[tab]->text(), tab == c.tab ? c.label : defaults[tab]) << tab;
      // The object's own flag is read, not its visibility, since the pages of the other tabs are
      // hidden and everything on them would count as invisible.
      EXPECT_EQ(f.normalRules[tab]->activeSelf(), !aif) << tab;
      EXPECT_EQ(f.aifRules[tab]->activeSelf(), aif) << tab;
      // The lines are compared only on all-in-or-fold tables; on a normal one the loop does not
      // run, as the whole block is checked inactive above.
      for (int line = 0; aif && line < 6; ++line) {
        const bool listed = std::find(c.lines.begin(), c.lines.end(), line) != c.lines.end();
        EXPECT_EQ(f.aifLines[tab][static_cast<std::size_t>(line)]->activeSelf(), listed) << tab << " line " << line;
      }
    }
    for (const tolvi::core::Object* line : f.removedLineForAOF) EXPECT_EQ(line->activeSelf(), !aif);
    // The panel opens on page 0 even when the table's own mode belongs to tab 1 or 2.
    EXPECT_TRUE(w.visible(f.tabPages[0]));
    ASSERT_TRUE(w.tap(*f.howToPlay.object->findChild("Close")));
    // Close takes effect within the tap's zero-length frame, with no slide to wait for, so the
    // next case can open the panel afresh.
    EXPECT_FALSE(w.visible(f.howToPlay.object));
  }
  // On the drawn page: an all-in-or-fold Hold'em table's first tab reads its lines.
  w.gm().gamePlayMode = Mode::texas;
  w.gm().gameVariant = GameVariant::AIF;
  ASSERT_TRUE(w.tap(*root->findChild("HowToPlayBtn")));
  // This time real visibility is checked, which works because page 0 is the open one.
  EXPECT_TRUE(w.visible(f.aifLines[0][1]));
  EXPECT_FALSE(w.visible(f.aifLines[0][3]));
  EXPECT_FALSE(w.visible(f.normalRules[0]));
}

// The confirmation is opened twice, first to decline and then to accept.
TEST_F(SceneViewsTest, TheExitConfirmationSlidesInAndOut) {
  const views::FurnitureView& f = w.view->furniture();
  ASSERT_TRUE(w.tap(f.back->object()));
  ASSERT_TRUE(w.visible(f.exit.object));
  EXPECT_LT(anchoredX(f.exit.object), -1500) << "comes in from the left side";
  w.step(0.55);
  EXPECT_FLOAT_EQ(anchoredX(f.exit.object), 0);
  ASSERT_TRUE(w.tap(*f.exit.object->findChild("NoBtn")));
  // Together with the next step this makes 0.55 s: the panel must still be there at 0.25 s and
  // gone at the end.
  w.step(0.25);
  EXPECT_TRUE(w.visible(f.exit.object)) << "still sliding out";
  w.step(0.3);
  EXPECT_FALSE(w.visible(f.exit.object));
  ASSERT_TRUE(w.tap(f.back->object()));
  w.step(0.55);
  ASSERT_TRUE(w.tap(*f.exit.object->findChild("YesBtn")));
  EXPECT_TRUE(w.log.contains(R"(SendData || LEAVE_TABLE)"));
}

// Texts, button count and handler names all come from the message; the test follows the box from
// growing to shrinking away.
TEST_F(SceneViewsTest, TheServerPopupLaysOutItsButtonsAndShowsPlainText) {
  const views::FurnitureView& f = w.view->furniture();
  w.receive("SHOW_POPUP", {{"popupType", "commonPopup"}, {"title", "Notice"}, {"message", "<color=red>Hi</color>"}, {"buttonCounts", 2},
                           {"button_text", {"Exit", "OK"}}, {"button_methods", {"ExitBtnClick", "OkBtn"}}});
  w.step(0.1);
  ASSERT_TRUE(w.visible(f.popup));
  EXPECT_LT(f.dialog.object->transform().localScale().x, 1.0f) << "the box grows in 0.5 s";
  w.step(0.5);
  EXPECT_FLOAT_EQ(f.dialog.object->transform().localScale().x, 1.0f);
  // The markup reaches the text unchanged and is marked escaped, so it is shown as characters, not
  // as red text.
  EXPECT_EQ(f.popupMessage->text(), "<color=red>Hi</color>");
  EXPECT_TRUE(f.popupMessage->escaped());
  // Two buttons stand at equal distances on either side of the centre, in the order of the
  // message.
  EXPECT_FLOAT_EQ(ui::rectOf(&f.popupButtons[0]->object())->anchoredPosition().x, -127.3f);
  EXPECT_FLOAT_EQ(ui::rectOf(&f.popupButtons[1]->object())->anchoredPosition().x, 127.3f);
  EXPECT_EQ(f.popupButtons[0]->object().getComponent<ui::Image>()->sprite()->name(), "ButtonRed");
  ASSERT_TRUE(w.tap(f.popupButtons[1]->object()));
  w.step(0.1);
  EXPECT_TRUE(w.visible(f.popup)) << "shrinking for 0.25 s";
  w.step(0.25);
  EXPECT_FALSE(w.visible(f.popup));
}

// Ticks an automatic call during another seat's turn, then starts the own turn with the same
// amount to call, 7.5.
TEST_F(SceneViewsTest, TheAutomaticActionsTickWhileOthersAct) {
  w.receive("USER_TURN_STARTED", {{"seatIndex", 5}, {"time", "15"}});
  w.receive(json{{"data", {{"en", "AUTO_TURN"}, {"data", {{{"seatIndex", 4}, {"userId", kUserId}, {"needToCallAmount", 7.5},
                                                           {"playButtonActive", {{"call", true}, {"fold", true}}}}}}}}});
  ASSERT_TRUE(w.visible(bar().autoHolder));
  EXPECT_EQ(bar().autoCallText->text(), "Call 7.5");
  // Index 1 is the call and index 2 the check, which the message did not offer.
  EXPECT_FALSE(bar().autoButtons[2]->interactable()) << "no check this turn";
  ASSERT_TRUE(w.tap(bar().autoButtons[1]->object()));
  EXPECT_TRUE(w.visible(bar().ticks[1]));
  EXPECT_EQ(bar().autoButtons[1]->object().name(), "Call");
  // The match stops before the table ID, so it holds whatever ID follows.
  EXPECT_TRUE(w.log.contains(R"(SendData || AUTO_CHECKMARK || {"data":{"userId":"user-asha","tableId":)"));
  // The own turn fires the call and hides the holder; the bar stays out of view.
  w.receive("USER_TURN_STARTED", {{"seatIndex", 4}, {"time", "15"}, {"needToCallAmount", 7.5},
                                  {"playButtonActive", {{"call", true}, {"fold", true}}}});
  w.step(0.3);
  EXPECT_TRUE(w.log.contains(R"(SendData || CALL || {"data":{"amount":7.5}})"));
  EXPECT_FALSE(w.visible(bar().autoHolder));
  // The ticked call has already answered the turn, so the bar never leaves its waiting place.
  EXPECT_FLOAT_EQ(anchoredY(bar().bar), -640);
}

// Takes the three kinds of talk in turn: aiming at a seat, a speech bubble and a thrown sticker.
TEST_F(SceneViewsTest, TableTalkShowsAtTheSeats) {
  const views::SeatView& a = w.view->seats()[1];
  // The seat's emoji button aims the next sticker there.
  ASSERT_TRUE(w.visible(&a.emojiButton->object()));
  ASSERT_TRUE(w.tap(a.emojiButton->object()));
  EXPECT_EQ(w.table->emojiController.userID, "a");
  EXPECT_TRUE(w.table->emojiController.panelShown);
  // A bubble with markup shown as it stands, growing with its quintic ease-in.
  w.receive("SEND_MESSAGE_TABLE", {{"seatIndex", 5}, {"emojiNumber", 3}, {"message", "<b>Nice</b>"}, {"isSticker", false}});
  w.step(0.15);
  EXPECT_EQ(a.bubbleText->text(), "<b>Nice</b>");
  EXPECT_TRUE(a.bubbleText->escaped());
  // The growth lasts 0.3 s, so at 0.15 s it is half done and the eased scale is 0.5 to the fifth
  // power, about 0.031. By 0.35 s it has reached 1.
  EXPECT_NEAR(a.bubble->transform().localScale().x, 0.5f * 0.5f * 0.5f * 0.5f * 0.5f, 0.03f);
  w.step(0.2);
  EXPECT_FLOAT_EQ(a.bubble->transform().localScale().x, 1);
  // A sticker from the own seat half-way to "a"'s picture.
  const views::SeatView& own = w.view->seats()[0];
  w.receive("SEND_MESSAGE_TABLE", {{"seatIndex", 4}, {"isSticker", true}, {"stickerNumber", 2}, {"senderUserId", kUserId},
                                   {"receiverUserID", "a"}});
  w.step(0.35);
  ASSERT_TRUE(w.visible(&own.sticker->object()));
  const ui::Vec2 seat = w.view->tablePlace(own.root);
  const ui::Vec2 to = w.view->tablePlace(&a.avatar->object());
  const ui::Vec2 at = ui::rectOf(const_cast<tolvi::core::Object*>(&own.sticker->object()))->anchoredPosition();
  // The flight starts 145 left of the seat. With the seat at 0 and the target at 400 it runs from
  // -145 over 545, so half-way is 127.5; the tolerance of 30 allows for frame steps.
  EXPECT_NEAR(at.x, seat.x - 145 + (to.x - seat.x + 145) * 0.5f, 30);
  EXPECT_EQ(own.sticker->sprite()->name(), "Sticker2_0") << "in flight on its first picture";
  w.step(0.4);
  // At 0.75 s the sticker still shows its first picture; the next one comes only after a further
  // animationTime.
  EXPECT_EQ(own.sticker->sprite()->name(), "Sticker2_0");
  w.step(w.gm().animationTime);
  EXPECT_EQ(own.sticker->sprite()->name(), "Sticker2_1") << "the next frame";
}

// The audio backend is silent, so the last clip number played is what the test can observe: 2 for
// the own turn, 4 for the check button.
TEST_F(SceneViewsTest, SoundsPlayOnTheirClipWhileMusicIsOn) {
  auto* audio = w.engine.findByName("AudioManager")->getComponent<AudioManager>();
  ownTurn({{"check", true}, {"fold", true}});
  EXPECT_EQ(audio->lastPlayed(), 2);
  ASSERT_TRUE(w.tap(bar().check->object()));
  EXPECT_EQ(audio->lastPlayed(), 4);
  w.store.setInt("isMusicPlay", 0);
  ownTurn({{"check", true}, {"fold", true}});
  // With music off the new turn would have changed the number to 2 had it played; staying at 4
  // shows that it did not.
  EXPECT_EQ(audio->lastPlayed(), 4);
}

}  // namespace
}  // namespace Merge_Poker::testing
