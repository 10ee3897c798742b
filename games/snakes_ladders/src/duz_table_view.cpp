// The play screen's header (table id, settings and back buttons, network indicator), the move
// counter, the toasts of the table and the kill flash.

#include "duz_scene_views.h"
#include "duz_toast_message_manager.h"
#include "tolvi/ui/canvas_group.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace ui = tolvi::ui;

namespace {

// Fractions of the parent: x runs from 0 at the left to 1 at the right, and y is 1 at the top, so
// header items use negative y offsets to move down.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

// A toast: a bar with its text, shown by the toast manager.
Object* toast(Art& art, const std::string& name, Object* parent, const std::string& text, Vec2 at, bool active,
              ui::Text** textOut = nullptr, std::string_view sprite = "ToastBG", Vec2 size = {700, 110}) {
  Object* object = node(name, parent, {at, size}, active);
  picture(art, object, sprite);
  ui::Text* t = label(art, "Text", object, text, {{0, 0}, size}, {40});
  // Handing the label back lets the toast manager rewrite the text later; toasts with fixed
  // wording leave textOut null.
  if (textOut != nullptr) *textOut = t;
  return object;
}

}  // namespace

// Needs parts.manager and parts.playScreen to be set already. The click handlers hold the manager
// by reference, so it must outlive the buttons.
void buildHeader(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  Object* header = node("Header", parts.playScreen, {{0, 0}, {1080, 150}, kTop, kTop});
  picture(art, filler("Background", header), "HeaderBG");
  gm.backButton = button(art, "BackButton", header, "IconBack", {{70, -75}, {84, 84}, kTopLeft, kCentre}, "",
                         [&gm] { gm.OnLeaveGameYesButtonClick(); });
  gm.buttons.push_back(gm.backButton);
  gm.tabeIdText = label(art, "TableId", header, "", {{0, -50}, {500, 44}, kTop, kCentre}, {30, kGold});
  label(art, "Title", header, "SNAKES & LADDERS", {{0, -105}, {600, 40}, kTop, kCentre}, {30});
  auto* settings = button(art, "SettingsButton", header, "IconSettings", {{-70, -75}, {84, 84}, kTopRight, kCentre}, "",
                          [&gm] { gm.OnSettingButtonClick(); });
  gm.buttons.push_back(settings);
  Object* network = node("Network", header, {{-200, -75}, {70, 48}, kTopRight, kCentre});
  // Entry i of the list holds Bar i+1, so the push order has to stay. The x offsets come out as
  // -24, -8, 8 and 24: centred on the node, with 12-wide bars at a step of 16 leaving gaps of 4.
  for (int i = 0; i < 4; ++i) {
    gm.netWorkImages.netWorkImages.push_back(
        &picture(art, "Bar" + std::to_string(i + 1), network, "NetBar" + std::to_string(i + 1), {{-24.0f + 16 * i, 0}, {12, 44}})->object());
  }
  gm.netWorkImages.closeImage = &picture(art, "Close", network, "NetClose", {{0, 0}, {56, 44}})->object();
  // Shares the node with the bars and would cover them, so it starts hidden.
  gm.netWorkImages.closeImage->setActive(false);

  Object* moves = node("MovesLeft", parts.playScreen, {{0, 95}, {320, 150}, {0.5f, 0}, kCentre});
  picture(art, filler("Background", moves), "ToastBG");
  label(art, "Caption", moves, parts.settings.texts.movesLeft.str(), {{0, 35}, {320, 40}}, {24, Color::rgb8(190, 198, 214)});
  gm.movesLeftText = label(art, "Value", moves, "", {{0, -15}, {320, 70}}, {56, kGold});
}

// Builds the toast objects and stores them in the toast manager's fields; the countdown label goes
// to the game manager instead.
void buildToasts(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  const SceneTexts& texts = parts.settings.texts;
  Object* layerObject = &layer("Toasts", parts.root, 20, false)->object();
  auto* toasts = layerObject->addComponent<DUZ_MARLO_TOLVI_ToastMessageManager>();
  gm.toastMessageManager = toasts;
  // This toast and the countdown are built inactive because they are shown and hidden with
  // setActive. The four popups further down are built active and hidden by scale.
  toasts->waitForPlayerMessage = toast(art, "WaitForPlayer", layerObject, texts.waitForPlayer.str(), {0, 10}, false);
  Object* countdown = node("GameStartCountDown", layerObject, {{0, 10}, {520, 260}}, false);
  picture(art, filler("Background", countdown), "ToastBG");
  label(art, "Caption", countdown, texts.gameStartsIn.str(), {{0, 70}, {520, 60}}, {38});
  gm.gameStartTimerText = label(art, "Timer", countdown, "", {{0, -30}, {520, 120}}, {100, kGold});
  toasts->gameStartCountDown = countdown;
  toasts->lastMove = toast(art, "LastMove", layerObject, texts.lastMove.str(), {0, -300}, true);
  toasts->extraMove = toast(art, "ExtraMove", layerObject, texts.extraMove.str(), {0, 300}, true);
  // The text starts empty because the points wording is written when the popup is shown. At y 160
  // and 90 high it spans 115 to 205, clear of the extra-move toast, which spans 245 to 355.
  toasts->plus50Points = toast(art, "Plus50Points", layerObject, "", {0, 160}, true, &toasts->plus50PointsText, "PointsBG", {360, 90});
  toasts->plus79Points = toast(art, "Plus79Points", layerObject, "", {0, -160}, true, &toasts->plus79PointsText, "PointsBG", {360, 90});
  // Scale zero is the hidden state the toast manager's reset also returns to; without it these
  // active popups would be visible as soon as the scene is built. Adding the CanvasGroup here
  // means the first show finds one ready to fade.
  for (Object* popup : {toasts->lastMove, toasts->extraMove, toasts->plus50Points, toasts->plus79Points}) {
    popup->addComponent<ui::CanvasGroup>();
    popup->transform().setLocalScale({0, 0, 0});
  }

  Object* flashLayer = &layer("KillFlash", parts.root, 15, false)->object();
  // Starts both inactive and fully transparent, so activating it shows nothing until its alpha is
  // raised.
  gm.killEffectBackground = picture(art, filler("Flash", flashLayer, false), "", gm.redColor.withAlpha(0));
}

}  // namespace DUZ_MARLO_TOLVI::scene
