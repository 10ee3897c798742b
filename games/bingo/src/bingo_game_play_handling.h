#pragma once
// The daub banner ("PERFECT", "GOOD", "CORRECT") and the miss text over the board.
//
// Rules:
// - `DaubTypeAnimation(type, score)`: the miss text stopped and hidden, the banner shown; with a
//   type the banner takes its picture (another type keeps the one it has), fades towards 2
//   (1.2 s, out-quad; the display clamps it) while scaling to (1.6, 1.6, 1.5), then to 1.1
//   (1.2 s, in-quad) while fading out over 1.5 s, the glow and dots hidden at the end. A score of
//   0 shows the type as the miss text instead (towards 2 in 1 s, (1.6, 1.6, 1.5) in 1.1 s, then
//   1.1 in 1.5 s while fading out in 1 s). An empty type hides banner, glow and dots.
// - `HideBanner` hides the banner and the miss text at once.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class GamePlayHandling : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Image> daubTypeAnimImage;
  std::shared_ptr<tolvi::ui::Sprite> perfect, good, correct;
  tolvi::core::Ref<tolvi::ui::Text> oopsText;
  tolvi::core::Ref<tolvi::core::Object> glowImage, dotParticleSystem;

  void DaubTypeAnimation(const std::string& animText, int scoreToAdd);
  void OopsTextAnim(const std::string& animText);
  void HideBanner();

 private:
  void killBanner();
  void killOops();
  tolvi::tween::Tween bannerFade_, bannerScale_, oopsFade_, oopsScale_;
};

}  // namespace Bingo
