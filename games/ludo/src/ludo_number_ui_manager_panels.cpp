// The screens' panels and the player pictures.

#include "game_manager.h"
#include "ludo_number_gs_new.h"
#include "ludo_number_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/ref.h"
#include "tolvi/device/device.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr double kDialogTime = 0.25;
constexpr double kInfoTime = 0.5;
// The open scale of the info panels: full width and height, with depth at 0 where the dialogs use
// 1.
const core::Vec3 kFlat{1, 1, 0};

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

void scaleTo(core::Object* object, core::Vec3 to, double seconds) {
  if (object != nullptr) tween::scale(object->transform(), to, seconds);
}

// The first child is the part that grows and shrinks, while the panel around it stays as the
// backdrop. A missing panel, or one without children, gives null: scaleTo then does nothing and
// closeThen skips the animation.
core::Object* dialogBox(core::Object* panel) { return panel != nullptr && panel->childCount() > 0 ? panel->child(0) : nullptr; }

void background(core::Object* panel, bool on) {
  if (panel == nullptr) return;
  if (auto* image = panel->getComponent<tolvi::ui::Image>()) image->setEnabled(on);
}

// Shrinks the box first and hides the panel when that ends, so the closing can be seen; the
// follow-up step runs last. Without a box the panel is hidden and the step runs at once, inside
// this call.
void closeThen(core::Object* panel, std::function<void()> then) {
  core::Object* box = dialogBox(panel);
  if (box == nullptr) {
    show(panel, false);
    if (then) then();
    return;
  }
  // The shrink ends 0.25 seconds later, when the panel may already be destroyed, so the callback
  // keeps a Ref and asks it again. The follow-up step runs even if the panel is gone.
  core::Ref<core::Object> held(panel);
  tween::scale(box->transform(), 0.0f, kDialogTime).onComplete([held, then = std::move(then)] {
    if (core::Object* p = held.get()) {
      p->setActive(false);
      background(p, false);
    }
    if (then) then();
  });
}

}  // namespace

void LudoNumberUiManager::onWake() {
  if (auto* device = tolvi::device::Device::current()) device->setNeverSleep(true);
}

// The box grows from whatever scale it has at that moment; a finished CloseDialog leaves it at 0,
// so the next opening starts from nothing.
void LudoNumberUiManager::OpenDialog(core::Object* panel) {
  if (panel == nullptr) return;
  background(panel, true);
  panel->setActive(true);
  scaleTo(dialogBox(panel), {1, 1, 1}, kDialogTime);
}

void LudoNumberUiManager::CloseDialog(core::Object* panel) { closeThen(panel, {}); }

// The green info panel and the emoji panel exclude each other, so opening one shrinks the other to
// 0. The emoji buttons are swapped back too, or the close button would stay up for a closed panel.
void LudoNumberUiManager::GreenInfoBtn() {
  scaleTo(emojiPanel, {0, 0, 0}, 0);
  show(emojiCloseBtn, false);
  show(emojiBtn, true);
  scaleTo(greenInfoPanel, kFlat, 0);
}

void LudoNumberUiManager::YellowInfoBtn() { scaleTo(yellowInfoPanel, kFlat, kInfoTime); }
void LudoNumberUiManager::BlueInfoBtn() { scaleTo(blueInfoPanel, kFlat, kInfoTime); }
void LudoNumberUiManager::RedInfoBtn() { scaleTo(redInfoPanel, kFlat, kInfoTime); }
void LudoNumberUiManager::GreenCloseBtn() { scaleTo(greenInfoPanel, {0, 0, 0}, kInfoTime); }
void LudoNumberUiManager::YellowCloseBtn() { scaleTo(yellowInfoPanel, {0, 0, 0}, kInfoTime); }
void LudoNumberUiManager::BLueCloseBtn() { scaleTo(blueInfoPanel, {0, 0, 0}, kInfoTime); }
void LudoNumberUiManager::RedCloseBtn() { scaleTo(redInfoPanel, {0, 0, 0}, kInfoTime); }

void LudoNumberUiManager::BigToSmall() {
  show(bigViewPart, false);
  show(smallViewPart, true);
}

void LudoNumberUiManager::SmallToBig() {
  show(smallViewPart, false);
  show(bigViewPart, true);
}

void LudoNumberUiManager::EmojiOpen() {
  scaleTo(greenInfoPanel, {0, 0, 0}, 0);
  scaleTo(emojiPanel, {1, 1, 1}, 0);
  show(emojiCloseBtn, true);
  show(emojiBtn, false);
}

void LudoNumberUiManager::EmojiClose() {
  scaleTo(emojiPanel, {0, 0, 0}, 0);
  show(emojiCloseBtn, false);
  show(emojiBtn, true);
}

// The content goes back to its origin before the panel shows, so an earlier move of it does not
// carry over into the next opening.
void LudoNumberUiManager::Help() {
  if (helpPanelContant != nullptr) helpPanelContant->transform().setLocalPosition({0, 0, 0});
  OpenDialog(helpPanel);
}

void LudoNumberUiManager::HelpCloseBtn() { CloseDialog(helpPanel); }
void LudoNumberUiManager::OnClickBackBtn() { OpenDialog(settingPanel); }
void LudoNumberUiManager::ExitNoBtn() { CloseDialog(settingPanel); }
// The settings panel is left open under the leave question; LeaveNoBtn counts on that.
void LudoNumberUiManager::ExitYesBtn() { OpenDialog(leavePanel); }

// Once the leave panel has closed, the settings box is scaled back to full size. Only the scale
// changes: a settings panel that was hidden stays hidden.
void LudoNumberUiManager::LeaveNoBtn() {
  core::Ref<core::Object> settings(settingPanel);
  closeThen(leavePanel, [settings] {
    if (core::Object* box = dialogBox(settings.get())) tween::scale(box->transform(), 1.0f, kDialogTime);
  });
}

void LudoNumberUiManager::LeaveTable() {
  if (auto* manager = GameManager::instace()) manager->LeaveTable();
}

void LudoNumberUiManager::QuitButton() {
  if (auto* manager = GameManager::instace()) manager->OnClickExit();
}

void LudoNumberUiManager::HideOnServerExitPanel() {
  if (auto* gs = LudoNumberGsNew::instance()) show(gs->alertPanel, false);
  QuitButton();
}

void LudoNumberUiManager::ResetGame() {
  for (core::Object* o : {emojiPanel, bigViewPart, leavePanel, helpPanel, greenInfoPanel, yellowInfoPanel, blueInfoPanel, redInfoPanel}) {
    show(o, false);
  }
}

// A picture already in the cache is set at once, without a loader. Otherwise the image's own
// loader fetches it, and the callback adds the result to the cache under its url.
void LudoNumberUiManager::SpriteLoder(tolvi::ui::Image* image, const std::string& url) {
  if (image == nullptr) return;
  if (auto cached = profilePicSpriteList.find(url); cached != profilePicSpriteList.end()) {
    image->setSprite(cached->second);
    return;
  }
  // The map makes an empty slot on the first request for an image, so the loader is set up once
  // per image and used again for later urls.
  auto& slot = loaders_[image];
  if (!slot) {
    tolvi::gamenet::PictureLoaderSettings s;
    s.owner = "LudoNumberUiManager";
    s.pivot = {0.5f, 0.5f};
    s.pixelsPerUnit = 100;
    slot = std::make_unique<tolvi::gamenet::PictureLoader>(s);
  }
  tolvi::gamenet::PictureLoader& loader = *slot;
  loader.target = image;
  core::Ref<tolvi::ui::Image> shown(image);
  // The callback matters only when loading ends. The sprite's name must equal the requested url
  // before it is cached, so a failed load that leaves an older picture in place does not file that
  // picture under the new url.
  loader.onBusy = [this, shown, url](bool busy) {
    if (busy) return;
    tolvi::ui::Image* target = shown.get();
    if (target != nullptr && target->sprite() != nullptr && target->sprite()->name() == url) profilePicSpriteList[url] = target->sprite();
  };
  loader.load(url);
}

}  // namespace LudoClassic
