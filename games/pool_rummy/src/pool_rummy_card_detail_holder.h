#pragma once
// One card view: its object is named by the card id as last received, its first child is the
// wild-joker mark and its second the selection highlight. `groupNo` and `cardIndexNo` are its place
// in the last layout.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"

namespace PoolRummy {

class PoolRummy_CardDetailHolder : public tolvi::core::Component {
 public:
  static constexpr float kCardWidth = 120;
  static constexpr float kCardHeight = 168;

  int groupNo = 0;
  int cardIndexNo = 0;
  tolvi::core::Ref<tolvi::ui::CanvasGroup> cardCanvasGroup;
  tolvi::core::Ref<tolvi::ui::Image> cardImage;
  tolvi::core::Ref<tolvi::core::Object> wildCard;
  tolvi::core::Ref<tolvi::core::Object> highlight;
  tolvi::core::Ref<tolvi::ui::RectTransform> cardRectTransfrom;
};

}  // namespace PoolRummy
