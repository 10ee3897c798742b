#pragma once
// The big Bingo picture of an accepted claim: a copy under its parent that fades in towards 2
// (1.2 s, out-quad; the display clamps it) while growing to 1.4, then shrinks to 1.1 (1.2 s,
// in-quad) while fading out over 1.5 s. "Bingos" keeps the template's picture; any other type
// shows the second one.

#include <functional>
#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace Bingo {

class GamePlayHandling;

class BingosAnimScript : public tolvi::core::Component {
 public:
  // Makes one copy of the big picture under the parent.
  std::function<tolvi::ui::Image*(tolvi::core::Object* parent)> bingosAnimImage;
  std::shared_ptr<tolvi::ui::Sprite> bingosImageSprite;
  tolvi::core::Ref<tolvi::core::Object> bingoAnimationTextParent;
  GamePlayHandling* gamePlayHandling = nullptr;

  void BingosAnimation(const std::string& bingosAnimText);
};

}  // namespace Bingo
