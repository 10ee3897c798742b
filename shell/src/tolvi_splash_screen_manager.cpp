/*
 * Runs the splash screen while a game loads: an animated loading text, a warning line, and the
 * swap from the general picture to the game's own. The animation is a named repeating operation,
 * registered in the constructor and cancelled once a game picture is shown.
 */
#include "tolvi/shell/tolvi_splash_screen_manager.h"

#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"

namespace TolviSDK {

namespace core = tolvi::core;
namespace {
constexpr const char* kLoading = "Loading";
}  // namespace

TolviSplashScreenManager::TolviSplashScreenManager() {
  registerOperation(kAnimationOperation, [this] { AnimationOnText(); });
}


void TolviSplashScreenManager::LoadingAnimation() {
  if (laodingText) laodingText->setText(kLoading);
  // The plain word stands for half a second before the first dot.
  callRepeating(kAnimationOperation, 0.5, 0.5);
}

// Ticks 1 to 3 add a dot each and tick 4 goes back to the bare word, so the text repeats every 2
// seconds.
void TolviSplashScreenManager::AnimationOnText() {
  ++repeatRate;
  if (!laodingText) return;
  if (repeatRate >= 4) {
    repeatRate = 0;
    laodingText->setText(kLoading);
  } else {
    laodingText->setText(laodingText->text() + ".");
  }
}

void TolviSplashScreenManager::SetWarningText(std::string warning_Text) {
  if (!warningText) return;
  warningText->setText(std::move(warning_Text), true);  // it may hold a path from the host: no markup
  warningText->object().setActive(true);
}

void TolviSplashScreenManager::ChangeSplashScreen(std::string_view sceneName) {
  core::logInfo("TolviSplashScreenManager || ChangeSplashScreen || Scene Name  " + std::string(sceneName));
  // Names and pictures are parallel lists matched by index. The first matching name decides: if it
  // has no picture, the search ends there and the loading animation goes on.
  for (std::size_t i = 0; i < allGameSceneNameList.size(); ++i) {
    if (!core::containsIgnoringCase(allGameSceneNameList[i], sceneName)) continue;
    core::Object* picture = i < allGameSplashImageList.size() ? allGameSplashImageList[i].get() : nullptr;
    if (picture == nullptr) {
      core::logWarning("TolviSplashScreenManager || ChangeSplashScreen || no splash picture for entry " +
                       std::to_string(i));
      return;
    }
    core::logInfo("TolviSplashScreenManager || ChangeSplashScreen || Succedd  ");
    if (MarloGameSpalshImage) MarloGameSpalshImage->setActive(false);
    cancel(kAnimationOperation);
    picture->setActive(true);
    return;
  }
}

}  // namespace TolviSDK
