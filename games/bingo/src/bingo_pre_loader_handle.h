#pragma once
// The loader panel: shown while a connection opens, while pongs are missing and past the
// heartbeat's limits; hidden by the sign-up answer, a server popup, a pong, the no-internet popup
// and the end of a rejoin. Its spinner turns only while the panel shows.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"

namespace Bingo {

class PreLoaderHandle : public tolvi::core::Component {
 public:
  static constexpr float kTurnsPerSecond = 1;

  tolvi::core::Ref<tolvi::core::Object> preLoaderPanel;
  tolvi::core::Ref<tolvi::core::Object> preLoader;

  void Show(bool shown);
  bool shown() const;
  bool animating() const { return spin_.isActive(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  tolvi::tween::Tween spin_;
};

}  // namespace Bingo
