#pragma once
// The spinner that turns while a profile picture loads: each frame while it is enabled its element
// turns in its own space by (q.x, q.y, q.z - 5) degrees, q being the element's rotation as a
// quaternion. For an element turned only in the screen plane that is a clockwise turn of between
// 4 and 6 degrees a frame (q.z lies in [-1, 1]), so the pace follows the frame rate.

#include <string>

#include "tolvi/core/component.h"

namespace MarloGamesCallBreak {

class CallBreak_ImagePreLoader : public tolvi::core::Component {
 public:

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;
};

}  // namespace MarloGamesCallBreak
