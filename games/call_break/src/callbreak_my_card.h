#pragma once
// One own card of the hand row: which card it is, whether it may move, and how it answers the
// player's finger. A first tap raises it, a second tap within `clickdelay` (game time) throws it,
// and a nearly straight upward drag throws it; a raised card comes down by itself after
// `clickdelay`. A card moves only during the own turn, in the playable colour and while unlocked;
// anything else is ignored silently. The server judges the throw.
//
// Rules:
// - The throw sends USER_THROW_CARD with the own seat and the name of the card's picture, and
//   locks the whole hand at once, so a tap pair or a drag sends at most one request.
// - A drag throws when its direction (the pointer's position minus its press position, made unit
//   length; 1e-5 or shorter counts as zero) has |x| <= |y| and 0.98 < y, y != 1. Each drag event
//   is judged again.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/pointer_events.h"

namespace MarloGamesCallBreak {

class CallBreak_MyCard : public tolvi::ui::UiComponent,
                         public tolvi::ui::PointerDownHandler,
                         public tolvi::ui::BeginDragHandler,
                         public tolvi::ui::DragHandler,
                         public tolvi::ui::PointerClickHandler {
 public:
  static constexpr float kRaise = 20;
  static constexpr double kMoveSeconds = 0.1;


  std::string cardName;
  int cardValue = 0;
  std::string type;
  bool MyCardThrowd = false;
  bool isCardThrowed = false;
  float clicked = 0;
  float clicktime = 0;
  float clickdelay = 0.5f;
  float oldLocalYPosition = 0;

  bool isMovePossible() const;
  void ResetSingleCardPosition();
  void ThrowCardAcknowledgement(const std::string& ackData);
  // The card's picture (its image).
  tolvi::ui::Image* picture() const;
  // Whether the drag direction throws (the rule above).
  static bool isThrowDirection(tolvi::ui::Vec2 direction);

  void onPointerDown(tolvi::ui::PointerEvent&) override {}
  void onBeginDrag(tolvi::ui::PointerEvent&) override {}
  void onDrag(tolvi::ui::PointerEvent& event) override;
  void onPointerClick(tolvi::ui::PointerEvent& event) override;
  // The tap algorithm (a click).
  void Tap();
  // Every own card of the list at once to height `y` (anchored, or local); `except` (of the same
  // object name) keeps its place. Thrown cards have left the list and keep flying.
  static void SettleOwnCards(float y, const CallBreak_MyCard* except, bool anchored);

 protected:
  void onWake() override;

 private:
  void Throw();
  void MoveToHeight(float y, bool clearCountAtEnd);
};

}  // namespace MarloGamesCallBreak
