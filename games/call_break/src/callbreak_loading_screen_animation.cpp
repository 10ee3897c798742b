/*
 * Runs one endless routine while the component is enabled, which appends the dots and puts the
 * base text back.
 */
#include "callbreak_loading_screen_animation.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;

void CallBreak_LoadingScreenAnimation::onWake() {
  if (!loadingText) loadingText = getComponent<tolvi::ui::Text>();
}

void CallBreak_LoadingScreenAnimation::onEnable() {
  stopRoutine(loadingAnim);
  loadingAnim = startRoutine(LoadingAnim());
}

void CallBreak_LoadingScreenAnimation::onDisable() { stopRoutine(loadingAnim); }

core::Routine CallBreak_LoadingScreenAnimation::LoadingAnim() {
  for (;;) {
    co_await core::wait::seconds(kDotSeconds);
    ++repeatRate;
    // Fetched anew on each pass, so a missing label skips the text but not the count.
    tolvi::ui::Text* label = loadingText.get();
    if (label != nullptr) label->setText(label->text() + ".");
    if (repeatRate == 4) {
      repeatRate = 0;
      // Replaces the fourth dot in the same step that added it, so four dots are never shown.
      if (label != nullptr) label->setText(connectingText);
    }
  }
}

}  // namespace MarloGamesCallBreak
