#pragma once
// The reconnection overlay: shown while the link is being made again (the connection's reconnect,
// the rejoin answer, the undo wait). Its clip (a turning loader) runs only while it shows; showing
// it hides the no-internet panel. Both changes are logged with the engine time and the local
// date and time.

#include <functional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/animator.h"

namespace Solitaire {

class SolitaireReconnectionDelay : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "SolitaireReconnectionDelay"; }

  // Found among the children when the overlay wakes.
  tolvi::core::Ref<tolvi::ui::Animator> reconnectionAnimation;
  std::function<void()> closeNoInternetPanel;

  // Hides the overlay.
  void CloseScreen();

  // The clip that turns the overlay's loader once a second, for the scene.
  static std::shared_ptr<tolvi::ui::AnimatorController> loaderClip();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void log(const char* what);
};

}  // namespace Solitaire
