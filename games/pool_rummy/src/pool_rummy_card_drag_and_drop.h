#pragma once
// A card view's touches: a hand card is selected (raised to 25) or put back (to 0) by a click;
// a click on a deck picks from it during the own turn. Nothing is regrouped here: a request
// blocks the hand until the server's answer lays it out again.
//
// Rules:
// - Input works only while the game manager plays (`gamePlayStart`).
// - Above 22 a card counts as selected, below 1 as resting; in between it is moving and a click
//   does nothing to it.
// - A deck click out of turn, or with 14 cards in hand, shows a hint and sends nothing.
// - A joker picked from the open deck stays clickable until the answer.
// - Dragging a hand card reorders the hand locally as it passes a neighbour (unless lifted 80 or
//   more above it) and takes that neighbour's group and place; dropped on the open deck during the
//   own turn with 14 cards it is discarded, on the finish slot it asks to finish, anywhere else in
//   the hand it goes out as END_DRAG with its group and place.

#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/ui_component.h"

namespace PoolRummy {

class PoolRummy_CardDragAndDrop : public tolvi::ui::UiComponent,
                                  public tolvi::ui::PointerClickHandler,
                                  public tolvi::ui::PointerDownHandler,
                                  public tolvi::ui::BeginDragHandler,
                                  public tolvi::ui::DragHandler,
                                  public tolvi::ui::EndDragHandler {
 public:
  static constexpr float kSelectedY = 25;
  static constexpr float kAboveSelected = 22;
  static constexpr float kBelowResting = 1;
  static constexpr float kPassHeight = 80;

  std::string typeName() const override { return "PoolRummy_CardDragAndDrop"; }
  void onPointerClick(tolvi::ui::PointerEvent& event) override;
  void onPointerDown(tolvi::ui::PointerEvent& event) override;
  void onBeginDrag(tolvi::ui::PointerEvent& event) override;
  void onDrag(tolvi::ui::PointerEvent& event) override;
  void onEndDrag(tolvi::ui::PointerEvent& event) override;
  // The click's steps, for the pointer and for a test driver alike.
  void Click();

 private:
  void Pick(const char* event, bool keepClickable);
  void OnDragPlayCard();
  void DropLayer(bool on);
};

}  // namespace PoolRummy
