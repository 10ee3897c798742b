/*
 * Arranges the tokens that stand on one square and tints its trail. CockieManage works from the
 * holder's present children, so it has to run again whenever a token arrives or leaves.
 */
#include "ludo_numbers_box_property.h"

#include "coockie_movement.h"
#include "ludo_board_rules.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic {

namespace core = tolvi::core;

core::Object* LudoNumbersBoxProperty::anchor() const { return object().child(0); }
core::Object* LudoNumbersBoxProperty::holder() const { return object().child(1); }

void LudoNumbersBoxProperty::CockieManage() {
  core::Object* tokens = holder();
  if (tokens == nullptr) return;
  const std::vector<core::Object*> standing = tokens->children();
  // Tweens end before the layout is chosen, since one still running would overwrite the new
  // position or scale. This happens even where no layout follows.
  for (core::Object* token : standing) tolvi::tween::killTarget(token->transform());
  std::optional<SquareKind> kind;
  if (!isHome) {
    kind = SquareKind::Path;
  } else if (red || coffie) {
    kind = SquareKind::HomeRedYellow;
  } else if (green || blue) {
    kind = SquareKind::HomeGreenBlue;
  }
  if (!kind) return;
  const auto places = squareLayout(*kind, static_cast<int>(standing.size()), CanvasOrder);
  if (!places) return;
  for (std::size_t k = 0; k < standing.size(); ++k) {
    // Places are matched to tokens by child order, so reordering the holder's children changes who
    // stands where.
    const TokenPlace& place = (*places)[k];
    core::Object* token = standing[k];
    tolvi::ui::rectOf(token)->setAnchoredPosition({place.x, place.y});
    token->transform().setLocalScale({place.scale, place.scale, 0});
    if (auto* movement = token->getComponent<CoockieMovement>()) {
      movement->setSortingOrder(place.order);
      // A place without a marker order leaves the ring's order as it was.
      if (place.markerOrder) movement->setRingOrder(*place.markerOrder);
    }
  }
}

void LudoNumbersBoxProperty::UpdateMyColor(core::Color color) {
  if (trail != nullptr) trail->setColor(color);
}

}  // namespace LudoClassic
