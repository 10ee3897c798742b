#pragma once
// One choice of the promotion popup: the promotion square and the offered piece's identity. Its
// image shows the piece; its second child receives the outline of the chosen kind.

#include "chess_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"

namespace Quick_Classic {

class PromotionPlayer : public tolvi::core::Component {
 public:
  PositionXY playerPositionXY;
  int teamColor = kWhite, pieceType = Queen, pieceId = 0;

  tolvi::ui::Image* image() const { return getComponent<tolvi::ui::Image>(); }
  tolvi::ui::Image* outline() const;
  void UpdateMyValues(int tm, int py, int pid, int x, int y);
  void PromotionPlayerClick();
};

}  // namespace Quick_Classic
