/*
 * Builds the popup layer and the loading layer, and fills the popup handler's fields with the
 * objects it makes. The handler is given the parent of each popup's box, so its show and hide
 * calls act on the whole popup. The buttons' click functions lead back into the handler, which
 * holds the behaviour; only layout, default texts and wiring are decided here. Texts come from the
 * scene settings where present and otherwise from the fallbacks written beside them.
 */
#include <functional>
#include <initializer_list>
#include <tuple>

#include "tambola_pop_up_hendler.h"
#include "tambola_scene_views.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/mask.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

const Words kBody{34, kCream, ui::Alignment::MiddleCenter};
const Words kCaption{34, kWhite, ui::Alignment::MiddleCenter, true};
constexpr Vec2 kBox{900, 520};

// The fallback is used only when the setting is not present; a present one is taken as it stands.
std::string settingOr(const tolvi::json::Text& setting, const char* fallback) {
  return setting.present() ? setting.str() : std::string(fallback);
}

// The width comes from kBox (900 - 100 = 800), so this suits popups of that size only; the larger
// how-to-play box makes its own text.
ui::Text* body(SceneBuilder& kit, core::Object* box, const std::string& text = {}) {
  ui::Text* label = kit.text("Content", box, text, {{0, 20}, {kBox.x - 100, 240}}, kBody);
  label->setWrap(true);
  return label;
}

// One or two buttons along the bottom of a popup box.
void buttons(SceneBuilder& kit, core::Object* box, std::initializer_list<std::tuple<const char*, const char*, std::function<void()>>> list) {
  const float step = 320;
  // Centres the row on the box: two buttons stand at -160 and 160, a single one at 0. With 260
  // wide buttons the step of 320 leaves a gap of 60.
  float x = -(static_cast<float>(list.size()) - 1) * step / 2;
  for (const auto& [name, sprite, onClick] : list) {
    // The first tuple entry serves twice, as the object's name and as the caption the player
    // reads.
    kit.button(name, box, sprite, {{x, 70}, {260, 88}, kBottom}, name, onClick, kCaption);
    x += step;
  }
}

// Makes the header menu in two parts: a backdrop that closes the menu when tapped, and a clipped
// panel with three entries. The handler receives the backdrop's group and the panel, the two
// things it needs to fade and to move.
void buildMenu(SceneParts& parts, core::Object* layer) {
  SceneBuilder& kit = parts.kit;
  PopUpHendler* popups = &parts.popups;
  core::Object* backdrop = kit.cover("MenuBackdrop", layer, false);
  // A tap beside the menu lands on this full-size button and closes the menu. Its transition is
  // switched off so that a press does not change the look of the whole shade.
  kit.button("Shade", backdrop, "Backdrop", {{0, 0}, {1920, 1080}}, "", [popups] { popups->SettingPanelClose(); })
      ->setTransition(ui::Selectable::Transition::None);
  backdrop->findChild("Shade")->getComponent<ui::Image>()->setColor(core::Color::black().withAlpha(0.45f));
  auto* group = backdrop->addComponent<ui::CanvasGroup>();
  // The backdrop starts fully transparent, matching the menu's hidden start position.
  group->setAlpha(0);
  popups->settingBG = group;

  // The menu slides down from behind the header's lower edge; the clip hides it up there.
  core::Object* clip = kit.node("MenuClip", layer, {{-200, -110}, {380, 420}, kTopRight, kTop});
  clip->addComponent<ui::Mask>()->setShowGraphic(false);
  kit.paint(clip, "", core::Color::clear());
  core::Object* menu = kit.node("Menu", clip, {{0, 0}, {360, 300}, kTop, kTop});
  // The menu hangs from the clip's top edge and is 300 high, so raising it by 350 puts its lower
  // edge 50 above the clip and nothing of it shows.
  menu->transform().setLocalPosition({0, 350, 0});
  kit.paint(menu, "Panel", kInk, true);
  const std::tuple<const char*, const char*, std::function<void()>> entries[] = {
      {"Settings", "Settings", [popups] { popups->OnClickSettingBtn(); }},
      {"HowToPlay", "How to play", [popups] { popups->OnClickHowToPlayBtn(); }},
      {"Leave", "Leave table", [popups] {
         // The menu is closed first so that it does not stay open together with the leave panel.
         popups->SettingPanelClose();
         popups->ShowLeavePanel();
       }}};
  // The entries sit at -55, -147 and -239; a step of 92 leaves 16 between buttons 76 high. A
  // fourth entry would need a menu higher than 300.
  float y = -55;
  for (const auto& [name, caption, onClick] : entries) {
    kit.button(name, menu, "ButtonBlue", {{0, y}, {300, 76}, kTop}, caption, onClick, kCaption);
    y -= 92;
  }
  // The menu itself is handed over, not the clip: the clip has to stay still while the menu slides
  // behind it.
  popups->menuParent = menu;
}

}  // namespace

// The handler's fields are set as the boxes are made, so nothing should use them before this has
// run. The popup list is put together only after its six members exist.
void buildPopups(SceneParts& parts) {
  SceneBuilder& kit = parts.kit;
  PopUpHendler& p = parts.popups;
  // The click functions copy this pointer and run long after the build has returned, so the
  // handler has to live as long as the buttons.
  PopUpHendler* popups = &p;
  const TambolaSceneSettings& s = parts.settings;
  core::Object* layer = &kit.layer("Popups", parts.canvas, kPopupLayer, true)->object();

  core::Object* box = kit.popup("NoPlayer", layer, kBox, settingOr(s.noPlayerHeaderText, "NO PLAYER"));
  p.noPlayerPanel = box->parent();
  // Relies on the kit giving the box a child named "Header" that carries a text; the result is
  // used without a check.
  p.noPlayerHeaderText = box->findChild("Header")->getComponent<ui::Text>();
  p.noPlayerContentText = body(kit, box);
  buttons(kit, box, {{"Retry", "ButtonGreen", [popups] { popups->OnClickRetryBtn(); }},
                     {"Exit", "ButtonRed", [popups] { popups->OnClickCommonExitGame(); }}});

  box = kit.popup("LastGame", layer, kBox, PopUpHendler::kAlert);
  p.lastGamePanel = box->parent();
  p.lastGameHeaderText = box->findChild("Header")->getComponent<ui::Text>();
  p.lastGameContentText = body(kit, box);
  buttons(kit, box, {{"OK", "ButtonGreen", [popups] { popups->CloseLastGamePopup(); }}});

  box = kit.popup("Leave", layer, kBox, settingOr(s.leavePlayerHeaderText, "LEAVE TABLE"));
  p.leavePlayerPanel = box->parent();
  p.leavePlayerHeaderText = box->findChild("Header")->getComponent<ui::Text>();
  p.leavePlayerContentText = body(kit, box, settingOr(s.leavePlayerContentText, "Do you want to leave the table?"));
  buttons(kit, box, {{"Yes", "ButtonRed", [popups] { popups->OnClickLeaveYesBtn(); }},
                     {"No", "ButtonGreen", [popups] { popups->OnClickLeaveNoBtn(); }}});

  box = kit.popup("WinOrLoss", layer, kBox, settingOr(s.winOrLossHeaderText, "GAME OVER"));
  p.winOrLossPanel = box->parent();
  p.winOrLossText = body(kit, box);
  buttons(kit, box, {{"Exit", "ButtonRed", [popups] { popups->OnClickCommonExitGame(); }}});

  box = kit.popup("Error", layer, kBox, "ERROR");
  p.errorPopUpPanel = box->parent();
  // A present setting replaces the handler's default message. This comes before the error text is
  // made, because that text starts out with the message.
  if (s.errorPopUpText.present()) p.errorPopUpMessage = s.errorPopUpText.str();
  if (s.addressErrorText.present()) p.addressErrorMessage = s.addressErrorText.str();
  p.errorPopUpText = body(kit, box, p.errorPopUpMessage);
  buttons(kit, box, {{"Exit", "ButtonRed", [popups] { popups->OnClickCommonExitGame(); }}});

  box = kit.popup("Settings", layer, {900, 640}, "SETTINGS");
  p.settingPopUp = box->parent();
  kit.button("Close", box, "IconClose", {{-50, -50}, {72, 72}, kTopRight}, "", [popups] { popups->CloseSettingPopUp(); });

  box = kit.popup("HowToPlay", layer, {1300, 800}, "HOW TO PLAY");
  p.howToPlay = box->parent();
  ui::Text* rules = kit.text("Content", box,
                             settingOr(s.howToPlayText,
                                       "Tap a called number on your ticket to mark it. Open the claim panel with the arrow and "
                                       "claim a pattern when your ticket holds it: early five, a line, the corners or the "
                                       "full house. The server checks every claim."),
                             {{0, -20}, {1180, 560}}, {34, kCream, ui::Alignment::UpperLeft});
  rules->setWrap(true);
  kit.button("Close", box, "IconClose", {{-50, -50}, {72, 72}, kTopRight}, "", [popups] { popups->CloseHowToPlay(); });

  // The win-or-loss and no-internet popups are not in this list, so a walk over it leaves them
  // alone; the table reset hides the win-or-loss panel in a step of its own.
  p.allPopUpList = {p.noPlayerPanel, p.lastGamePanel, p.leavePlayerPanel, p.errorPopUpPanel, p.settingPopUp, p.howToPlay};

  box = kit.popup("NoInternet", layer, kBox, "NO INTERNET");
  p.noInternetPopup = box->parent();
  kit.image("Icon", box, "IconNoWifi", {{0, 40}, {120, 120}}, kGold);
  kit.text("Content", box, settingOr(s.noInternetText, "Please check your internet connection."), {{0, -110}, {800, 80}}, kBody);

  buildMenu(parts, layer);

  core::Object* loadingLayer = &kit.layer("Loading", parts.canvas, kLoadingLayer, true)->object();
  core::Object* loading = kit.cover("LoadingScreen", loadingLayer, false);
  kit.shade(loading, 0.75f);
  // Here `loading` is only the spinner image, while `loadingCanvas` below is the whole screen with
  // its shade and text.
  p.loading = &kit.image("Spinner", loading, "Loader", {{0, 60}, {140, 140}}, kGold)->object();
  p.loadingText = kit.text("Text", loading, "", {{0, -80}, {900, 80}}, {44, kCream, ui::Alignment::MiddleCenter, true});
  p.loadingCanvas = loading;
}

}  // namespace Tambola::scene
