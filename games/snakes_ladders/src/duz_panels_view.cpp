// The dialogs over the table: settings with its three switches, help, the leave confirmation, the
// alert, the server popup, the no-internet panel, the loading overlay and the developer mode's
// player-count screen.

#include "duz_loading_controller.h"
#include "duz_log_export_button.h"
#include "duz_scene_views.h"
#include "tolvi/ui/rect_transform.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace ui = tolvi::ui;

namespace {

constexpr Color kMuted = Color::rgb8(190, 198, 214);

struct Dialog {
  Object* holder = nullptr;  // the layer
  Object* panel = nullptr;   // what scales in
};

// Builds the frame that the titled dialogs and the alert share; callers add their own content to
// the returned panel and pass both objects on to the manager.
Dialog dialog(SceneParts& parts, const std::string& name, int order, Vec2 size, const std::string& title) {
  Art& art = parts.art;
  Dialog d;
  d.holder = &layer(name, parts.root, order, true, false)->object();
  backdrop(art, d.holder);
  d.panel = node("Panel", d.holder, {{0, 0}, size});
  picture(art, filler("Background", d.panel), "Popup", Color::white(), true);
  // The title is centred 60 below the panel's top edge: a 720 by 760 panel puts it at y 320 with a
  // width of 660. An empty title makes no label at all.
  if (!title.empty()) label(art, "Title", d.panel, title, {{0, size.y / 2 - 60}, {size.x - 60, 60}}, {40, kGold});
  return d;
}

SwitchReference switchRow(SceneParts& parts, Object* panel, const std::string& name, float y, std::function<void()> onClick) {
  Art& art = parts.art;
  Object* row = node(name, panel, {{0, y}, {560, 90}});
  label(art, "Label", row, name, {{-110, 0}, {300, 60}}, {34, Color::white(), ui::Alignment::MiddleLeft});
  SwitchReference reference;
  reference.button = button(art, "Switch", row, "ToggleOn", {{180, 0}, {110, 56}}, "", std::move(onClick));
  // The button's own picture, kept so that the on and off sprites can be swapped later. The row is
  // built with ToggleOn whatever the setting is.
  reference.switchImage = reference.button->object().getComponent<ui::Image>();
  // The switch is built non-interactable; other code has to enable it through the returned
  // reference before it takes a press.
  reference.button->setInteractable(false);
  return reference;
}

void buildSettings(SceneParts& parts) {
  Art& art = parts.art;
  // gm refers to the manager itself, not to a local copy, so the handlers' [&gm] stays valid after
  // this function returns, for as long as the manager lives.
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  auto& refs = gm.settingReferences;
  Dialog d = dialog(parts, "SettingScreen", 40, {720, 760}, "SETTINGS");
  refs.settingScreen = d.holder;
  refs.settingPanel = d.panel;
  refs.switchOnImage = art.sprite("ToggleOn");
  refs.switchOffImage = art.sprite("ToggleOff");
  // The rows are 90 high at steps of 100. A fourth one at y -110 would reach down to -155 and
  // overlap the HELP and LEAVE buttons, whose top edge is at -126.
  refs.soundButtonReference = switchRow(parts, d.panel, "Sound", 190, [&gm] { gm.OnSoundButtonClick(); });
  refs.musicButtonReference = switchRow(parts, d.panel, "Music", 90, [&gm] { gm.OnMusicButtonClick(); });
  refs.vibrateButtonReference = switchRow(parts, d.panel, "Vibrate", -10, [&gm] { gm.OnVibrateButtonClick(); });
  button(art, "HelpButton", d.panel, "ButtonBlue", {{-150, -170}, {260, 88}}, "HELP", [&gm] { gm.OnHelpButtonClick(); });
  // This button and the YES of the Exit dialog call different manager handlers, so a change to how
  // a player leaves has to consider both.
  refs.leaveYesButton =
      button(art, "LeaveButton", d.panel, "ButtonRed", {{150, -170}, {260, 88}}, "LEAVE", [&gm] { gm.OnLeaveGameYesButtonClick(); });
  button(art, "CloseButton", d.panel, "IconClose", {{310, 330}, {72, 72}}, "", [&gm] { gm.OnSettingCloseButtonClick(); });
  // The component is looked up once, while the dialog is built. If it is not yet on the manager's
  // object, the dialog simply has no export button.
  if (auto* logs = gm.object().getComponent<DUZ_MARLO_TOLVI_LogExportButton>()) {
    button(art, "ExportLogButton", d.panel, "ButtonGold", {{0, -290}, {320, 70}}, "EXPORT LOG", [logs] { logs->ExportLogFile(); }, {28});
  }
}

void buildHelp(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  const SceneTexts& texts = parts.settings.texts;
  // Layer 45 lies just above the settings at 40, because help is opened from a button in that
  // dialog.
  Dialog d = dialog(parts, "Help", 45, {900, 900}, texts.helpTitle.str());
  gm.settingReferences.help = d.holder;
  gm.settingReferences.helpBGPanel = d.panel;
  label(art, "Text", d.panel, texts.helpText.str(), {{0, -40}, {780, 640}}, {30, Color::white(), ui::Alignment::UpperLeft, false});
  button(art, "CloseButton", d.panel, "IconClose", {{400, 400}, {72, 72}}, "", [&gm] { gm.OnHelpCloseButtonClick(); });
}

void buildExit(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  const SceneTexts& texts = parts.settings.texts;
  Dialog d = dialog(parts, "Exit", 50, {760, 480}, texts.leaveTitle.str());
  gm.exit = d.holder;
  gm.exitPanel = d.panel;
  label(art, "Message", d.panel, texts.leaveMessage.str(), {{0, 30}, {660, 140}}, {30, kMuted, ui::Alignment::MiddleCenter, false});
  gm.settingReferences.exitYesButton =
      button(art, "Yes", d.panel, "ButtonRed", {{-160, -150}, {260, 88}}, "YES", [&gm] { gm.OnExitYesButtonClick(); });
  button(art, "No", d.panel, "ButtonGreen", {{160, -150}, {260, 88}}, "NO", [&gm] { gm.OnExitNoButtonClick(); });
}

void buildAlert(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  // No title is passed, so the alert has only its message label, which starts empty and is filled
  // through alertMessageText.
  Dialog d = dialog(parts, "AlertPopup", 70, {760, 480}, "");
  gm.alertPopup.alertPopup = d.holder;
  gm.alertPopup.alertPopupBG = d.panel;
  gm.alertPopup.alertMessageText = label(art, "Message", d.panel, "", {{0, 50}, {660, 220}}, {32, Color::white(), ui::Alignment::MiddleCenter, false});
  button(art, "OK", d.panel, "ButtonGreen", {{0, -150}, {260, 88}}, "OK", [&gm] { gm.OnAlertOKButtonClick(); });
}

void buildServerPopup(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  // Built by hand rather than through dialog(), since its title is a label the manager fills at
  // run time, whereas dialog() takes a fixed text and does not return the label.
  Object* holder = &layer("ServerPopup", parts.root, 75, true, false)->object();
  backdrop(art, holder);
  Object* popup = node("Popup", holder, {{0, 0}, {800, 560}}, false);
  picture(art, filler("Background", popup), "Popup", Color::white(), true);
  gm.serverPopupHolder = holder;
  gm.serverCommanPopUp = popup;
  gm.commanPopUpTitileText = label(art, "Title", popup, "", {{0, 200}, {720, 70}}, {40, kGold});
  gm.commanPopUpMessageText = label(art, "Message", popup, "", {{0, 20}, {720, 240}}, {30, Color::white(), ui::Alignment::MiddleCenter, false});
  button(art, "Button", popup, "ButtonRed", {{0, -190}, {260, 88}}, "EXIT", [&gm] { gm.OnClickExitOnServerPopUp(); });
}

void buildNoInternet(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  // The panel has no button, so the player cannot dismiss it; it goes away only when code switches
  // off the object kept in noInternetPanel.
  Object* holder = &layer("NoInternetPanel", parts.root, 80, true, false)->object();
  backdrop(art, holder, 0.75f);
  picture(art, "Icon", holder, "IconNoWifi", {{0, 80}, {140, 140}});
  label(art, "Text", holder, parts.settings.texts.noInternet.str(), {{0, -60}, {900, 100}}, {36, Color::white(), ui::Alignment::MiddleCenter, false});
  gm.noInternetPanel = holder;
}

void buildLoading(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  Object* holder = &layer("Loading", parts.root, 90, true, false)->object();
  backdrop(art, holder, 0.7f);
  // The controller sits on the layer's own object because it opens and closes by switching that
  // object: backdrop, picture and status text then go together. On a child, the backdrop would
  // stay behind.
  auto* loading = holder->addComponent<DUZ_MARLO_TOLVI_LoadingController>();
  loading->dashboard = &picture(art, "Dashboard", holder, "Loader", {{0, 60}, {120, 120}})->object();
  loading->statusText = label(art, "Status", holder, "", {{0, -60}, {800, 80}}, {40});
  gm.loadingController = loading;
}

void buildPlayerCount(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  // gameRunOnSDK is read once, here, so it must have its final value before the panels are built;
  // a later change does not alter this layer.
  Object* holder = &layer("PlayerCountSelection", parts.root, 60, true, !gm.gameRunOnSDK)->object();
  backdrop(art, holder, 0.85f);
  label(art, "Title", holder, "CHOOSE PLAYERS", {{0, 240}, {800, 80}}, {48, kGold});
  button(art, "TwoPlayers", holder, "ButtonBlue", {{0, 60}, {360, 110}}, "2 PLAYERS", [&gm] { gm.On2PlayerClick(); }, {40});
  button(art, "FourPlayers", holder, "ButtonGreen", {{0, -100}, {360, 110}}, "4 PLAYERS", [&gm] { gm.On4PlayerClick(); }, {40});
  gm.playerCountSelectionScreen = holder;
}

}  // namespace

// The order number given to each layer decides the stacking, not the order of these calls:
// settings 40, help 45, exit 50, player count 60, alert 70, server popup 75, no internet 80,
// loading 90. A new dialog needs a number that fits this row; at 72, for example, it would cover
// an alert but lie under a server popup. parts.manager must be set before the call, as each
// builder dereferences it.
void buildPanels(SceneParts& parts) {
  buildSettings(parts);
  buildHelp(parts);
  buildExit(parts);
  buildAlert(parts);
  buildServerPopup(parts);
  buildNoInternet(parts);
  buildPlayerCount(parts);
  buildLoading(parts);
}

}  // namespace DUZ_MARLO_TOLVI::scene
