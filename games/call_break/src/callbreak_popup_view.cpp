// The popups of the table: the server's toasts, score-board popup and common popup, the offline
// popup, the rejoin-to-older-game popup, the exit popup, the three message toasts and the
// reconnection panel.

#include "callbreak_all_popup_handler.h"
#include "callbreak_image_pre_loader.h"
#include "callbreak_loading_screen_animation.h"
#include "callbreak_scene_views.h"
#include "callbreak_show.h"
#include "callbreak_table.h"
#include "callbreak_ui_manager.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr TextLook kTitle{36, kGold, ui::Alignment::MiddleCenter, true};
constexpr TextLook kMessage{28, core::Color::white(), ui::Alignment::MiddleCenter};
constexpr TextLook kCaption{28, core::Color::white(), ui::Alignment::MiddleCenter, true};

// A toast: a bar with its text as its first child.
core::Object* toast(SceneArt& art, const std::string& name, core::Object* parent, std::string_view sprite, const Place& place,
                    int size) {
  core::Object* bar = node(name, parent, place, false);
  picture(art, bar, sprite);
  // The text is inset by 40 in width and 12 in height, so a 760 x 76 bar gets a 720 x 64 label.
  // buildServerPopups fetches this label back with child(0), so nothing may be added to the bar as
  // a child before it.
  label(art, "Text", bar, "", {{0, 0}, {place.size.x - 40, place.size.y - 12}}, {size, core::Color::white(),
                                                                                ui::Alignment::MiddleCenter, true});
  return bar;
}

// A popup's own touchable layer, hidden, with a backdrop over the table.
ui::Canvas* popupLayer(TableScene& s, const std::string& name, int order) {
  // The layer is hidden as soon as it exists, and whoever opens the popup activates the canvas
  // object. The backdrop is added here, before popupBody adds the content, so it is the earlier
  // child of the two.
  ui::Canvas* canvas = layer(name, s.root, order, true);
  canvas->object().setActive(false);
  backdrop(*s.art, &canvas->object());
  return canvas;
}

// Texts, buttons and loaders are added to this body and not to the canvas, so their positions
// count from the middle of the popup.
core::Object* popupBody(SceneArt& art, ui::Canvas* popup, Vec2 size) {
  core::Object* body = node("Content", &popup->object(), {{0, 0}, size});
  picture(art, body, "PopupBG", core::Color::white(), true);
  return body;
}

// The toasts and the score-board popup share one untouchable layer. The common popup needs buttons
// and so gets a touchable layer of its own.
void buildServerPopups(TableScene& s, CallBreak_AllPopupHandler* popups) {
  SceneArt& art = *s.art;
  ui::Canvas* toasts = layer("ServerToasts", s.root, kToastLayer, false);
  core::Object* top = toast(art, "ServerTopToast", &toasts->object(), "TopMsgBG", {{0, 50}, {760, 76}, kTop}, 26);
  popups->serverTopToast = top;
  popups->serverTopToastText = top->child(0)->getComponent<ui::Text>();
  core::Object* centre = toast(art, "ServerCenterToast", &toasts->object(), "CenterMsgBG", {{0, 160}, {900, 116}}, 28);
  popups->serverCenterToast = centre;
  popups->serverCenterToastText = centre->child(0)->getComponent<ui::Text>();
  // The dimming filler and the score-board popup are siblings, not parent and child. The handler
  // therefore gets a reference to each, and showing one does not show the other.
  core::Object* boardBg = filler("ServerScoreBoardPopUpBG", &toasts->object(), false);
  picture(art, boardBg, "PopupBackdrop", core::Color::black().withAlpha(0.35f));
  popups->serverScoreBoardPopUpBG = boardBg;
  core::Object* boardPopup = node("ServerScoreBoardPopUp", &toasts->object(), {{0, 0}, {720, 240}}, false);
  picture(art, boardPopup, "PopupBG");
  popups->scoreBoardPopUpText = label(art, "Text", boardPopup, "", {{0, 0}, {660, 200}}, kMessage);
  popups->serverScoreBoardPopUp = boardPopup;

  ui::Canvas* common = popupLayer(s, "ServerCommonPopup", kServerPopupLayer);
  core::Object* body = popupBody(art, common, {760, 480});
  setScaled(body, false);
  popups->serverCommonPopup = &common->object();
  popups->serverCommonPopupContent = body;
  popups->serverCommonPopupTitle = label(art, "Title", body, "", {{0, 180}, {680, 56}}, kTitle);
  popups->serverCommonPopupMessage = label(art, "Message", body, "", {{0, 40}, {680, 200}}, kMessage);
  // Centres for three buttons 210 wide. The first ends at -230 + 105 = -125 and the second starts
  // at -105, which leaves a gap of 20. The outer edges at 335 stay inside the body's half width of
  // 380.
  const float xs[3] = {-230, 0, 230};
  // Button and caption are appended in the same pass, so index i means the same button in both
  // lists. The result of findChild is used without a check, so button() has to create a child
  // called "Label".
  for (int i = 0; i < 3; ++i) {
    ui::Button* b = button(art, "Button" + std::to_string(i), body, "btn_Common_enable", {{xs[i], -160}, {210, 80}}, " ", kCaption);
    b->object().setActive(false);
    popups->serverCommonPopupButtons.emplace_back(b);
    popups->serverCommonPopupButtonsText.emplace_back(b->object().findChild("Label")->getComponent<ui::Text>());
  }
  core::Object* loader = node("Loader", body, {{0, -70}, {64, 64}}, false);
  picture(art, loader, "Loader");
  loader->addComponent<CallBreak_ImagePreLoader>();
  popups->serverCommonPopupLoader = loader;
  // All three buttons start with the common sprite. These two are handed over so that the handler
  // can change a button's colour later without access to the scene art.
  popups->GreenBtn = art.sprite("GreenBtn");
  popups->RedBtn = art.sprite("RedBtn");
}

void buildOfflinePopup(TableScene& s, CallBreak_AllPopupHandler* popups) {
  SceneArt& art = *s.art;
  ui::Canvas* offline = popupLayer(s, "OfflineCommonPopup", kOfflineLayer);
  core::Object* body = popupBody(art, offline, {760, 500});
  // The handler keeps the canvas itself here, while for the other popups it keeps the canvas
  // object.
  popups->offlineCommomPopup = offline;
  popups->titleText = label(art, "Title", body, "", {{0, 190}, {680, 56}}, kTitle);
  popups->MsgText = label(art, "Message", body, "", {{0, 60}, {680, 170}}, kMessage);
  core::Object* noNet = node("noInternetImage", body, {{0, -70}, {120, 120}}, false);
  picture(art, noNet, "noInternetImage");
  popups->noInternetImage = noNet;
  // The four buttons made by this lambda share one place at (0, -180) and start hidden. They are
  // alternatives: showing two at once would stack them on the same spot. No click handler is
  // attached here.
  auto hidden = [&](const std::string& name, std::string_view sprite, const std::string& caption) {
    ui::Button* b = button(art, name, body, sprite, {{0, -180}, {260, 88}}, caption, kCaption);
    b->object().setActive(false);
    return b;
  };
  popups->ExitButton = hidden("ExitButton", "RedBtn", "Exit");
  popups->NewGameButton = hidden("NewGameButton", "GreenBtn", "New Game");
  popups->EmptyButton = hidden("EmptyButton", "btn_Common_enable", " ");
  popups->retrylogicExitBtn = hidden("RetryLogicExitBtn", "RedBtn", "Exit");
}

void buildRejoinPopup(TableScene& s, CallBreak_AllPopupHandler* popups) {
  SceneArt& art = *s.art;
  // The click handlers below copy this raw pointer, so the table must still exist whenever a
  // button can be pressed.
  CallBreak_UIManager* table = s.table;
  ui::Canvas* rejoin = popupLayer(s, "RejoinPopup", kRejoinLayer);
  core::Object* body = popupBody(art, rejoin, {800, 480});
  setScaled(body, false);
  popups->rejoinCommonPopup = &rejoin->object();
  popups->rejoinCommonPopupContent = body;
  popups->rejoinCommonPopupTitleText = label(art, "Title", body, "", {{0, 180}, {720, 56}}, kTitle);
  popups->rejoinCommonPopupMsgText = label(art, "Message", body, "", {{0, 40}, {720, 200}}, kMessage);
  // With a width of 300 the buttons cover -320 to -20 and 20 to 320, a gap of 40. The name is both
  // the object's name and the string OnClickBtn receives, so renaming a button also changes what
  // its click asks for.
  const struct {
    const char* name;
    const char* sprite;
    float x;
  } buttons[2] = {{"RejoinToOldGame", "GreenBtn", -170}, {"StartWithNewGame", "btn_Common_enable", 170}};
  for (const auto& b : buttons) {
    ui::Button* press = button(art, b.name, body, b.sprite, {{b.x, -160}, {300, 88}}, " ", kCaption);
    // The name is copied into a string the handler owns, because the button table is local and
    // gone by the time of a click.
    press->onClick().addSceneHandler("OnClickBtn", [table, name = std::string(b.name)] { table->OnClickBtn(name); });
    // The text list follows the button table: index 0 is the caption of RejoinToOldGame, index 1
    // that of StartWithNewGame.
    popups->rejoinCommonPopupButtonTextList.emplace_back(press->object().findChild("Label")->getComponent<ui::Text>());
  }
}

void buildExitPopup(TableScene& s, CallBreak_AllPopupHandler* popups) {
  SceneArt& art = *s.art;
  CallBreak_UIManager* table = s.table;
  ui::Canvas* exit = popupLayer(s, "ExitPopupPanelBg", kExitLayer);
  core::Object* body = popupBody(art, exit, {720, 400});
  // Replaces the name "Content" given by popupBody.
  body->setName("ExitPopup");
  label(art, "Title", body, "Leave table", {{0, 140}, {600, 56}}, kTitle);
  label(art, "Message", body, "Do you really want to leave the table?", {{0, 30}, {640, 120}}, kMessage);
  ui::Button* yes = button(art, "Yes", body, "RedBtn", {{-150, -120}, {240, 88}}, "Yes", kCaption);
  // The button disables itself before the table hears of the click, so a second tap cannot ask to
  // leave twice. Nothing here enables it again; for that the handler gets it as
  // ExitPopupYesButton.
  yes->onClick().addSceneHandler("OnClickBtn", [table, yes] {
    yes->setInteractable(false);
    table->OnClickBtn("ExitYes");
  });
  ui::Button* no = button(art, "No", body, "GreenBtn", {{150, -120}, {240, 88}}, "No", kCaption);
  no->onClick().addSceneHandler("OnClickBtn", [table] { table->OnClickBtn("ExitNo"); });
  popups->ExitPopupPanelBg = &exit->object();
  popups->ExitPopup = body;
  popups->ExitPopupYesButton = yes;
}

// Unlike the server toasts, only the bars are stored, so a text is reached through its bar. The
// centre bar spans -18 to 98 and the server's centre toast 102 to 218, so the two can show
// together without overlapping.
void buildMessages(TableScene& s, CallBreak_AllPopupHandler* popups) {
  SceneArt& art = *s.art;
  ui::Canvas* messages = layer("Messages", s.root, kMessageLayer, false);
  popups->TopMsgBG = toast(art, "TopMsgBG", &messages->object(), "TopMsgBG", {{0, -150}, {760, 76}, kTop}, 26);
  popups->CenterMsgBG = toast(art, "CenterMsgBG", &messages->object(), "CenterMsgBG", {{0, 40}, {900, 116}}, 30);
  popups->TopMsgBGBig = toast(art, "TopMsgBGBig", &messages->object(), "TopMsgBGBig", {{0, -160}, {1200, 130}, kTop}, 30);
}

void buildReconnection(TableScene& s) {
  SceneArt& art = *s.art;
  ui::Canvas* panel = layer("ReconnectionPanel", s.root, kReconnectionLayer, true);
  backdrop(art, &panel->object(), 0.6f);
  core::Object* spin = node("Loader", &panel->object(), {{0, 40}, {96, 96}});
  picture(art, spin, "Loader");
  spin->addComponent<CallBreak_ImagePreLoader>();
  // The text is left aligned and placed by its left edge, so its start stays put while the
  // animation changes its length.
  ui::Text* text = label(art, "ConnectingText", &panel->object(), s.settings.connectingText, {{-120, -60}, {400, 60}, {0.5f, 0.5f}, {0, 0.5f}},
                         {34, core::Color::white(), ui::Alignment::MiddleLeft, true});
  auto* dots = text->object().addComponent<CallBreak_LoadingScreenAnimation>();
  dots->loadingText = text;
  // The animation gets the same wording the label starts with, as the base it works from.
  dots->connectingText = s.settings.connectingText;
  s.table->ReconnectionPanel = &panel->object();
  // Hidden last, once the spinner and the text animation are attached and the table holds the
  // panel.
  panel->object().setActive(false);
}

}  // namespace

// Creates the handler first, because the builders fill its fields with what they make. The
// reconnection panel is the exception and goes to the table controller, so s.table must be set as
// well as s.art; only sceneTable may be null.
void buildPopups(TableScene& s) {
  core::Object* holder = core::Object::create("CallBreak_AllPopupHandler", s.root);
  auto* popups = holder->addComponent<CallBreak_AllPopupHandler>();
  if (s.sceneTable != nullptr) popups->board = s.sceneTable;
  buildServerPopups(s, popups);
  buildOfflinePopup(s, popups);
  buildRejoinPopup(s, popups);
  buildExitPopup(s, popups);
  buildMessages(s, popups);
  buildReconnection(s);
}

}  // namespace MarloGamesCallBreak::scene
