#pragma once
// The sign-up screen: the screen before the table. In developer mode its start control opens the
// connection. The sign-up answer closes it, or opens the match-making screen for a new table.

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Swapfire {

class Swapfire_SignUp : public tolvi::core::SingleComponent<Swapfire_SignUp, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static Swapfire_SignUp* inst() { return current(); }
  // The screen's canvas is enabled.
  static bool Shown();

  tolvi::core::Ref<tolvi::core::Object> myCanvas;
  tolvi::core::Ref<tolvi::core::Object> matchMakingPanal;

  void CloseSignUpPanel();
  void OpenSignUpPanel();
  void OpenMatchMakingPanal();
  // The developer-mode start control.
  void ClickOnStart();

 protected:
  void onWake() override;
};

}  // namespace Swapfire
