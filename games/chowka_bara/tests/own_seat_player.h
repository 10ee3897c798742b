#pragma once
// Plays the own seat of a scene world through the test driver, as a person would: the throw
// button when it takes a touch, a chip of an open bubble, else a highlighted own token. Every touch
// is a tap on the screen point of the element, so anything lying over it takes the touch instead.

#include <functional>
#include <string>

#include "chowka_get_digit_text.h"
#include "network_world.h"
#include "scene_world.h"

namespace Quelvar::Chowka_Bara::testing {

inline bool shownOnScreen(const tolvi::core::Object* object) { return object != nullptr && object->activeInHierarchy(); }

inline bool tapObject(SceneWorld& w, tolvi::core::Object* object) {
  auto* rect = object == nullptr ? nullptr : object->getComponent<tolvi::ui::RectTransform>();
  if (rect == nullptr || !object->activeInHierarchy()) return false;
  w.driver.tapAt(rect->screenRect().center());
  return true;
}

class OwnSeatPlayer {
 public:
  explicit OwnSeatPlayer(SceneWorld& world) : w_(world) {}

  int diceTaps = 0, tokenTaps = 0, chipTaps = 0;

  // One touch where one is offered; false when nothing is.
  bool act() {
    GameManager& gm = w_.gm();
    if (gm.diceButton != nullptr && gm.diceButton->interactable() && shownOnScreen(&gm.diceButton->object()) &&
        gm.myPlayer != nullptr && gm.myPlayer->isTurnStarted && !gm.isDiceThrow) {
      ++diceTaps;
      return tapObject(w_, &gm.diceButton->object());
    }
    PlayingProfileController& own = w_.view(0);
    for (int n = 1; n <= 4; ++n) {
      TokenController* token = own.tokenByNumber(n);
      if (token == nullptr || !token->bubbleShown()) continue;
      for (GetDigitText* chip : token->digitObjList) {
        if (chip != nullptr && shownOnScreen(&chip->object())) {
          ++chipTaps;
          return tapObject(w_, &chip->object());
        }
      }
    }
    for (int n = 1; n <= 4; ++n) {
      TokenController* token = own.tokenByNumber(n);
      if (token == nullptr || token->myHighlightObj == nullptr || !token->myHighlightObj->object().activeSelf()) continue;
      if (token->bubbleShown()) continue;
      ++tokenTaps;
      return tapObject(w_, &token->object());
    }
    return false;
  }

  // Plays until `done`, a touch at most every half second of game time so that animations finish.
  bool playUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    double sinceTouch = 1;
    return w_.waitFor(
        [&] {
          if (done()) return true;
          sinceTouch += 1.0 / 60.0;
          if (sinceTouch >= 0.5 && act()) sinceTouch = 0;
          return false;
        },
        limit);
  }

 private:
  SceneWorld& w_;
};

}  // namespace Quelvar::Chowka_Bara::testing
