// The server popup, the settings popup with its switches, the two how-to-play pages and the
// tutorial screen (a short illustrated explanation of the two modes, with its skip button).
#include <string>

#include "chess_common_popup_controller.h"
#include "chess_ftue_handler.h"
#include "chess_log_saver.h"
#include "chess_how_to_play_one_panel.h"
#include "chess_how_to_play_two_panel.h"
#include "chess_scene_views.h"
#include "chess_setting_panel_handler.h"
#include "chess_sound_controller.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

const TextLook kTitle{.size = 56, .colour = kGold, .bold = true};
const TextLook kBody{.size = 34, .colour = kPale};

// The controller sits on the holder and the popup is built below it, so the controller gets
// references to the parts it fills: root, content, title, message and buttons. Title and message
// start empty. The finished controller is handed to the game manager last, after its fields are
// set.
void buildServerPopup(ChessScene& s) {
  core::Object* holder = TolviSDK::filler("ServerPopupHolder", s.popups);
  auto* controller = holder->addComponent<CommonPopUpController>();
  core::Object* popup = panelRoot(s, "ServerPopup", holder, 0.6f);
  controller->serverCommonPopup = popup;
  core::Object* content = box(s, popup, {900, 640});
  controller->serverCommonPopupContent = content;
  controller->serverCommonPopupTitle = TolviSDK::label(*s.art, "Title", content, "", {{0, 220}, {800, 80}}, kTitle);
  controller->serverCommonPopupMessage = TolviSDK::label(*s.art, "Message", content, "", {{0, 40}, {800, 200}}, kBody);
  for (std::size_t i = 0; i < CommonPopUpController::kButtons; ++i) {
    // The x position is -280 + 280 * i, so index 0 lands at -280, index 1 at 0 and index 2 at 280.
    // At 250 wide, neighbours keep a gap of 30.
    ui::Button* b = TolviSDK::button(*s.art, "Button" + std::to_string(i), content, "ButtonBlue",
                                     {{-280.0f + 280.0f * static_cast<float>(i), -220}, {250, 88}}, " ", {.size = 32, .bold = true});
    // Buttons begin hidden, so a popup that needs fewer than kButtons has no stray ones to clear
    // away.
    SetShown(&b->object(), false);
    controller->serverCommonPopupButtons[i] = b;
    // This relies on the button having a child named "Label" that carries the Text; the result of
    // findChild is used without a test, so renaming that child breaks the build of the popup.
    controller->serverCommonPopupButtonsText[i] = b->object().findChild("Label")->getComponent<ui::Text>();
  }
  controller->greenBtn = s.art->sprite("ButtonGreen");
  controller->redBtn = s.art->sprite("ButtonRed");
  s.gm->commonPopUp = controller;
}

// A switch of the settings popup: a button with two icons, one shown at a time.
ui::Button* settingSwitch(ChessScene& s, core::Object* parent, const std::string& name, const std::string& caption, float y,
                          std::string_view on, std::string_view off, core::Object*& onIcon, core::Object*& offIcon) {
  // A row is 100 high and the callers place rows at 170, 50 and -70, which is 120 apart and leaves
  // 20 between them. A further switch needs the same step.
  ui::Button* b = TolviSDK::button(*s.art, name, parent, "Row", {{0, y}, {700, 100}});
  TolviSDK::label(*s.art, "Caption", &b->object(), caption, {{-100, 0}, {420, 80}},
                  {.size = 36, .colour = kPale, .alignment = ui::Alignment::MiddleLeft});
  // Both icons take the same place and neither is hidden here, so the caller must hide one of them
  // with SetShown or they are drawn over each other.
  onIcon = &TolviSDK::picture(*s.art, "On", &b->object(), on, {{260, 0}, {64, 64}})->object();
  offIcon = &TolviSDK::picture(*s.art, "Off", &b->object(), off, {{260, 0}, {64, 64}})->object();
  return b;
}

// The handler is a component of the panel, and the popup with its buttons lies below that panel.
// The click lambdas can therefore hold the plain `settings` pointer, as the buttons belong to the
// same object tree as the handler.
void buildSettingsPopup(ChessScene& s) {
  core::Object* panel = panelRoot(s, "SettingPanel", s.popups, 0.4f);
  auto* settings = panel->addComponent<SettingPanelHandler>();
  s.gm->settingPanel = settings;
  // The popup starts at the closed place, so the first opening slides from (-14, 500) to (0, 0),
  // the same path that closing takes in reverse.
  core::Object* popup = box(s, panel, {820, 760}, SettingPanelHandler::kClosedPlace);
  settings->settingPopUp = popup;
  settings->settingPopUpParentTransform = {0, 0};
  TolviSDK::label(*s.art, "Title", popup, "Settings", {{0, 300}, {700, 80}}, kTitle);
  core::Object* musicOn = nullptr;
  core::Object* musicOff = nullptr;
  ui::Button* music = settingSwitch(s, popup, "Music", "Music", 170, "IconMusic", "IconMusicOff", musicOn, musicOff);
  // The sound controller is looked up at each tap rather than captured, so a tap without a
  // controller does nothing and one created after this build is still found.
  music->onClick().addSceneHandler("OnMusicButtonClick", [] {
    if (auto* sound = SoundController::instance()) sound->OnMusicButtonClick();
  });
  SetShown(musicOff, false);
  // The icons reach the sound controller only if it exists at this moment. The scene keeps both
  // pointers in either case, which leaves them available to code that runs later.
  if (auto* sound = SoundController::instance()) {
    sound->musicOn = musicOn;
    sound->musicOff = musicOff;
  }
  s.musicOn = musicOn;
  s.musicOff = musicOff;
  core::Object* vibrationOn = nullptr;
  core::Object* vibrationOff = nullptr;
  ui::Button* vibration = settingSwitch(s, popup, "Vibration", "Vibration", 50, "IconVibrate", "IconVibrateOff", vibrationOn, vibrationOff);
  vibration->onClick().addSceneHandler("ClickOnVibrationButton", [settings] { settings->ClickOnVibrationButton(); });
  settings->vibrationOn = vibrationOn;
  settings->vibrationOff = vibrationOff;
  // The two calls take opposite values, so exactly one vibration icon is visible whichever way the
  // scene setting stands.
  SetShown(vibrationOn, s.settings.vibrationIconOn);
  SetShown(vibrationOff, !s.settings.vibrationIconOn);
  core::Object* emojiOn = nullptr;
  core::Object* emojiOff = nullptr;
  ui::Button* emoji = settingSwitch(s, popup, "Emoji", "Emoji", -70, "IconCheck", "IconClose", emojiOn, emojiOff);
  emoji->onClick().addSceneHandler("ClickOnEmojiButtonInSettingPanel", [settings] { settings->ClickOnEmojiButtonInSettingPanel(); });
  SetShown(emojiOff, false);
  actionButton(s, "Info", popup, "ButtonBlue", {{0, -200}, {400, 88}}, "How to play", [settings] { settings->InfoButtonClick(); });
  actionButton(s, "Close", popup, "IconClose", {{360, 330}, {80, 80}}, "", [settings] { settings->SettingCloseButtonClick(); });
  // The export button exists only in a scene with a log saver, so `s.logSaver` has to be set
  // before this function runs. The saver also receives the button itself.
  if (Chess_Log_Saver* saver = s.logSaver) {
    saver->_button = actionButton(s, "ExportLog", popup, "ButtonBlue", {{0, -310}, {400, 80}}, "Export log",
                                  [saver] { saver->ExportLogFile(); });
  }
}

// Page must be a component type with NextBtnClick and CloseButtonClick. The page sits on the panel
// above its own buttons, so their lambdas keep a plain pointer to it, and the caller gets the same
// pointer to store.
template <class Page>
Page* howToPlayPage(ChessScene& s, const std::string& name, const std::string& title, std::string_view picture,
                    const std::string& text) {
  core::Object* panel = panelRoot(s, name, s.popups, 0.7f);
  auto* page = panel->addComponent<Page>();
  core::Object* content = box(s, panel, {900, 1100});
  TolviSDK::label(*s.art, "Title", content, title, {{0, 470}, {800, 80}}, kTitle);
  TolviSDK::picture(*s.art, "Picture", content, picture, {{0, 170}, {720, 420}});
  ui::Text* body = TolviSDK::label(*s.art, "Text", content, text, {{0, -220}, {800, 300}}, kBody);
  body->setWrap(true);
  actionButton(s, "Next", content, "ButtonGreen", {{0, -450}, {280, 90}}, "Next", [page] { page->NextBtnClick(); });
  actionButton(s, "Close", content, "IconClose", {{400, 500}, {80, 80}}, "", [page] { page->CloseButtonClick(); });
  return page;
}

void buildTutorial(ChessScene& s) {
  core::Object* screen = TolviSDK::filler("Tutorial", s.tutorial, false);
  TolviSDK::picture(*s.art, "Backdrop", screen, "Backdrop", {{0, 0}, {1080, 1920}}, core::Color{0.05f, 0.07f, 0.14f, 0.96f}, true);
  // The picture is created at 1080 by 1920; anchors at (0, 0) and (1, 1) with no extra size then
  // stretch it with its parent, so that screens of another shape are covered too.
  ui::rectOf(screen->findChild("Backdrop"))->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  auto* ftue = screen->addComponent<FTUEHandler>();
  TolviSDK::label(*s.art, "Title", screen, "Welcome to Chess", {{0, 820}, {1000, 100}}, {.size = 64, .colour = kGold, .bold = true});
  TolviSDK::picture(*s.art, "Quick", screen, "TutorialQuick", {{0, 420}, {720, 420}});
  // The limits named in this text and in the classic one are fixed words, not read from the rules,
  // so a change of turn time must be made here as well.
  ui::Text* quick = TolviSDK::label(*s.art, "QuickText", screen,
                                    "Quick: each player has a fixed number of moves and 15 seconds a move. Captures score "
                                    "points; the higher score wins.",
                                    {{0, 120}, {940, 160}}, kBody);
  quick->setWrap(true);
  TolviSDK::picture(*s.art, "Classic", screen, "TutorialClassic", {{0, -220}, {720, 420}});
  ui::Text* classic = TolviSDK::label(*s.art, "ClassicText", screen,
                                      "Classic: a chess clock for each player and 25 seconds a move. Checkmate wins.",
                                      {{0, -520}, {940, 160}}, kBody);
  classic->setWrap(true);
  actionButton(s, "Skip", screen, "ButtonGreen", {{0, -780}, {320, 100}}, "Skip", [ftue] { ftue->SkipButtonClick(); });
  s.gm->ftuePanelParent = screen;
}

}  // namespace

void buildPopups(ChessScene& s) { buildServerPopup(s); }

// The popup can be built before the pages because its info button looks up howToPlayOne through
// the game manager at the tap. `s.gm` must be set beforehand, since each builder stores its result
// there.
void buildSettings(ChessScene& s) {
  buildSettingsPopup(s);
  // The point values are part of the text; a change in scoring does not reach them by itself.
  s.gm->howToPlayOne = howToPlayPage<HowToPlayOnePanel>(
      s, "HowToPlayOne", "How to play: quick", "TutorialQuick",
      "Tap one of your pieces to see where it may go, then tap a marked square. Every capture scores: pawn 1, "
      "knight 5, rook 8, bishop 10, king 15, queen 20.");
  s.gm->howToPlayTwo = howToPlayPage<HowToPlayTwoPanel>(
      s, "HowToPlayTwo", "How to play: classic", "TutorialClassic",
      "Your clock runs while it is your turn. Checkmate your opponent before your clock runs out; a pawn that "
      "reaches the far side becomes a queen, rook, bishop or knight.");
  buildTutorial(s);
}

}  // namespace Quick_Classic::scene
