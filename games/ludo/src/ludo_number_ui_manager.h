#pragma once
// The screens of the Ludo scene, as far as the connection uses them: the reconnection panel, the
// developer sign-up popup and the popup that ends a run whose start failed.

#include <string>

#include "tolvi/core/object.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/text.h"

namespace LudoClassic {

class LudoNumberUiManager
    : public tolvi::core::SingleComponent<LudoNumberUiManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static LudoNumberUiManager* instance() { return current(); }

  tolvi::core::Object* reconnationPanel = nullptr;
  tolvi::core::Object* SignUpPopup = nullptr;
  tolvi::core::Object* leavePanel = nullptr;
  tolvi::core::Object* startErrorPopup = nullptr;
  tolvi::ui::Text* startErrorText = nullptr;

  // Both reconnection panels (the tutorial's too) shown or hidden.
  void ReconntionAnimation();
  void StopReconntionAnimation();
  bool signUpPopupShowing() const;
  // The start failed: the popup's only way out is the host quit.
  void ShowStartError(const std::string& message);
  // The sign-up popup's button: SIGNUP only in `Connect`.
  void SendSignUp();
};

}  // namespace LudoClassic
