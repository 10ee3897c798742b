#pragma once
// The tutorial's values set in the scene (the settings document's "ftue" object): the step texts
// with their typing intervals (step 9 shows no text), the popup's slide, the pointer's punch and
// the pause before each of the opponent's moves.

#include <string>

#include "tolvi/json/json.h"

namespace PoolRummy {

struct FTUESettings {
  std::string stap1MSG = "Welcome to Rummy Game!";
  std::string stap2MSG = "Let's play a practice match before you Join a real game!";
  std::string stap3MSG = "Sort Button helps to arrange your cards easliy!";
  std::string stap4MSG = "Pick a card from the colsed deck.";
  std::string stap5MSG = "Select  H 10";
  std::string stap6MSG = "Click on the discard button to discard card!";
  std::string stap7MSG = "Wait for your next turn";
  std::string stap8MSG = "Pick a card from the open deck";
  std::string stap10MSG = "Select cards H 4";
  std::string stap11MSG = "Click on finish button to Finish game";
  std::string stap12MSG = "Great!you have a rummy!";
  std::string stap13MSG = "With pure sequence (consecutive cards of the same suit)";
  std::string stap14MSG = "And 1 Impure sequence (A joker is used)";
  std::string stap15MSG = "One Set (Same number of deifferent suit, a joker can be use)";
  std::string stap16MSG = "You have finished, tap to declare.";
  std::string stap17MSG = "Congratulations, You Won!";
  float stap1MSGduration = 0.05f, stap2MSGduration = 0.05f, stap3MSGduration = 0.05f, stap4MSGduration = 0.05f,
        stap5MSGduration = 0.05f, stap6MSGduration = 0.05f, stap7MSGduration = 0.05f, stap8MSGduration = 0.05f,
        stap10MSGduration = 0.05f, stap11MSGduration = 0.05f, stap12MSGduration = 0.05f, stap13MSGduration = 0.05f,
        stap14MSGduration = 0.05f, stap15MSGduration = 0.05f, stap16MSGduration = 0.05f, stap17MSGduration = 0.05f;
  float moveDuration = 0.5f;  // the popup's slide, seconds
  // The popup rests above the screen and slides into the free top left, clear of the hand and buttons.
  float oLdPosX = -440, oLdPosY = 900, movePosX = -440, movePosY = 330;
  float handPunchPosX = 0, handPunchPosY = 20, handPunchPosZ = 0;
  float handAnimetionDuration = 1;
  int handVibrato = 1, handElasticity = 1;
  int enemyMoveTime = 2;  // seconds
  TOLVI_JSON_FIELDS(FTUESettings, stap1MSG, stap2MSG, stap3MSG, stap4MSG, stap5MSG, stap6MSG, stap7MSG, stap8MSG,
                    stap10MSG, stap11MSG, stap12MSG, stap13MSG, stap14MSG, stap15MSG, stap16MSG, stap17MSG,
                    stap1MSGduration, stap2MSGduration, stap3MSGduration, stap4MSGduration, stap5MSGduration,
                    stap6MSGduration, stap7MSGduration, stap8MSGduration, stap10MSGduration, stap11MSGduration,
                    stap12MSGduration, stap13MSGduration, stap14MSGduration, stap15MSGduration, stap16MSGduration,
                    stap17MSGduration, moveDuration, oLdPosX, oLdPosY, movePosX, movePosY, handPunchPosX,
                    handPunchPosY, handPunchPosZ, handAnimetionDuration, handVibrato, handElasticity, enemyMoveTime)

  // Step `step`'s text and typing interval (step 9 and numbers outside 1 to 17: an empty text).
  struct StepText {
    std::string msg;
    float duration = 0;
  };
  StepText stepText(int step) const;
};

}  // namespace PoolRummy
