#pragma once
// The "connecting" label with running dots: every 0.4 s of game time one "." is added to the
// shown text, and on the fourth the text is set back to `connectingText`, so from the base text
// the label shows the base, one, two and three dots, and the base again.
//
// Rules: enabling stops a running routine and starts a new one; disabling stops it. The dot
// count `repeatRate` is kept across a disable, so the next run goes on counting from it.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/text.h"

namespace MarloGamesCallBreak {

class CallBreak_LoadingScreenAnimation : public tolvi::core::Component {
 public:
  static constexpr double kDotSeconds = 0.4;


  // The label; the text of the same object when the scene sets none.
  tolvi::core::Ref<tolvi::ui::Text> loadingText;
  // Dots added since the last reset.
  int repeatRate = 0;
  // Scene setting: the base text.
  std::string connectingText = "Connecting";
  tolvi::core::RoutineHandle loadingAnim;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  tolvi::core::Routine LoadingAnim();
};

}  // namespace MarloGamesCallBreak
