#pragma once
// The event hub: static multicast actions through which the components reach one another without
// references. A component joins while it is enabled and leaves when it is disabled; calling an
// action without members does nothing. `ResetAll` is the reset hub of play again: its members run
// in join order and none relies on another having run.

#include <string>

#include "slicewave_sound_effects.h"
#include "tolvi/core/hub.h"
#include "tolvi/core/math.h"
#include "tolvi/core/transform.h"

namespace Slicewave {

struct AllAction {
  // Lives left, from "MISS_FRUIT".
  static tolvi::core::Hub<int>& WrongImageShow();
  // The badge's place and the combo count.
  static tolvi::core::Hub<tolvi::core::Vec2, int>& ComboSprites();
  // The cut fruit's transform, its juice colour and the cut angle in degrees.
  static tolvi::core::Hub<const tolvi::core::Transform&, tolvi::core::Color, float>& SpawnSplash();
  static tolvi::core::Hub<SoundEffects>& PlaySoundEvent();
  // One message text as "res" carried it.
  static tolvi::core::Hub<const std::string&>& SocketResponseGetter();
  // Is it the opponent's, and the picture's link.
  static tolvi::core::Hub<bool, const std::string&>& SetProfileTexture();
  // One request text for "req".
  static tolvi::core::Hub<const std::string&>& DataSendToServer();
  static tolvi::core::Hub<>& ResetAll();

  // Every member of every action leaves (a scene's end, a test's start).
  static void LeaveAll();
};

}  // namespace Slicewave
