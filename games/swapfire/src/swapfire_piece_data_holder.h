#pragma once
// A piece of the board: its value, picture and the parts that move and shake. A piece belongs to
// the cell it is a child of.
//
// Rules:
// - `myValue` is -1 until the piece gets a value; the picture of v is entry v - 1 of the piece
//   pictures, none for a value outside them (logged by the caller).
// - The turn fade tweens the picture to alpha 0.7 (the opponent's turn) or 1 in 0.2 s.
// - The start-of-turn shake: a scale shake of `myPiece` (1 s, strength 0.2, vibrato 10,
//   randomness 90, fading) with a punch of 0.2 in 0.2 s (vibrato 5, elasticity 1), after which the
//   scale returns to 1 in 0.1 s.

#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"

namespace Swapfire {

struct PieceData {
  std::string myName;
  tolvi::core::Ref<tolvi::ui::Image> myBoxImage;
  tolvi::core::Ref<tolvi::ui::Text> valueText;
  int myValue = -1;
  tolvi::core::Ref<tolvi::core::Object> myPiece;
  tolvi::core::Ref<tolvi::ui::RectTransform> myRect;
};

class Swapfire_PieceDataHolder : public tolvi::core::Component {
 public:
  PieceData mydata;

  // Gives the piece value `value` and its picture; false when the value has no picture.
  bool SetValue(int value, const std::vector<std::shared_ptr<tolvi::ui::Sprite>>& pictures);

  void TurnChangeDoFadeAnimation(bool isDoFade);
  void TurnChangeDoShakeAnimation();
};

// The alpha of a piece by whose turn it is.
inline float pieceAlpha(bool isMyTurn) { return isMyTurn ? 1.0f : 0.7f; }

}  // namespace Swapfire
