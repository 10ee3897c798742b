#pragma once
// One square of the Ludo board. Child 0 is the anchor of the effects shown on it, child 1 the
// holder of the tokens standing on it (in child order).
//
// Rules:
// - `CockieManage` kills every tween of the tokens on the square (a pick pulse ends) and lays them
//   out by the stacking table of the square's kind and their count; a count the table lacks keeps
//   them where they are.
// - A home square takes the red/yellow table when either of those flags is set, else the
//   green/blue one when either of those is; a home square with no flag lays nothing out.

#include "tolvi/core/math.h"
#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"

namespace LudoClassic {

enum class BoxType { None = 0, Star = 1 };
enum class TokenPopupPositions { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

class LudoNumbersBoxProperty : public tolvi::core::Component {
 public:
  int CanvasOrder = 0;
  tolvi::ui::Image* trail = nullptr;
  BoxType boxType = BoxType::None;
  bool isHome = false;
  bool green = false;
  bool blue = false;
  bool red = false;
  bool coffie = false;
  int index = 0;
  TokenPopupPositions tokenPopup = TokenPopupPositions::None;

  tolvi::core::Object* anchor() const;
  tolvi::core::Object* holder() const;

  void CockieManage();
  void UpdateMyColor(tolvi::core::Color color);
};

}  // namespace LudoClassic
