/*
 * Ties the loader animation and the log lines to the overlay object's active state. Activating the
 * object leads to onEnable, and CloseScreen only deactivates it, leaving onDisable to stop the
 * animation.
 */
#include "solitaire_reconnection_delay.h"

#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

std::shared_ptr<ui::AnimatorController> SolitaireReconnectionDelay::loaderClip() {
  auto controller = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip turn;
  turn.length = 1;
  turn.loop = true;
  // Over the clip's length of 1, t = 0.25 gives -90 degrees, and the end at -360 matches the start
  // at 0, so the loop has no visible jump.
  turn.apply = [](core::Object& o, float t) { o.transform().setLocalEulerAngles({0, 0, -360.0f * t}); };
  controller->addState("Reconnecting", std::move(turn));
  return controller;
}

void SolitaireReconnectionDelay::onWake() {
  reconnectionAnimation = getComponentInChildren<ui::Animator>(true);
}

void SolitaireReconnectionDelay::log(const char* what) {
  core::logInfo(std::string("  ReconnectionDelay || ") + what + " " + core::formatGeneral(engine().gameTime()) + " " +
                core::formatDateTime(core::localNow()));
}

void SolitaireReconnectionDelay::onEnable() {
  log("StartReconnectionDelayAnim || Animation start ");
  // Tested first because calling an empty std::function throws, and the overlay can be used
  // without this callback.
  if (closeNoInternetPanel) closeNoInternetPanel();
  if (reconnectionAnimation) reconnectionAnimation->setEnabled(true);
}

void SolitaireReconnectionDelay::onDisable() {
  log("CloseReconnectionDelayAnim || Animation Close ");
  if (reconnectionAnimation) reconnectionAnimation->setEnabled(false);
}

void SolitaireReconnectionDelay::CloseScreen() { object().setActive(false); }

}  // namespace Solitaire
