#pragma once
// The winner text image: a play turns it on, opaque white (the sprite list is not played), and
// its glow with it; the reset turns both off.

#include <memory>
#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Image;
class Sprite;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_WinnerTextAnim : public tolvi::core::SingleComponent<TCP_WinnerTextAnim, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_WinnerTextAnim* instance() { return current(); }

  tolvi::core::Ref<tolvi::ui::Image> mSequenceImage;
  tolvi::core::Ref<tolvi::core::Object> glow;  // a `WinGlowEffect`'s object, or none

  void PlayWinnerAnimation(const std::vector<std::shared_ptr<tolvi::ui::Sprite>>& sprites = {});
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;
};

}  // namespace TeenPatti
