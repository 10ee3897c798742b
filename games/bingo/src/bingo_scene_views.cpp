/*
 * Builds the header, footer, countdown panel, popups and loader as object trees under `s.canvas`,
 * then hands pointers to their parts to the handlers, the table and the manager that drive them.
 * The small helpers come first: `words` for plain text, `actionButton` for a wired button and
 * `popupBox` for the shaded frame. The popups, the countdown panel and the loader start inactive
 * and are shown through the stored pointers. Click callbacks hold the handlers by reference, so a
 * handler must outlive the buttons built for it. `s.header` and `s.footer` stay null until their
 * build functions have run.
 */
#include "bingo_scene_views.h"

#include "bingo_alert_popup_handler.h"
#include "bingo_exit_popup_handler.h"
#include "bingo_game_manager.h"
#include "bingo_game_start_handler.h"
#include "bingo_internet_handler.h"
#include "bingo_no_player_found_handler.h"
#include "bingo_pre_loader_handle.h"
#include "bingo_scene_table.h"
#include "bingo_show_common_popup_handler.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using TolviSDK::button;
using TolviSDK::filler;
using TolviSDK::label;
using TolviSDK::node;
using TolviSDK::picture;

namespace {

constexpr Vec2 kPopup{860, 560};
// Used when the setting is absent, zero or negative.
constexpr int kDefaultPopupButtons = 3;

// The fallback stands in only for text that is not `present()`; a present text is used as it
// stands.
std::string settingOr(const tolvi::json::Text& setting, const char* fallback) {
  return setting.present() ? setting.str() : std::string(fallback);
}

}  // namespace

ui::Text* words(BingoScene& s, const std::string& name, core::Object* parent, const std::string& text, const Place& place,
                const TextLook& look) {
  return words(s.art, name, parent, text, place, look);
}

ui::Text* words(SceneArt& art, const std::string& name, core::Object* parent, const std::string& text, const Place& place,
                const TextLook& look) {
  // The label starts empty and gets its text last, so wrapping is on and markup is off before the
  // given text goes in.
  ui::Text* t = label(art, name, parent, "", place, look);
  t->setWrap(true);
  t->setRichText(false);
  t->setText(text, true);
  return t;
}

ui::Button* actionButton(BingoScene& s, const std::string& name, core::Object* parent, std::string_view sprite,
                         const Place& place, const std::string& caption, std::function<void()> onClick) {
  ui::Button* b = button(s.art, name, parent, sprite, place, caption, {.size = 40, .bold = true});
  // An empty callback registers nothing; the footer's BINGO button relies on that. Otherwise the
  // handler is added under the button's own name.
  if (onClick) b->onClick().addSceneHandler(name, std::move(onClick));
  return b;
}

// The shade and the box are siblings under a root that fills the canvas. The caller gets the box
// to fill, but must switch `box->parent()` to show or hide the popup, or the shade would not
// follow. `active` applies to that root.
core::Object* popupBox(BingoScene& s, const std::string& name, Vec2 size, bool active) {
  core::Object* root = filler(name, s.canvas, active);
  picture(s.art, filler("Shade", root), "Backdrop", Color::black().withAlpha(0.6f), true);
  core::Object* box = node("Content", root, {{0, 0}, size});
  picture(s.art, box, "PopupBG", Color::white(), true);
  return box;
}

void buildHeader(BingoScene& s, Bingo_InternetHandler& heart) {
  s.header = node("Header", s.canvas, {{0, 0}, {1080, 200}, kTop, kTop});
  // The offset counts from the header's top-right corner: 70 to the left and 60 down.
  heart.networkIcone = picture(s.art, "NetworkIcon", s.header, "goodSprite", {{-70, -60}, {96, 72}, kTopRight});
  // The icon starts with the good picture. The handler gets each state's sprite now, so a change
  // of state needs no access to the scene's art.
  heart.goodSprite = s.art.sprite("goodSprite");
  heart.normal1Sprite = s.art.sprite("normal1Sprite");
  heart.normal2Sprite = s.art.sprite("normal2Sprite");
  heart.lowSprite = s.art.sprite("lowSprite");
  heart.badSprite = s.art.sprite("badSprite");
  heart.noInternetSprite = s.art.sprite("noInternetSprite");
}

void buildFooter(BingoScene& s) {
  s.footer = node("Footer", s.canvas, {{0, 0}, {1080, 260}, kBottom, kBottom});
  ui::Button* bingo = actionButton(s, "BingoButton", s.footer, "BingoBtn", {{300, 130}, {360, 120}}, "BINGO", {});
  // Starts disabled and without a click handler from here; the manager gets the pointer through
  // which it can be enabled.
  bingo->setInteractable(false);
  s.manager.bingoButton = bingo;
}

void buildGameStart(BingoScene& s, GameStartHandler& start) {
  core::Object* panel = filler("GameStartPanel", s.canvas, false);
  s.manager.gameStartPanel = panel;
  // `picture` returns the image component, while the handler wants the whole object to switch on
  // and off.
  core::Object* newGame = &picture(s.art, "NewGameBegin", panel, "NewGameBegin", {{0, 360}, {640, 150}})->object();
  // This picture and "Go" are off on their own as well as through the panel, so activating the
  // panel alone shows neither of them.
  newGame->setActive(false);
  start.newGameBeginTxt = newGame;
  start.numberSpriteParent = node("Numbers", panel, {{0, 0}, {260, 260}});
  core::Object* go = &picture(s.art, "Go", panel, "Go", {{0, 0}, {420, 180}})->object();
  go->setActive(false);
  start.goTxt = go;
  // Sprites are appended in the order of the settings. Building twice on one handler would append
  // the whole list again.
  for (const std::string& name : s.settings.gameTimerSpriteList) start.gameTimerSpriteList.push_back(s.art.sprite(name));
  start.game123TimerClip = s.settings.game123TimerClip;
  start.goSoundClip = settingOr(s.settings.goSoundClip, "Go");
  int made = 0;
  // The lambda owns its counter, hence `mutable`. Digits are named Digit1, Digit2 and so on, and
  // the numbering runs on between countdowns as long as the same function object is called; a copy
  // counts by itself from then on.
  start.countDownPrefab = [made](core::Object* parent, const std::shared_ptr<ui::Sprite>& digitPicture) mutable {
    core::Object* digit = node("Digit" + std::to_string(++made), parent, {{0, 0}, {260, 260}});
    auto* image = digit->addComponent<ui::Image>();
    if (digitPicture) image->setSprite(digitPicture);
    // Digits lie over the panel but must not catch touches.
    image->setTouchTarget(false);
    return digit;
  };
}

// Makes the popup's frame with empty texts and a fixed pool of hidden buttons. Title, message and
// captions are left for the handler to fill in, and it gets the root and the box separately.
void buildServerPopup(BingoScene& s, ShowCommonPopUpHandler& popup) {
  core::Object* box = popupBox(s, "ServerPopup", kPopup);
  popup.serverCommonPopup = box->parent();
  popup.serverCommonPopupContent = box;
  popup.serverCommonPopupTitle = words(s, "Title", box, "", {{0, -60}, {760, 80}, kTop}, {.size = 46, .bold = true});
  popup.serverCommonPopupMessage = words(s, "Message", box, "", {{0, 20}, {760, 240}});
  // The pointer-like setting is tested before it is read; only a positive number replaces the
  // default.
  const int count = s.settings.popupButtons && *s.settings.popupButtons > 0 ? *s.settings.popupButtons : kDefaultPopupButtons;
  const float step = 270;
  // Centres the row on the box. With 3 buttons x runs -270, 0, 270; with 2 it runs -135, 135. A
  // step of 270 leaves 20 between buttons 250 wide, so three span 790 of the box's 860.
  float x = -(static_cast<float>(count) - 1) * step / 2;
  for (int i = 0; i < count; ++i, x += step) {
    ui::Button* b = button(s.art, "Button" + std::to_string(i), box, "BlueBtn", {{x, 80}, {250, 88}, kBottom});
    // The name "Label" is the key of the lookup below; rename both together, since the result of
    // `findChild` is used without a null check.
    words(s, "Label", &b->object(), "", {{0, 0}, {250, 88}}, {.size = 40, .bold = true});
    b->object().setActive(false);
    // Both lists grow in the same pass, so index i means the same button in each.
    popup.serverCommonPopupButtons.emplace_back(b);
    popup.serverCommonPopupButtonsText.emplace_back(b->object().findChild("Label")->getComponent<ui::Text>());
  }
  // The buttons are built blue; these two sprites let the handler recolour them.
  popup.GreenBtn = s.art.sprite("GreenBtn");
  popup.RedBtn = s.art.sprite("RedBtn");
}

// Builds four popups with the same frame. The alert and no-player messages start empty and are
// given to the table, which sets them later; the exit and no-internet messages are fixed here from
// the settings or their defaults. The manager gets each popup's root.
void buildPopups(BingoScene& s, AlertPopUpHandler& alert, ExitPopUpHandler& exit, NoPlayerFoundHandler& noPlayer) {
  core::Object* alertBox = popupBox(s, "Alert", kPopup);
  s.table.alertText = words(s, "Message", alertBox, "", {{0, 40}, {760, 300}});
  actionButton(s, "Okay", alertBox, "GreenBtn", {{0, 80}, {250, 88}, kBottom}, "OKAY", [&alert] { alert.AlertOkayButton(); });
  s.manager.alertPopup = alertBox->parent();

  core::Object* exitBox = popupBox(s, "Exit", kPopup);
  words(s, "Message", exitBox, settingOr(s.settings.exitText, "Do you want to leave the game?"), {{0, 40}, {760, 300}});
  // The two choices sit 150 either side of the centre, which leaves 50 between buttons 250 wide.
  actionButton(s, "Yes", exitBox, "RedBtn", {{-150, 80}, {250, 88}, kBottom}, "YES", [&exit] { exit.OnYesExitClick(); });
  actionButton(s, "No", exitBox, "GreenBtn", {{150, 80}, {250, 88}, kBottom}, "NO", [&exit] { exit.OnNoExitClick(); });
  s.manager.exitPopup = exitBox->parent();

  core::Object* noPlayerBox = popupBox(s, "NoPlayer", kPopup);
  s.table.noPlayerMsgText = words(s, "Message", noPlayerBox, "", {{0, 40}, {760, 300}});
  actionButton(s, "Okay", noPlayerBox, "GreenBtn", {{0, 80}, {250, 88}, kBottom}, "OKAY",
               [&noPlayer] { noPlayer.NoPlayerOkayButtonClick(); });
  s.manager.noPlayerFoundPopup = noPlayerBox->parent();

  // This popup has no button of its own, so it goes away only when code switches its root off.
  core::Object* noInternetBox = popupBox(s, "NoInternet", kPopup);
  words(s, "Message", noInternetBox, settingOr(s.settings.noInternetText, "No internet connection. Please check your network."),
        {{0, 0}, {760, 300}});
  s.manager.noInternetPopup = noInternetBox->parent();
}

void buildLoader(BingoScene& s) {
  core::Object* panel = filler("Loader", s.canvas, false);
  picture(s.art, filler("Shade", panel), "Backdrop", Color::black().withAlpha(0.5f), true);
  core::Object* spinner = &picture(s.art, "Spinner", panel, "Loader", {{0, 0}, {140, 140}})->object();
  // The component sits on the same panel it is given as `preLoaderPanel`, so it shares the panel's
  // inactive start. The spinner is passed separately, apart from the shade.
  auto* handle = panel->addComponent<PreLoaderHandle>();
  handle->preLoaderPanel = panel;
  handle->preLoader = spinner;
  s.manager.preLoaderHandle = handle;
}

}  // namespace Bingo::scene
