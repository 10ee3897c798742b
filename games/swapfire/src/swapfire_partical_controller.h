#pragma once
// An effect of the board (burst, spark, rocket): its particle layers, coloured by the piece it
// came from, and the rectangle that flies.

#include <optional>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"

namespace Swapfire {

class Swapfire_ParticalController : public tolvi::core::Component {
 public:
  std::vector<tolvi::core::Ref<tolvi::ui::ParticleSystem>> layers;
  // The picture a piece-shaped effect carries.
  tolvi::core::Ref<tolvi::ui::Image> picture;
  tolvi::core::Ref<tolvi::ui::RectTransform> partical;
  // The colour the effect took (0 pink to 5 purple), none while it keeps its own.
  std::optional<int> colour;

  // Each takes the piece value - 1; an index outside its table keeps the effect's colours.
  void SetTexture(int index);
  void SetRocketColor(int index);
  void SetArrowRocketColor(int index);
  void SetPicture(const std::shared_ptr<tolvi::ui::Sprite>& sprite);

 private:
  void paint(std::optional<int> colourIndex, bool arrow);
};

}  // namespace Swapfire
