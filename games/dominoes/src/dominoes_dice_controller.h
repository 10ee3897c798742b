#pragma once
// One domino of the hand, the board or an animation: its two pips in the order the server wrote
// them, its orientation, and the chain's values on it (an open end holds its pip, a closed one -1).

#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/pointer_events.h"

namespace Dominoes {

// Where the score badge of a target tile goes: beside a vertical tile (a double at s/1.35 from
// the tile, another at s/2 from the badge's own place), above a horizontal one; `left` is the
// tile's side of the chain, `s` its scale on x.
tolvi::core::Vec2 scoreBadgePosition(bool vertical, bool isDouble, bool left, float s, tolvi::core::Vec2 tile,
                                     tolvi::core::Vec2 badge);

enum class GameRole { BoneYard, History, Player, Opponent };

class DominoesDiceController : public tolvi::core::Component,
                               public tolvi::ui::PointerDownHandler,
                               public tolvi::ui::PointerUpHandler,
                               public tolvi::ui::DragHandler,
                               public tolvi::ui::EndDragHandler {
 public:
  enum class Direction { Horizontal, Vertical };

  GameRole ownership = GameRole::BoneYard;
  Direction direction = Direction::Horizontal;
  bool IsSameValues = false;
  bool IsSpinner = false;
  bool IsAttachedtoSpinner = false;
  bool AttachedLeftSide = false;
  bool MoveRight = false;
  bool isPlaced = false;
  bool moveAccordingPosition = false;
  int DiceupperValue = 0;
  int DicelowerValue = 0;
  int leftValue = 0;
  int rightValue = 0;
  int upperValue = -1;
  int lowerValue = -1;
  int Score = 0;
  int attachedTO = -1;
  std::vector<DominoesDiceController*> Moveableforthis;
  bool dragging = false;
  // The board layout's move, turn and scale, killed before a new layout starts its own.
  tolvi::tween::TweenHandle layoutTweens[3];
  // The face (the tile's first child) and whether touches reach the tile.
  tolvi::core::Ref<tolvi::ui::Image> DiceSprite;
  bool touchable = true;
  tolvi::core::Ref<tolvi::ui::Image> EnableImage, DisableImage, GlowImage;

  void EnableDomino();
  void DisableDomino();
  void SelectDomino();
  void OtherAvailableDomino();
  void DeSelectDomino();
  // The glow shown at full alpha, faded out over 1 s.
  void ImageGlowForPoints();
  void DisplayScore(int score);

  // The pips as named; a double is known from them alone.
  void SetUpperLowerDiceValues(int upper, int lower);
  // The arm ends, closing the left and right ends.
  void SetUpperLowerValues(int upper, int lower);
  void SetLeftRightValues(int left, int right);
  // Sets the chain fields back; the table's looks (enable, animator) are the hand's.
  void ResetDice();
  // The opponent's throw (a replay, or the rejoin's rebuild): the board tiles named `oldPile` in
  // the chain's open tiles, then the arms' (the server's `position` picks nothing; the side tests
  // run left, right, up, down, a later match overriding). False, logged and nothing laid, when the
  // board holds tiles and none of its open ones is `oldPile`, or when the placement fits no end.
  bool CheckAndMoveOpponentDice(const std::string& position, const std::string& oldPile, bool ThrowPileOnReconnection);
  // The hand's touch: a press lifts the tile, marks its targets and shows their previews; a drag
  // follows the finger and the nearest target; the release clears the marks; the drop lays the
  // tile above the hand row with more than 0.2 s of the turn left, on an empty board or on a
  // target chosen in this hold, else it goes back to its slot.
  void OnPointerDown();
  void OnPointerDrag(tolvi::ui::Vec2 screenPoint);
  void OnPointerUp();
  void OnPointerDrop();
  void DeactivateMovableandsetposition();
  void onPointerDown(tolvi::ui::PointerEvent&) override { OnPointerDown(); }
  void onPointerUp(tolvi::ui::PointerEvent&) override { OnPointerUp(); }
  void onDrag(tolvi::ui::PointerEvent& e) override { OnPointerDrag(e.position); }
  void onEndDrag(tolvi::ui::PointerEvent&) override { OnPointerDrop(); }

  // Lays the tile where the chain points: its face back in place at 60 × 100, joined by the matched
  // value, taken out of its player's hand and added to the board. False when it fits no end.
  bool MoveThisDice(bool ThrowPileOnReconnection, bool IsOpponetPileThrow);
  void CheckAndAddMoveablesForOpponet(const std::string& position, const std::string& oldPile);
  // "a-b" as the server wrote it.
  std::string name() const;
  // The pip of a double (its upper pip).
  int pip() const { return DiceupperValue; }
  bool matches(int value) const { return value >= 0 && (value == DiceupperValue || value == DicelowerValue); }

 private:
  bool holding_ = false;  // pressed as a playable hand tile, not yet dropped
};

}  // namespace Dominoes
