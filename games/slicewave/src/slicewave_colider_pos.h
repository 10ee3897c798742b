#pragma once
// Places the boundaries around the view when it starts, from the main camera's top-right world
// corner (x, y): left at (-2 - x, 0), right at (x + 2, 0), down at (0, -2 - y), the extra floor
// at (0, -y) and the ceiling at (0, y), all on the play plane.

#include "tolvi/core/component.h"

namespace Slicewave {

class ColiderPos : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "ColiderPos"; }
  tolvi::core::Object *leftCol = nullptr, *rightCol = nullptr, *downCol = nullptr, *tempCol = nullptr,
                      *tempUpCol = nullptr;

 protected:
  void onStart() override;
};

}  // namespace Slicewave
