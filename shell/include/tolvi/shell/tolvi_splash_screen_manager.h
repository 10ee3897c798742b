#pragma once
// The boot scene's splash: the platform splash with an animated loading text, a warning line
// hidden until a warning is set, and one splash picture per game, all hidden at first.
//
// Rules:
// - The loading text cycles "Loading", "Loading.", "Loading..", "Loading...", one step every
//   0.5 s of game time, from `LoadingAnimation()` until the game's picture is shown.
// - `ChangeSplashScreen(scene)` takes the first entry of `allGameSceneNameList` that contains the
//   scene name regardless of letter case and shows the picture at the same index; with no match
//   nothing changes. An entry without a picture at its index is logged and changes nothing.
// - A warning stays visible with whatever splash is shown.
// - The last splash to wake is the instance.

#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace TolviSDK {

class TolviSplashScreenManager
    : public tolvi::core::SingleComponent<TolviSplashScreenManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr const char* kAnimationOperation = "AnimationOnText";

  TolviSplashScreenManager();

  static TolviSplashScreenManager* instance() { return current(); }

  // Scene content.
  tolvi::core::Ref<tolvi::ui::Text> warningText;
  tolvi::core::Ref<tolvi::ui::Text> laodingText;
  tolvi::core::Ref<tolvi::core::Object> MarloGameSpalshImage;
  std::vector<std::string> allGameSceneNameList;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> allGameSplashImageList;
  int repeatRate = 0;

  void LoadingAnimation();
  void AnimationOnText();
  void SetWarningText(std::string warning_Text);
  void ChangeSplashScreen(std::string_view sceneName);

 protected:
};

}  // namespace TolviSDK
