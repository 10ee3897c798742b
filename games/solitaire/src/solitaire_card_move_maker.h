#pragma once
// One card's input: pointer down, the tap (an AUTO_MOVE_CARD request), the drag of a card or a
// run, the drop check on the card's hit area and the drop's PLAYING_CARD request, the return and
// the shake. The requests go out through the board's one sender.
//
// Rules:
// - One pointer at a time; nothing while the table state is GameFinish.
// - A face-down card or a card on a foundation is never dragged; a tap on a foundation card only
//   frees the foundations and the tap lock.
// - The drop check only picks the target: an ace onto its own foundation, a king onto an empty
//   column, the first face-up card touched, and a fitting card (other colour, one rank up) among
//   the first and the latest touched. Losing the candidate switches the hit area off and on, so
//   what still touches is reported anew.

#include <string>
#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/physics/hit_area.h"
#include "tolvi/ui/pointer_events.h"

namespace Solitaire {

class SolitaireBoard;

class SolitaireCardMOveMaker : public tolvi::ui::UiComponent,
                               public tolvi::ui::PointerDownHandler,
                               public tolvi::ui::PointerClickHandler,
                               public tolvi::ui::BeginDragHandler,
                               public tolvi::ui::DragHandler,
                               public tolvi::ui::EndDragHandler,
                               public tolvi::physics::HitAreaListener {
 public:
  std::string typeName() const override { return "SolitaireCardMOveMaker"; }

  std::string myName;
  tolvi::core::Object* child = nullptr;  // the back cover
  bool isSingleMovePossible = false, isBanchMovePossible = false;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> moveBanchCardList;
  tolvi::core::Ref<tolvi::core::Object> oldParentReferance;
  tolvi::core::Ref<tolvi::core::Object> candidate;
  tolvi::core::Ref<tolvi::core::Object> secoundCard;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> checkBothCards;

  void onPointerDown(tolvi::ui::PointerEvent& e) override;
  void onPointerClick(tolvi::ui::PointerEvent& e) override;
  void onBeginDrag(tolvi::ui::PointerEvent& e) override;
  void onDrag(tolvi::ui::PointerEvent& e) override;
  void onEndDrag(tolvi::ui::PointerEvent& e) override;
  void onTouchBegin(tolvi::physics::HitArea& other) override;
  void onTouchEnd(tolvi::physics::HitArea& other) override;

  // The drag's end with the object under the pointer (the clock's lock passes the card itself).
  void OEndDragOne(tolvi::core::Object* under);
  void CardShackAnimation();
  // The card back into its pile's layout (a drop no rule takes, a refused drag).
  void GoBackToOldPosition();

 private:
  bool onFoundation() const;
  bool faceDown() const;
  void SentDataToServer(tolvi::core::Object* target);
  void tapRequest();
};

}  // namespace Solitaire
