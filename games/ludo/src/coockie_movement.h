#pragma once
// One Ludo token. It turns a press into the turn's request, walks square by square when the server
// moved it, walks back when it is captured, is placed straight from a rejoin snapshot, and shows a
// value popup beside itself. It never decides a move.
//
// Rules:
// - Index -1 is base (CLASSIC only), 0 to 56 the path, 56 home. A walk never goes past 56: the
//   steps beyond are logged and dropped, and the token lands where the last step put it.
// - Child 0 of the token is its highlight ring, child 0 of the ring its pick marker.
// - A press counts only while the token is clickable. A new walk replaces the running one; the
//   token first takes the square the running walk was going to, so two moves in quick succession
//   still end where the server put the token. `StopMovement` ends a walk and kills the token's
//   tweens.
// - The walk's step: the token moves to the holder of the next square keeping its place on screen,
//   pulses to 1.4 and back over `moveTime`, jumps to (0, -15) in the holder over `moveTime`, and
//   when the jump ends tints the square's trail and fades it over `movedelay` x 10; the next step
//   starts `movedelay` later.
// - A walk back takes 0.009 s a step; a CLASSIC token that is back on 0 goes to base at (0, -20)
//   with scale 1.1.

#include <functional>
#include <string>
#include <vector>

#include "ludo_numbers_player_home.h"
#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace LudoClassic {

class CoockieMovement : public tolvi::core::Component {
 public:
  // What a token asks of the table (each may be empty).
  struct Hooks {
    std::function<void(CoockieMovement&)> pressed;          // a press while clickable
    std::function<void(CoockieMovement&)> stepLanded;       // each step's jump ended on a square
    std::function<void(CoockieMovement&)> landed;           // the walk's last step: re-layout, capture
    std::function<void(CoockieMovement&)> reachedHome;      // the walk ended on 56
    std::function<void(CoockieMovement&)> enteredSafeZone;  // a star square, or a CLASSIC pair of one colour
    std::function<bool()> classic;                          // the mode is CLASSIC
  };

  int myLastBoxIndex = 0;
  int cookieStaticIndex = 0;
  int tokenIndex = 0;
  LudoNumbersPlayerHome* ludoNumbersPlayerHome = nullptr;
  std::vector<CoockieMovement*> playerCoockie;
  tolvi::core::Object* tokenParent = nullptr;
  tolvi::core::Color myColor = tolvi::core::Color::white();
  float jumpPower = 30;
  int jumpnumber = 1;
  double moveTime = 0.2;
  double movedelay = 0.2;
  tolvi::core::Object* tokenAwayBG = nullptr;
  tolvi::core::Object* tokenAwayBGRight = nullptr;
  tolvi::ui::Text* tokenAwayText = nullptr;
  tolvi::ui::Text* tokenAwayTextRight = nullptr;
  bool isRightPopup = false;
  Hooks hooks;

  tolvi::core::Object* ring() const;
  tolvi::core::Object* marker() const;
  tolvi::ui::Image* image() const;

  bool clickable() const;
  void setClickable(bool on);
  int sortingOrder() const { return sortingOrder_; }
  int ringOrder() const { return ringOrder_; }
  void setSortingOrder(int order);
  void setRingOrder(int order) { ringOrder_ = order; }
  // Shows or hides the ring and its marker together.
  void showRing(bool on);
  void showMarker(bool on);
  // The pick pulse: 1.3 at once, then back and forth between 1.3 and 1 for good.
  void StartPickPulse();
  bool walking() const { return isRunning(walk_); }
  // Where the running walk ends; the index when the token stands.
  int destination() const { return pendingWalk_ ? walkTarget_ : myLastBoxIndex; }

  void OnPress();
  void CoockieMove(int steps);
  void KillMove();
  void StopMovement();
  void CoockieManage();
  void TokenMoveOnRejoin(bool ownTurnInNumberMode);
  void ShowAwayPopup(int value, bool isRight);
  void HideAwayPopup(bool isRight);
  // Puts the token in its base place, at (0, -20).
  void ToBase();

 private:
  tolvi::core::Routine Movement(int steps);
  tolvi::core::Routine KillMovement();
  void Step(int index, bool walking);
  void hidePlainMarkers();

  tolvi::core::RoutineHandle walk_;
  bool walkStarted_ = false;
  int walkTarget_ = 0;
  bool pendingWalk_ = false;  // a walk started and not ended (a hidden token's walk stays pending)
  int sortingOrder_ = 0;
  int ringOrder_ = 0;
};

}  // namespace LudoClassic
