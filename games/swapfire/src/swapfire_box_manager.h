#pragma once
// A cell of the board. Its piece is the piece holder among its descendants; a move re-parents
// pieces between cells. Joins the reset hub while enabled.
//
// Rules:
// - A tap pops the cell's piece (and is the hammer's strike while it is armed).
// - A drag acts only while the game manager's `isEventSend` is set, once per permission: the
//   first drag event takes it and asks the board for the neighbour in the drag's direction.

#include "swapfire_drag_direction.h"
#include "swapfire_piece_data_holder.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/rect_transform.h"

namespace Swapfire {

struct BoardBoxDataContainer {
  int row = -1;
  int column = -1;
  tolvi::core::Ref<tolvi::ui::Image> myImage;
  tolvi::core::Ref<tolvi::ui::RectTransform> myRect;
};

class Swapfire_BoxManager : public tolvi::core::Component, public tolvi::ui::PointerClickHandler, public tolvi::ui::DragHandler {
 public:
  BoardBoxDataContainer boardBoxData;
  // The piece was cleared and the cell waits for the refill.
  bool isMyPieceRemoved = false;
  // The piece came with the current refill; cleared when the board check finds the cell right.
  bool isNewGenerated = false;

  // The cell's piece, or none.
  Swapfire_PieceDataHolder* GetMyPiece() const;
  void ResetGame();

  void OnPointerClick(const tolvi::ui::PointerEvent& eventData);
  void OnDrag(const tolvi::ui::PointerEvent& eventData);
  void CheckDirectionAfterDrag(tolvi::core::Vec2 dragVector);

  void onPointerClick(tolvi::ui::PointerEvent& e) override { OnPointerClick(e); }
  void onDrag(tolvi::ui::PointerEvent& e) override { OnDrag(e); }

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Swapfire
